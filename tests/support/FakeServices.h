#pragma once

#include "FakeActionEditors.h"
#include "FakeBusyCursor.h"
#include "FakeEventPump.h"
#include "FakeExpressionPickers.h"
#include "FakeFilePicker.h"
#include "FakeMessageService.h"
#include "FakeMixer.h"
#include "FakeObjectDialogs.h"
#include "FakePresentationViews.h"
#include "FakeSettings.h"
#include "FakeSleeper.h"
#include "FakeTimerService.h"
#include "model/audio/AudioSession.h"
#include "model/document/HintFlags.h"
#include "model/plugin/PluginApprovals.h"
#include "model/services/Services.h"

// The model's window-system services, all fakes, bundled for a Doc under test. The audio session
// plays on a FakeMixer.
struct FakeServices {
    FakeServices()
    {
        // The test plug-ins and the built sign load without a question; tests of the question
        // use copies elsewhere.
#ifdef LUMBRA_TEST_PLUGIN_DIR
        approvals.TrustFolder(LUMBRA_TEST_PLUGIN_DIR "/");
#endif
#ifdef LUMBRA_BIN_DIR
        approvals.TrustFolder(LUMBRA_BIN_DIR "/");
#endif
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessageService messages;
    FakeFilePicker files;
    FakeEventPump pump;
    FakeSettings settings;
    FakeObjectDialogs dialogs;
    HintFlags hints;
    FakeTimerService timers;
    FakePresentationViews presentation;
    FakeSleeper sleeper;
    FakeActionEditors editors;
    FakeMixer mixer;
    AudioSession audio{mixer};
    FakeBusyCursor busy;
    PluginApprovals approvals;
    FakeExpressionPickers pickers;
    Services services{messages, files,        pump,    settings, dialogs, hints,
                      timers,   presentation, sleeper, editors,  audio,   busy,
                      approvals, pickers};
};
