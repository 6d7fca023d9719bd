#pragma once

// The shared utilities that reach the desktop: they go through the window-system interfaces.

#include <string>
#include <string_view>

class FilePicker;
class HelpViewer;

// The folder picker with `title`, selecting `initialFolder` (nullptr: none) once it is open.
// True and `folder` set when the user chose one; false and `folder` untouched on cancel.
bool BrowseForFolder(FilePicker& picker, std::string_view title, std::string& folder,
                     const char* initialFolder);

// The help topic of command `commandId`: context number 0x10000 + the id.
void ShowHelpTopic(HelpViewer& help, int commandId);
