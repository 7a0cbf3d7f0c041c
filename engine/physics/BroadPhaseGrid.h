// BroadPhaseGrid: uniform grids over axis-aligned boxes, for finding which boxes may touch without
// testing every pair.
//
// Physics2D rebuilds it from its colliders' bounds at every sync and then asks it for the pairs of
// overlapping bounds (the trigger step) or for the boxes under a query area. The boxes are sorted by
// size into levels: level k has square cells of side cellSize * 2^k and holds the boxes whose larger
// side fits in one cell, each entered once, in the cell of its centre. Two boxes of one level can only
// overlap when their cells are the same or neighbours, and a box meets the boxes of a coarser level
// in the few cells around it, so the work follows the number of boxes and of the pairs that are
// really close, not the area or the square of the count. The cells of a level form a dense table
// when its boxes fill their area, and a hashed one when they are spread thin. A box too large for
// every level is kept aside and tested against everything instead.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Aabb2D {
    Vector2 min, max;
    // Touching counts. All four sides are compared without branching between them: in the grid's
    // loops the outcome is close to random, and one branch costs less than four mispredicted ones.
    bool Overlaps(const Aabb2D& o) const {
        return (o.max.x >= min.x) & (o.min.x <= max.x) & (o.max.y >= min.y) & (o.min.y <= max.y);
    }
};

class BroadPhaseGrid {
  public:
    // Levels of cells 1, 2, 4, 8 and 16 times the base size; a box whose larger side exceeds 16 base
    // cells is tested against all others instead.
    static constexpr int kLevels = 5;

    // Enters the boxes (item i is boxes[i]) into levels whose finest cells have side `cellSize` (> 0).
    void Build(std::span<const Aabb2D> boxes, float cellSize);
    // A cell size that suits the boxes: the median of their larger sides (of an even sample of 255 of
    // them when there are more), 1 when all are points.
    static float SuggestCellSize(std::span<const Aabb2D> boxes);

    // Calls visit(i, j), with i < j, once for every pair of items whose boxes overlap.
    template <class F>
    void ForEachOverlappingPair(F&& visit) const;
    // Calls visit(i, j) once for every item i of this grid and item j of `other` whose boxes overlap.
    // Cheapest when both were built with the same cell size.
    template <class F>
    void ForEachOverlappingPairWith(const BroadPhaseGrid& other, F&& visit) const;
    // Calls visit(i) once for every item whose box overlaps `box`.
    template <class F>
    void Query(const Aabb2D& box, F&& visit) const;

    int itemCount() const { return static_cast<int>(boxes_.size()); }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    int largeItemCount() const { return static_cast<int>(large_.size()); }
    float cellSize() const { return cellSize_; }
    // Bounds of all items (empty boxes at the origin when there are none).
    const Aabb2D& bounds() const { return bounds_; }
    const Aabb2D& box(int item) const { return boxes_[static_cast<size_t>(item)]; }

  private:
    struct Entry {
        Aabb2D box;
        int32_t cx, cy;
        int32_t item;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    // One level's cells. Dense: cell (cx, cy) is bucket (cy - y0) * cols + (cx - x0). Hashed: cells
    // share buckets, so a bucket's entries are checked for their cell.
    struct Level {
        double cell = 1;  // side of a cell
        double invCell = 1;
        bool hashed = false;
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells in use
        int64_t cols = 0;
        uint32_t mask = 0;
        uint32_t begin = 0, end = 0;  // its entries in entries_
        std::vector<uint32_t> start;  // entries of bucket b: [start[b], start[b + 1])
    };

