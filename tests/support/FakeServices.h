#pragma once

#include "FakeEventPump.h"
#include "FakeFilePicker.h"
#include "FakeMessageService.h"
#include "FakeObjectDialogs.h"
#include "FakeSettings.h"
#include "model/HintFlags.h"
#include "model/Services.h"

// The model's window-system services, all fakes, bundled for a Doc under test.
struct FakeServices {
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessageService messages;
    FakeFilePicker files;
    FakeEventPump pump;
    FakeSettings settings;
    FakeObjectDialogs dialogs;
    HintFlags hints;
    Services services{messages, files, pump, settings, dialogs, hints};
};
