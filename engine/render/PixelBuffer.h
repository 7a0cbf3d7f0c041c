// CPU-side pixel buffer: decoding and encoding PNG files, reading and writing pixels.
//
// Pixels are 8-bit RGBA, rows from the top of the picture down. A PixelBuffer is a plain value; textures
// keep one for pixel reads and upload it to the renderer when first drawn.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PixelBuffer {
  public:
    PixelBuffer() = default;
    // A picture of the given size filled with one pixel value; a zero or negative size gives an empty image.
    PixelBuffer(int width, int height, uint32_t fill = 0);

    // Decodes a PNG (or any format SDL_image reads), whatever its pixel format, into RGBA. Returns an
    // empty image and fills `error` on failure.
    static PixelBuffer Load(const std::string& path, std::string* error = nullptr);
    static PixelBuffer LoadFromMemory(const void* data, size_t size, std::string* error = nullptr);
    // Writes a PNG; returns false and fills `error` on failure. The file is first written under a
    // temporary name and then renamed, so a failed save never leaves a half-written picture behind.
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Pixel as 0xAABBGGRR; (x, y) from the top-left corner and inside the picture.
    uint32_t GetPixel(int x, int y) const {
        assert(Contains(x, y) && "PixelBuffer::GetPixel outside the picture");
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    void SetPixel(int x, int y, uint32_t rgba) {
        assert(Contains(x, y) && "PixelBuffer::SetPixel outside the picture");
        pixels_[static_cast<size_t>(y) * width_ + x] = rgba;
    }
    // The pixel as a colour; clear outside the picture.
    Color GetColor(int x, int y) const;
    // True when every pixel has full alpha (an empty picture counts as opaque): drawn over other content
    // it hides it completely, so renderers can copy it without blending.
    bool IsOpaque() const;
    // Makes an RGBA pixel value from 8-bit channels, and takes one apart.
    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16) | (uint32_t{a} << 24);
    }
    static constexpr uint8_t Channel(uint32_t rgba, int index) {
        return static_cast<uint8_t>(rgba >> (8 * index));
    }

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
