/*
 * Packs padded glyph bitmaps into fixed-size square pages, row by row on shelves. Add asks Place
 * for room on the newest page only, opens another page when that fails, then copies the pixels and
 * calls Apply on the texture. Space left on earlier pages is not searched again.
 */
#include "engine/text/GlyphAtlas.h"

#include <string>

namespace engine::text {

namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize > 16 ? pageSize : 16) {}

std::optional<RectInt> GlyphAtlas::Place(Page& page, int w, int h) {
    // The first shelf that is tall enough (but not much taller) with room left; else a new shelf.
    for (Shelf& shelf : page.shelves) {
        // The height test keeps low glyphs from wasting tall shelves: a shelf 20 high takes
        // heights 15 to 20 here, since 14 * 4 = 56 is below 20 * 3 = 60.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= pageSize_) {
            RectInt r{shelf.x, shelf.y, w, h};
            shelf.x += w;
            return r;
        }
    }
    if (page.nextShelfY + h > pageSize_ || w > pageSize_) {
        // No room for a new shelf: any shelf that still fits, however tall.
        for (Shelf& shelf : page.shelves) {
            if (h <= shelf.height && shelf.x + w <= pageSize_) {
                RectInt r{shelf.x, shelf.y, w, h};
                shelf.x += w;
                return r;
            }
        }
        return std::nullopt;
    }
    // The shelf's free column starts at w because this first rectangle already occupies columns 0
    // to w - 1.
    page.shelves.push_back({page.nextShelfY, h, w});
    RectInt r{0, page.nextShelfY, w, h};
    page.nextShelfY += h;
    return r;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(const uint32_t* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0) return std::nullopt;
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > pageSize_ || h > pageSize_) return std::nullopt;
    std::optional<RectInt> place;
    int pageIndex = static_cast<int>(pages_.size()) - 1;
    if (pageIndex >= 0) place = Place(pages_.back(), w, h);
    if (!place) {
        Page page;
        page.texture = std::make_shared<Texture2D>(PixelBuffer(pageSize_, pageSize_, 0),
                                                   "glyph atlas " + std::to_string(pages_.size()));
        pages_.push_back(std::move(page));
        pageIndex = static_cast<int>(pages_.size()) - 1;
        place = Place(pages_.back(), w, h);
        if (!place) return std::nullopt;
    }
    // Place was only ever given the last page, so back() is the page that pageIndex names.
    Texture2D& texture = *pages_.back().texture;
    PixelBuffer& image = texture.image();
    const int x0 = place->x + kPadding, y0 = place->y + kPadding;
    for (int y = 0; y < height; ++y) {
        const uint32_t* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        uint32_t* dst = image.data() + static_cast<size_t>(y0 + y) * static_cast<size_t>(pageSize_) + x0;
        for (int x = 0; x < width; ++x) dst[x] = src[x];
    }
    texture.Apply();
    // The slot excludes the padding: a 10 x 12 bitmap reserves 12 x 14, and one placed at (0, 0)
    // is reported at (1, 1).
    return Slot{pageIndex, RectInt{x0, y0, width, height}};
}

}  // namespace engine::text
