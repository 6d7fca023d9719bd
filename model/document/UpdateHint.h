#pragma once

// What a document tells its views. The numbers are part of the contract between the model and
// the views; 3 is never sent (the action palette treats it like ObjectAdded).
enum class UpdateHint : int {
    ObjectAdded = 1,              // object: the new linked object
    ObjectRemoved = 2,            // object: the linked object about to be removed
    ShowEvent = 4,
    StatusText = 5,               // text: the status line of the presentation window
    DocumentLoaded = 6,
    ActionAdded = 7,
    ActionDeleted = 8,
    RunStarted = 9,
    RunStopped = 10,
    ConsoleText = 11,             // text: one line of the console
    ObjectPropertiesChanged = 12,
    RedrawObject = 13,            // object: the object to paint again
};
