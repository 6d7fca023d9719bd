#pragma once

// An effect script cut into the script editor's rows and put together again. A row is the text
// in front of an effect command with that command; alignment commands are no rows but set the
// alignment of the rows after them.

#include "sign/script/EffectItem.h"

#include <string>
#include <string_view>
#include <vector>

class SequencePlayer;

// The rows of `script`, read as the player reads it (EffectScript). Parameters are read by the sign's own reader (`reader`), so host
// variables in them are expanded and blanks trimmed; a row keeps two parameters at most and
// gets the editor's defaults for the ones it lacks. Colour tags and anything that names no
// command stay in the row text; text after the last command becomes a last Scroll Left row,
// aligned left.
[[nodiscard]] std::vector<EffectItem> ScriptToItems(std::string_view script, SequencePlayer& reader);
// The script of `items`: an alignment command wherever the alignment changes (the script starts
// left aligned), then each row's text and its command with the parameters that differ from the
// editor's defaults.
[[nodiscard]] std::string ItemsToScript(const std::vector<EffectItem>& items);
