// Exact shape tests and the broad-phase grid against brute force.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Geometry2D.h"

namespace {

using engine::Aabb2D;
using engine::BroadPhaseGrid;
using engine::Geometry2D;
using engine::OrientedBox2D;
using engine::ShapeHit2D;
using engine::Vector2;

// Compares each coordinate on its own, so a failure tells which axis is off.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST(Geometry2DTest, RayAgainstCircle) {
    ShapeHit2D h;
    // The arguments are origin, direction, longest distance, circle centre, radius and the hit to
    // fill. The near edge lies at 5 - 1 = 4, which is why a length of 3.9 falls short below.
    ASSERT_TRUE(Geometry2D::RayCircle({0, 0}, {1, 0}, 10, {5, 0}, 1, h));
    EXPECT_NEAR(h.distance, 4, 1e-5f);
    ExpectNear(h.point, {4, 0});
    ExpectNear(h.normal, {-1, 0});
    EXPECT_FALSE(h.startedInside);
    EXPECT_FALSE(Geometry2D::RayCircle({0, 0}, {1, 0}, 3.9f, {5, 0}, 1, h));  // too short
    EXPECT_FALSE(Geometry2D::RayCircle({0, 0}, {-1, 0}, 100, {5, 0}, 1, h));  // pointing away
    EXPECT_FALSE(Geometry2D::RayCircle({0, 0}, {0, 1}, 100, {5, 0}, 1, h));   // passes by
    // Grazing at a tangent still counts.
    ASSERT_TRUE(Geometry2D::RayCircle({0, 1}, {1, 0}, 100, {5, 0}, 1, h));
    // At a tangent the square root is taken of a value near zero, which magnifies rounding, hence
    // the wider tolerance. The line y = 1 touches the circle at its top, (5, 1).
    EXPECT_NEAR(h.distance, 5, 1e-3f);
}

TEST(Geometry2DTest, CastsStartingInsideReportDistanceZero) {
    ShapeHit2D h;
    ASSERT_TRUE(Geometry2D::RayCircle({0.5f, 0}, {1, 0}, 10, {0, 0}, 1, h));
    EXPECT_TRUE(h.startedInside);
    // Compared exactly: a cast that starts inside must report zero itself, not a small computed
    // distance.
    EXPECT_EQ(h.distance, 0);
    ExpectNear(h.point, {0.5f, 0});  // the ray's origin, inside the circle
    ExpectNear(h.normal, {1, 0});    // from the circle's centre towards the cast
    ASSERT_TRUE(Geometry2D::RayCircle({0, 0}, {0, 1}, 10, {0, 0}, 1, h));
    ExpectNear(h.normal, {0, -1});  // centres coincide: against the direction
    // The centres are 1.5 apart and the radii add up to 2, so the circles overlap before any
    // movement. The target's surface towards the cast is at 1.5 - 1 = 0.5.
    ASSERT_TRUE(Geometry2D::CircleCastCircle({0, 0}, 1, {0, 0}, 0, {1.5f, 0}, 1, h));
    ExpectNear(h.point, {0.5f, 0});  // the circle's surface point nearest the cast
    ExpectNear(h.normal, {-1, 0});
}

TEST(Geometry2DTest, CircleCastTouchesAtTheSumOfRadii) {
    ShapeHit2D h;
    ASSERT_TRUE(Geometry2D::CircleCastCircle({0, 0}, 0.5f, {0, 1}, 10, {0, 5}, 1, h));
    // Contact comes when the centres are 0.5 + 1 = 1.5 apart, so the cast travels 5 - 1.5 = 3.5.
    // The reported point lies on the target circle, not at the centre of the moving one.
    EXPECT_NEAR(h.distance, 3.5f, 1e-5f);
    ExpectNear(h.point, {0, 4});
    ExpectNear(h.normal, {0, -1});
    // The sideways limit is the same sum of radii, 1.5: an offset of 1.6 passes by and 1.4 hits.
    EXPECT_FALSE(Geometry2D::CircleCastCircle({0, 0}, 0.5f, {0, 1}, 10, {1.6f, 5}, 1, h));
    EXPECT_TRUE(Geometry2D::CircleCastCircle({0, 0}, 0.5f, {0, 1}, 10, {1.4f, 5}, 1, h));
    // No direction: only what overlaps the start.
    EXPECT_FALSE(Geometry2D::CircleCastCircle({0, 0}, 0.5f, {0, 0}, 0, {0, 5}, 1, h));
}

