#pragma once

#include "model/actions/Action.h"

#include <string>

// Jumps to a URL on the page. While authoring it only tells the console where it would go.
class ActionInternet final : public Action {
public:
    static constexpr int kType = 3;
    // String id of the console line that stands in for the jump.
    static constexpr int kJumpMessage = 2101;

    // Initial values 0: the URL (text), 1: the target 0..3 (defaults "", 0).
    ActionInternet(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the URL, then the target.
    void Serialize(Archive& archive) override;
    // The Internet dialog on the URL and the target.
    [[nodiscard]] int Edit() override;
    // Writes message 2101 with the URL's variables expanded to the console.
    [[nodiscard]] Action* Execute() override;
    // Reference, the URL, and the target's name; a target outside 0..3 is written as "_self".
    [[nodiscard]] std::string Generate() const override;
    // The URL, or "URL not set".
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] const std::string& GetUrl() const { return m_url; }
    [[nodiscard]] int GetTarget() const { return m_target; }

private:
    std::string m_url;
    int m_target;
};
