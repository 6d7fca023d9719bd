/*
 * Default edit boxes that report a cancel and leave their arguments alone, so an implementation
 * need override only those it offers.
 */
#include "sign/plugin/SignDialogs.h"

bool SignDialogs::EditEffect(Sign&, std::string&, int32_t&)
{
    return false;
}

bool SignDialogs::EditBorder(int32_t&, int32_t&, uint32_t&, int32_t&)
{
    return false;
}

bool SignDialogs::EditLed(int32_t&, uint32_t&)
{
    return false;
}

bool SignDialogs::EditBackground(uint32_t&)
{
    return false;
}

bool SignDialogs::EditFont(std::string&)
{
    return false;
}
