/*
 * Converts between an effect script and the editor's rows. Reading walks the script once,
 * collecting text until an effect command closes the row, while alignment commands only change the
 * state given to later rows. Writing keeps the same running alignment and emits a command when it
 * changes. The round trip need not reproduce the script exactly, since parameters equal to the
 * defaults are dropped.
 */
#include "sign/script/ScriptRows.h"

#include "sign/player/EffectScript.h"
#include "sign/player/SequencePlayer.h"

#include <algorithm>
#include <optional>

namespace {

// The command that the "[" at `position` starts, read as the player reads it; its name ends at
// `nameEnd` in the script.
struct Command {
    int32_t id;
    size_t nameEnd;
};

std::optional<Command> CommandAt(std::string_view script, size_t position)
{
    if (script[position] != '[') {
        return std::nullopt;
    }
    const auto name = EffectScript::ParseName(script.substr(position + 1));
    if (!name) {
        return std::nullopt;
    }
    // The parser counts from the character after the "[", so that offset is added back: a bracket
    // at 5 and an end of 4 give 10.
    return Command{name->id, position + 1 + name->end};
}

bool IsAlignment(int32_t id)
{
    return id >= EffectScript::kLeft && id <= EffectScript::kRight;
}

} // namespace

std::vector<EffectItem> ScriptToItems(std::string_view script, SequencePlayer& reader)
{
    std::vector<EffectItem> items;
    int32_t alignment = 0;
    std::string text;
    for (size_t position = 0; position < script.size();) {
        const std::optional<Command> command = CommandAt(script, position);
        if (!command) {
            // Only one character is taken, so a "[" directly after a bracket that names no command
            // is still tried.
            text += script[position++];
            continue;
        }
        // The collected text is kept: "ab[Center]cd[Show]" gives one row "abcd", centered as a
        // whole.
        if (IsAlignment(command->id)) {
            alignment = command->id - EffectScript::kLeft;
            // Only the one character after the name is skipped, normally its "]".
            position = command->nameEnd + 1;
            continue;
        }
        std::vector<std::string> parameters;
        const int taken = reader.ParseParameters(script.substr(command->nameEnd), parameters);
        position = command->nameEnd + static_cast<size_t>(taken);
        EffectItem item{std::move(text), alignment, command->id, {}, {}};
        // Guarantees that both elements read below exist, even when the command had no parameters.
        parameters.resize(std::max<size_t>(parameters.size(), 2));
        item.param1 = std::move(parameters[0]);
        item.param2 = std::move(parameters[1]);
        ApplyParameterDefaults(item.effect, item);
        items.push_back(std::move(item));
        // A moved-from string has unspecified content, so it is emptied before the next row
        // collects into it.
        text.clear();
    }
    if (!text.empty()) {
        EffectItem last{std::move(text), 0, EffectScript::kScrollLeft, {}, {}};
        ApplyParameterDefaults(last.effect, last);
        items.push_back(std::move(last));
    }
    return items;
}

std::string ItemsToScript(const std::vector<EffectItem>& items)
{
    std::string script;
    int32_t alignment = 0;
    for (const EffectItem& item : items) {
        const int32_t alignCommand = EffectScript::kLeft + item.alignment;
        if (item.alignment != alignment && IsAlignment(alignCommand)) {
            script += "[" + std::string(EffectScript::WrittenName(alignCommand)) + "]";
        }
        script += item.text;
        // Updated even when an out-of-range alignment wrote no command, so the next valid row
        // states its own again.
        alignment = item.alignment;
        script += "[" + std::string(EffectScript::WrittenName(item.effect)) +
                  WrittenParameters(item) + "]";
    }
    return script;
}
