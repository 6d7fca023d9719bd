/*
 * Rebuilds the numbered window entries at the end of the Window popup when the labels or the
 * number of items there differ from the last list. Everything after the Split item belongs to the
 * list, so Split must stay the last fixed item.
 */
#include "ui/frame/WindowListMenu.h"

#include "ui/frame/CommandIds.h"
#include "ui/frame/MenuFactory.h"

#include <wx/mdi.h>
#include <wx/menu.h>

#include <algorithm>

void WindowListMenu::Refresh(wxMenuBar* bar, const std::vector<wxMDIChildFrame*>& frames)
{
    wxMenu* window = MenuFactory::FindPopup(bar, "&Window");
    size_t end = 0;
    if (!window || !window->FindChildItem(Cmd::Split, &end)) {
        return;
    }
    std::vector<wxString> labels;
    for (wxMDIChildFrame* frame : frames) {
        wxString title = frame->GetTitle();
        title.Replace("&", "&&");
        labels.push_back(wxString::Format("&%zu ", labels.size() + 1) + title);
    }
    // Windows beyond the range of ids get no entry.
    labels.resize(std::min(labels.size(),
                           static_cast<size_t>(Cmd::WindowListLast - Cmd::WindowListFirst + 1)));
    // A new menu bar has no list yet.
    const size_t shown = window->GetMenuItemCount() - (end + 1);
    // Three windows make four items with the separator; a new bar has none, so equal labels alone
    // do not end the call.
    if (labels == m_shown && shown == (labels.empty() ? 0 : labels.size() + 1)) {
        return;
    }
    while (window->GetMenuItemCount() > end + 1) {
        window->Destroy(window->FindItemByPosition(end + 1));
    }
    if (!labels.empty()) {
        window->AppendSeparator();
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        window->AppendCheckItem(Cmd::WindowListFirst + static_cast<int>(i), labels[i]);
    }
    m_shown = std::move(labels);
}
