#pragma once

#include <initializer_list>
#include <optional>

// The help hint flags of the program, kept in the "Hints" settings section and shared by every
// document. `show` switches help hints on (1) or off (0); each other flag is 0 not due, 1 due,
// 2 shown. The model only ever makes a flag due; the hint window and the Hints page do the rest.
// Help hints 500 to 509 belong to the ten flags in the order they are declared.
struct HintFlags {
    static constexpr int kFirstHelpHint = 500;
    static constexpr int kHelpHintCount = 10;
    static constexpr int kDue = 1;
    static constexpr int kShown = 2;

    int show = 1;
    int wizard = 0;
    int playing = 0;
    int editing = 0;
    int event = 0;
    int action = 0;
    int design = 0;
    int connect = 0;
    int condition = 0;
    int breakConnection = 0;
    int actionEdit = 0;

    // 0 becomes 1; a flag already due or shown stays as it is.
    static void MakeDue(int& flag)
    {
        if (flag == 0) {
            flag = 1;
        }
    }

    // The flag of help hint `helpId`; nullptr for an id that has none.
    [[nodiscard]] int* FlagFor(int helpId)
    {
        return const_cast<int*>(static_cast<const HintFlags&>(*this).FlagFor(helpId));
    }
    [[nodiscard]] const int* FlagFor(int helpId) const
    {
        const int* const flags[kHelpHintCount] = {&wizard, &playing, &editing,   &event,
                                                  &action, &design,  &connect,   &condition,
                                                  &breakConnection,  &actionEdit};
        const int index = helpId - kFirstHelpHint;
        return index >= 0 && index < kHelpHintCount ? flags[index] : nullptr;
    }

    // The help hint a view asks for while help hints are on: its `introduction` until that has
    // been shown, then the first of `afterwards` that is due.
    [[nodiscard]] std::optional<int> HintToShow(int introduction,
                                                std::initializer_list<int> afterwards = {}) const
    {
        if (show == 0) {
            return std::nullopt;
        }
        if (const int* flag = FlagFor(introduction); flag && *flag != kShown) {
            return introduction;
        }
        for (const int hint : afterwards) {
            if (const int* flag = FlagFor(hint); flag && *flag == kDue) {
                return hint;
            }
        }
        return std::nullopt;
    }
};
