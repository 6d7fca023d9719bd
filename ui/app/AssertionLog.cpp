/*
 * Installs a wxWidgets assertion handler that prints the failure to standard error and returns, so
 * the program carries on.
 */
#include "ui/app/AssertionLog.h"

#include <wx/string.h>

#include <cstdio>

namespace {

void LogAssertion(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    // The utf8_str() temporaries live until the full expression ends, so each data() stays valid
    // throughout the call.
    std::fprintf(stderr, "lumbra: toolkit assertion \"%s\" failed at %s:%d in %s: %s\n",
                 condition.utf8_str().data(), file.utf8_str().data(), line,
                 function.utf8_str().data(), message.utf8_str().data());
    std::fflush(stderr);
}

} // namespace

wxAssertHandler_t LogAssertionsToStandardError()
{
    return wxSetAssertHandler(LogAssertion);
}
