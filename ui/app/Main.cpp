#include "ui/app/App.h"

// The program's entry; the application class lives in the library that the tests link too.
int main(int argc, char** argv)
{
    wxApp::SetInstance(new App);
    return wxEntry(argc, argv);
}