TEST(Geometry2DTest, TurnedBoxOverlap) {
    // A rectangle of length 4 aimed at (1, 0) from the origin: centred at (2, 0), turned -90 degrees.
    OrientedBox2D box = OrientedBox2D::Make({2, 0}, {1, 4}, -90);
    // The turned box covers x from 0 to 4 and y from -0.5 to 0.5. A circle of radius 0.25
    // therefore reaches its end from 4.2 (4.2 - 0.25 = 3.95) but not from 4.3, and its side from
    // 0.7 but not from 0.8.
    EXPECT_TRUE(Geometry2D::BoxOverlapsCircle(box, {3.9f, 0}, 0.01f));
    EXPECT_TRUE(Geometry2D::BoxOverlapsCircle(box, {4.2f, 0}, 0.25f));
    EXPECT_FALSE(Geometry2D::BoxOverlapsCircle(box, {4.3f, 0}, 0.25f));
    EXPECT_FALSE(Geometry2D::BoxOverlapsCircle(box, {2, 0.8f}, 0.25f));
    EXPECT_TRUE(Geometry2D::BoxOverlapsCircle(box, {2, 0.7f}, 0.25f));
    // The quarter turn swaps the half sizes, from (0.5, 2) to (2, 0.5).
    ExpectNear(box.BoundsHalfSize(), {2, 0.5f});
    // Corner: the circle must reach the corner point, not just the bounds.
    OrientedBox2D square = OrientedBox2D::Make({0, 0}, {2, 2}, 0);
    // On each axis alone the circle reaches in to 1.5 - 0.7 = 0.8, inside the square's edge at 1,
    // so a test of bounds would wrongly report an overlap.
    EXPECT_FALSE(Geometry2D::BoxOverlapsCircle(square, {1.5f, 1.5f}, 0.7f));  // corner distance 0.707
    EXPECT_TRUE(Geometry2D::BoxOverlapsCircle(square, {1.5f, 1.5f}, 0.71f));
}

TEST(Geometry2DTest, BoxCastHitsFacesAndCorners) {
    OrientedBox2D box = OrientedBox2D::Make({0, 0}, {2, 2}, 0);
    ShapeHit2D h;
    ASSERT_TRUE(Geometry2D::BoxCastCircle(box, {1, 0}, 10, {5, 0}, 1, h));
    EXPECT_NEAR(h.distance, 3, 1e-5f);  // face at x = 1 meets the circle's edge at x = 4
    ExpectNear(h.point, {4, 0});
    ExpectNear(h.normal, {-1, 0});
    // A circle off the face line is met by the corner (1, 1): centre at (5, 1.5), radius 1.
    ASSERT_TRUE(Geometry2D::BoxCastCircle(box, {1, 0}, 10, {5, 1.5f}, 1, h));
    // The corner passes 0.5 below the circle's centre, where the circle reaches sqrt(1 - 0.25) =
    // 0.866 to the left. The corner moves from x = 1 to 4.134, a distance of about 3.134.
    EXPECT_NEAR(h.distance, 4 - std::sqrt(1 - 0.25f), 1e-4f);
    // The centre is 2.1 - 1 = 1.1 above the box's top edge, more than the radius, so the box
    // slides past underneath.
    EXPECT_FALSE(Geometry2D::BoxCastCircle(box, {1, 0}, 10, {5, 2.1f}, 1, h));
    // An unlimited cast that misses is still a miss.
    EXPECT_FALSE(
        Geometry2D::BoxCastCircle(box, {1, 0}, std::numeric_limits<float>::infinity(), {5, 2.1f}, 1, h));
    EXPECT_FALSE(
        Geometry2D::BoxCastCircle(box, {-1, 0}, std::numeric_limits<float>::infinity(), {5, 0}, 1, h));
    // Turned 45 degrees, the corner leads: it points along +x at distance sqrt(2).
    OrientedBox2D diamond = OrientedBox2D::Make({0, 0}, {2, 2}, 45);
    ASSERT_TRUE(Geometry2D::BoxCastCircle(diamond, {1, 0}, 10, {5, 0}, 1, h));
    // The leading corner starts at x = 1.414 and the circle's edge is at x = 4, which leaves about
    // 2.586.
    EXPECT_NEAR(h.distance, 4 - std::sqrt(2.f), 1e-4f);
}

// ---- Broad phase ----

std::vector<Aabb2D> RandomBoxes(uint32_t seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-50, 50), small(0, 2), large(10, 60);
    std::vector<Aabb2D> boxes;
    for (int i = 0; i < count; ++i) {
        Vector2 c{pos(rng), pos(rng)};
        // Every fortieth box is 10 to 60 wide among boxes of at most 2, so one grid has to cope
        // with both. Widths and heights are never negative, which keeps c the lower corner.
        float w = i % 40 == 0 ? large(rng) : small(rng);
        float h = i % 7 == 0 ? 0 : small(rng);  // some flat boxes and points
        boxes.push_back({c, {c.x + w, c.y + h}});
    }
    return boxes;
}

