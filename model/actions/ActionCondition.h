#pragma once

#include "model/actions/Action.h"

#include <optional>
#include <string>

// The two-way branch: when its expression evaluates to a nonzero integer the chain goes on at
// the true target, otherwise at the ordinary next action. Its box is 160 x 160, drawn as a
// diamond with the expression inside.
class ActionCondition final : public Action {
public:
    static constexpr int kType = 2;
    // String id of the question before breaking a link that both branches share.
    static constexpr int kBreakBothMessage = 2102;

    // Initial values are not read: a condition starts without target and expression.
    ActionCondition(QelInstance* owner, ChartPoint position);

    // Record payload: the expression, then the number of the true target (-1 without one).
    void Serialize(Archive& archive) override;
    // The Condition dialog on the expression; 1 when accepted.
    [[nodiscard]] int Edit() override;
    // EvaluateInt of the expression (compiled first; 0 after an error, which the engine shows):
    // nonzero gives the true target (nullptr ends the chain), zero the next action.
    [[nodiscard]] Action* Execute() override;
    // "Condition" and the expression, on two lines.
    [[nodiscard]] std::string Info() const override;
    // Ordinary link from the bottom corner, the true link from a side corner, the diamond and
    // the centred text; no box, icon or action name.
    void Draw(ChartCanvas& canvas) const override;
    // Breaking a target that both links share asks which one goes (message 2102: Yes the true
    // link, No the ordinary one, Cancel none); a true link alone goes without asking.
    int Unlink(const Action& target) override;
    void ResolveLinks(std::span<Action* const> numbered) override;
    void DropLinksTo(const Action& target) override;

    // The second link: refuses a start action (message 2215), asks before replacing a true
    // link (message 2103); 1 when linked.
    [[nodiscard]] int ConnectCondition(Action& target);

    // The piece of the page before its true branch (which the chart encodes next, as an
    // embedded chain): reference, the compiled expression and the number of the ordinary next
    // action (-1 without one). nullopt, counted as the owner's encoding failure, when the
    // expression does not compile; the branch is then neither written nor numbered.
    [[nodiscard]] std::optional<std::string> EncodeHead() const;

    [[nodiscard]] Action* GetTrueTarget() const { return m_trueTarget; }
    [[nodiscard]] const std::string& GetExpression() const { return m_expression; }
    void SetExpression(std::string expression) { m_expression = std::move(expression); }

private:
    void DrawTrueLink(ChartCanvas& canvas) const;

    Action* m_trueTarget = nullptr;
    int m_trueNumber = -1;
    std::string m_expression;
};
