#pragma once

#include "sign/plugin/SignAction.h"

#include <cstdint>
#include <string>

class Sign;

// Plays a new effect sequence on the sign while the host plays (type 20). Initial values:
// script text, loop count. Block: string script, int loop count.
class ActionEffect : public SignAction {
public:
    // `values` may be NULL (script "", loop count 0).
    ActionEffect(Sign& sign, QelInitialValues values);

    bool Edit() override;
    // While the host plays: the script, its variables expanded, replaces the sign's sequence
    // with this loop count (0: until stopped); the running pass ends at its next step. When the
    // host does not play, nothing.
    void Execute() override;
    [[nodiscard]] const char* Generate() override;
    // The script itself, valid until the action changes.
    [[nodiscard]] const char* Info() override;
    void Serialize(QelArchive& archive) override;

    [[nodiscard]] const std::string& Script() const { return m_script; }
    [[nodiscard]] int32_t LoopCount() const { return m_loopCount; }

private:
    Sign& m_sign;
    std::string m_script;
    int32_t m_loopCount;
};
