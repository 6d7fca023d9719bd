#include "ui/wx/WxActionEditors.h"

bool WxActionEditors::EditCondition(QelInstance& /*owner*/, std::string& /*expression*/)
{
    return false;
}

bool WxActionEditors::EditEvent(QelInstance& /*owner*/, EventChoice& /*choice*/)
{
    return false;
}

bool WxActionEditors::EditTimer(int& /*tenths*/, int& /*timerId*/)
{
    return false;
}

bool WxActionEditors::EditPause(int& /*tenths*/)
{
    return false;
}
