#include "platform/mixer/SdlMixer.h"

#include "platform/MainThreadPoster.h"
#include "platform/MixerListener.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <dlfcn.h>
#include <map>
#include <utility>

namespace {

// SDL2_mixer, and SDL through it, are loaded when sound is first asked for, not with the
// program: with the decoders, synthesizers and sound-server clients they bring, they took a
// quarter of the start-up. They stay loaded to the end (RTLD_NODELETE), as some of what they
// bring registers types with GLib that must outlive any unloading.
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// The functions of SDL and SDL2_mixer that the mixer calls, bound by name.
struct SdlFunctions {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&::SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

template <typename F>
bool Bind(void* library, F& function, const char* name)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Binds every function from `library` (SDL's are found among the mixer library's own
// dependencies); false when one is missing.
bool BindAll(void* library, SdlFunctions& f)
{
    return Bind(library, f.SetHint, "SDL_SetHint") &&
           Bind(library, f.InitSubSystem, "SDL_InitSubSystem") &&
           Bind(library, f.QuitSubSystem, "SDL_QuitSubSystem") &&
           Bind(library, f.RWFromFile, "SDL_RWFromFile") &&
           Bind(library, f.TLSCleanup, "SDL_TLSCleanup") &&
           Bind(library, f.OpenAudioDevice, "Mix_OpenAudioDevice") &&
           Bind(library, f.CloseAudio, "Mix_CloseAudio") &&
           Bind(library, f.AllocateChannels, "Mix_AllocateChannels") &&
           Bind(library, f.Volume, "Mix_Volume") &&
           Bind(library, f.ChannelFinished, "Mix_ChannelFinished") &&
           Bind(library, f.Pause, "Mix_Pause") && Bind(library, f.Resume, "Mix_Resume") &&
           Bind(library, f.LoadWAV_RW, "Mix_LoadWAV_RW") &&
           Bind(library, f.FreeChunk, "Mix_FreeChunk") &&
           Bind(library, f.PlayChannelTimed, "Mix_PlayChannelTimed") &&
           Bind(library, f.HaltChannel, "Mix_HaltChannel") &&
           Bind(library, f.Playing, "Mix_Playing");
}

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
    // Set once the library is loaded and every function bound; then `sdl` holds them all.
    void* library = nullptr;
    SdlFunctions sdl;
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
    if (entry.awaited == 0 || entry.awaited != serial || state->sdl.Playing(channel) != 0) {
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

[[nodiscard]] bool OpenDevice(const SdlFunctions& sdl, const MixerConfig& config)
{
    return sdl.OpenAudioDevice(config.sampleRateKhz * 1000, AUDIO_U8, config.channels,
                               kBufferSamples, nullptr, 0) == 0;
}

} // namespace

SdlMixer::SdlMixer(MainThreadPoster& poster) : m_state(std::make_shared<State>(poster)) {}

SdlMixer::~SdlMixer()
{
    CloseSession(m_state->session);
    if (m_state->audioInitialised) {
        m_state->sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_state->library) {
        dlclose(m_state->library);
    }
}

bool SdlMixer::InitialiseAudio()
{
    if (!m_state->audioInitialised && LoadLibrary()) {
        const SdlFunctions& sdl = m_state->sdl;
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lumbra");
        // SDL would take over SIGINT and SIGTERM and turn them into events nobody reads here:
        // the program could then no longer be ended from a terminal or by the session.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_state->audioInitialised = sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return m_state->audioInitialised;
}

bool SdlMixer::LoadLibrary()
{
    if (m_state->library) {
        return true;
    }
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        return false;
    }
    if (!BindAll(library, m_state->sdl)) {
        m_state->sdl = {};
        dlclose(library);
        return false;
    }
    m_state->library = library;
    return true;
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
    const bool started = InitialiseAudio() && OpenDevice(m_state->sdl, MixerConfig{});
    if (started) {
        m_state->sdl.CloseAudio();
    }
    if (m_state->library) {
        // SDL keeps an error buffer for every thread that calls it, and frees that of a thread
        // it did not start only when asked; the check may run on a thread of its own.
        m_state->sdl.TLSCleanup();
    }
    return started;
}

MixerSession SdlMixer::OpenSession(const MixerConfig& config)
{
    if (m_state->session != MixerSession::None || !InitialiseAudio() ||
        !OpenDevice(m_state->sdl, config)) {
        return MixerSession::None;
    }
    m_state->sdl.AllocateChannels(kChannels);
    m_state->sdl.Volume(-1, MIX_MAX_VOLUME);
    g_openState.store(m_state.get());
    m_state->sdl.ChannelFinished(&OnChannelFinished);
    m_state->session = static_cast<MixerSession>(++m_state->lastSession);
    return m_state->session;
}

void SdlMixer::Activate(MixerSession session, MixerActivation activation)
{
    if (!IsOpen(session)) {
        return;
    }
    if (activation == MixerActivation::Active) {
        m_state->sdl.Resume(-1);
    } else {
        m_state->sdl.Pause(-1);
    }
}

MixerWave SdlMixer::OpenWave(MixerSession session, const std::string& path)
{
    if (!IsOpen(session)) {
        return MixerWave::None;
    }
    const SdlFunctions& sdl = m_state->sdl;
    Mix_Chunk* chunk = sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1);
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
        m_state->sdl.HaltChannel(request.channel);
        if (once) {
            m_state->poster.Post([weakState = m_state->weak_from_this(), channel = request.channel,
                                  serial] { Deliver(weakState, channel, serial); });
        }
        return 0;
    }
    const int loops = once ? request.loops : -1;
    return m_state->sdl.PlayChannelTimed(request.channel, found->second, loops, -1) ==
                   request.channel
               ? 0
               : 3;
}

void SdlMixer::CloseChannel(MixerSession session, int channel)
{
    if (!IsOpen(session) || channel < 0 || channel >= kChannels) {
        return;
    }
    ChannelState& entry = m_state->channels[channel];
    Disarm(entry);
    m_state->sdl.HaltChannel(channel);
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
    m_state->sdl.FreeChunk(found->second);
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
    const SdlFunctions& sdl = m_state->sdl;
    sdl.HaltChannel(-1);
    for (const auto& [wave, chunk] : m_state->waves) {
        sdl.FreeChunk(chunk);
    }
    m_state->waves.clear();
    sdl.ChannelFinished(nullptr);
    sdl.CloseAudio();
    g_openState.store(nullptr);
    m_state->session = MixerSession::None;
}
