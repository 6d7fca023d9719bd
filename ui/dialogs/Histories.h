#pragma once

#include "ui/dialogs/HistoryList.h"

// The six histories of the program's combo boxes, shared by every project and dialog.
struct Histories {
    HistoryList url;        // Internet and Assign (URL) dialogs
    HistoryList condition;  // Condition dialog
    HistoryList expression; // Assign dialog (expression)
    HistoryList audio;      // Audio dialog
    HistoryList output;     // Output dialog
    HistoryList qelFile;    // plug-in file dialog
};
