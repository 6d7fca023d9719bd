/*
 * Each dialog call takes the next scripted answer from the front of its own queue, and the name
 * dialog and property sheet first record what they were preset with.
 */
#include "FakeObjectDialogs.h"

namespace {

template <typename Value>
std::optional<Value> Next(std::deque<std::optional<Value>>& queue)
{
    if (queue.empty()) {
        return std::nullopt;
    }
    std::optional<Value> answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

std::optional<std::string> FakeObjectDialogs::AskQelFile()
{
    return Next(m_files);
}

std::optional<std::string> FakeObjectDialogs::AskObjectName(Doc& /*document*/,
                                                            std::string_view proposed)
{
    m_proposed.emplace_back(proposed);
    return Next(m_names);
}

bool FakeObjectDialogs::EditObjectProperties(const QelInstance& object, ObjectProperties& values)
{
    // The preset values are copied before the answer overwrites them, so the record keeps what the
    // caller passed in.
    m_sheets.push_back({&object, values});
    std::optional<ObjectProperties> answer = Next(m_properties);
    if (!answer) {
        return false;
    }
    values = std::move(*answer);
    return true;
}
