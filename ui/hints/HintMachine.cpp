#include "ui/hints/HintMachine.h"

#include "model/document/HintFlags.h"

bool HintMachine::Request(ChartPoint at)
{
    m_shown = false;
    // A request at the point of the last one starts nothing: a hint waits for the pointer to
    // come to rest after a move.
    const bool moved = !(at == m_lastPoint);
    m_lastPoint = at;
    return moved;
}

bool HintMachine::RequestHelp(int helpId, ChartPoint at, int* flag)
{
    m_helpId = helpId;
    m_flag = flag;
    return Request(at);
}

bool HintMachine::RequestText(std::string_view text, ChartPoint at, int width)
{
    m_helpId = kTextHint;
    m_flag = nullptr;
    m_text = text;
    m_textPoint = at;
    m_width = width;
    return Request(at);
}

HintMachine::Tick HintMachine::OnTick(ChartPoint cursor)
{
    if (!(cursor == m_lastPoint)) {
        return Tick::Wait;
    }
    m_shown = true;
    if (m_helpId == kTextHint) {
        return Tick::ShowText;
    }
    // Marked whether or not the help book can show the topic: a missing book must not bring the
    // same hint back at every rest.
    if (m_flag) {
        *m_flag = HintFlags::kShown;
    }
    return Tick::ShowHelp;
}
