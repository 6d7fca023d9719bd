#pragma once

#include <wx/docview.h>

class ViewDesignFrame;
class ViewDesign;

// The document/view link of a design window: one per ViewDesignFrame, made by the design
// template. Closing it closes the document only when it is the document's last view, and never
// while the project is in play.
class DesignDocView final : public wxView {
public:
    DesignDocView() = default;
    ~DesignDocView() override;

    bool OnCreate(wxDocument* document, long flags) override;
    bool OnClose(bool deleteWindow) override;
    // The printout of the chart shown.
    void OnDraw(wxDC* dc) override;
    void OnChangeFilename() override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    [[nodiscard]] ViewDesignFrame* GetDesignFrame() const { return m_frame; }
    [[nodiscard]] ViewDesign* GetDesign() const;
    // The frame is being destroyed before its view.
    void ForgetFrame() { m_frame = nullptr; }

private:
    ViewDesignFrame* m_frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DesignDocView);
};