    // Cell coordinates are kept well inside int32 so that ranges and products never overflow.
    static int32_t CellCoord(double v, double invCell) {
        constexpr double kMaxCell = double(1 << 28);
        double c = std::floor(v * invCell);
        if (!(c >= -kMaxCell)) return -(1 << 28);  // also catches NaN
        return c > kMaxCell ? (1 << 28) : static_cast<int32_t>(c);
    }
    static CellRange Cells(const Level& l, double minX, double minY, double maxX, double maxY) {
        return {CellCoord(minX, l.invCell), CellCoord(minY, l.invCell), CellCoord(maxX, l.invCell),
                CellCoord(maxY, l.invCell)};
    }
    // Limits a range to the cells the level uses (empty when they do not meet).
    static CellRange Clip(const Level& l, CellRange r) {
        return {std::max(r.x0, l.x0), std::max(r.y0, l.y0), std::min(r.x1, l.x1), std::min(r.y1, l.y1)};
    }
    static uint32_t Bucket(const Level& l, int32_t cx, int32_t cy) {
        if (!l.hashed) return static_cast<uint32_t>((int64_t(cy) - l.y0) * l.cols + (int64_t(cx) - l.x0));
        uint32_t h = static_cast<uint32_t>(cx) * 0x9E3779B1u ^ static_cast<uint32_t>(cy) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & l.mask;
    }
    // The entries of the bucket that holds cell (cx, cy) (none when a dense level has no such cell).
    static std::pair<uint32_t, uint32_t> CellEntries(const Level& l, int32_t cx, int32_t cy) {
        if (!l.hashed && (cx < l.x0 || cx > l.x1 || cy < l.y0 || cy > l.y1)) return {0, 0};
        const uint32_t b = Bucket(l, cx, cy);
        return {l.start[b], l.start[b + 1]};
    }
    // Calls visit(a, b) for the overlapping boxes of level `la` of `ga` and level `lb` of `gb`, a from
    // ga and b from gb (items).
    template <class F>
    static void PairLevels(const BroadPhaseGrid& ga, const Level& la, const BroadPhaseGrid& gb,
                           const Level& lb, F&& visit);
    // Calls visit(entry) for the entries of `l` in cell (cx, cy).
    template <class F>
    void ForCell(const Level& l, int32_t cx, int32_t cy, F&& visit) const {
        auto [s, e] = CellEntries(l, cx, cy);
        for (uint32_t k = s; k < e; ++k) {
            const Entry& f = entries_[k];
            if (f.cx == cx && f.cy == cy) visit(f);
        }
    }

