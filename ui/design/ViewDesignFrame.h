#pragma once

#include "ui/design/DesignServices.h"
#include "ui/design/WxDesignDialogs.h"
#include "ui/design/PaletteDrag.h"
#include "ui/design/WxActionClipboard.h"

#include <wx/docmdi.h>

class Doc;
class ViewAction;
class ViewDesign;
class ViewEvent;
class wxSplitterWindow;
class wxToolBar;

// A design window: a tab of the main window with the event list above the action palette on
// the left, the chart editor on the right and the Design toolbar along the bottom (a child
// control: a tab cannot own a toolbar). Carries the zoom and grid commands and sends the
// editing commands to the chart editor or, while it was used last, to the palette.
class ViewDesignFrame final : public wxDocMDIChildFrame {
public:
    static constexpr int kToolbarId = 1007;
    static constexpr int kLeftColumnWidth = 200;
    static constexpr int kMinimumPane = 20;

    ViewDesignFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, Doc& model);
    ~ViewDesignFrame() override;

    [[nodiscard]] ViewDesign* GetDesign() const { return m_design; }
    [[nodiscard]] ViewEvent* GetEvents() const { return m_events; }
    [[nodiscard]] ViewAction* GetPalette() const { return m_palette; }
    [[nodiscard]] wxToolBar* GetDesignToolBar() const { return m_toolbar; }
    [[nodiscard]] const PaletteDrag& GetDrag() const { return m_drag; }
    // The document is going; the window itself is destroyed later and shows nothing more.
    void DetachModel();

private:
    void CreateToolbar();
    void CreatePanes(Doc& model);
    void BindCommands();
    void BindEditorCommands();
    void BindPaletteCommands();
    void OnActivate(wxActivateEvent& event);

    PaletteDrag m_drag;
    WxDesignDialogs m_dialogs{*this};
    HintRequests& m_hints;
    WxActionClipboard m_clipboard;
    wxToolBar* m_toolbar = nullptr;
    wxSplitterWindow* m_outer = nullptr;
    wxSplitterWindow* m_inner = nullptr;
    ViewEvent* m_events = nullptr;
    ViewAction* m_palette = nullptr;
    ViewDesign* m_design = nullptr;
    // Whether the palette, rather than the chart editor, had the focus last.
    bool m_paletteActive = false;
};
