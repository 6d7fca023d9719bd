/*
 * Builds a tabbed sheet that edits an object's name and, for the project object, also its summary
 * and size. Each page registers its controls with an exchange, bound by reference to parts of the
 * sheet's m_values, so accepted input lands there without the sheet copying it. The object itself
 * is only queried, for its name, its kind and name clashes; applying the values is left to the
 * caller.
 */
#include "ui/dialogs/ObjectPropertiesSheet.h"

#include "model/plugin/QelInstance.h"
#include "platform/StringTable.h"
#include "ui/dialogs/PropertyPage.h"
#include "ui/document/TextBridge.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxSize kGeneralUnits(183, 94);
const wxSize kLargeUnits(233, 162);

// A label and its edit field on one line of `grid`; the edit is made on `parent`.
wxTextCtrl* AddLabelled(wxWindow* parent, wxFlexGridSizer& grid, const char* label, int number)
{
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, ControlName(number));
    grid.Add(new wxStaticText(parent, wxID_ANY, label), wxSizerFlags().CentreVertical());
    grid.Add(edit, wxSizerFlags(1).Expand());
    return edit;
}

// The second column takes the spare width, so the edit fields stretch while the labels keep their
// size.
wxFlexGridSizer* LabelGrid()
{
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    return grid;
}

// The one page every object gets. m_name refers to the sheet's string, not the object's, so typing
// a name here does not rename the object.
class GeneralPage final : public PropertyPage {
public:
    GeneralPage(wxWindow* book, const QelInstance& object, std::string& name)
        : PropertyPage(book, "General", kGeneralUnits), m_object(object), m_name(name)
    {
        wxFlexGridSizer* grid = LabelGrid();
        wxTextCtrl* edit = AddLabelled(this, *grid, "&Name:", 6101);
        Exchange().AddText(Access(*edit, *edit), m_name);
        Finish(grid);
    }

private:
    // An unchanged name always passes: the object itself has it.
    bool AcceptValues() override
    {
        // m_name already holds the typed text here; a refusal does not restore the former one.
        if (!m_object.IsNameTakenByAnother(m_name)) {
            return true;
        }
        static_cast<void>(
            Messages().Show(Str::NameInUse, {m_name}, MessageButtons::Ok, MessageIcon::Stop));
        return false;
    }

    const QelInstance& m_object;
    std::string& m_name;
};

// Made for the project object only. Its four texts go straight to the summary passed in, and there
// is no AcceptValues, so the page itself adds no check to them.
class SummaryPage final : public PropertyPage {
public:
    SummaryPage(wxWindow* book, ProjectSummary& summary)
        : PropertyPage(book, "Summary", kLargeUnits)
    {
        auto* author = new wxStaticBoxSizer(wxVERTICAL, this, "Author");
        wxFlexGridSizer* names = LabelGrid();
        wxTextCtrl* first = AddLabelled(author->GetStaticBox(), *names, "&First Name:", 6601);
        wxTextCtrl* surname = AddLabelled(author->GetStaticBox(), *names, "&Surname:", 6602);
        author->Add(names, wxSizerFlags().Expand().Border(wxALL, 6));
        auto* company = new wxStaticBoxSizer(wxVERTICAL, this, "Company/Organization");
        wxFlexGridSizer* organisation = LabelGrid();
        wxTextCtrl* name = AddLabelled(company->GetStaticBox(), *organisation, "&Name:", 6603);
        company->Add(organisation, wxSizerFlags().Expand().Border(wxALL, 6));
        // Enter starts a new line here rather than pressing OK.
        auto* description = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           ConvertDialogToPixels(wxSize(0, 40)),
                                           wxTE_MULTILINE | wxVSCROLL, wxDefaultValidator,
                                           ControlName(6604));
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(author, wxSizerFlags().Expand());
        body->Add(company, wxSizerFlags().Expand().Border(wxTOP, 6));
        body->Add(new wxStaticText(this, wxID_ANY, "&Description:"),
                  wxSizerFlags().Border(wxTOP, 6));
        // Proportion 1 gives the description the height left over; the blocks above keep theirs.
        body->Add(description, wxSizerFlags(1).Expand().Border(wxTOP, 4));
        Exchange().AddText(Access(*name, *name), summary.organisation);
        Exchange().AddText(Access(*description, *description), summary.description);
        Exchange().AddText(Access(*first, *first), summary.firstName);
        Exchange().AddText(Access(*surname, *surname), summary.surname);
        Finish(body);
    }
};

// Edits the project's extent as two whole numbers from 0 to kMaxExtent, both limits included: 0
// and 5000 pass, -1 and 5001 do not.
class SizePage final : public PropertyPage {
public:
    SizePage(wxWindow* book, int& width, int& height) : PropertyPage(book, "Size", kLargeUnits)
    {
        wxFlexGridSizer* grid = LabelGrid();
        wxTextCtrl* widthEdit = AddLabelled(this, *grid, "&Width:", 6502);
        wxTextCtrl* heightEdit = AddLabelled(this, *grid, "&Height:", 6501);
        constexpr IntegerBounds kExtent{0, ObjectPropertiesSheet::kMaxExtent};
        // Height is added before width although it stands below it, so with both out of range the
        // height is reported first.
        Exchange().AddInt(Access(*heightEdit, *heightEdit), height, kExtent);
        Exchange().AddInt(Access(*widthEdit, *widthEdit), width, kExtent);
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(grid);
        Finish(body);
    }
};

} // namespace

ObjectPropertiesSheet::ObjectPropertiesSheet(wxWindow* parent, const QelInstance& object,
                                             ObjectProperties values)
    : PropertySheet(parent, ToWx(StringTable::Get(Str::PropertiesCaption)) + " " +
                                ToWx(object.GetName())),
      m_values(std::move(values))
{
    // Pages bind to m_values, not to `values`, which has been moved from and ends with the
    // constructor.
    AddPage(new GeneralPage(GetBook(), object, m_values.name));
    // For other objects the summary and size in GetValues stay as they were passed in.
    if (object.IsProjectObject()) {
        AddPage(new SummaryPage(GetBook(), m_values.summary));
        AddPage(new SizePage(GetBook(), m_values.width, m_values.height));
    }
    FinishPages(0);
}
