#pragma once

// The grammar of an effect script, without any effect: which bracketed names are commands and
// how a command's parameters are cut out of the text. Scripts are 8-bit text.
//
// A command is "[", a command name in any letter case, optionally parameters each introduced by
// ",", and "]". Anything else (colour tags, unknown names, a "[" at the end) is text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EffectScript {
public:
    // The commands by id.
    enum Id : int32_t {
        kScrollLeft = 0, kScrollRight, kScrollUp, kScrollDown, kScrollCenter,
        kSwipeLeft, kSwipeRight, kSwipeUp, kSwipeDown, kSwipeCenter,
        kRevealLeft, kRevealRight, kRevealUp, kRevealDown, kRevealCenterIn,
        kRevealCenterOut, kRevealBoxIn, kRevealBoxOut, kUrl, kShow,
        kClear, kPause, kBlink, kInvert, kRainbow,
        kDissolve, kLeft, kCenter, kRight,
    };
    static constexpr int32_t kCommandCount = kRight + 1;

    // The command name at the start of the text after a "[".
    struct Name {
        int32_t id;
        // Characters from the start of the text up to the end of the name.
        size_t end;
    };

    // The id of a command name in any letter case (SCROLLLEFT ... RIGHT); -1 for any other
    // name.
    [[nodiscard]] static int32_t FindKeyword(std::string_view name);
    // The name of command `id` as a script writes it ("ScrollLeft", "URL", "Center"), and as
    // the script editor shows it ("Scroll Left"); empty for an id outside the commands.
    [[nodiscard]] static std::string_view WrittenName(int32_t id);
    [[nodiscard]] static std::string_view DisplayName(int32_t id);

    // The command named at the start of `rest`, the text after a "[": leading "]" and ","
    // are skipped and the name runs to the next "]" or "," or the end. Nothing when there is no
    // name or it is no command.
    [[nodiscard]] static std::optional<Name> ParseName(std::string_view rest);

    // Cuts the parameters out of `text`, the script just after a command name, and appends them
    // to `pieces` as they stand (not yet expanded or trimmed). "]" at once: no parameter. Else an
    // optional leading "," and then pieces ended by "," up to the closing "]"; without a "]" the
    // last piece runs to the end. Returns the characters taken, the "]" included.
    static size_t SplitParameters(std::string_view text, std::vector<std::string>& pieces);

    // `text` without the C white space at both ends.
    [[nodiscard]] static std::string Trim(std::string_view text);
};
