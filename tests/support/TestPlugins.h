#pragma once

#include <string>
#include <string_view>

// The full path of test plug-in `name` (built as <name>.qel).
inline std::string TestPluginPath(std::string_view name)
{
    return std::string(LUMBRA_TEST_PLUGIN_DIR) + "/" + std::string(name) + ".qel";
}
