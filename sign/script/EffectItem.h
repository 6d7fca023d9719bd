#pragma once

// One row of the script editor: the text in front of an effect command, with its colour and
// width tags, the command that shows it and the alignment in force. Headless; the editor's
// widgets hold one per row.

#include <cstdint>
#include <string>
#include <string_view>

struct EffectItem {
    std::string text;       // markup: 8-bit text with "[Red]" ... "[Wide]" tags
    int32_t alignment = 0;  // 0 Left, 1 Center, 2 Right
    int32_t effect = 0;     // EffectScript id 0 to 25; never an alignment command
    std::string param1;     // decimal text, or the address of URL; empty: absent
    std::string param2;

    bool operator==(const EffectItem&) const = default;
};

// The dialog that the editor's "..." button opens for an effect.
enum class ParameterDialog { None, Delay, DelayLoop, Url };

// Fills the parameters that `effect` takes but `item` lacks with the editor's defaults ("20" for
// a delay, "1000" for Pause, "20" and "20" for Blink, Invert and Rainbow) and empties the ones
// that `effect` does not take.
void ApplyParameterDefaults(int32_t effect, EffectItem& item);
// The user chose `effect` for the row: its parameters start again from the defaults.
void ChooseEffect(EffectItem& item, int32_t effect);

// The Effect column: the effect's display name, then ", " and each parameter present.
[[nodiscard]] std::string EffectColumnText(const EffectItem& item);
// "Left", "Center", "Right"; empty for any other alignment.
[[nodiscard]] std::string AlignmentText(const EffectItem& item);

// The value of a parameter as the editor reads it: the leading decimal integer, 0 without one.
[[nodiscard]] int32_t ParameterValue(std::string_view text);
// The parameters as the script writes them after the command name: empty when they are the
// editor's defaults (the player then uses its own), else "," and each one the effect takes.
[[nodiscard]] std::string WrittenParameters(const EffectItem& item);

[[nodiscard]] ParameterDialog ParameterDialogOf(int32_t effect);
// The largest delay the "..." button offers: 10000 ms for Pause, 500 for the others.
[[nodiscard]] int32_t DelayMaximumOf(int32_t effect);
// Whether the "..." button has anything to open for `effect` (not for Show and Clear).
[[nodiscard]] bool TakesParameters(int32_t effect);
// False for an address holding "," or "]": written into the script it would end the URL
// command early and turn the rest of it into text or further parameters.
[[nodiscard]] bool UrlFitsScript(std::string_view address);
