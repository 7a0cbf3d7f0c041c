// Pixel comparisons for the drawing tests: a colour within a tolerance per 8-bit channel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace rendertest {

struct Rgba {
    int r, g, b, a;
};

inline std::string Describe(uint32_t p) {
    using engine::PixelBuffer;
    return "(" + std::to_string(PixelBuffer::Channel(p, 0)) + "," +
           std::to_string(PixelBuffer::Channel(p, 1)) + "," + std::to_string(PixelBuffer::Channel(p, 2)) +
           "," + std::to_string(PixelBuffer::Channel(p, 3)) + ")";
}

// Checks the pixel at (x, y) (top-left origin) against `want`, each channel within `tolerance`.
inline ::testing::AssertionResult PixelNear(const engine::PixelBuffer& image, int x, int y, Rgba want,
                                            int tolerance = 2) {
    using engine::PixelBuffer;
    if (!image.Contains(x, y))
        return ::testing::AssertionFailure()
               << "(" << x << "," << y << ") is outside " << image.width() << "x" << image.height();
    uint32_t p = image.GetPixel(x, y);
    int got[4] = {PixelBuffer::Channel(p, 0), PixelBuffer::Channel(p, 1), PixelBuffer::Channel(p, 2),
                  PixelBuffer::Channel(p, 3)};
    int exp[4] = {want.r, want.g, want.b, want.a};
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - exp[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << "," << y << ") is " << Describe(p) << ", expected (" << want.r << ","
                   << want.g << "," << want.b << "," << want.a << ") +-" << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
