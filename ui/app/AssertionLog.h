#pragma once

#include <wx/debug.h>

// Makes every toolkit assertion of the program one line on standard error. Without it the
// toolkit opens a modal dialog, whose Stop ends the process (in the middle of a play, with
// unsaved work). Returns the handler it replaces. The window tests install their own, which
// fails the test instead.
wxAssertHandler_t LogAssertionsToStandardError();
