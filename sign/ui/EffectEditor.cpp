/*
 * Edits a script as a list of rows, each pointing through its row data to an EffectItem owned by
 * m_items. Load cuts the script into items and inserts them; ListToScript stores the box and joins
 * the items again in row order. The rows share one text box: m_current says whose text it shows,
 * and the selection event of another row writes the box back before loading the new text. The
 * button and menu handlers work on the selected row's item or on the box.
 */
#include "sign/ui/EffectEditor.h"

#include "sign/display/ColorTable.h"
#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"
#include "sign/script/Markup.h"
#include "sign/script/ScriptRows.h"
#include "sign/ui/ColorButton.h"
#include "sign/ui/DialogDelay.h"
#include "sign/ui/DialogDelayLoop.h"
#include "sign/ui/DialogUrl.h"
#include "sign/ui/RichEdit.h"
#include "sign/ui/RowListCtrl.h"
#include "sign/ui/SignDialog.h"
#include "ui/document/TextBridge.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kEmptyScript = "Text to display";
constexpr std::string_view kNewText = "New text";
// Ids start at 0 and kDissolve is taken as the last one, hence the one added.
constexpr int kEffectCount = EffectScript::kDissolve + 1;

// The inverse of CommandOf: kAlignLeft, 32771, becomes menu id 2771, and CommandOf adds the 30000
// back when the item is chosen.
int MenuIdOf(int command)
{
    return command - EffectEditor::kMenuIdOffset;
}

// The colour commands in the order of the menu.
constexpr int kMenuColors[] = {1, 3, 2, 4, 5, 6, 7, 8, 9};
// Looked up by colour index, not by menu position. Entry 0 is empty because the indices in
// kMenuColors start at 1; as that list begins 1, 3, 2, the menu begins Red, Blue, Green.
constexpr const char* kColorLabels[] = {"", "&Red", "&Green", "&Blue", "&Yellow", "&Orange",
                                        "&Magenta", "&Cyan", "&White", "Blac&k"};

// The item holds its parameter as text, so the value is converted on the way in and out. It is
// written back after OK alone; a cancelled dialog leaves the item as it was.
bool EditDelay(wxWindow* parent, EffectItem& item)
{
    DialogDelay dialog(parent);
    dialog.SetValue(ParameterValue(item.param1));
    dialog.SetMaximum(DelayMaximumOf(item.effect));
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    item.param1 = std::to_string(dialog.GetValue());
    return true;
}

// Works as EditDelay does, with the number of times in param2. Both parameters are written after
// OK, so cancelling changes neither.
bool EditDelayLoop(wxWindow* parent, EffectItem& item)
{
    DialogDelayLoop dialog(parent);
    dialog.SetValue(ParameterValue(item.param1));
    dialog.SetMaximum(DelayMaximumOf(item.effect));
    dialog.SetTimes(ParameterValue(item.param2));
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    item.param1 = std::to_string(dialog.GetValue());
    item.param2 = std::to_string(dialog.GetTimes());
    return true;
}

// The dialog refuses an address that would end the command early.
bool EditUrl(wxWindow* parent, EffectItem& item)
{
    DialogUrl dialog(parent);
    dialog.SetAddress(item.param1);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    item.param1 = dialog.GetAddress();
    return true;
}

} // namespace

