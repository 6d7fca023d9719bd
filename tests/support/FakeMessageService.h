#pragma once

#include "model/services/MessageService.h"

#include <deque>
#include <functional>
#include <vector>

// Records every message box and answers from a queue (Ok once the queue is empty). A closure
// set with OnShow runs inside ShowMessage before the answer is given, as a modal loop would let
// timers and other events run. Beeps are counted.
class FakeMessageService final : public MessageService {
public:
    MessageAnswer ShowMessage(const MessageRequest& request) override;
    void Beep() override { ++m_beeps; }

    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    void OnShow(std::function<void(const MessageRequest&)> action) { m_onShow = std::move(action); }

    [[nodiscard]] const std::vector<MessageRequest>& Requests() const { return m_requests; }
    // Forgets the boxes shown so far (a fuzzer that keeps one document for many inputs).
    void ClearRequests() { m_requests.clear(); }
    [[nodiscard]] int Beeps() const { return m_beeps; }

private:
    std::vector<MessageRequest> m_requests;
    std::deque<MessageAnswer> m_answers;
    std::function<void(const MessageRequest&)> m_onShow;
    int m_beeps = 0;
};
