// An audio file from the asset package: its path and its encoded bytes.
//
// Loaded for entries of kind "audio". Decoding is the audio system's job; it reads `bytes()` (or the
// file at `path()`) when the clip is first played. Shared between the package cache and the players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"

namespace engine {

class AudioClipAsset final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Audio;

    AudioClipAsset(std::string path, std::vector<uint8_t> bytes)
        : path_(std::move(path)), bytes_(std::move(bytes)) {}

    const std::string& path() const { return path_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string typeName() const override { return "AudioClip"; }

  private:
    std::string path_;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