EffectEditor::EffectEditor(wxWindow* parent, Sign& sign, const EffectEditorNames& names)
    : m_parent(parent), m_sign(sign)
{
    // The size is in dialog units, so the box scales with the parent's font.
    const wxSize dialogUnits = parent->ConvertDialogToPixels(wxSize(149, 16));
    m_box = new RichEditBox(parent, ControlName(names.box), dialogUnits);
    m_attributes = new wxButton(parent, wxID_ANY, ">", wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT,
                                wxDefaultValidator, ControlName(names.attributes));
    m_effect = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                            wxDefaultValidator, ControlName(names.effect));
    // Appended in id order, because OnEffectChosen takes the chosen position as the effect's id
    // and OnRowSelected selects by that id.
    for (int id = 0; id < kEffectCount; ++id) {
        m_effect->Append(ToWx(EffectScript::DisplayName(id)));
    }
    m_parameters = new wxButton(parent, wxID_ANY, "...", wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT,
                                wxDefaultValidator, ControlName(names.parameters));
    m_rows = new RowListCtrl(parent, ControlName(names.rows), wxDefaultPosition, wxDefaultSize);
    // RefreshRow fills these columns by position: 0 the text, 1 the effect, 2 the alignment. A
    // change of order here needs the same change there.
    m_rows->AppendColumn("Text", 110);
    m_rows->AppendColumn("Effect", 90);
    m_rows->AppendColumn("Alignment", 80);
    m_add = new wxButton(parent, wxID_ANY, names.addLabel, wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, ControlName(names.add));
    m_remove = new wxButton(parent, wxID_ANY, names.removeLabel, wxDefaultPosition,
                            wxDefaultSize, 0, wxDefaultValidator, ControlName(names.remove));

    // The list sends this event from inside Select, so selecting a row in code runs OnRowSelected
    // before Select returns.
    m_rows->Bind(wxEVT_LIST_ITEM_SELECTED, &EffectEditor::OnRowSelected, this);
    m_effect->Bind(wxEVT_CHOICE, &EffectEditor::OnEffectChosen, this);
    m_add->Bind(wxEVT_BUTTON, &EffectEditor::OnAdd, this);
    m_remove->Bind(wxEVT_BUTTON, &EffectEditor::OnRemove, this);
    m_parameters->Bind(wxEVT_BUTTON, &EffectEditor::OnParameters, this);
    m_attributes->Bind(wxEVT_BUTTON, &EffectEditor::OnAttributes, this);
}

// The controls belong to the host's window and outlive the editor by a little; the bindings to
// it end with it (wxEvtHandler), and no row may point to an item any more.
EffectEditor::~EffectEditor()
{
    for (long row = 0; row < m_rows->GetItemCount(); ++row) {
        m_rows->SetItemData(row, 0);
    }
}

// The box alone has a proportion, so it takes the spare width while the button keeps its own.
wxSizer* EffectEditor::MakeTextRow() const
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_box, wxSizerFlags(1).Expand());
    row->Add(m_attributes, wxSizerFlags().Border(wxLEFT, 4));
    return row;
}

wxSizer* EffectEditor::MakeEffectRow() const
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_effect, wxSizerFlags(1));
    row->Add(m_parameters, wxSizerFlags().Border(wxLEFT, 4));
    return row;
}

wxSizer* EffectEditor::MakeButtonRow() const
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_add);
    row->Add(m_remove, wxSizerFlags().Border(wxLEFT, 6));
    return row;
}

// Adds to the list without clearing it, so it expects an editor that has no rows yet.
void EffectEditor::Load(const std::string& script)
{
    ScriptToList(script.empty() ? std::string(kEmptyScript) : script);
}

// Each item goes in at the end and is selected there, which runs the row change for one row after
// another and leaves the last one current. The texts of the rows before it have thereby passed
// through the box and come back as RichEditToMarkup writes them.
void EffectEditor::ScriptToList(const std::string& script)
{
    wxBusyCursor wait;
    for (EffectItem& item : ScriptToItems(script, m_sign.Player())) {
        InsertEffectItem(m_rows->GetItemCount(), std::make_unique<EffectItem>(std::move(item)));
    }
}

// Walks the rows and not m_items, whose order differs: an item added below the first of three rows
// stands second in the list but last in m_items.
std::string EffectEditor::ListToScript()
{
    wxBusyCursor wait;
    StoreEditorText();
    std::vector<EffectItem> items;
    for (long row = 0; row < m_rows->GetItemCount(); ++row) {
        if (const EffectItem* item = ItemOf(row)) {
            items.push_back(*item);
        }
    }
    return ItemsToScript(items);
}

void EffectEditor::SetBoxBackground(uint32_t color)
{
    // Must come before the text is put again, because Format reads the box's background for each
    // run. The text makes the round trip through the box alone, so the current row's item is not
    // touched.
    m_box->SetBackgroundColour(ToColour(color));
    // The characters carry the background of their own; they take the new one when put again.
    MarkupToRichEdit(RichEditToMarkup(*m_box), *m_box);
    m_box->Refresh();
}

// Turns the integer kept by the list back into the item's address. The -1 that stands for no
// selection or no current row gives null, so callers pass either without a check of their own.
EffectItem* EffectEditor::ItemOf(long row) const
{
    if (row < 0 || row >= m_rows->GetItemCount()) {
        return nullptr;
    }
    return reinterpret_cast<EffectItem*>(m_rows->GetItemData(row));
}

