/*
 * Lists the named events of the project object and marks those whose chart has actions. Fill
 * builds rows and pictures together, and RefreshMarks later only switches between the two pictures
 * of a row, so the order of the images must match the order of the rows. Selecting a row announces
 * its event number to the document's observers. The list is an observer itself and renews its
 * marks when actions are added or deleted, until Detach takes it off the document.
 */
#include "ui/design/ViewEvent.h"

#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/StringTable.h"
#include "ui/design/DesignArt.h"
#include "ui/design/DesignServices.h"
#include "ui/document/TextBridge.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kEventTitle = 2000;
constexpr int kDescriptionTitle = 2001;
constexpr int kEventExtra = 80;
constexpr int kDescriptionExtra = 300;
// Each row's picture is the chart mark (or a blank) beside the event's own picture.
constexpr int kMarkedImage = 1;

// Draws the mark into the left half and the event's icon into the right, on white. White then
// becomes the mask colour, so an unmarked row has a transparent left half and its icon stays in
// line with the others.
wxBitmap RowPicture(const wxBitmap& icon, bool marked)
{
    wxBitmap picture(2 * DesignArt::kIconSize, DesignArt::kIconSize);
    {
        // The inner block ends the DC first: a bitmap must not be selected into a DC while its
        // mask is set.
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (marked) {
            dc.DrawBitmap(DesignArt::ChartMark(), 0, 0, true);
        }
        dc.DrawBitmap(icon, DesignArt::kIconSize, 0, true);
    }
    picture.SetMask(new wxMask(picture, *wxWHITE));
    return picture;
}

} // namespace

ViewEvent::ViewEvent(wxWindow* parent, Doc& doc, HintRequests& hints)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER),
      m_doc(&doc), m_hints(hints), m_images(2 * DesignArt::kIconSize, DesignArt::kIconSize, true)
{
    SetName("ViewEvent");
    Bind(wxEVT_LIST_ITEM_SELECTED, &ViewEvent::OnSelected, this);
    // The rows are a window of their own inside the list; the pointer moves over it.
    for (wxWindow* child : GetChildren()) {
        child->Bind(wxEVT_MOTION, &ViewEvent::OnMotion, this);
    }
    // The rows are there before the list starts observing, so a notification finds them complete.
    Fill();
    m_doc->AddObserver(*this);
}

ViewEvent::~ViewEvent()
{
    Detach();
}

void ViewEvent::Detach()
{
    // Clearing m_doc makes a second call harmless, which matters because the destructor calls this
    // again after an earlier Detach.
    if (m_doc) {
        m_doc->RemoveObserver(*this);
        m_doc = nullptr;
        DeleteAllItems();
    }
}

void ViewEvent::Fill()
{
    if (!m_doc) {
        return;
    }
    // Takes away the columns as well as the rows, so both are made anew; the images go too, so
    // that their numbers start at 0 again.
    ClearAll();
    m_images.RemoveAll();
    const auto title = [this](int id, int extra) {
        const wxString text = ToWx(StringTable::Get(id));
        return std::make_pair(text, GetTextExtent(text).GetWidth() + extra);
    };
    const auto [eventTitle, eventWidth] = title(kEventTitle, kEventExtra);
    const auto [descriptionTitle, descriptionWidth] = title(kDescriptionTitle, kDescriptionExtra);
    InsertColumn(0, eventTitle, wxLIST_FORMAT_LEFT, eventWidth + 2 * DesignArt::kIconSize);
    InsertColumn(1, descriptionTitle, wxLIST_FORMAT_LEFT, descriptionWidth);
    const QelInstance& object = m_doc->GetProjectObject();
    long row = 0;
    for (int event = 0; event < object.GetEventTotal(); ++event) {
        const std::string name = object.GetEventName(event);
        // Events without a name get no row, so row and event number can differ; the item data
        // keeps the number. If event 1 of 0 to 2 has no name, event 2 stands in row 1 with images
        // 2 and 3.
        if (name.empty()) {
            continue;
        }
        const QelBitmapPtr bitmap = object.GetEventImage(event);
        const wxBitmap icon = DesignArt::Icon(bitmap.get(), IconMask::WhiteTransparent);
        // Each row adds its plain picture first and the marked one straight after, giving the
        // indices 2 * row and 2 * row + 1.
        const int image = m_images.Add(RowPicture(icon, false));
        m_images.Add(RowPicture(icon, true));
        InsertItem(row, ToWx(name), image);
        SetItem(row, 1, ToWx(object.GetEventDescription(event)));
        SetItemData(row, event);
        ++row;
    }
    // SetImageList leaves the ownership with m_images, unlike AssignImageList.
    SetImageList(&m_images, wxIMAGE_LIST_SMALL);
    RefreshMarks();
}

void ViewEvent::RefreshMarks()
{
    if (!m_doc) {
        return;
    }
    const QelInstance& object = m_doc->GetProjectObject();
    for (long row = 0; row < GetItemCount(); ++row) {
        // An event may have no chart, which counts as unmarked. Only rows whose state has changed
        // are given another image.
        const ActionChart* chart = object.GetChart(static_cast<int>(GetItemData(row)));
        const bool marked = chart && chart->HasContent(ChartContent::Actions);
        const int plain = static_cast<int>(2 * row);
        if (IsMarked(row) != marked) {
            SetItemImage(row, plain + (marked ? kMarkedImage : 0));
        }
    }
    Refresh();
}

bool ViewEvent::IsMarked(long row) const
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    // Odd image numbers are the marked ones: row 3 shows 6 when plain and 7 when marked.
    return GetItem(item) && item.GetImage() % 2 == kMarkedImage;
}

long ViewEvent::FindEvent(int event) const
{
    for (long row = 0; row < GetItemCount(); ++row) {
        if (static_cast<int>(GetItemData(row)) == event) {
            return row;
        }
    }
    return -1;
}

void ViewEvent::OnActionAdded(QelInstance& object, int /*event*/)
{
    // Compares identity, since the list shows the project object alone; actions of other objects
    // change nothing here.
    if (&object == &m_doc->GetProjectObject()) {
        RefreshMarks();
    }
}

void ViewEvent::OnActionDeleted(QelInstance& object, int /*event*/)
{
    // The mark goes only when the chart has no actions left, so it is worked out again rather than
    // simply removed.
    if (&object == &m_doc->GetProjectObject()) {
        RefreshMarks();
    }
}

void ViewEvent::OnSelected(wxListEvent& event)
{
    event.Skip();
    if (!m_doc) {
        return;
    }
    // GetData gives the event number stored by Fill, not the row.
    m_doc->GetObservers().Notify(&DocObserver::OnShowEvent, static_cast<int>(event.GetData()));
}

void ViewEvent::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_doc) {
        return;
    }
    const HintFlags& flags = m_doc->GetServices().hints;
    if (!event.LeftIsDown() && flags.HintToShow(kHelpHint)) {
        const wxPoint screen = ClientToScreen(event.GetPosition());
        m_hints.ShowHelpHint(kHelpHint, {screen.x, screen.y});
    }
}
