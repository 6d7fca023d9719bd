#pragma once

#include <wx/docmdi.h>

class Doc;
class ViewOutput;
class ViewPresent;
class wxSplitterWindow;
class wxStatusBar;

// A presentation window: a tab of the main window holding the presentation view above the
// console, split in two rows, and a one-pane status line below. The console keeps about 100
// pixels when the window grows or shrinks.
class ViewPresentFrame final : public wxDocMDIChildFrame {
public:
    static constexpr int kConsoleHeight = 100;
    static constexpr int kMinimumViewHeight = 20;
    // Below this client height the rows keep their sizes on resizing.
    static constexpr int kResizeThreshold = 200;

    ViewPresentFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, Doc& model);
    ~ViewPresentFrame() override;

    // The document is going; the window itself is destroyed later.
    void DetachModel();

    void SetStatusText(const wxString& text, int number = 0) override;
    [[nodiscard]] wxString GetStatusLine() const;
    [[nodiscard]] ViewPresent* GetPresent() const { return m_present; }
    [[nodiscard]] ViewOutput* GetOutput() const { return m_output; }

private:
    void OnSplitterSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);

    wxSplitterWindow* m_splitter = nullptr;
    ViewPresent* m_present = nullptr;
    ViewOutput* m_output = nullptr;
    wxStatusBar* m_statusLine = nullptr;
};