// A row put in at or above m_current would leave that index naming the wrong row. Both callers
// insert below it: ScriptToList at the end, OnAdd just under the selected row.
void EffectEditor::InsertEffectItem(long row, std::unique_ptr<EffectItem> item)
{
    const long inserted = m_rows->InsertItem(row, ToWx(StripMarkup(item->text)));
    if (inserted < 0) {
        return;
    }
    // The row keeps the bare address and m_items the ownership. The item itself stays in place
    // when its unique_ptr is moved or the vector grows, so the address remains valid until
    // RemoveItem or the end of the editor.
    m_rows->SetItemData(inserted, reinterpret_cast<wxUIntPtr>(item.get()));
    m_items.push_back(std::move(item));
    RefreshRow(inserted);
    // Selecting runs the row change (OnRowSelected), which needs the item attached.
    m_rows->Select(inserted);
    m_rows->EnsureVisible(inserted);
}

// The columns are derived from the item, so a change to the item shows in the list once this has
// run.
void EffectEditor::RefreshRow(long row)
{
    const EffectItem* item = ItemOf(row);
    if (!item) {
        return;
    }
    m_rows->SetItemText(row, 0, ToWx(StripMarkup(item->text)));
    m_rows->SetItemText(row, 1, ToWx(EffectColumnText(*item)));
    m_rows->SetItemText(row, 2, ToWx(AlignmentText(*item)));
}

// With no row selected the box still belongs to m_current, so its text goes there; with neither,
// ItemOf gives null and nothing is stored. The row is refreshed as well, which is why callers that
// have just changed the item need no RefreshRow of their own.
void EffectEditor::StoreEditorText()
{
    long row = m_rows->GetSelection();
    if (row < 0) {
        row = m_current;
    }
    EffectItem* item = ItemOf(row);
    if (!item) {
        return;
    }
    item->text = RichEditToMarkup(*m_box);
    RefreshRow(row);
}

void EffectEditor::OnRowSelected(wxListEvent& event)
{
    const long row = event.GetIndex();
    // Loading the row already shown would drop typing that has not been stored yet.
    if (row == m_current) {
        return;
    }
    // m_current still names the row being left. Its text must be taken now, because
    // MarkupToRichEdit below replaces the content of the box.
    if (EffectItem* previous = ItemOf(m_current)) {
        previous->text = RichEditToMarkup(*m_box);
        RefreshRow(m_current);
    }
    if (const EffectItem* item = ItemOf(row)) {
        MarkupToRichEdit(item->text, *m_box);
        m_current = row;
        // A selection by the program sends no wxEVT_CHOICE: the parameters stay.
        m_effect->SetSelection(item->effect);
    }
}

// Changes the item's effect but does not store the box, so the refreshed row shows the text as
// last stored.
void EffectEditor::OnEffectChosen(wxCommandEvent&)
{
    const int effect = m_effect->GetSelection();
    const long row = m_rows->GetSelection();
    EffectItem* item = ItemOf(row);
    if (effect == wxNOT_FOUND || !item) {
        return;
    }
    ChooseEffect(*item, effect);
    m_parameters->Enable(TakesParameters(effect));
    RefreshRow(row);
}

// The box is stored first, even when no row is selected and nothing is added. The new row goes
// directly below the selected one: with row 1 selected it becomes row 2, and selecting it loads
// its text into the box.
void EffectEditor::OnAdd(wxCommandEvent&)
{
    const long selected = m_rows->GetSelection();
    StoreEditorText();
    if (selected < 0) {
        return;
    }
    auto item = std::make_unique<EffectItem>();
    item->text = kNewText;
    ApplyParameterDefaults(item->effect, *item);
    InsertEffectItem(selected + 1, std::move(item));
}

void EffectEditor::OnRemove(wxCommandEvent&)
{
    const long selected = m_rows->GetSelection();
    // One row must remain, so the bell answers a request with fewer than two rows as well as one
    // without a selection.
    if (m_rows->GetItemCount() < 2 || selected < 0) {
        wxBell();
        return;
    }
    // Cleared before Select below runs the row change. Otherwise the removed row's text would be
    // written from the box into the row that now has its index; and after removing row 0, where
    // the next row is 0 again, OnRowSelected would take it as already shown and not load it.
    m_current = -1;
    // Fetched while the row still exists. The row goes first and the item after it, so no row is
    // left pointing to a destroyed item.
    const EffectItem* item = ItemOf(selected);
    m_rows->DeleteItem(selected);
    RemoveItem(item);
    // The row above takes over: removing row 3 selects row 2, and removing row 0 selects the row
    // that has moved up to 0.
    const long next = selected > 0 ? selected - 1 : 0;
    m_rows->Select(next);
    m_rows->EnsureVisible(next);
}

