// Texture pages that hold rasterised glyphs, packed in shelves, shared by every size and style of a font.
//
// A Font owns one GlyphAtlas. Glyph bitmaps are copied into CPU-side pages (Texture2D); a page is uploaded
// to the renderer lazily the next time a text using it is drawn, so laying out text never needs a renderer.
// Pages never move or grow, so a glyph's place stays valid for the atlas's lifetime; a full page makes a new
// one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine::text {

class GlyphAtlas {
  public:
    // Where a bitmap went: the page and the rectangle in page pixels (top-left origin).
    struct Slot {
        int page = -1;
        RectInt rect;
    };

    explicit GlyphAtlas(int pageSize = 1024);

    // Copies a `width` x `height` RGBA bitmap (rows top-down, `pitch` pixels apart) into a page, with a
    // clear pixel of padding around it. Nothing when the bitmap is empty or does not fit in a page.
    std::optional<Slot> Add(const uint32_t* pixels, int width, int height, int pitch);

    int pageSize() const { return pageSize_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::shared_ptr<Texture2D>& page(int index) const {
        return pages_.at(static_cast<size_t>(index)).texture;
    }

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct Page {
        std::shared_ptr<Texture2D> texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    std::optional<RectInt> Place(Page& page, int w, int h);

    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace engine::text
