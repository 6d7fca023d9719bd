#include "ui/app/App.h"
#include "ui/app/AssertionLog.h"

// The program's entry; the application class lives in the library that the tests link too.
int main(int argc, char** argv)
{
    static_cast<void>(LogAssertionsToStandardError());
    wxApp::SetInstance(new App);
    return wxEntry(argc, argv);
}
