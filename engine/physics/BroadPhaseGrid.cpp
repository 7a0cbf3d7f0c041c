#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

float BroadPhaseGrid::SuggestCellSize(std::span<const Aabb2D> boxes) {
    if (boxes.empty()) return 1;
    // Many boxes: the median of an even sample of them, which is as good for sizing cells.
    constexpr size_t kSample = 255;
    const size_t step = boxes.size() > kSample ? boxes.size() / kSample : 1;
    std::array<float, kSample> sides;
    size_t count = 0;
    for (size_t i = 0; i < boxes.size() && count < kSample; i += step) {
        const Aabb2D& b = boxes[i];
        sides[count++] = std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    }
    auto end = sides.begin() + static_cast<std::ptrdiff_t>(count);
    auto mid = sides.begin() + static_cast<std::ptrdiff_t>(count / 2);
    std::nth_element(sides.begin(), mid, end);
    float median = *mid;
    if (median > 0 && std::isfinite(median)) return median;
    float sum = 0;
    for (auto it = sides.begin(); it != end; ++it) sum += *it;
    float mean = sum / static_cast<float>(count);
    return mean > 0 && std::isfinite(mean) ? mean : 1.f;
}

void BroadPhaseGrid::Build(std::span<const Aabb2D> boxes, float cellSize) {
    cellSize_ = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.f;
    boxes_.assign(boxes.begin(), boxes.end());
    const size_t n = boxes_.size();
    isLarge_.assign(n, 0);
    large_.clear();
    levelOf_.resize(n);
    bucketOf_.resize(n);
    cellX_.resize(n);
    cellY_.resize(n);

    // A level takes the boxes whose larger side is at most its nominal size and a little more (boxes of
    // one size measure a little differently where they are, through rounding), and its cells are a
    // little wider still, so that two of its boxes that touch can never land two cells apart.
    constexpr double kFit = 1 + 1.0 / 256, kMargin = 1 + 1.0 / 128;
    std::array<uint32_t, kLevels> counts{};
    for (int k = 0; k < kLevels; ++k) {
        Level& l = levels_[static_cast<size_t>(k)];
        l.cell = double(cellSize_) * double(1 << k) * kMargin;
        l.invCell = 1 / l.cell;
        l.x0 = l.y0 = INT32_MAX;
        l.x1 = l.y1 = INT32_MIN;
    }

    bounds_ = {};
    for (size_t i = 0; i < n; ++i) {
        const Aabb2D& b = boxes_[i];
        if (i == 0) {
            bounds_ = b;
        } else {
            bounds_.min = {std::min(bounds_.min.x, b.min.x), std::min(bounds_.min.y, b.min.y)};
            bounds_.max = {std::max(bounds_.max.x, b.max.x), std::max(bounds_.max.y, b.max.y)};
        }
        const double side = std::max(double(b.max.x) - b.min.x, double(b.max.y) - b.min.y);
        int k = 0;
        double limit = double(cellSize_) * kFit;
        while (k < kLevels && !(side <= limit)) {  // NaN sides fit no level
            ++k;
            limit *= 2;
        }
        if (k == kLevels) {
            isLarge_[i] = 1;
            large_.push_back(static_cast<int32_t>(i));
            levelOf_[i] = -1;
            continue;
        }
        levelOf_[i] = static_cast<int8_t>(k);
        Level& l = levels_[static_cast<size_t>(k)];
        const int32_t cx = CellCoord((double(b.min.x) + b.max.x) * 0.5, l.invCell);
        const int32_t cy = CellCoord((double(b.min.y) + b.max.y) * 0.5, l.invCell);
        cellX_[i] = cx;
        cellY_[i] = cy;
        l.x0 = std::min(l.x0, cx);
        l.y0 = std::min(l.y0, cy);
        l.x1 = std::max(l.x1, cx);
        l.y1 = std::max(l.y1, cy);
        ++counts[static_cast<size_t>(k)];
    }

    // Each level's table: dense while its cells are not very many more than its boxes (an empty cell
    // costs a count in the table, nothing in the searches).
    uint32_t offset = 0;
    for (int k = 0; k < kLevels; ++k) {
        Level& l = levels_[static_cast<size_t>(k)];
        const uint32_t count = counts[static_cast<size_t>(k)];
        l.begin = offset;
        l.end = offset + count;
        offset = l.end;
        if (count == 0) {
            l.x0 = l.y0 = 0;
            l.x1 = l.y1 = -1;
            l.hashed = false;
            l.cols = 0;
            l.start.assign(1, l.begin);
            continue;
        }
        const int64_t cols = int64_t(l.x1) - l.x0 + 1, rows = int64_t(l.y1) - l.y0 + 1;
        size_t buckets;
        l.hashed = cols * rows > 16 * int64_t(count) + 1024;
        if (l.hashed) {
            buckets = 16;
            while (buckets < size_t(count) * 2) buckets <<= 1;
            l.mask = static_cast<uint32_t>(buckets - 1);
            l.cols = 0;
        } else {
            buckets = static_cast<size_t>(cols * rows);
            l.cols = cols;
        }
        l.start.assign(buckets + 1, 0);
    }

    // Counting sort by bucket, stable so that a bucket keeps the items' order.
    for (size_t i = 0; i < n; ++i) {
        if (isLarge_[i]) continue;
        Level& l = levels_[static_cast<size_t>(levelOf_[i])];
        const uint32_t b = Bucket(l, cellX_[i], cellY_[i]);
        bucketOf_[i] = b;
        ++l.start[b];
    }
    for (Level& l : levels_) {
        uint32_t running = l.begin;
        const size_t buckets = l.start.size() - 1;
        for (size_t b = 0; b < buckets; ++b) {
            running += l.start[b];
            l.start[b] = running;  // for now the end of bucket b; the scatter below walks it back
        }
        l.start[buckets] = l.end;
    }
    entries_.resize(offset);
    for (size_t i = n; i-- > 0;) {
        if (isLarge_[i]) continue;
        Level& l = levels_[static_cast<size_t>(levelOf_[i])];
        const uint32_t at = --l.start[bucketOf_[i]];
        entries_[at] = {boxes_[i], cellX_[i], cellY_[i], static_cast<int32_t>(i)};
    }
}

}  // namespace engine
