#pragma once

#include "model/document/UpdateHint.h"

#include <string_view>

class QelInstance;

// What comes with an update hint; which fields are set depends on the hint (see UpdateHint).
// Everything is borrowed for the duration of the call only.
struct UpdateDetail {
    QelInstance* object = nullptr;
    std::string_view text;
    int value = 0;
};

// A view of a document. Called on the user interface thread, possibly while a play pumps
// messages.
class DocObserver {
public:
    virtual void OnUpdate(UpdateHint /*hint*/, const UpdateDetail& /*detail*/) {}

protected:
    ~DocObserver() = default;
};
