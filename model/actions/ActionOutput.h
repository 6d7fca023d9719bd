#pragma once

#include "model/actions/Action.h"

#include <string>

// Writes a text, its braced expressions expanded, to the status line or the console.
class ActionOutput final : public Action {
public:
    static constexpr int kType = 9;

    // Initial values 0: where (0 status line, else console), 1: the text (defaults 0, "").
    ActionOutput(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the reserved int (kept as read, 0 for a new action), where, the text.
    void Serialize(Archive& archive) override;
    // The Output dialog on where and the text.
    [[nodiscard]] int Edit() override;
    [[nodiscard]] Action* Execute() override;
    // Reference, where, and the text unexpanded (its braced expressions compiled).
    [[nodiscard]] std::string Generate() const override;
    // The text as typed, and where it goes.
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetWhere() const { return m_where; }
    [[nodiscard]] const std::string& GetText() const { return m_text; }

private:
    int m_reserved = 0;
    int m_where;
    std::string m_text;
};
