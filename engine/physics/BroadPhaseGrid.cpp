#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

BroadPhaseGrid::CellRange BroadPhaseGrid::Cells(const Aabb2D& b) const {
    return {CellCoord(b.min.x), CellCoord(b.min.y), CellCoord(b.max.x), CellCoord(b.max.y)};
}

void BroadPhaseGrid::NextStamp() {
    if (++stampValue_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        stampValue_ = 1;
    }
}

float BroadPhaseGrid::SuggestCellSize(std::span<const Aabb2D> boxes) {
    if (boxes.empty()) return 1;
    std::vector<float> sides;
    sides.reserve(boxes.size());
    for (const Aabb2D& b : boxes) sides.push_back(std::max(b.max.x - b.min.x, b.max.y - b.min.y));
    auto mid = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
    std::nth_element(sides.begin(), mid, sides.end());
    float median = *mid;
    if (median > 0 && std::isfinite(median)) return median;
    float sum = 0;
    for (float s : sides) sum += s;
    float mean = sum / static_cast<float>(sides.size());
    return mean > 0 && std::isfinite(mean) ? mean : 1.f;
}

void BroadPhaseGrid::Build(std::span<const Aabb2D> boxes, float cellSize) {
    cellSize_ = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.f;
    invCell_ = 1.f / cellSize_;
    boxes_.assign(boxes.begin(), boxes.end());
    const size_t n = boxes_.size();
    isLarge_.assign(n, 0);
    large_.clear();
    stamp_.assign(n, 0);
    stampValue_ = 0;
    scratch_.clear();

    bounds_ = {};
    for (size_t i = 0; i < n; ++i) {
        const Aabb2D& b = boxes_[i];
        if (i == 0) {
            bounds_ = b;
        } else {
            bounds_.min = {std::min(bounds_.min.x, b.min.x), std::min(bounds_.min.y, b.min.y)};
            bounds_.max = {std::max(bounds_.max.x, b.max.x), std::max(bounds_.max.y, b.max.y)};
        }
        CellRange r = Cells(b);
        int64_t cells = (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
        if (cells > kMaxCellsPerItem) {
            isLarge_[i] = 1;
            large_.push_back(static_cast<int32_t>(i));
            continue;
        }
        for (int32_t cy = r.y0; cy <= r.y1; ++cy)
            for (int32_t cx = r.x0; cx <= r.x1; ++cx) scratch_.push_back({cx, cy, static_cast<int32_t>(i)});
    }

    // Counting sort of the entries by bucket; a table at least twice the entry count keeps buckets short.
    size_t buckets = 16;
    while (buckets < scratch_.size() * 2) buckets <<= 1;
    bucketMask_ = static_cast<uint32_t>(buckets - 1);
    bucketStart_.assign(buckets + 1, 0);
    scratchBucket_.resize(scratch_.size());
    for (size_t k = 0; k < scratch_.size(); ++k) {
        uint32_t b = Bucket(scratch_[k].cx, scratch_[k].cy);
        scratchBucket_[k] = b;
        ++bucketStart_[b + 1];
    }
    sharedBuckets_.clear();
    for (size_t b = 0; b < buckets; ++b) {
        if (bucketStart_[b + 1] >= 2) sharedBuckets_.push_back(static_cast<uint32_t>(b));
        bucketStart_[b + 1] += bucketStart_[b];
    }
    entries_.resize(scratch_.size());
    cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (size_t k = 0; k < scratch_.size(); ++k) entries_[cursor_[scratchBucket_[k]]++] = scratch_[k];
}

}  // namespace engine
