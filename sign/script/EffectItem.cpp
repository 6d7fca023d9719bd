/*
 * Holds the rules for the parameters of an editor row. Effects are sorted into groups, and the
 * group decides which parameters are filled or cleared, how they are written into the script and
 * which dialog edits them. Changing an effect's group therefore changes all of these together.
 * Defaults are filled in on the row but left out of the script, so both sides must use the same
 * constants.
 */
#include "sign/script/EffectItem.h"

#include "sign/player/EffectScript.h"
#include "util/Numbers.h"

namespace {

constexpr std::string_view kDelayDefault = "20";
constexpr std::string_view kPauseDefault = "1000";
constexpr int32_t kDelayMaximum = 500;
constexpr int32_t kPauseMaximum = 10000;

// The editor's groups of effects by the parameters they take.
enum class Group { Delay, Url, None, Pause, DelayLoop };

Group GroupOf(int32_t effect)
{
    switch (effect) {
    case EffectScript::kUrl: return Group::Url;
    case EffectScript::kShow:
    case EffectScript::kClear: return Group::None;
    case EffectScript::kPause: return Group::Pause;
    case EffectScript::kBlink:
    case EffectScript::kInvert:
    case EffectScript::kRainbow: return Group::DelayLoop;
    // Every id not listed above, even an unknown one, is treated as taking a single delay.
    default: return Group::Delay;
    }
}

void DefaultWhenEmpty(std::string& parameter, std::string_view value)
{
    if (parameter.empty()) {
        parameter = value;
    }
}

// Compares numbers, not spelling, so "020" counts as the default "20". An empty parameter reads as
// 0 and is not a default.
bool IsDefault(std::string_view parameter, std::string_view value)
{
    return ParameterValue(parameter) == ParameterValue(value);
}

} // namespace

void ApplyParameterDefaults(int32_t effect, EffectItem& item)
{
    switch (GroupOf(effect)) {
    case Group::Delay: DefaultWhenEmpty(item.param1, kDelayDefault); item.param2.clear(); break;
    case Group::Url: item.param2.clear(); break;
    case Group::None: item.param1.clear(); item.param2.clear(); break;
    case Group::Pause: DefaultWhenEmpty(item.param1, kPauseDefault); item.param2.clear(); break;
    case Group::DelayLoop:
        DefaultWhenEmpty(item.param1, kDelayDefault);
        DefaultWhenEmpty(item.param2, kDelayDefault);
        break;
    }
}

void ChooseEffect(EffectItem& item, int32_t effect)
{
    item.effect = effect;
    // Clearing comes first because the defaults fill only empty parameters: a delay of "300" would
    // otherwise survive a change to Pause, which should start at "1000".
    item.param1.clear();
    item.param2.clear();
    ApplyParameterDefaults(effect, item);
}

std::string EffectColumnText(const EffectItem& item)
{
    std::string text(EffectScript::DisplayName(item.effect));
    for (const std::string* parameter : {&item.param1, &item.param2}) {
        if (!parameter->empty()) {
            text += ", " + *parameter;
        }
    }
    return text;
}

std::string AlignmentText(const EffectItem& item)
{
    if (item.alignment < 0 || item.alignment > 2) {
        return {};
    }
    // Adding the alignment to `kLeft` relies on the three alignment commands having consecutive
    // ids in the order left, center, right.
    return std::string(EffectScript::WrittenName(EffectScript::kLeft + item.alignment));
}

int32_t ParameterValue(std::string_view text)
{
    return Numbers::ParseIntPrefix(text);
}

// Expects a row whose defaults are already applied: an empty delay is not equal to "20" and would
// be written as a bare comma.
std::string WrittenParameters(const EffectItem& item)
{
    switch (GroupOf(item.effect)) {
    case Group::Delay:
        return IsDefault(item.param1, kDelayDefault) ? "" : "," + item.param1;
    case Group::Url: return "," + item.param1;
    case Group::None: return {};
    case Group::Pause:
        return IsDefault(item.param1, kPauseDefault) ? "" : "," + item.param1;
    case Group::DelayLoop:
        // Parameters are told apart by position, so both are written as soon as one differs: "20"
        // and "50" give ",20,50".
        if (IsDefault(item.param1, kDelayDefault) && IsDefault(item.param2, kDelayDefault)) {
            return {};
        }
        return "," + item.param1 + "," + item.param2;
    }
    return {};
}

ParameterDialog ParameterDialogOf(int32_t effect)
{
    switch (GroupOf(effect)) {
    case Group::Delay:
    case Group::Pause: return ParameterDialog::Delay;
    case Group::DelayLoop: return ParameterDialog::DelayLoop;
    case Group::Url: return ParameterDialog::Url;
    case Group::None: return ParameterDialog::None;
    }
    return ParameterDialog::None;
}

int32_t DelayMaximumOf(int32_t effect)
{
    return GroupOf(effect) == Group::Pause ? kPauseMaximum : kDelayMaximum;
}

bool TakesParameters(int32_t effect)
{
    return GroupOf(effect) != Group::None;
}

bool UrlFitsScript(std::string_view address)
{
    return address.find_first_of(",]") == std::string_view::npos;
}
