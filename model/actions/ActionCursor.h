#pragma once

#include "model/actions/Action.h"

#include <string>
#include <string_view>

// Chooses the mouse cursor shown over its object while the project plays.
class ActionCursor final : public Action {
public:
    static constexpr int kType = 12;

    // Initial value 0: the cursor code (default 0).
    ActionCursor(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the cursor code.
    void Serialize(Archive& archive) override;
    // The Cursor dialog on the code.
    [[nodiscard]] int Edit() override;
    // The owner's cursor code becomes this one.
    [[nodiscard]] Action* Execute() override;
    [[nodiscard]] std::string Generate() const override;
    // "Set cursor to: " and the cursor's name.
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetCursorCode() const { return m_cursorCode; }

    // The name of cursor `code` 0..13, "Not Set" for any other.
    [[nodiscard]] static std::string_view CursorName(int code);

private:
    int m_cursorCode;
};
