// Reads arbitrary effect scripts into the script editor's rows and writes them back, and each
// row's text is stripped and styled: nothing may read outside its text, and the plain text and
// the styled characters must agree. (Text that spells a tag cannot come back from markup, which
// has no escapes; whether a script stays as written is tested on generated scripts
// in ScriptRowsTest: text in front of an alignment command runs on into the next row, where
// "[Right" and "]C" around "[Right]" spell a command, so odd scripts settle only over passes.)
#include "sign/plugin/Sign.h"
#include "sign/script/Markup.h"
#include "sign/script/ScriptRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const HostCallbacks callbacks{};
    Sign sign(nullptr, &callbacks);
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::string written = ItemsToScript(ScriptToItems(script, sign.Player()));
    for (const EffectItem& row : ScriptToItems(written, sign.Player())) {
        const std::vector<StyledChar> styled = MarkupToRuns(row.text);
        const std::string plain = StripMarkup(row.text);
        if (plain.size() != styled.size()) {
            std::abort();
        }
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] != styled[i].character) {
                std::abort();
            }
        }
        static_cast<void>(RunsToMarkup(styled));
    }
    return 0;
}
