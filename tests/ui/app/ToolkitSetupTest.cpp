/*
 * Runs SkipOpenGl and then RestoreEnvironment against an unset and a preset GDK_GL, reading the
 * variable after each call. An unset variable becomes "disable" and is then unset again, while a
 * user's value stays throughout.
 */
#include "ui/app/ToolkitSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Copies the text, since a later setenv may invalidate getenv's pointer; nullopt means unset, as
// distinct from empty.
std::optional<std::string> GlSwitch()
{
    const char* value = std::getenv("GDK_GL");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// GTK is told to skip GL while it starts; the programs started afterwards see what the user
// set, or nothing.
TEST(ToolkitSetupTest, TheGlSwitchIsTheProgramsOwnOnlyWhileTheToolkitStarts)
{
    struct Case {
        std::optional<std::string> user;
        std::optional<std::string> whileStarting;
    };
    const Case cases[] = {
        {std::nullopt, "disable"},
        {"always", "always"},
        {"disable", "disable"},
    };
    // The environment belongs to the whole process, so the starting value is put back after the
    // cases.
    const std::optional<std::string> before = GlSwitch();
    for (const Case& c : cases) {
        if (c.user) {
            setenv("GDK_GL", c.user->c_str(), 1);
        } else {
            unsetenv("GDK_GL");
        }
        ToolkitSetup::SkipOpenGl();
        EXPECT_EQ(GlSwitch(), c.whileStarting) << c.user.value_or("(unset)");
        ToolkitSetup::RestoreEnvironment();
        EXPECT_EQ(GlSwitch(), c.user) << c.user.value_or("(unset)");
    }
    if (before) {
        setenv("GDK_GL", before->c_str(), 1);
    } else {
        unsetenv("GDK_GL");
    }
}

} // namespace
