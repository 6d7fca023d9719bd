#include "model/actions/ActionEditors.h"

bool ActionEditors::EditInternet(QelInstance& /*owner*/, std::string& /*url*/, int& /*target*/)
{
    return false;
}

bool ActionEditors::EditAssign(QelInstance& /*owner*/, AssignChoice& /*choice*/)
{
    return false;
}

bool ActionEditors::EditAudio(int& /*stop*/, int& /*repeat*/, std::string& /*file*/)
{
    return false;
}

bool ActionEditors::EditOutput(int& /*where*/, std::string& /*text*/)
{
    return false;
}

bool ActionEditors::EditVisible(int& /*choice*/)
{
    return false;
}

bool ActionEditors::EditCursor(int& /*cursorCode*/)
{
    return false;
}
