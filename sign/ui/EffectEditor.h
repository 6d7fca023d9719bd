#pragma once

// The effect script editor shared by the Effect dialog and the wizard's effect page: the script
// cut into rows (one effect command with the text in front of it), the selected row's text in a
// one-line rich-text box, its effect in a combo box, and buttons to add and remove rows, to set
// the effect's parameters and to open the attributes menu (colour, alignment, double width).
//
// The editor makes its controls as children of its host's window and owns the rows' items; the
// host lays the controls out. The rich-text box always belongs to the current row: it is stored
// into that row when another row becomes current, after an attributes command or the "..."
// button, on Add and when the script is written. Typing alone stores nothing.

#include "sign/script/EffectItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

class RichEditBox;
class RowListCtrl;
class Sign;
class wxButton;
class wxChoice;
class wxListEvent;
class wxMenu;
class wxSizer;
class wxWindow;

// The window names of the editor's controls (the numbers of the host's template) and the
// labels of its Add and Remove buttons.
struct EffectEditorNames {
    int box;
    int attributes;
    int effect;
    int parameters;
    int rows;
    int add;
    int remove;
    const char* addLabel;
    const char* removeLabel;
};

class EffectEditor final : public wxEvtHandler {
public:
    // Commands of the attributes menu besides the colours (ColorTable::Tag::menuCommand).
    static constexpr int kAlignLeft = 32771;
    static constexpr int kAlignCenter = 32772;
    static constexpr int kAlignRight = 32773;
    // The attributes commands are numbered above wx's highest menu id; the menu's items carry
    // them lowered by this much.
    static constexpr int kMenuIdOffset = 30000;
    [[nodiscard]] static int CommandOf(int menuId) { return menuId + kMenuIdOffset; }

    // `sign` reads the script's parameters (expanding the host's variables) and must outlive
    // the editor; `parent` is the host's window, which also outlives it.
    EffectEditor(wxWindow* parent, Sign& sign, const EffectEditorNames& names);
    ~EffectEditor() override;
    EffectEditor(const EffectEditor&) = delete;
    EffectEditor& operator=(const EffectEditor&) = delete;

    // Set-up: the rows of `script` ("Text to display" when it is empty), the last one selected
    // and in the box.
    void Load(const std::string& script);
    // The script of the rows, the box stored first.
    [[nodiscard]] std::string ListToScript();
    void SetBoxBackground(uint32_t color);

    // The attributes menu: "&Color" (the nine colours), "&Alignment" (Left, Center, Right) and
    // "&Wide", whose commands come back to RunAttributeCommand.
    [[nodiscard]] std::unique_ptr<wxMenu> MakeAttributesMenu();
    // One command of the attributes menu; false when it is none or needs a row and no row is
    // selected.
    bool RunAttributeCommand(int command);

    // The controls in the rows that both hosts lay out: the box with ">", the effect with
    // "...", and Add with Remove; the host places the rows and the row list.
    [[nodiscard]] wxSizer* MakeTextRow() const;
    [[nodiscard]] wxSizer* MakeEffectRow() const;
    [[nodiscard]] wxSizer* MakeButtonRow() const;

    [[nodiscard]] RichEditBox& Box() const { return *m_box; }
    [[nodiscard]] wxChoice& EffectChoice() const { return *m_effect; }
    [[nodiscard]] wxButton& ParametersButton() const { return *m_parameters; }
    [[nodiscard]] RowListCtrl& Rows() const { return *m_rows; }
    [[nodiscard]] wxButton& AddButton() const { return *m_add; }
    [[nodiscard]] wxButton& RemoveButton() const { return *m_remove; }
    // The row whose text the box shows; -1 before any.
    [[nodiscard]] long Current() const { return m_current; }
    // The item of `row`; null when it has none.
    [[nodiscard]] EffectItem* ItemOf(long row) const;

private:
    void ScriptToList(const std::string& script);
    // Takes `item` over as a new row at `row`, attached before the row is selected, so that
    // the row change stores the box into the previous row and loads the new one.
    void InsertEffectItem(long row, std::unique_ptr<EffectItem> item);
    void StoreEditorText();
    void RefreshRow(long row);
    void RemoveItem(const EffectItem* item);

    void OnRowSelected(wxListEvent& event);
    void OnEffectChosen(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnParameters(wxCommandEvent& event);
    void OnAttributes(wxCommandEvent& event);
    void OnAttributeMenu(wxCommandEvent& event);
    // The "..." dialog for `item`; true when the user changed its parameters.
    bool EditParameters(EffectItem& item);

    wxWindow* m_parent;
    Sign& m_sign;
    RichEditBox* m_box;
    wxButton* m_attributes;
    wxChoice* m_effect;
    wxButton* m_parameters;
    RowListCtrl* m_rows;
    wxButton* m_add;
    wxButton* m_remove;
    long m_current = -1;
    // The rows' items, in no order; each row's data points to its own.
    std::vector<std::unique_ptr<EffectItem>> m_items;
};
