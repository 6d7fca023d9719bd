#pragma once

#include "platform/Mixer.h"
#include "platform/MixerListener.h"

#include <gtest/gtest.h>

#include <vector>

// Records the channel of every natural end it is told of.
struct DoneRecorder final : MixerListener {
    void OnWaveDone(int channel, MixerWave /*wave*/) override { channels.push_back(channel); }
    std::vector<int> channels;
};

// A listener whose window closes while its wave plays on: it has the mixer forget it as it goes,
// and being told at all is a failure.
struct ClosingListener final : MixerListener {
    explicit ClosingListener(Mixer& mixer) : mixer(mixer) {}
    ~ClosingListener() { mixer.Forget(*this); }
    ClosingListener(const ClosingListener&) = delete;
    ClosingListener& operator=(const ClosingListener&) = delete;
    void OnWaveDone(int /*channel*/, MixerWave /*wave*/) override { ADD_FAILURE() << "told"; }
    Mixer& mixer;
};