// Compares addresses, so two items with equal content are told apart. Erasing the owning pointer
// destroys the item, and `item` must not be used afterwards.
void EffectEditor::RemoveItem(const EffectItem* item)
{
    std::erase_if(m_items, [item](const std::unique_ptr<EffectItem>& own) {
        return own.get() == item;
    });
}

void EffectEditor::OnParameters(wxCommandEvent&)
{
    EffectItem* item = ItemOf(m_rows->GetSelection());
    if (!item) {
        return;
    }
    // The result is not needed: the box is stored and the row refreshed whether or not the dialog
    // changed something.
    static_cast<void>(EditParameters(*item));
    StoreEditorText();
}

std::unique_ptr<wxMenu> EffectEditor::MakeAttributesMenu()
{
    // AppendSubMenu hands the submenus over to the outer menu, which deletes them with itself;
    // hence no owner for them here.
    auto colors = new wxMenu;
    for (int index : kMenuColors) {
        // The result of TagOf is used unchecked, so each index in kMenuColors must have a tag.
        colors->Append(MenuIdOf(ColorTable::TagOf(index)->menuCommand), kColorLabels[index]);
    }
    auto alignment = new wxMenu;
    alignment->Append(MenuIdOf(kAlignLeft), "&Left");
    alignment->Append(MenuIdOf(kAlignCenter), "&Center");
    alignment->Append(MenuIdOf(kAlignRight), "&Right");
    auto menu = std::make_unique<wxMenu>();
    menu->AppendSubMenu(colors, "&Color");
    menu->AppendSubMenu(alignment, "&Alignment");
    menu->Append(MenuIdOf(ColorTable::TagOf(ColorTable::kWide)->menuCommand), "&Wide");
    menu->Bind(wxEVT_MENU, &EffectEditor::OnAttributeMenu, this);
    return menu;
}

void EffectEditor::OnAttributes(wxCommandEvent&)
{
    // PopupMenu returns when the menu has closed, so this function can own the menu.
    const std::unique_ptr<wxMenu> menu = MakeAttributesMenu();
    // Opened by the window that holds the editor, at the mouse.
    wxGetTopLevelParent(m_parent)->PopupMenu(menu.get());
}

void EffectEditor::OnAttributeMenu(wxCommandEvent& event)
{
    // A command that was not carried out is skipped, so that other handlers may still see it.
    if (!RunAttributeCommand(CommandOf(event.GetId()))) {
        event.Skip();
    }
}

bool EffectEditor::RunAttributeCommand(int command)
{
    // The three alignment commands are consecutive, so the distance from the first is the value
    // stored: 32772 gives 1 for centre.
    if (command >= kAlignLeft && command <= kAlignRight) {
        EffectItem* item = ItemOf(m_rows->GetSelection());
        if (!item) {
            return false;
        }
        item->alignment = command - kAlignLeft;
        StoreEditorText();
        return true;
    }
    // Colour and width act on the box's selected characters or its typing format. Storing the box
    // afterwards brings the changed markup into the row's item.
    for (const ColorTable::Tag& tag : ColorTable::Tags()) {
        if (tag.menuCommand != command) {
            continue;
        }
        if (tag.index == ColorTable::kWide) {
            m_box->ToggleSelectionWide();
        } else {
            m_box->SetSelectionColor(tag.color);
        }
        StoreEditorText();
        return true;
    }
    return false;
}

bool EffectEditor::EditParameters(EffectItem& item)
{
    wxWindow* parent = wxGetTopLevelParent(m_parent);
    switch (ParameterDialogOf(item.effect)) {
    case ParameterDialog::Delay: return EditDelay(parent, item);
    case ParameterDialog::DelayLoop: return EditDelayLoop(parent, item);
    case ParameterDialog::Url: return EditUrl(parent, item);
    case ParameterDialog::None: return false;
    }
    // Reached when the value is none of the four cases above; it counts as no change.
    return false;
}
