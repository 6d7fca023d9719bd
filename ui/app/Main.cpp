#include "ui/app/App.h"
#include "ui/app/AssertionLog.h"
#include "ui/app/ToolkitSetup.h"

// The program's entry; the application class lives in the library that the tests link too.
int main(int argc, char** argv)
{
    static_cast<void>(LogAssertionsToStandardError());
    ToolkitSetup::SkipOpenGl();
    wxApp::SetInstance(new App);
    return wxEntry(argc, argv);
}
