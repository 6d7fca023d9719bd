/*
 * Plays an 8 kHz mono mu-law sound file through the session's mixer. Load checks the header,
 * converts the samples to an 8-bit PCM wave file at the session's path and opens that in the
 * mixer; Play then takes a free channel for it, and Stop gives the channel back. The wave and
 * channel belong to one opening of the session, whose number is kept in m_opening, and are passed
 * to the mixer only while that opening is current.
 */
#include "model/audio/AudioClip.h"

#include "model/audio/AudioSession.h"
#include "platform/RegularFile.h"

#include <array>
#include <limits>

namespace {

constexpr uint32_t kMagic = 0x2E736E64; // ".snd"
// The six 4-byte words that CheckHeader reads; a smaller offset would point back into them.
constexpr uint32_t kMinimumOffset = 24;
constexpr uint32_t kMulawEncoding = 1;
constexpr uint32_t kSampleRate = 8000;
constexpr size_t kBlockSize = 512;
// The RIFF size word holds the sample count + 36; longer input is cut there.
constexpr uint32_t kMaximumSamples = std::numeric_limits<uint32_t>::max() - 36;

// Expands one mu-law byte to a 16-bit sample. The bits are stored inverted: three select the
// segment's base, and the low four count steps of 8 << exponent. Byte 0x80 inverts to 0x7F, giving
// 16764 + (15 << 10) = 32124; byte 0x00 gives -32124.
constexpr int16_t Expand(uint8_t byte)
{
    constexpr std::array<int, 8> kBase = {0, 132, 396, 924, 1980, 4092, 8316, 16764};
    const int u = static_cast<uint8_t>(~byte);
    const int exponent = (u >> 4) & 7;
    const int magnitude = kBase[exponent] + ((u & 15) << (exponent + 3));
    return static_cast<int16_t>((u & 0x80) != 0 ? -magnitude : magnitude);
}

// The high byte of the 16-bit sample, turned from signed into unsigned.
constexpr std::array<uint8_t, 256> kPcm = [] {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        // Silence (0) becomes 128, 32124 becomes 125 ^ 128 = 253, and -32124 becomes 2.
        table[byte] = static_cast<uint8_t>(((Expand(static_cast<uint8_t>(byte)) >> 8) & 255) ^ 128);
    }
    return table;
}();

[[nodiscard]] bool ReadBigEndian(std::FILE& file, uint32_t& value)
{
    std::array<unsigned char, 4> bytes{};
    // A short read leaves `value` untouched.
    if (std::fread(bytes.data(), 1, bytes.size(), &file) != bytes.size()) {
        return false;
    }
    value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
            uint32_t{bytes[3]};
    return true;
}