// The brute-force pairs are worked out once per seed and must come out the same for every cell
// size, since the size may affect speed but not results.
TEST(BroadPhaseGridTest, EveryOverlappingPairOnceAtAnyCellSize) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        auto boxes = RandomBoxes(seed, 600);
        std::set<std::pair<int, int>> expected;
        for (int i = 0; i < int(boxes.size()); ++i)
            for (int j = i + 1; j < int(boxes.size()); ++j)
                if (boxes[size_t(i)].Overlaps(boxes[size_t(j)])) expected.insert({i, j});
        for (float cell : {0.3f, 1.f, BroadPhaseGrid::SuggestCellSize(boxes), 25.f}) {
            BroadPhaseGrid grid;
            grid.Build(boxes, cell);
            // A multiset keeps repeats. Comparing the set finds missing or extra pairs, and
            // comparing the sizes finds a pair reported once for each cell its boxes share.
            std::multiset<std::pair<int, int>> seen;
            grid.ForEachOverlappingPair([&](int i, int j) {
                // The expected pairs are stored with the lower index first, so a swapped pair
                // would not match them.
                EXPECT_LT(i, j);
                seen.insert({i, j});
            });
            std::set<std::pair<int, int>> unique(seen.begin(), seen.end());
            EXPECT_EQ(unique, expected) << "seed " << seed << " cell " << cell;
            EXPECT_EQ(seen.size(), expected.size()) << "a pair was reported twice";
            // At this size a box at least 10 wide spans more than 30 cells in a row, and the grid
            // must have counted some boxes as large.
            if (cell == 0.3f) {
                EXPECT_GT(grid.largeItemCount(), 0);
            }
        }
    }
}

TEST(BroadPhaseGridTest, QueryFindsEachOverlappingBoxOnce) {
    auto boxes = RandomBoxes(7, 500);
    BroadPhaseGrid grid;
    grid.Build(boxes, 1.5f);
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> pos(-70, 70), size(0, 30);
    for (int q = 0; q < 200; ++q) {
        Vector2 c{pos(rng), pos(rng)};
        // Queries start up to 20 beyond the range of the box corners and may span some 20 cells,
        // so a box lying in several of them must still be reported once.
        Aabb2D query{c, {c.x + size(rng), c.y + size(rng)}};
        if (q == 0) query = {{-1000, -1000}, {1000, 1000}};  // wider than everything
        std::set<int> expected;
        for (int i = 0; i < int(boxes.size()); ++i)
            if (query.Overlaps(boxes[size_t(i)])) expected.insert(i);
        std::multiset<int> seen;
        grid.Query(query, [&](int i) { seen.insert(i); });
        std::set<int> unique(seen.begin(), seen.end());
        EXPECT_EQ(unique, expected);
        EXPECT_EQ(seen.size(), expected.size());
    }
}

TEST(BroadPhaseGridTest, EmptyAndFarAwayBoxes) {
    BroadPhaseGrid grid;
    // Building from nothing must leave a grid that can be walked and queried without reporting
    // anything.
    grid.Build({}, 1);
    int calls = 0;
    grid.ForEachOverlappingPair([&](int, int) { ++calls; });
    grid.Query({{-1, -1}, {1, 1}}, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Coordinates far beyond the cell range are clamped, not overflowed.
    std::vector<Aabb2D> far = {
        {{1e30f, 1e30f}, {1e30f, 1e30f}}, {{1e30f, 1e30f}, {1e30f, 1e30f}}, {{0, 0}, {1, 1}}};
    // Boxes 0 and 1 are the same point, and touching counts as overlap, so they form the one pair.
    // Clamping must neither lose it nor bring in the unit box at the origin.
    grid.Build(far, 1);
    grid.ForEachOverlappingPair([&](int i, int j) {
        EXPECT_EQ(i, 0);
        EXPECT_EQ(j, 1);
        ++calls;
    });
    // The counter was still zero after the empty grid, so this is the number of pairs from the far
    // boxes alone.
    EXPECT_EQ(calls, 1);
}

TEST(BroadPhaseGridTest, SuggestedCellSizeIsTheMedianSide) {
    std::vector<Aabb2D> boxes = {{{0, 0}, {1, 1}}, {{0, 0}, {2, 1}}, {{0, 0}, {50, 50}}};
    // The longer sides are 1, 2 and 50, with 2 in the middle; a mean would be pulled up to about
    // 17.7 by the single big box.
    EXPECT_FLOAT_EQ(BroadPhaseGrid::SuggestCellSize(boxes), 2);
    std::vector<Aabb2D> points = {{{0, 0}, {0, 0}}, {{3, 3}, {3, 3}}};
    // Points have no side to measure, so the suggestion falls back to 1 instead of a cell size of
    // zero.
    EXPECT_FLOAT_EQ(BroadPhaseGrid::SuggestCellSize(points), 1);
}

}  // namespace
