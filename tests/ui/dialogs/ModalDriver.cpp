/*
 * Works through a queue of named steps from a 20 ms timer, which keeps firing while open() is
 * blocked inside a dialog's own event loop. wxWidgets calls Enter and Exit around each modal
 * dialog, and they keep the stack that Top reads. Tick runs the current step's action once the top
 * dialog has settled, then polls its condition on each tick until it holds. Run returns when
 * open() does, so steps still waiting then count as unfinished.
 */
#include "ModalDriver.h"

#include "ui/document/TextBridge.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace {

// How long a newly shown dialog is left to be mapped, painted and focused.
constexpr auto kSettleTime = std::chrono::milliseconds(300);

} // namespace

ModalDriver::ModalDriver() : m_timer(this)
{
    Register();
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
}

ModalDriver::~ModalDriver()
{
    m_timer.Stop();
    Unregister();
}

void ModalDriver::Add(std::string name, Action action, Condition until)
{
    m_steps.push_back({std::move(name), std::move(action), std::move(until)});
}

std::string ModalDriver::Run(const Action& open, double seconds)
{
    m_deadline = std::chrono::steady_clock::now() +
                 std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    m_timer.Start(20);
    open();
    m_timer.Stop();
    // The last step may have ended the dialog before a tick saw it.
    if (!m_failed && m_started && m_next < m_steps.size() && m_steps[m_next].until()) {
        ++m_next;
        m_started = false;
    }
    if (m_failed || m_next < m_steps.size()) {
        return m_steps[std::min(m_next, m_steps.size() - 1)].name;
    }
    return "";
}

std::vector<std::string> ModalDriver::TakeMessages()
{
    return std::exchange(m_messages, {});
}

int ModalDriver::Enter(wxDialog* dialog)
{
    if (auto* message = dynamic_cast<wxMessageDialog*>(dialog)) {
        m_messages.push_back(FromWx(message->GetMessage()));
        // Any answer but wxID_NONE becomes ShowModal's result without the box being shown;
        // wxID_NONE below lets a dialog open as usual.
        return wxID_OK;
    }
    m_open.push_back(dialog);
    return wxID_NONE;
}

void ModalDriver::Exit(wxDialog* dialog)
{
    m_open.erase(std::remove(m_open.begin(), m_open.end(), dialog), m_open.end());
}

bool ModalDriver::Settled()
{
    wxDialog* top = Top();
    if (!top || !top->IsShownOnScreen()) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (top != m_seen) {
        m_seen = top;
        m_seenAt = now;
    }
    return now - m_seenAt >= kSettleTime;
}

void ModalDriver::Tick()
{
    if (m_failed || m_next >= m_steps.size()) {
        return;
    }
    if (std::chrono::steady_clock::now() > m_deadline) {
        m_failed = true;
        // Innermost first, since an outer ShowModal can't return while a nested loop still runs.
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
            (*it)->EndModal(wxID_CANCEL);
        }
        return;
    }
    Step& step = m_steps[m_next];
    if (!m_started) {
        if (!Settled()) {
            return;
        }
        // Set before the action, which may itself open a modal dialog: ticks inside that loop then
        // poll the condition instead of acting twice.
        m_started = true;
        step.action();
    }
    if (step.until()) {
        ++m_next;
        m_started = false;
    }
}
