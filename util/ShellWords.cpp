#include "util/ShellWords.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Whether a backslash inside double quotes escapes `c`.
bool EscapableInDoubleQuotes(char c)
{
    return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

struct Word {
    std::string text;
    // A quoted word exists even when empty; an escaped line feed alone makes none.
    bool quoted = false;
};

// Reads from `i`, just after an opening double quote, to the closing one; false when none.
bool ReadDoubleQuoted(std::string_view line, size_t& i, std::string& text)
{
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
            return true;
        }
        if (c == '\\' && i < line.size() && EscapableInDoubleQuotes(line[i])) {
            if (line[i] != '\n') {
                text += line[i];
            }
            ++i;
        } else {
            text += c;
        }
    }
    return false;
}

// Reads one word from `i` up to the next blank outside quotes; false for a quote left open.
bool ReadWord(std::string_view line, size_t& i, Word& word)
{
    while (i < line.size() && !IsBlank(line[i])) {
        const char c = line[i++];
        if (c == '\\') {
            if (i < line.size() && line[i++] != '\n') {
                word.text += line[i - 1];
            }
        } else if (c == '\'') {
            const size_t close = line.find('\'', i);
            if (close == std::string_view::npos) {
                return false;
            }
            word.text += line.substr(i, close - i);
            word.quoted = true;
            i = close + 1;
        } else if (c == '"') {
            word.quoted = true;
            if (!ReadDoubleQuoted(line, i, word.text)) {
                return false;
            }
        } else {
            word.text += c;
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<std::string>> SplitShellWords(std::string_view line)
{
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i >= line.size()) {
            return words;
        }
        Word word;
        if (!ReadWord(line, i, word)) {
            return std::nullopt;
        }
        if (word.quoted || !word.text.empty()) {
            words.push_back(std::move(word.text));
        }
    }
}
