#include "platform/mixer/SdlMixer.h"

#include "platform/MainThreadPoster.h"
#include "platform/MixerListener.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <utility>

namespace {

// Samples per buffer of the output device: 64 ms at 8 kHz.
constexpr int kBufferSamples = 512;

// What one channel plays. `serial` names the play last started on the channel (0 for none); the
// audio thread reads it, so a finished report can be matched with the play it belongs to.
struct ChannelState {
    std::atomic<uint64_t> serial{0};
    // The play whose natural end a listener waits for, 0 for none. User interface thread only.
    uint64_t awaited = 0;
    MixerWave wave = MixerWave::None;
    MixerListener* listener = nullptr; // borrowed
    bool open = false;
};

} // namespace

struct SdlMixer::State : std::enable_shared_from_this<SdlMixer::State> {
    explicit State(MainThreadPoster& poster) : poster(poster) {}

    MainThreadPoster& poster;
    bool audioInitialised = false;
    MixerSession session = MixerSession::None;
    uint32_t lastSession = 0;
    uint32_t lastWave = 0;
    uint64_t lastPlay = 0;
    std::map<MixerWave, Mix_Chunk*> waves;
    std::array<ChannelState, kChannels> channels;
};

namespace {

// SDL's finished callback takes no user data, so the state of the open session is reached
// through this one pointer. Set while a session is open; the audio thread only reads it.
std::atomic<SdlMixer::State*> g_openState{nullptr};

// Runs on the user interface thread. A report is a natural end only when the channel still
// waits for that very play and has fallen silent: halting a channel or replacing its wave clears
// the wait or leaves a wave playing.
void Deliver(const std::weak_ptr<SdlMixer::State>& weakState, int channel, uint64_t serial)
{
    const std::shared_ptr<SdlMixer::State> state = weakState.lock();
    if (!state || state->session == MixerSession::None) {
        return;
    }
    ChannelState& entry = state->channels[channel];
    if (entry.awaited == 0 || entry.awaited != serial || Mix_Playing(channel) != 0) {
        return;
    }
    entry.awaited = 0;
    // Read only now: a listener that has gone meanwhile was forgotten.
    MixerListener* listener = std::exchange(entry.listener, nullptr);
    if (listener) {
        listener->OnWaveDone(channel, entry.wave);
    }
}

// Called by SDL_mixer on its audio thread (natural end) or inside Mix_HaltChannel and
// Mix_PlayChannel on the calling thread. It only posts; Deliver decides.
void SDLCALL OnChannelFinished(int channel)
{
    SdlMixer::State* state = g_openState.load();
    if (state == nullptr || channel < 0 || channel >= Mixer::kChannels) {
        return;
    }
    const uint64_t serial = state->channels[channel].serial.load();
    if (serial == 0) {
        return;
    }
    try {
        state->poster.Post([weakState = state->weak_from_this(), channel, serial] {
            Deliver(weakState, channel, serial);
        });
    } catch (...) {
        // Out of memory on the audio thread: the report is lost, the sound is not.
    }
}

// Forgets what the channel waits for, so a report that SDL makes while halting it is dropped.
void Disarm(ChannelState& entry)
{
    entry.awaited = 0;
    entry.listener = nullptr;
    entry.serial.store(0);
}

[[nodiscard]] bool OpenDevice(const MixerConfig& config)
{
    return Mix_OpenAudioDevice(config.sampleRateKhz * 1000, AUDIO_U8, config.channels,
                               kBufferSamples, nullptr, 0) == 0;
}

} // namespace

SdlMixer::SdlMixer(MainThreadPoster& poster) : m_state(std::make_shared<State>(poster)) {}

