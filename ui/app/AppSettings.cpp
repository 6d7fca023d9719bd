/*
 * Copies the program options and hint switches between a settings store and two plain structs. The
 * hints go through one table of key names and member pointers in both directions, so a key is read
 * and written under the same name. Fallback values come from freshly constructed structs, whose
 * initialisers therefore set the defaults.
 */
#include "ui/app/AppSettings.h"

#include "platform/Settings.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kOptions = "Options";
constexpr std::string_view kHints = "Hints";

// Pairs a settings key with the member it fills; a row added to the table below is picked up by
// both loops.
struct HintKey {
    std::string_view key;
    int HintFlags::*flag;
};

// In the order they are written.
constexpr HintKey kHintKeys[] = {
    {"Show", &HintFlags::show},
    {"Wizard", &HintFlags::wizard},
    {"Playing", &HintFlags::playing},
    {"Editing", &HintFlags::editing},
    {"Event", &HintFlags::event},
    {"Action", &HintFlags::action},
    {"Design", &HintFlags::design},
    {"Connect", &HintFlags::connect},
    {"Condition", &HintFlags::condition},
    {"Break", &HintFlags::breakConnection},
    {"ActionEdit", &HintFlags::actionEdit},
};

} // namespace

// Overwrites every option and each hint in the table, whatever the caller's structs held before. A
// stored level of 7 becomes 1, and -3 becomes 0.
void AppSettings::Read(const Settings& settings, AppOptions& options, HintFlags& hints)
{
    const AppOptions defaults;
    // Every part of the program tests the level against the two values only.
    options.userLevel = std::clamp(settings.GetInt(kOptions, "UserLevel", defaults.userLevel),
                                   AppOptions::kBeginner, AppOptions::kExpert);
    options.browser = settings.GetString(kOptions, "Browser", defaults.browser);
    options.browserLocal = settings.GetInt(kOptions, "BrowserLocal", defaults.browserLocal);
    options.promotionButton =
        settings.GetInt(kOptions, "PromotionButton", defaults.promotionButton);
    options.nonJavaMessage = settings.GetString(kOptions, "NonJavaMessage", defaults.nonJavaMessage);
    const HintFlags hintDefaults;
    for (const HintKey& entry : kHintKeys) {
        // The member pointer picks the same field in the target and in the defaults.
        hints.*entry.flag = settings.GetInt(kHints, entry.key, hintDefaults.*entry.flag);
    }
}

void AppSettings::Write(Settings& settings, const AppOptions& options, const HintFlags& hints)
{
    settings.WriteInt(kOptions, "UserLevel", options.userLevel);
    settings.WriteString(kOptions, "Browser", options.browser);
    settings.WriteInt(kOptions, "BrowserLocal", options.browserLocal);
    settings.WriteInt(kOptions, "PromotionButton", options.promotionButton);
    settings.WriteString(kOptions, "NonJavaMessage", options.nonJavaMessage);
    for (const HintKey& entry : kHintKeys) {
        settings.WriteInt(kHints, entry.key, hints.*entry.flag);
    }
}
