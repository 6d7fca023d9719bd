#pragma once

#include <array>
#include <string>
#include <vector>

class ExpressionEngine;
class MessageService;
class Variable;

// What the Variables dialog shows and does, without the window: the category lists, the user
// variable being renamed and described, Add, Remove and Done. Changes act on the engine at once;
// a pending rename or description is committed when the selection or category changes, at Add
// and at Done, and dropped at Remove and Cancel. The engine, the message service and the
// program's new-variable counter are borrowed and outlive the presenter.
class VariablesPresenter {
public:
    // One line of the shown name list; the variable is the engine's, borrowed.
    struct Entry {
        std::string name;
        Variable* variable;
    };

    // The category numbers in the order the category list shows them (by name).
    static constexpr std::array<int, 3> kCategories{2, 3, 1};

    VariablesPresenter(ExpressionEngine& engine, MessageService& messages, int& newVariableCounter);

    // The dialog opens on the first category of the list.
    void Open() { ShowCategory(kCategories[0]); }
    void ShowCategory(int category);
    // `index` into GetEntries(), -1 for none.
    void SelectName(int index);
    // The user typed into the name field or the description.
    void EditName(std::string text);
    void EditDescription(std::string text);
    void Add();
    void Remove();
    // Commits the pending edit; false (after its message) keeps the dialog open.
    [[nodiscard]] bool Done();

    [[nodiscard]] int GetCategory() const { return m_category; }
    // True while the user variables (the renaming combo) are shown, not the read-only list.
    [[nodiscard]] bool IsUserList() const { return m_category == 1; }
    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return m_entries; }
    [[nodiscard]] int GetSelection() const { return m_selection; }
    [[nodiscard]] const std::string& GetNameText() const { return m_nameText; }
    [[nodiscard]] const std::string& GetDescriptionText() const { return m_descriptionText; }
    [[nodiscard]] bool IsNameEnabled() const { return IsUserList() && m_selection >= 0; }
    [[nodiscard]] bool IsRemoveEnabled() const { return IsNameEnabled(); }
    [[nodiscard]] bool IsAddEnabled() const { return IsUserList(); }
    [[nodiscard]] bool IsDescriptionEditable() const { return IsNameEnabled(); }
    // The name Done returns: the selected variable's.
    [[nodiscard]] const std::string& GetChosenName() const { return m_chosenName; }
    // Whether a variable was added, removed, renamed or described so far.
    [[nodiscard]] bool HasChangedVariables() const { return m_changed; }

private:
    [[nodiscard]] bool CommitEdit();
    [[nodiscard]] bool Rename(Variable& variable);
    void UpdateControls();
    void Fill();

    ExpressionEngine& m_engine;
    MessageService& m_messages;
    int& m_newVariableCounter;
    int m_category = 0;
    std::vector<Entry> m_entries;
    int m_selection = -1;
    int m_currentUser = -1; // the entry being renamed and described, -1 for none
    bool m_edited = false;
    std::string m_nameText;
    std::string m_descriptionText;
    std::string m_chosenName;
    bool m_changed = false;
};
