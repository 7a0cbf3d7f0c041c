/*
 * Opens one font file at many sizes and caches the result. Open only proves that the file is
 * readable and learns its family name; the real faces are opened later by Face, one per clamped
 * size and style. FaceFor turns a fractional text size into such a face plus a scale factor.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/FontLibrary.h"

namespace engine::text {

namespace {

TTF_Font* OpenSized(const std::string& path, int faceIndex, int pixelSize) {
    FontLibrary::EnsureInitialised();
    return TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
}

}  // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int faceIndex) {
    TTF_Font* probe = OpenSized(path, faceIndex, 16);
    if (!probe)
        throw std::runtime_error("cannot open font \"" + path + "\" (face " + std::to_string(faceIndex) +
                                 "): " + TTF_GetError());
    // The name belongs to the open font, so it is copied before TTF_CloseFont.
    const char* family = TTF_FontFaceFamilyName(probe);
    std::string name = family ? family : "";
    TTF_CloseFont(probe);
    return std::shared_ptr<Font>(new Font(path, faceIndex, std::move(name)));
}

Font::Font(std::string path, int faceIndex, std::string family)
    : path_(std::move(path)), faceIndex_(faceIndex), family_(std::move(family)) {}

Font::~Font() = default;

FontFace& Font::Face(int pixelSize, FontStyle style) {
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
    // The key uses the clamped size, so requests for 300 and 256 share one face.
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    TTF_Font* font = OpenSized(path_, faceIndex_, pixelSize);
    if (!font)
        throw std::runtime_error("cannot open font \"" + path_ + "\" at size " + std::to_string(pixelSize) +
                                 ": " + TTF_GetError());
    int ttfStyle = TTF_STYLE_NORMAL;
    if (static_cast<int>(style) & static_cast<int>(FontStyle::Bold)) ttfStyle |= TTF_STYLE_BOLD;
    if (static_cast<int>(style) & static_cast<int>(FontStyle::Italic)) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttfStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto face = std::make_unique<FontFace>(font, pixelSize, style, atlas_);
    // Taken before the move into the map; the face itself stays on the heap, so the reference
    // remains valid as the map grows.
    FontFace& ref = *face;
    faces_.emplace(key, std::move(face));
    return ref;
}

std::pair<FontFace*, float> Font::FaceFor(float size, FontStyle style) {
    if (!(size > 0)) size = 1;  // also catches NaN
    // The cap keeps the conversion to int in range, even for infinity. Size 20.4 gives the 20
    // pixel face and factor 1.02; size 512 gives the 256 pixel face and factor 2.
    int pixels = static_cast<int>(std::lround(std::min(size, 1e6f)));
    if (pixels < 1) pixels = 1;
    if (pixels > kMaxPixelSize) pixels = kMaxPixelSize;
    FontFace& face = Face(pixels, style);
    return {&face, size / static_cast<float>(pixels)};
}

}  // namespace engine::text
