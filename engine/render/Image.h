// CPU-side pixel buffer: decoding and encoding PNG files, reading and writing pixels.
//
// Pixels are 8-bit RGBA, rows from the top of the picture down. An Image is a plain value; textures
// keep one for pixel reads and upload it to the renderer when first drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, uint32_t fill = 0);

    // Decodes a PNG (or any format SDL_image reads). Returns an empty image and fills `error` on failure.
    static Image Load(const std::string& path, std::string* error = nullptr);
    static Image LoadFromMemory(const void* data, size_t size, std::string* error = nullptr);
    // Writes a PNG; returns false and fills `error` on failure.
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Pixel as 0xAABBGGRR; (x, y) from the top-left corner.
    uint32_t GetPixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void SetPixel(int x, int y, uint32_t rgba) { pixels_[static_cast<size_t>(y) * width_ + x] = rgba; }
    Color GetColor(int x, int y) const;

    const uint32_t* data() const { return pixels_.data(); }
    uint32_t* data() { return pixels_.data(); }
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
