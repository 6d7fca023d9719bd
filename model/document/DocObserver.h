#pragma once

#include <string_view>

class QelInstance;

// A view of a document: one method per kind of change, each with what that change carries, so a
// view overrides only what it cares about. Payloads are borrowed for the duration of the call.
// Called on the user interface thread, possibly while a play pumps messages; an observer may
// add or remove observers (itself included) from inside any of these.
//
// The number after each method is the document update hint it stands for.
class DocObserver {
public:
    // 1: `object` was inserted as a linked object.
    virtual void OnObjectAdded(QelInstance& /*object*/) {}
    // 2: the linked object `object` is about to be removed.
    virtual void OnObjectRemoved(QelInstance& /*object*/) {}
    // 4: the chart of `event` of the project object should be shown.
    virtual void OnShowEvent(int /*event*/) {}
    // 5: the text of the presentation window's status line.
    virtual void OnStatusText(std::string_view /*text*/) {}
    // 6: a project file has been read into the document.
    virtual void OnDocumentLoaded() {}
    // 7: an action was appended to the chart of `event` of `object`.
    virtual void OnActionAdded(QelInstance& /*object*/, int /*event*/) {}
    // 8: one or more actions were deleted from the chart of `event` of `object`.
    virtual void OnActionDeleted(QelInstance& /*object*/, int /*event*/) {}
    // 9 and 10: a play was asked to start or has been stopped.
    virtual void OnRunStarted() {}
    virtual void OnRunStopped() {}
    // 11: one line of the console.
    virtual void OnConsoleText(std::string_view /*text*/) {}
    // 12: the project object's properties were accepted (its size may have changed).
    virtual void OnObjectPropertiesChanged() {}
    // 13: `object` asks to be painted again.
    virtual void OnRedrawObject(QelInstance& /*object*/) {}

protected:
    ~DocObserver() = default;
};
