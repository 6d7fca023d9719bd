/*
 * Holds the shown name list, the selection and the texts being typed, and carries them over to the
 * engine's variables. Typing only stores text and raises an edit flag; CommitEdit() later compares
 * that text with the variable under m_currentUser and applies what differs. Changing category,
 * selecting, adding and finishing go through CommitEdit() first, while removing clears the flag
 * instead. m_selection and m_currentUser are indices into m_entries, so code that changes the list
 * has to settle both before the next commit.
 */
#include "ui/dialogs/VariablesPresenter.h"

#include "model/expression/ExpressionEngine.h"
#include "model/services/MessageService.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

#include <algorithm>

namespace {

bool EntryLess(const VariablesPresenter::Entry& a, const VariablesPresenter::Entry& b)
{
    return AsciiLessIgnoringCase(a.name, b.name);
}

} // namespace

// Nothing is listed until ShowCategory() runs; until then the category is 0 and the selection -1,
// so Add() and Remove() do nothing.
VariablesPresenter::VariablesPresenter(ExpressionEngine& engine, MessageService& messages,
                                       int& newVariableCounter)
    : m_engine(engine), m_messages(messages), m_newVariableCounter(newVariableCounter)
{
}

void VariablesPresenter::ShowCategory(int category)
{
    // Must come before the refill, while m_currentUser still indexes the old list. A refused edit
    // does not stop the switch; its text is never applied.
    static_cast<void>(CommitEdit());
    m_category = category;
    Fill();
    m_currentUser = -1;
    SelectName(m_entries.empty() ? -1 : 0);
}

void VariablesPresenter::Fill()
{
    m_entries.clear();
    auto add = [this](int index, int kind) {
        Variable* variable = m_engine.VariableAt(index, kind);
        // User variables are listed whatever their category, the other kinds only when theirs
        // matches; empty slots are skipped.
        if (variable && (kind == kUserVariable || variable->Category() == m_category)) {
            m_entries.push_back({variable->Name(), variable});
        }
    };
    for (int index = 0; index < ExpressionEngine::kSlots; ++index) {
        if (IsUserList()) {
            add(index, kUserVariable);
        } else {
            add(index, kBuiltInVariable);
            add(index, kReservedVariable);
        }
    }
    // Stable, so names that differ only in letter case stay in slot order, built-in before
    // reserved within a slot.
    std::stable_sort(m_entries.begin(), m_entries.end(), EntryLess);
}

void VariablesPresenter::SelectName(int index)
{
    // The edit of the variable selected before is committed before the new selection counts.
    static_cast<void>(CommitEdit());
    m_selection = index;
    UpdateControls();
}

void VariablesPresenter::UpdateControls()
{
    const Variable* current =
        m_selection >= 0 ? m_entries[static_cast<size_t>(m_selection)].variable : nullptr;
    // Outside the user list this is -1, which makes CommitEdit() drop typed text instead of
    // writing it to a built-in or reserved variable.
    m_currentUser = IsUserList() ? m_selection : -1;
    m_chosenName = current ? current->Name() : std::string();
    m_descriptionText = current ? current->Description() : std::string();
    if (IsUserList()) {
        m_nameText = m_chosenName;
    }
}

void VariablesPresenter::EditName(std::string text)
{
    m_nameText = std::move(text);
    m_edited = true;
}

void VariablesPresenter::EditDescription(std::string text)
{
    m_descriptionText = std::move(text);
    m_edited = true;
}

bool VariablesPresenter::CommitEdit()
{
    // The flag goes first: a refused text is not committed again unless edited once more.
    if (!m_edited) {
        return true;
    }
    m_edited = false;
    if (m_currentUser < 0) {
        return true;
    }
    Variable& variable = *m_entries[static_cast<size_t>(m_currentUser)].variable;
    // A refused name returns before the description is looked at, so neither is applied. Text
    // equal to the current name skips Rename(), whose lookup would find the variable itself and
    // report the name as taken.
    if (m_nameText != variable.Name() && !Rename(variable)) {
        return false;
    }
    if (m_descriptionText != variable.Description()) {
        variable.SetDescription(m_descriptionText);
        m_changed = true;
    }
    return true;
}

bool VariablesPresenter::Rename(Variable& variable)
{
    if (!ExpressionEngine::IsValidName(m_nameText)) {
        static_cast<void>(m_messages.Show(Str::VariableNameInvalid, {}, MessageButtons::Ok,
                                          MessageIcon::Stop));
        return false;
    }
    // The lookup ignores letter case, so a change of case alone finds the variable itself.
    if (m_engine.FindVariable(m_nameText)) {
        static_cast<void>(m_messages.Show(Str::VariableNameTaken, {}, MessageButtons::Ok,
                                          MessageIcon::Stop));
        return false;
    }
    m_entries[static_cast<size_t>(m_currentUser)].name = m_nameText;
    // Through the engine, so that its name index finds the variable under the new name.
    int kind = 0;
    int index = 0;
    // If the old name leads to a different variable, or the engine refuses, the name is set on the
    // variable directly.
    if (m_engine.FindVariable(variable.Name(), &kind, &index) != &variable ||
        !m_engine.RenameVariable(index, kind, m_nameText)) {
        variable.SetName(m_nameText);
    }
    m_chosenName = m_nameText;
    m_changed = true;
    return true;
}

void VariablesPresenter::Add()
{
    if (!IsUserList()) {
        return;
    }
    static_cast<void>(CommitEdit());
    const std::string name = "MyVariable" + std::to_string(m_newVariableCounter);
    // A refused number is skipped all the same.
    ++m_newVariableCounter;
    Variable* added = m_engine.AddVariable(name, StringTable::Get(Str::NewVariableDescription),
                                           kUserVariable, kUserCategory, -1, "0", false);
    if (!added) {
        static_cast<void>(m_messages.Show(Str::VariableNotCreated, {}, MessageButtons::Ok,
                                          MessageIcon::Stop));
        return;
    }
    m_changed = true;
    const Entry entry{name, added};
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry, EntryLess);
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(place - m_entries.begin());
    m_entries.insert(place, entry);
    m_currentUser = index;
    SelectName(index);
}

void VariablesPresenter::Remove()
{
    if (!IsUserList() || m_selection < 0) {
        return;
    }
    // A pending edit of this variable is dropped.
    m_currentUser = -1;
    // Without this and the reset above, SelectName() below would commit the old text to the wrong
    // variable: with entry 1 of three erased, index 1 then means the former entry 2.
    m_edited = false;
    const size_t index = static_cast<size_t>(m_selection);
    m_engine.RemoveVariable(m_entries[index].variable->Name());
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    m_changed = true;
    SelectName(m_entries.empty() ? -1 : 0);
}

bool VariablesPresenter::Done()
{
    return CommitEdit();
}
