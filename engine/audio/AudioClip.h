// A sound ready to play: its length and, with an audio device open, its samples in the device's format.
//
// Clips are decoded once, by the audio system (AudioSystem::LoadClip, from an AudioClipAsset of the
// package or from bytes), and then shared (std::shared_ptr) by every source that plays them. Without
// a device (headless runs, tests, no sound card) a clip keeps only its length, read from the file's
// header, so sources still keep time as if they played. A clip whose length cannot be told has
// length 0 and never ends on its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // The layout of decoded samples: SDL's AUDIO_* sample format, channels and frames per second.
    struct Format {
        int frequency = 0;
        uint16_t sampleFormat = 0;
        int channels = 0;
        int bytesPerFrame() const;
        bool operator==(const Format& o) const {
            return frequency == o.frequency && sampleFormat == o.sampleFormat && channels == o.channels;
        }
    };

    // A clip of `frames` sample frames at `frequency` that holds no samples (it plays silently).
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, int64_t frames, int frequency,
                                                   int channels = 2);
    // A clip over decoded samples in `format` (a whole number of frames).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, Format format,
                                                  std::vector<uint8_t> samples);
    // A silent clip whose length is read from encoded WAV, Ogg Vorbis or Ogg Opus bytes (0 when it
    // cannot be told).
    static std::shared_ptr<AudioClip> DescribeEncoded(std::string name, const std::vector<uint8_t>& bytes);

    const std::string& name() const { return name_; }
    int frequency() const { return format_.frequency; }
    int channels() const { return format_.channels; }
    // Length in sample frames (0: unknown).
    int64_t samples() const { return frames_; }
    // Length in seconds (0: unknown).
    float length() const;
    bool hasSamples() const { return !data_.empty(); }
    const Format& format() const { return format_; }
    const std::vector<uint8_t>& data() const { return data_; }

  private:
    AudioClip(std::string name, Format format, int64_t frames, std::vector<uint8_t> data);

    std::string name_;
    Format format_;
    int64_t frames_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine
