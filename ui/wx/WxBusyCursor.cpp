/*
 * Forwards to wx's nested busy cursor, so each Begin needs its End.
 */
#include "ui/wx/WxBusyCursor.h"

#include <wx/utils.h>

void WxBusyCursor::Begin()
{
    wxBeginBusyCursor();
}

void WxBusyCursor::End()
{
    wxEndBusyCursor();
}
