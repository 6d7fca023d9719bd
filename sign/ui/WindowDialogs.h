#pragma once

#include <memory>

class SignDialogs;

// The sign's modal boxes and edit dialogs over the host's wx application, with its top window
// as their parent; null when the process runs no wx window application (a headless host, a
// test, a console program) or the plug-in was built without windows. Called by QelCreate for
// every new sign.
[[nodiscard]] std::unique_ptr<SignDialogs> MakeWindowDialogs();
