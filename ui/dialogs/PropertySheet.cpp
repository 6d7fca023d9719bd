/*
 * Runs a notebook of pages beside a list of the same pages, so that a tab index leads to its page
 * object. Opening the sheet writes the values into every page; they come back one page at a time,
 * from the page being left on a tab change and from the shown page on OK. A derived sheet adds all
 * its pages first and then calls FinishPages, which measures the tabs and makes the layout.
 */
#include "ui/dialogs/PropertySheet.h"

#include "ui/dialogs/PropertyPage.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// What a tab needs beside its text (the theme's padding and the scroll arrows' room).
constexpr int kTabPadding = 36;

} // namespace

PropertySheet::PropertySheet(wxWindow* parent, const wxString& caption)
    : ExchangeDialog(parent, caption), m_book(new wxNotebook(this, wxID_ANY))
{
    m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &PropertySheet::OnPageChanging, this);
}

wxWindow* PropertySheet::GetBook() const
{
    return m_book;
}

void PropertySheet::AddPage(PropertyPage* page)
{
    m_book->AddPage(page, page->GetTabText());
    // Both lists must grow in the same order, because the book's selection is used directly as an
    // index here.
    m_pages.push_back(page);
}

void PropertySheet::FinishPages(int first)
{
    if (first >= 0 && static_cast<size_t>(first) < m_pages.size()) {
        // ChangeSelection: no page is left yet.
        m_book->ChangeSelection(static_cast<size_t>(first));
    }
    // Every tab stays in sight: GTK would scroll the tabs of a narrower book.
    int tabs = 0;
    for (const PropertyPage* page : m_pages) {
        tabs += m_book->GetTextExtent(page->GetTabText()).GetWidth() + kTabPadding;
    }
    // Two tabs with texts 40 and 60 pixels wide need 76 + 96 = 172 pixels; a wider best size wins,
    // and -1 leaves the height open.
    m_book->SetMinSize(wxSize(std::max(tabs, m_book->GetBestSize().GetWidth()), -1));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(m_book, wxSizerFlags(1).Expand());
    Finish(body, DialogButtons::OkCancel);
}

bool PropertySheet::TransferDataToWindow()
{
    for (PropertyPage* page : m_pages) {
        page->WriteValues();
    }
    return ExchangeDialog::TransferDataToWindow();
}

PropertyPage* PropertySheet::CurrentPage() const
{
    const int shown = m_book->GetSelection();
    return shown >= 0 && static_cast<size_t>(shown) < m_pages.size()
               ? m_pages[static_cast<size_t>(shown)]
               : nullptr;
}

bool PropertySheet::AcceptValues()
{
    PropertyPage* page = CurrentPage();
    return !page || page->LeaveValues();
}

void PropertySheet::OnPageChanging(wxBookCtrlEvent& event)
{
    const int leaving = event.GetOldSelection();
    // Without an old page there is nothing to read and the change goes ahead.
    if (leaving >= 0 && static_cast<size_t>(leaving) < m_pages.size() &&
        !m_pages[static_cast<size_t>(leaving)]->LeaveValues()) {
        event.Veto();
        return;
    }
    event.Skip();
}
