#pragma once

#include <wx/docview.h>

class ViewPresentFrame;
class ViewPresent;

// The document/view link of a presentation window: one per ViewPresentFrame, made by the
// presentation template. Closing it closes the document only when it is the document's last
// view, and never while the project is in play.
class PresentDocView final : public wxView {
public:
    PresentDocView() = default;
    // Detaches the windows from the document, which may go before they do.
    ~PresentDocView() override;

    bool OnCreate(wxDocument* document, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    void OnChangeFilename() override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    [[nodiscard]] ViewPresentFrame* GetPresentFrame() const { return m_frame; }
    // The frame is being destroyed before its view.
    void ForgetFrame() { m_frame = nullptr; }
    [[nodiscard]] ViewPresent* GetPresent() const;

private:
    ViewPresentFrame* m_frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PresentDocView);
};
