// A font file (one face of a .ttf/.otf, or one member of a .ttc collection) and its sized faces.
//
// Texts hold a Font through std::shared_ptr; FontLibrary finds the default one. The Font makes a FontFace
// per (pixel size, style) on first use and keeps it, and all its faces share one GlyphAtlas. Sizes are
// rasterised at most at kMaxPixelSize; larger texts scale those glyphs up (see Font::FaceFor).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine::text {

class Font {
  public:
    static constexpr int kMaxPixelSize = 256;

    // Opens face `faceIndex` of a font file; throws std::runtime_error (with the reason) when SDL_ttf cannot
    // read it.
    static std::shared_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    const std::string& familyName() const { return family_; }

    // The face rasterised at `pixelSize` (clamped to 1..kMaxPixelSize) with `style`.
    FontFace& Face(int pixelSize, FontStyle style);
    // The face to draw a text of `size` UI units with, and the factor from its pixels to those units:
    // sizes are rounded to whole pixels, sizes above kMaxPixelSize scale the largest face up.
    std::pair<FontFace*, float> FaceFor(float size, FontStyle style);

    GlyphAtlas& atlas() { return atlas_; }

  private:
    Font(std::string path, int faceIndex, std::string family);

    std::string path_;
    int faceIndex_;
    std::string family_;
    GlyphAtlas atlas_;
    std::map<std::pair<int, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine::text
