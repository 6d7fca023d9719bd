#pragma once

#include "model/actions/Action.h"

#include <string>

// Sets one of its object's variables, by name, to the value of an expression. The URL form only
// tells the console what the page would fetch.
class ActionAssign final : public Action {
public:
    static constexpr int kType = 5;
    // String id of the console line that stands in for the URL form.
    static constexpr int kUrlMessage = 2120;
    // The page's flag of the URL form, combined with the variable's kind.
    static constexpr int kUrlFlag = 4;

    // Initial values 0: the variable's name, 1: the URL flag, 2: the expression, 3: the URL
    // (defaults "", 0, "", "").
    ActionAssign(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: variable, URL flag, expression, URL.
    void Serialize(Archive& archive) override;
    // The Assign dialog on all four fields.
    [[nodiscard]] int Edit() override;
    // Expression form: the expression's value into the variable (nothing after an error, for a
    // missing or read-only variable). URL form: message 2120 to the console.
    [[nodiscard]] Action* Execute() override;
    // Reference, flags (URL flag | variable kind), variable index, then the compiled expression
    // or the URL. Empty when the variable no longer exists (the page has no slot to write to),
    // and when the expression does not compile, which counts as the object's encoding failure.
    [[nodiscard]] std::string Generate() const override;
    // "v := e", "v from u", or "Assignment not set".
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] const std::string& GetVariable() const { return m_variable; }
    [[nodiscard]] int GetFromUrl() const { return m_fromUrl; }
    [[nodiscard]] const std::string& GetExpression() const { return m_expression; }
    [[nodiscard]] const std::string& GetUrl() const { return m_url; }

private:
    std::string m_variable;
    int m_fromUrl;
    std::string m_expression;
    std::string m_url;
};
