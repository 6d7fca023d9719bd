// Feeds arbitrary text to the "{...}" expansion of Output texts and plug-in texts: every braced
// expression is compiled and evaluated by the object's engine. Whatever the text, the expansion
// must end, and a text without "{" must come back unchanged.
#include "model/plugin/QelInstance.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A fresh object each time, with user variables the texts may name. It has no document, so
    // a failing expression shows no message.
    QelInstance object;
    object.AddVariable("speed", "");
    object.AddVariable("name", "");
    static_cast<void>(object.SetVariable(0, "12.5", 0));
    const std::string expanded = object.ExpandVariables(text);
    if (text.find('{') == std::string_view::npos && expanded != text) {
        __builtin_trap();
    }
    return 0;
}
