#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <vector>

class PropertyPage;
class wxBookCtrlEvent;
class wxNotebook;

// A modal sheet of tabbed pages with OK and Cancel. Every page gets its values when the sheet
// opens; a page gives them back when it is left, and a page that refuses to be left keeps its
// tab (another tab is not shown) and keeps the sheet open on OK. Cancel, Escape and the close
// button end it with wxID_CANCEL; the caller reads the pages' values only after wxID_OK.
class PropertySheet : public ExchangeDialog {
public:
    bool TransferDataToWindow() override;

protected:
    PropertySheet(wxWindow* parent, const wxString& caption);

    // Where pages are made.
    [[nodiscard]] wxWindow* GetBook() const;
    // Adds `page`, made on GetBook(); the book owns it.
    void AddPage(PropertyPage* page);
    // Lays the sheet out with page `first` shown (the first page when there is no such page).
    void FinishPages(int first);

private:
    bool AcceptValues() override;
    void OnPageChanging(wxBookCtrlEvent& event);
    [[nodiscard]] PropertyPage* CurrentPage() const;

    wxNotebook* m_book;
    std::vector<PropertyPage*> m_pages; // borrowed: the book owns them
};
