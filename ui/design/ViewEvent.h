#pragma once

#include "model/document/DocObserver.h"

#include <wx/listctrl.h>

class Doc;
class HintRequests;
class QelInstance;

// The event list of the design window: a row per named event of the project object with its
// picture and description, marked while the event's chart holds more than its start action.
// Selecting a row tells every view to show that event's chart. Row data is the event number
// (events without a name get no row).
class ViewEvent final : public wxListCtrl, private DocObserver {
public:
    static constexpr int kHelpHint = 503;

    // `doc` and `hints` are borrowed and outlive the list.
    ViewEvent(wxWindow* parent, Doc& doc, HintRequests& hints);
    ~ViewEvent() override;

    // The document is going: the list stops observing it and empties.
    void Detach();
    // Rows and pictures made again from the project object.
    void Fill();
    // Marks the rows whose charts hold actions.
    void RefreshMarks();
    [[nodiscard]] bool IsMarked(long row) const;
    // The row of `event`, -1 when it has none.
    [[nodiscard]] long FindEvent(int event) const;

private:
    void OnActionAdded(QelInstance& object, int event) override;
    void OnActionDeleted(QelInstance& object, int event) override;
    void OnDocumentLoaded() override { RefreshMarks(); }

    void OnSelected(wxListEvent& event);
    void OnMotion(wxMouseEvent& event);

    Doc* m_doc; // none once detached
    HintRequests& m_hints;
    wxImageList m_images;
};
