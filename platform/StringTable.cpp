/*
 * Looks up fixed texts by number and fills in their placeholders. The table is put together at
 * build time from the included lists; the first lookup sorts a copy of it by id, and later ones
 * search that copy. Format is Get followed by Substitute, which also takes a text directly.
 */
#include "platform/StringTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

struct Entry {
    int id;
    std::string_view text;
};

// The texts are grouped by the area that shows them; each group lists its own entries.
constexpr Entry kEntries[] = {
#include "platform/strings/Host.inc"
#include "platform/strings/Expression.inc"
#include "platform/strings/Sign.inc"
#include "platform/strings/Interface.inc"
#include "platform/strings/Platform.inc"
};

// Each area adds its texts on its own; two of them picking the same number would make one text
// unreachable, so a clash stops the build.
constexpr bool IdsAreUnique()
{
    std::array<int, std::size(kEntries)> ids{};
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = kEntries[i].id;
    }
    // Sorting brings equal ids next to each other, so one pass over neighbours finds a clash.
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}
static_assert(IdsAreUnique(), "two texts in platform/strings/*.inc share an id");

const std::vector<Entry>& SortedEntries()
{
    // Built on the first call and only read afterwards; the language makes this initialisation
    // safe across threads.
    static const std::vector<Entry> sorted = [] {
        std::vector<Entry> entries(std::begin(kEntries), std::end(kEntries));
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
        return entries;
    }();
    return sorted;
}

} // namespace

std::string_view StringTable::Get(int id)
{
    const auto& entries = SortedEntries();
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, int value) { return e.id < value; });
    // The search stops at the first id not below the one asked for: with ids 5 and 9, asking for 7
    // stops at 9, so the id must be compared too.
    return it != entries.end() && it->id == id ? it->text : std::string_view{};
}

std::string StringTable::Format(int id, std::initializer_list<std::string_view> args)
{
    return Substitute(Get(id), args);
}

std::string StringTable::Substitute(std::string_view text,
                                    std::initializer_list<std::string_view> args)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read, so "%12" is the first argument followed by "2"; "%0" and a final
        // '%' are copied as they are.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                result += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}
