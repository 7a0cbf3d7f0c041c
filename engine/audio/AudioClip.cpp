/*
 * Builds clips that either hold decoded samples or only know their length. DescribeEncoded tries
 * the Ogg probe, then the WAV probe, and passes what it learns to CreateSilent; FromSamples counts
 * frames from the data itself. All paths end in the private constructor, and frame count and
 * frequency together give the length in seconds.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {

uint32_t ReadLE32(const uint8_t* p) {
    // The top byte is widened first because shifting it by 24 as a signed int could overflow.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint64_t ReadLE64(const uint8_t* p) {
    return ReadLE32(p) | (uint64_t{ReadLE32(p + 4)} << 32);
}

struct Probe {
    int64_t frames = 0;
    int frequency = 0;
    int channels = 0;
};

// Ogg: the first page's packet names the codec and its rate; the last page's granule position
// counts the frames (for Opus at 48 kHz, after the pre-skip).
bool ProbeOgg(const std::vector<uint8_t>& b, Probe& out) {
    const size_t n = b.size();
    // A page header has 27 fixed bytes followed by the segment table, so 28 is the least that
    // holds one table entry.
    if (n < 28 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    const uint32_t serial = ReadLE32(&b[14]);
    const size_t segments = b[26];
    const size_t body = 27 + segments;
    // The table's length varies, so the packet's start does too: with one segment it begins at
    // byte 28. The 19 bytes demanded here cover every header field read below.
    if (body + 19 > n) return false;
    const uint8_t* p = &b[body];
    int64_t preSkip = 0;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0 && body + 16 <= n) {
        out.channels = p[11];
        out.frequency = static_cast<int>(ReadLE32(p + 12));
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        out.channels = p[9];
        preSkip = p[10] | (p[11] << 8);
        out.frequency = 48000;
    } else {
        return false;
    }
    // Walks back from the last offset where a 27-byte header still fits, so the reads at i + 6 and
    // i + 14 stay in bounds. For 100 bytes the first offset tried is 73. The serial check passes
    // over pages of other streams in the same file.
    for (size_t i = n - 27 + 1; i-- > 0;) {
        if (b[i] == 'O' && std::memcmp(&b[i], "OggS", 4) == 0 && ReadLE32(&b[i + 14]) == serial) {
            uint64_t granule = ReadLE64(&b[i + 6]);
            if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
            // For Opus, a last granule of 48312 with a pre-skip of 312 gives 48000 frames, one
            // second.
            out.frames = static_cast<int64_t>(granule) - preSkip;
            if (out.frames < 0) out.frames = 0;
            return out.frequency > 0;
        }
    }
    return false;
}

bool ProbeWav(const std::vector<uint8_t>& b, Probe& out) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0)
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
    if (!rw) return false;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream even when loading fails, so only the sample buffer is left
    // to free.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;
    AudioClip::Format f{spec.freq, spec.format, spec.channels};
    out.frequency = spec.freq;
    out.channels = spec.channels;
    // Length is in bytes: 176400 bytes of 16-bit stereo, at 4 bytes a frame, are 44100 frames.
    out.frames = f.bytesPerFrame() > 0 ? length / f.bytesPerFrame() : 0;
    SDL_FreeWAV(buffer);
    return out.frequency > 0;
}

}  // namespace

int AudioClip::Format::bytesPerFrame() const {
    return channels * static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8);
}

AudioClip::AudioClip(std::string name, Format format, int64_t frames, std::vector<uint8_t> data)
    : name_(std::move(name)), format_(format), frames_(frames < 0 ? 0 : frames), data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, int64_t frames, int frequency,
                                                   int channels) {
    // A frequency of 0 or less also forces the frame count to 0, since frames without a rate have
    // no duration.
    Format f{frequency > 0 ? frequency : 0, AUDIO_S16SYS, channels > 0 ? channels : 1};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), f, f.frequency > 0 ? frames : 0, {}));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, Format format,
                                                  std::vector<uint8_t> samples) {
    const int fb = format.bytesPerFrame();
    if (fb <= 0 || format.frequency <= 0)
        return CreateSilent(std::move(name), 0, format.frequency, format.channels);
    // Drops a trailing partial frame: 10 bytes at 4 bytes a frame become 8, giving 2 frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(fb));
    const auto frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(fb));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), format, frames, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::DescribeEncoded(std::string name, const std::vector<uint8_t>& bytes) {
    Probe p;
    // A failed probe may leave fields of p partly filled, so p is used only after a success.
    if (ProbeOgg(bytes, p) || ProbeWav(bytes, p))
        return CreateSilent(std::move(name), p.frames, p.frequency, p.channels);
    return CreateSilent(std::move(name), 0, 0);
}

float AudioClip::length() const {
    return format_.frequency > 0 ? static_cast<float>(static_cast<double>(frames_) / format_.frequency) : 0.f;
}

}  // namespace engine
