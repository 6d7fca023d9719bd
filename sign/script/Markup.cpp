#include "sign/script/Markup.h"

#include "sign/display/ColorTable.h"
#include "util/Utility.h"

#include <optional>

namespace {

// Finds the tags of one markup text from left to right. A name is read after the "[" with
// leading "[" and "]" skipped, and a tag covers everything up to the character after the name.
// Every "[" of a run of brackets names the same word, so once it is known to be no tag the
// rest of the run is not read again: a text of many brackets stays linear to walk.
class TagScanner {
public:
    struct Found {
        const ColorTable::Tag* tag;
        size_t next; // where the text after the tag starts
    };

    explicit TagScanner(std::string_view markup) : m_markup(markup) {}

    std::optional<Found> At(size_t position)
    {
        if (m_markup[position] != '[' || position < m_noTagBefore) {
            return std::nullopt;
        }
        std::string name;
        int end = 0;
        if (!NextToken(m_markup.substr(position), "[]", name, end)) {
            m_noTagBefore = m_markup.size();
            return std::nullopt;
        }
        const size_t nameEnd = position + static_cast<size_t>(end);
        const ColorTable::Tag* tag = ColorTable::FindTag(name);
        if (!tag) {
            m_noTagBefore = nameEnd - name.size();
            return std::nullopt;
        }
        return Found{tag, nameEnd + 1};
    }

private:
    std::string_view m_markup;
    size_t m_noTagBefore = 0;
};

std::string TagText(const ColorTable::Tag& tag)
{
    return "[" + std::string(tag.name) + "]";
}

} // namespace

std::string StripMarkup(std::string markup)
{
    std::string plain;
    TagScanner scanner(markup);
    for (size_t i = 0; i < markup.size();) {
        if (const auto tag = scanner.At(i)) {
            i = tag->next;
            continue;
        }
        plain += markup[i++];
    }
    return plain;
}

std::vector<StyledChar> MarkupToRuns(std::string_view markup)
{
    std::vector<StyledChar> runs;
    uint32_t color = kMarkupStartColor;
    bool bold = false;
    TagScanner scanner(markup);
    for (size_t i = 0; i < markup.size();) {
        if (const auto tag = scanner.At(i)) {
            if (tag->tag->index == ColorTable::kWide) {
                bold = !bold;
            } else {
                color = tag->tag->color;
            }
            i = tag->next;
            continue;
        }
        runs.push_back({markup[i++], color, bold});
    }
    return runs;
}

std::string RunsToMarkup(const std::vector<StyledChar>& runs)
{
    std::string markup;
    uint32_t lastColor = kMarkupStartColor;
    bool wide = false;
    const ColorTable::Tag& wideTag = *ColorTable::TagOf(ColorTable::kWide);
    for (const StyledChar& run : runs) {
        if (run.color != lastColor) {
            lastColor = run.color;
            for (const ColorTable::Tag& tag : ColorTable::Tags()) {
                if (tag.index != ColorTable::kWide && tag.color == run.color) {
                    markup += TagText(tag);
                    break;
                }
            }
        }
        if (run.bold != wide) {
            markup += TagText(wideTag);
            wide = run.bold;
        }
        markup += run.character;
    }
    return markup;
}
