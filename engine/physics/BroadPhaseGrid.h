// BroadPhaseGrid: a uniform grid over axis-aligned boxes (a spatial hash), for finding which
// boxes may touch without testing every pair.
//
// Physics2D rebuilds it from its colliders' bounds at every sync and then asks it for the pairs of
// overlapping bounds (the trigger step) or for the boxes under a query area. Each box is entered in
// every cell it covers; cells are hashed into a table of buckets, so memory and time follow the
// number of boxes and the pairs that really share cells, not the area or the square of the count.
// A box that would cover very many cells is kept aside and tested against everything instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Aabb2D {
    Vector2 min, max;
    bool Overlaps(const Aabb2D& o) const {
        return o.max.x >= min.x && o.min.x <= max.x && o.max.y >= min.y && o.min.y <= max.y;
    }
};

class BroadPhaseGrid {
public:
    // A box covering more cells than this is tested against all others instead of being entered.
    static constexpr int kMaxCellsPerItem = 256;

    // Enters the boxes (item i is boxes[i]) into square cells of side `cellSize` (> 0).
    void Build(std::span<const Aabb2D> boxes, float cellSize);
    // A cell size that suits the boxes: the median of their larger sides, 1 when all are points.
    static float SuggestCellSize(std::span<const Aabb2D> boxes);

    // Calls visit(i, j), with i < j, once for every pair of items whose boxes overlap.
    template <class F>
    void ForEachOverlappingPair(F&& visit) const;
    // Calls visit(i) once for every item whose box overlaps `box`.
    template <class F>
    void Query(const Aabb2D& box, F&& visit);

    int itemCount() const { return static_cast<int>(boxes_.size()); }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    int largeItemCount() const { return static_cast<int>(large_.size()); }
    float cellSize() const { return cellSize_; }
    // Bounds of all items (empty boxes at the origin when there are none).
    const Aabb2D& bounds() const { return bounds_; }
    const Aabb2D& box(int item) const { return boxes_[static_cast<size_t>(item)]; }

private:
    struct Entry {
        int32_t cx, cy;
        int32_t item;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };

    // Cell coordinates are kept well inside int32 so that ranges and products never overflow.
    int32_t CellCoord(float v) const {
        constexpr float kMaxCell = float(1 << 28);
        float c = std::floor(v * invCell_);
        if (!(c >= -kMaxCell)) return -(1 << 28);  // also catches NaN
        return c > kMaxCell ? (1 << 28) : static_cast<int32_t>(c);
    }
    CellRange Cells(const Aabb2D& b) const;
    uint32_t Bucket(int32_t cx, int32_t cy) const {
        uint32_t h = static_cast<uint32_t>(cx) * 0x9E3779B1u ^ static_cast<uint32_t>(cy) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & bucketMask_;
    }
    void NextStamp();

    float cellSize_ = 1;
    float invCell_ = 1;
    uint32_t bucketMask_ = 0;
    std::vector<Aabb2D> boxes_;
    std::vector<uint8_t> isLarge_;
    std::vector<int32_t> large_;
    std::vector<Entry> entries_;         // grouped by bucket
    std::vector<uint32_t> bucketStart_;  // entries of bucket b: [bucketStart_[b], bucketStart_[b + 1])
    std::vector<Entry> scratch_;
    std::vector<uint32_t> scratchBucket_;
    std::vector<uint32_t> cursor_;
    std::vector<uint32_t> sharedBuckets_;  // buckets holding two entries or more (the only ones with pairs)
    std::vector<uint32_t> stamp_;
    uint32_t stampValue_ = 0;
    Aabb2D bounds_;
};

// ---- Template definitions ----

template <class F>
void BroadPhaseGrid::ForEachOverlappingPair(F&& visit) const {
    for (uint32_t b : sharedBuckets_) {
        const uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
        for (uint32_t i = begin; i + 1 < end; ++i) {
            const Entry& e = entries_[i];
            const Aabb2D& bi = boxes_[static_cast<size_t>(e.item)];
            for (uint32_t j = i + 1; j < end; ++j) {
                const Entry& f = entries_[j];
                if (f.cx != e.cx || f.cy != e.cy) continue;  // another cell hashed into this bucket
                const Aabb2D& bj = boxes_[static_cast<size_t>(f.item)];
                if (!bi.Overlaps(bj)) continue;
                // Report the pair only from the cell holding the lower-left corner of the overlap, so
                // a pair sharing several cells is seen once.
                if (CellCoord(std::max(bi.min.x, bj.min.x)) != e.cx || CellCoord(std::max(bi.min.y, bj.min.y)) != e.cy)
                    continue;
                if (e.item < f.item)
                    visit(e.item, f.item);
                else
                    visit(f.item, e.item);
            }
        }
    }
    for (int32_t l : large_) {
        const Aabb2D& bl = boxes_[static_cast<size_t>(l)];
        const int32_t n = static_cast<int32_t>(boxes_.size());
        for (int32_t k = 0; k < n; ++k) {
            if (k == l || (isLarge_[static_cast<size_t>(k)] && k < l)) continue;
            if (!bl.Overlaps(boxes_[static_cast<size_t>(k)])) continue;
            if (l < k)
                visit(l, k);
            else
                visit(k, l);
        }
    }
}

template <class F>
void BroadPhaseGrid::Query(const Aabb2D& box, F&& visit) {
    if (boxes_.empty() || !box.Overlaps(bounds_)) return;
    // Only the part of the query inside the items' bounds can meet anything.
    Aabb2D clipped{{std::max(box.min.x, bounds_.min.x), std::max(box.min.y, bounds_.min.y)},
                   {std::min(box.max.x, bounds_.max.x), std::min(box.max.y, bounds_.max.y)}};
    CellRange r = Cells(clipped);
    const int64_t cells = (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
    if (cells > int64_t(entries_.size()) + 16) {
        // A query wider than the whole grid's content: testing every item is cheaper.
        for (size_t i = 0; i < boxes_.size(); ++i)
            if (box.Overlaps(boxes_[i])) visit(static_cast<int>(i));
        return;
    }
    NextStamp();
    for (int32_t cy = r.y0; cy <= r.y1; ++cy) {
        for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
            const uint32_t b = Bucket(cx, cy);
            for (uint32_t i = bucketStart_[b]; i < bucketStart_[b + 1]; ++i) {
                const Entry& e = entries_[i];
                if (e.cx != cx || e.cy != cy) continue;
                uint32_t& s = stamp_[static_cast<size_t>(e.item)];
                if (s == stampValue_) continue;
                s = stampValue_;
                if (box.Overlaps(boxes_[static_cast<size_t>(e.item)])) visit(static_cast<int>(e.item));
            }
        }
    }
    for (int32_t l : large_)
        if (box.Overlaps(boxes_[static_cast<size_t>(l)])) visit(static_cast<int>(l));
}

}  // namespace engine
