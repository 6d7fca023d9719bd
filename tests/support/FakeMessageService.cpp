/*
 * Logs the request, runs the hook and only then looks for an answer, so the hook can still queue
 * one.
 */
#include "FakeMessageService.h"

MessageAnswer FakeMessageService::ShowMessage(const MessageRequest& request)
{
    m_requests.push_back(request);
    if (m_onShow) {
        m_onShow(request);
    }
    if (m_answers.empty()) {
        return MessageAnswer::Ok;
    }
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
