#include "FakeObjectDialogs.h"

namespace {

std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue)
{
    if (queue.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(queue.front());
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