void PutLittleEndian(unsigned char* out, uint32_t value, int size)
{
    // 8000 (0x1F40) in four bytes is written as 40 1F 00 00.
    for (int i = 0; i < size; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Reads and drops `count` bytes; false when the file ends first.
[[nodiscard]] bool Skip(std::FILE& file, uint32_t count)
{
    std::array<unsigned char, kBlockSize> block{};
    while (count > 0) {
        // A count of 600 is read as 512 and then 88 bytes.
        const size_t want = count < block.size() ? count : block.size();
        if (std::fread(block.data(), 1, want, &file) != want) {
            return false;
        }
        count -= static_cast<uint32_t>(want);
    }
    return true;
}

} // namespace

int16_t MulawToLinear(uint8_t byte)
{
    return Expand(byte);
}

AudioClip::AudioClip(AudioSession& session, const std::string& path) : m_session(session)
{
    // The result is dropped here; a load that was tried leaves its outcome in m_loadResult.
    if (m_session.IsOpen() && !path.empty()) {
        (void)Load(path);
    }
}

AudioClip::~AudioClip()
{
    // The channel is closed first, because it may still be playing the wave that is freed next.
    Stop();
    FreeWave();
}

bool AudioClip::IsCurrent() const
{
    // Being open is not enough: a session opened again has a different opening number, and the old
    // handles mean nothing to it.
    return m_session.IsOpen() && m_session.GetOpening() == m_opening;
}

void AudioClip::FreeWave()
{
    // A wave from an earlier opening is only forgotten, not handed to the mixer.
    if (m_wave != MixerWave::None && IsCurrent()) {
        m_session.GetMixer().FreeWave(m_session.GetHandle(), m_wave);
    }
    m_wave = MixerWave::None;
}

bool AudioClip::CheckHeader(std::FILE& file)
{
    uint32_t magic = 0, offset = 0, size = 0, encoding = 0, rate = 0, channels = 0;
    const bool read = ReadBigEndian(file, magic) && ReadBigEndian(file, offset) &&
                      ReadBigEndian(file, size) && ReadBigEndian(file, encoding) &&
                      ReadBigEndian(file, rate) && ReadBigEndian(file, channels);
    // The size word is read only to move past it; its value is not checked.
    if (!read || magic != kMagic || offset < kMinimumOffset || encoding != kMulawEncoding ||
        rate != kSampleRate || channels != 1) {
        return false;
    }
    // Leaves the file at the first sample: an offset of 32 skips 8 more bytes.
    return Skip(file, offset - kMinimumOffset);
}

bool AudioClip::CheckFile(const std::string& path)
{
    // Looks at the header alone, so a file without samples passes.
    const RegularFile::Opened opened = RegularFile::Open(path, kMaxFileBytes);
    return opened.file && CheckHeader(*opened.file);
}

bool AudioClip::WriteWaveHeader(std::FILE& file, uint32_t samples)
{
    std::array<unsigned char, kWaveHeaderSize> header{'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                                      'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus one byte per
    // sample.
    PutLittleEndian(&header[4], samples + 36, 4);
    PutLittleEndian(&header[16], 16, 4);
    PutLittleEndian(&header[20], 1, 2); // PCM
    PutLittleEndian(&header[22], 1, 2); // channels
    PutLittleEndian(&header[24], kSampleRate, 4);
    PutLittleEndian(&header[28], kSampleRate, 4); // bytes per second
    PutLittleEndian(&header[32], 1, 2);           // block align
    PutLittleEndian(&header[34], 8, 2);           // bits per sample
    PutLittleEndian(&header[36], 0x61746164, 4);  // "data"
    PutLittleEndian(&header[40], samples, 4);
    return std::fwrite(header.data(), 1, header.size(), &file) == header.size();
}

size_t AudioClip::ConvertSamples(std::FILE& input, std::FILE& output, size_t count)
{
    std::array<unsigned char, kBlockSize> block{};
    size_t written = 0;
    while (written < count) {
        const size_t want = count - written < block.size() ? count - written : block.size();
        const size_t got = std::fread(block.data(), 1, want, &input);
        for (size_t i = 0; i < got; ++i) {
            block[i] = kPcm[block[i]];
        }
        const size_t put = std::fwrite(block.data(), 1, got, &output);
        written += put;
        // Catches both a short read and a short write; what was written is still counted.
        if (put != want) {
            break;
        }
    }
    return written;
}

// The header with n = 0, the samples, then the header again with the final n.
bool AudioClip::ConvertFile(std::FILE& input, std::FILE& output)
{
    if (!WriteWaveHeader(output, 0)) {
        return false;
    }
    uint32_t samples = 0;
    for (;;) {
        const size_t room = kMaximumSamples - samples;
        // At the sample limit this becomes 0, ConvertSamples then returns 0 and the loop ends.
        const size_t want = room < kBlockSize ? room : kBlockSize;
        const size_t converted = ConvertSamples(input, output, want);
        if (converted == 0) {
            break;
        }
        samples += static_cast<uint32_t>(converted);
    }
    // The loop also ends on a failed write, which is told from the end of input here. The flush
    // brings out buffered errors before the header is rewritten in place.
    return !std::ferror(&output) && std::fflush(&output) == 0 &&
           std::fseek(&output, 0, SEEK_SET) == 0 && WriteWaveHeader(output, samples) &&
           std::fflush(&output) == 0;
}

bool AudioClip::Load(const std::string& path)
{
    // The previous wave is released before its file can be overwritten, so it is gone even when
    // this load fails.
    Stop();
    FreeWave();
    // Set first so that each early return below reports it unless it sets another result.
    m_loadResult = ClipLoad::Refused;
    const std::string wavePath = m_session.GetWaveFilePath();
    if (!m_session.IsOpen() || wavePath.empty()) {
        return false;
    }
    RegularFile::Opened input = RegularFile::Open(path, kMaxFileBytes);
    // Returns before the output is opened, so an oversized input does not truncate the wave file.
    if (input.error == FileError::TooLarge) {
        m_loadResult = ClipLoad::TooLarge;
        return false;
    }
    FilePtr output(std::fopen(wavePath.c_str(), "wb"));
    if (!input.file || !output || !CheckHeader(*input.file) ||
        !ConvertFile(*input.file, *output)) {
        return false;
    }
    // Closed by hand because the last write error may show only here, and before the mixer opens
    // the file. release() keeps FilePtr from closing it twice.
    if (std::fclose(output.release()) != 0) {
        return false;
    }
    m_wave = m_session.GetMixer().OpenWave(m_session.GetHandle(), wavePath);
    m_opening = m_session.GetOpening();
    m_loadResult = ClipLoad::Loaded;
    return true;
}

void AudioClip::Play(AudioRepeat repeat, MixerListener* notify)
{
    // Stopping first means a clip holds at most one channel.
    Stop();
    if (m_wave == MixerWave::None || !IsCurrent()) {
        return;
    }
    const int channel = m_session.FindFreeChannel();
    Mixer& mixer = m_session.GetMixer();
    if (channel < 0 || mixer.OpenChannel(m_session.GetHandle(), channel) != 0) {
        return;
    }
    // Recorded before playing, so that Stop can undo both the channel and its wave entry.
    m_session.SetChannelWave(channel, m_wave);
    m_channel = channel;
    const uint16_t loops = repeat == AudioRepeat::Forever ? Mixer::kLoopForever : 0;
    // A refused play leaves the channel held but silent, as a wave that has ended would.
    m_started = mixer.Play({m_session.GetHandle(), channel, m_wave, notify, loops}) == 0;
}

void AudioClip::Stop()
{
    // A negative channel means none is held, so repeated calls do nothing.
    if (m_channel < 0) {
        return;
    }
    // After the session has closed or reopened, the channel number is no longer this clip's, so
    // only the fields are reset.
    if (IsCurrent()) {
        m_session.GetMixer().CloseChannel(m_session.GetHandle(), m_channel);
        m_session.SetChannelWave(m_channel, MixerWave::None);
    }
    m_channel = -1;
    m_started = false;
}