    float cellSize_ = 1;
    std::vector<Aabb2D> boxes_;
    std::vector<uint8_t> isLarge_;
    std::vector<int32_t> large_;
    std::array<Level, kLevels> levels_;
    std::vector<Entry> entries_;  // by level, then by bucket
    std::vector<int8_t> levelOf_;
    std::vector<uint32_t> bucketOf_;
    std::vector<int32_t> cellX_, cellY_;
    Aabb2D bounds_;
};

// ---- Template definitions ----

template <class F>
void BroadPhaseGrid::ForEachOverlappingPair(F&& visit) const {
    auto report = [&](int32_t a, int32_t b) {
        if (a < b)
            visit(a, b);
        else
            visit(b, a);
    };
    // Within a level: each cell against itself and against four of its eight neighbours (right,
    // upper-left, upper, upper-right), so each pair of neighbouring cells is looked at once.
    constexpr int kNext[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const Level& l : levels_) {
        if (l.begin == l.end) continue;
        const uint32_t buckets = static_cast<uint32_t>(l.start.size()) - 1;
        if (!l.hashed) {
            // A dense table: a bucket is one cell, and its neighbours' entries are found once per cell.
            // The entries are walked cell by cell, so empty cells cost nothing.
            for (uint32_t begin = l.begin; begin < l.end;) {
                const Entry& first = entries_[begin];
                const uint32_t end = l.start[Bucket(l, first.cx, first.cy) + 1];
                std::array<std::pair<uint32_t, uint32_t>, 4> next;
                for (size_t d = 0; d < 4; ++d)
                    next[d] = CellEntries(l, first.cx + kNext[d][0], first.cy + kNext[d][1]);
                for (uint32_t i = begin; i < end; ++i) {
                    const Entry& e = entries_[i];
                    for (uint32_t j = i + 1; j < end; ++j)
                        if (e.box.Overlaps(entries_[j].box)) report(e.item, entries_[j].item);
                    for (const auto& [s, t] : next)
                        for (uint32_t j = s; j < t; ++j)
                            if (e.box.Overlaps(entries_[j].box)) report(e.item, entries_[j].item);
                }
                begin = end;
            }
            continue;
        }
        for (uint32_t b = 0; b < buckets; ++b) {
            const uint32_t begin = l.start[b], end = l.start[b + 1];
            for (uint32_t i = begin; i < end; ++i) {
                const Entry& e = entries_[i];
                for (uint32_t j = i + 1; j < end; ++j) {
                    const Entry& f = entries_[j];
                    if (f.cx == e.cx && f.cy == e.cy && e.box.Overlaps(f.box)) report(e.item, f.item);
                }
                for (const auto& d : kNext)
                    ForCell(l, e.cx + d[0], e.cy + d[1], [&](const Entry& f) {
                        if (e.box.Overlaps(f.box)) report(e.item, f.item);
                    });
            }
        }
    }
    // Across levels.
    for (int fine = 0; fine < kLevels; ++fine)
        for (int coarse = fine + 1; coarse < kLevels; ++coarse)
            PairLevels(*this, levels_[static_cast<size_t>(fine)], *this, levels_[static_cast<size_t>(coarse)],
                       report);
    for (int32_t l : large_) {
        const Aabb2D& bl = boxes_[static_cast<size_t>(l)];
        const int32_t n = static_cast<int32_t>(boxes_.size());
        for (int32_t k = 0; k < n; ++k) {
            if (k == l || (isLarge_[static_cast<size_t>(k)] && k < l)) continue;
            if (bl.Overlaps(boxes_[static_cast<size_t>(k)])) report(l, k);
        }
    }
}

template <class F>
void BroadPhaseGrid::PairLevels(const BroadPhaseGrid& ga, const Level& la, const BroadPhaseGrid& gb,
                                const Level& lb, F&& visit) {
    if (la.begin == la.end || lb.begin == lb.end) return;
    // The boxes of one level are looked up in the cells of the other around each box's extent, widened
    // by half the other's cell (as far as its centres can lie from a box they overlap). Either side
    // can ask; the one that looks at fewer cells does.
    auto cellsAsked = [](const Level& asking, const Level& asked) {
        const double span = asking.cell / asked.cell + 2;
        return double(asking.end - asking.begin) * span * span;
    };
    const bool aAsks = cellsAsked(la, lb) <= cellsAsked(lb, la);
    const BroadPhaseGrid& askingGrid = aAsks ? ga : gb;
    const BroadPhaseGrid& askedGrid = aAsks ? gb : ga;
    const Level& asking = aAsks ? la : lb;
    const Level& asked = aAsks ? lb : la;
    const double half = asked.cell / 2;
    for (uint32_t i = asking.begin; i < asking.end; ++i) {
        const Entry& e = askingGrid.entries_[i];
        const CellRange r = Clip(asked, Cells(asked, double(e.box.min.x) - half, double(e.box.min.y) - half,
                                              double(e.box.max.x) + half, double(e.box.max.y) + half));
        for (int32_t cy = r.y0; cy <= r.y1; ++cy)
            for (int32_t cx = r.x0; cx <= r.x1; ++cx)
                askedGrid.ForCell(asked, cx, cy, [&](const Entry& f) {
                    if (!e.box.Overlaps(f.box)) return;
                    if (aAsks)
                        visit(e.item, f.item);
                    else
                        visit(f.item, e.item);
                });
    }
}

template <class F>
void BroadPhaseGrid::ForEachOverlappingPairWith(const BroadPhaseGrid& other, F&& visit) const {
    for (const Level& la : levels_)
        for (const Level& lb : other.levels_) PairLevels(*this, la, other, lb, visit);
    // Large boxes: against every box of the other grid, and the other's against this grid's boxes
    // that are not large (those pairs were just seen).
    for (int32_t l : large_) {
        const Aabb2D& bl = boxes_[static_cast<size_t>(l)];
        for (size_t k = 0; k < other.boxes_.size(); ++k)
            if (bl.Overlaps(other.boxes_[k])) visit(static_cast<int>(l), static_cast<int>(k));
    }
    for (int32_t l : other.large_) {
        const Aabb2D& bl = other.boxes_[static_cast<size_t>(l)];
        for (size_t k = 0; k < boxes_.size(); ++k)
            if (!isLarge_[k] && bl.Overlaps(boxes_[k])) visit(static_cast<int>(k), static_cast<int>(l));
    }
}

template <class F>
void BroadPhaseGrid::Query(const Aabb2D& box, F&& visit) const {
    if (boxes_.empty() || !box.Overlaps(bounds_)) return;
    // Only the part of the query inside the items' bounds can meet anything.
    const Aabb2D clipped{{std::max(box.min.x, bounds_.min.x), std::max(box.min.y, bounds_.min.y)},
                         {std::min(box.max.x, bounds_.max.x), std::min(box.max.y, bounds_.max.y)}};
    for (const Level& l : levels_) {
        if (l.begin == l.end) continue;
        // Boxes of this level overlapping the query have their centres within half a cell of it.
        const double half = l.cell / 2;
        const CellRange r = Clip(l, Cells(l, double(clipped.min.x) - half, double(clipped.min.y) - half,
                                          double(clipped.max.x) + half, double(clipped.max.y) + half));
        if (r.x0 > r.x1 || r.y0 > r.y1) continue;
        const int64_t cells = (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
        if (cells > int64_t(l.end - l.begin) + 16) {
            // A query wider than the level's content: testing each of its boxes is cheaper.
            for (uint32_t k = l.begin; k < l.end; ++k)
                if (box.Overlaps(entries_[k].box)) visit(static_cast<int>(entries_[k].item));
            continue;
        }
        for (int32_t cy = r.y0; cy <= r.y1; ++cy)
            for (int32_t cx = r.x0; cx <= r.x1; ++cx)
                ForCell(l, cx, cy, [&](const Entry& f) {
                    if (box.Overlaps(f.box)) visit(static_cast<int>(f.item));
                });
    }
    for (int32_t l : large_)
        if (box.Overlaps(boxes_[static_cast<size_t>(l)])) visit(static_cast<int>(l));
}

}  // namespace engine
