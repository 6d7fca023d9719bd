#pragma once

#include "model/document/DocObserver.h"
#include "ui/present/ObjectPlacement.h"
#include "ui/present/PresentInput.h"
#include "ui/present/WrappedText.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include <cstdint>
#include <vector>

class Doc;
struct HintFlags;
class ExpressionEngine;
class HintRequests;
class QelInstance;
class ViewPresentFrame;

// The presentation view: the project object centred in the window, the project's summary text
// under it, and the window's mouse and key input turned into events of the object while the
// project plays. The object is the plug-in's own drawing, painted into a picture of the object's
// size and copied into the window; a redraw request paints it at once. Coordinates are the
// view's own, unscrolled; the view scrolls when it is smaller than the object.
class ViewPresent final : public wxScrolledCanvas, public DocObserver, private PresentTarget {
public:
    // Gives the project object this view as its window. `model` is borrowed until Detach, and
    // `frame` outlives the view.
    ViewPresent(wxWindow* parent, Doc& model, ViewPresentFrame& frame);
    ~ViewPresent() override;

    // The document is going: the view stops observing it and shows nothing more. A window is
    // destroyed later than its view, so this comes first.
    void Detach();

    void CenterObject();
    [[nodiscard]] const ObjectPlacement& GetPlacement() const { return m_placement; }
    [[nodiscard]] wxRect GetObjectRect() const;
    [[nodiscard]] ExpressionEngine& GetEngine() const;
    // The view was activated or deactivated: the next move inside the object enters it again.
    void OnViewActivated() { m_input.OnActivate(); }

    // Draws bands, summary and object onto `dc` in view coordinates; `clip` (view coordinates)
    // limits what needs drawing: inside the object only the object is painted.
    void DrawContents(wxDC& dc, const wxRect& clip);

    // The cursor for a Cursor action's code 0..13; the arrow for any other code.
    [[nodiscard]] static wxCursor CursorFor(int code);

    // DocObserver
    void OnStatusText(std::string_view text) override;
    void OnRunStarted() override;
    void OnRunStopped() override;
    void OnObjectPropertiesChanged() override;
    void OnDocumentLoaded() override;
    void OnRedrawObject(QelInstance& object) override;

private:
    // Scrolling reaches the whole object.
    void UpdateScrollSize();
    // The object may have another size now: scroll size, centre and picture follow it.
    void FitObject();
    // PresentTarget
    bool IsPlaying() const override;
    void SetMouseVariables(int x, int y) override;
    void SetKeyVariable(int code) override;
    void Fire(PresentEvent event) override;
    void ShowObjectCursor() override;
    void ShowArrowCursor() override;
    void HideHint() override;
    void ShowHelpHint(int helpId) override;
    [[nodiscard]] const HintFlags& GetHintFlags() const override;
    bool EditProperties() override;

    [[nodiscard]] QelInstance& Project() const;
    [[nodiscard]] wxPoint ToView(const wxPoint& client) const;
    void DrawBands(wxDC& dc, const wxRect& extent);
    // The summary text under the object, within `extent`; only lines that meet `clip` are drawn.
    void DrawSummary(wxDC& dc, const wxRect& extent, const wxRect& clip);
    void DrawObject(wxDC& dc);
    void RedrawObjectNow();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnButton(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    Doc* m_model;
    ViewPresentFrame& m_frame;
    HintRequests& m_hints;
    // Where the last move happened, for the hint it may ask for.
    wxPoint m_pointerOnScreen;
    ObjectPlacement m_placement;
    PresentInput m_input;
    // The object's picture between two paints (0x00RRGGBB, as the plug-in draws).
    std::vector<uint32_t> m_pixels;
    wxImage m_image;
    WrappedText m_summary;
};