SdlMixer::~SdlMixer()
{
    CloseSession(m_state->session);
    if (m_state->audioInitialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixer::InitialiseAudio()
{
    if (!m_state->audioInitialised) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lumbra");
        // SDL would take over SIGINT and SIGTERM and turn them into events nobody reads here:
        // the program could then no longer be ended from a terminal or by the session.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_state->audioInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return m_state->audioInitialised;
}

bool SdlMixer::IsOpen(MixerSession session) const
{
    return session != MixerSession::None && session == m_state->session;
}

bool SdlMixer::StartUp()
{
    if (m_state->session != MixerSession::None) {
        return true;
    }
    if (!InitialiseAudio() || !OpenDevice(MixerConfig{})) {
        return false;
    }
    Mix_CloseAudio();
    return true;
}

MixerSession SdlMixer::OpenSession(const MixerConfig& config)
{
    if (m_state->session != MixerSession::None || !InitialiseAudio() || !OpenDevice(config)) {
        return MixerSession::None;
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    g_openState.store(m_state.get());
    Mix_ChannelFinished(&OnChannelFinished);
    m_state->session = static_cast<MixerSession>(++m_state->lastSession);
    return m_state->session;
}

void SdlMixer::Activate(MixerSession session, MixerActivation activation)
{
    if (!IsOpen(session)) {
        return;
    }
    if (activation == MixerActivation::Active) {
        Mix_Resume(-1);
    } else {
        Mix_Pause(-1);
    }
}

MixerWave SdlMixer::OpenWave(MixerSession session, const std::string& path)
{
    if (!IsOpen(session)) {
        return MixerWave::None;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return MixerWave::None;
    }
    const auto wave = static_cast<MixerWave>(++m_state->lastWave);
    m_state->waves.emplace(wave, chunk);
    return wave;
}

int SdlMixer::OpenChannel(MixerSession session, int channel)
{
    if (!IsOpen(session) || channel < 0 || channel >= kChannels) {
        return 1;
    }
    m_state->channels[channel].open = true;
    return 0;
}

int SdlMixer::Play(const MixerPlayRequest& request)
{
    if (!IsOpen(request.session) || request.channel < 0 || request.channel >= kChannels ||
        !m_state->channels[request.channel].open) {
        return 1;
    }
    const auto found = m_state->waves.find(request.wave);
    if (found == m_state->waves.end()) {
        return 2;
    }
    ChannelState& entry = m_state->channels[request.channel];
    Disarm(entry);
    const uint64_t serial = ++m_state->lastPlay;
    const bool once = request.loops != kLoopForever;
    entry.wave = request.wave;
    entry.listener = request.notify;
    entry.awaited = once ? serial : 0;
    entry.serial.store(serial);
    if (found->second->alen == 0) {
        // SDL never reports the end of an empty wave; it ends as soon as it starts.
        Mix_HaltChannel(request.channel);
        if (once) {
            m_state->poster.Post([weakState = m_state->weak_from_this(), channel = request.channel,
                                  serial] { Deliver(weakState, channel, serial); });
        }
        return 0;
    }
    const int loops = once ? request.loops : -1;
    return Mix_PlayChannel(request.channel, found->second, loops) == request.channel ? 0 : 3;
}

void SdlMixer::CloseChannel(MixerSession session, int channel)
{
    if (!IsOpen(session) || channel < 0 || channel >= kChannels) {
        return;
    }
    ChannelState& entry = m_state->channels[channel];
    Disarm(entry);
    Mix_HaltChannel(channel);
    entry.wave = MixerWave::None;
    entry.open = false;
}

void SdlMixer::FreeWave(MixerSession session, MixerWave wave)
{
    const auto found = m_state->waves.find(wave);
    if (!IsOpen(session) || found == m_state->waves.end()) {
        return;
    }
    // Freeing a chunk halts the channels that play it.
    for (ChannelState& entry : m_state->channels) {
        if (entry.wave == wave) {
            Disarm(entry);
        }
    }
    Mix_FreeChunk(found->second);
    m_state->waves.erase(found);
}

void SdlMixer::Forget(const MixerListener& listener)
{
    for (ChannelState& entry : m_state->channels) {
        if (entry.listener == &listener) {
            entry.listener = nullptr;
        }
    }
}

void SdlMixer::CloseSession(MixerSession session)
{
    if (!IsOpen(session)) {
        return;
    }
    for (ChannelState& entry : m_state->channels) {
        Disarm(entry);
        entry.wave = MixerWave::None;
        entry.open = false;
    }
    Mix_HaltChannel(-1);
    for (const auto& [wave, chunk] : m_state->waves) {
        Mix_FreeChunk(chunk);
    }
    m_state->waves.clear();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    g_openState.store(nullptr);
    m_state->session = MixerSession::None;
}
