// Overlap and cast queries: random scenes against a brute-force reference, and the rules of the
// shared hit buffer, masks, starts inside colliders and bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;

// Compares the engine's overlap and cast queries with a slow reference that tests the recorded
// colliders one by one. BuildScene creates real colliders from a fixed seed and records for each
// the world placement it should have; a query's expected hits come from those records, filtered by
// Accepted, and Compare matches them against the engine's answer. Coverage adds up the hits, so
// the comparison tests also fail if too little was found. The tests after them use small
// hand-placed scenes whose distances can be worked out on paper.
constexpr double kInf = std::numeric_limits<double>::infinity();
// The engine is fed floats while the reference computes in doubles, so within this margin rounding
// alone may decide between hit and miss.
constexpr double kAmbiguity = 1e-3;  // cases this close to touching are left out of the comparison

// ---- The reference: every collider, in double precision, by formulas of its own ----

struct RefCollider {
    Collider2D* collider;
    double x, y, r;
    int layer;
    bool trigger;
    bool present;
};

struct RefHit {
    bool hit = false;
    bool ambiguous = false;
    double distance = 0;
};

struct D2 {
    double x, y;
};

// Turns the offset from the box centre back by the box's angle, which gives coordinates along the
// box's own axes. At 90 degrees an offset of (0, 1) becomes (1, 0).
D2 ToBox(D2 p, D2 center, double angleDeg) {
    double a = angleDeg * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double dx = p.x - center.x, dy = p.y - center.y;
    return {dx * c + dy * s, -dx * s + dy * c};
}

// Signed distance from a point to a box (negative inside: minus the depth below the nearest side).
double BoxDistance(D2 p, D2 center, D2 half, double angleDeg) {
    D2 l = ToBox(p, center, angleDeg);
    double qx = std::clamp(l.x, -half.x, half.x), qy = std::clamp(l.y, -half.y, half.y);
    // Clamping leaves a point inside the box unchanged, so equality means inside. With half sizes
    // (2, 1), local (1.5, 0) gives -0.5, the distance to the right side; local (5, 5) clamps to
    // (2, 1) and gives hypot(3, 4) = 5.
    if (qx == l.x && qy == l.y) return -std::min(half.x - std::fabs(l.x), half.y - std::fabs(l.y));
    return std::hypot(l.x - qx, l.y - qy);
}

// A circle of radius `rad` moving from o along unit d for up to `len`, against a circle.
RefHit SweepCircle(D2 o, double rad, D2 d, double len, const RefCollider& c) {
    RefHit h;
    // Adding the two radii reduces the sweep to a point moving against one circle of radius sum.
    double mx = c.x - o.x, my = c.y - o.y, sum = rad + c.r;
    double dist = std::hypot(mx, my);
    // The doubt is recorded before any return, so a near miss and a near hit are both left out.
    if (std::fabs(dist - sum) < kAmbiguity) h.ambiguous = true;
    // An overlap at the start is a hit at distance 0, whatever the direction or length.
    if (dist <= sum) {
        h.hit = true;
        return h;
    }
    // Without a direction the shape stays where it is, and the overlap was ruled out just above.
    if (d.x == 0 && d.y == 0) return h;
    double along = mx * d.x + my * d.y;
    // The cross product with a unit direction is the distance of the target's centre from the line
    // of travel.
    double perp = std::fabs(mx * d.y - my * d.x);
    if (std::fabs(perp - sum) < kAmbiguity) h.ambiguous = true;
    if (perp > sum) return h;
    // Steps back from the closest approach by half the chord to the first contact. From (0, 0)
    // along (1, 0) with both radii 0.5 and the target at (5, 0.6): along 5, perp 0.6, sum 1, so t
    // = 5 - 0.8 = 4.2.
    double t = along - std::sqrt(sum * sum - perp * perp);
    // The start is already known to be outside, so a negative t means the target lies behind.
    if (t < 0) return h;
    if (std::fabs(t - len) < kAmbiguity) h.ambiguous = true;
    if (t > len) return h;
    h.hit = true;
    h.distance = t;
    return h;
}

// A turned box moving along unit d, by conservative advancement: the box-to-centre distance can
// shrink by at most the distance travelled, so stepping by it never jumps over the first contact.
RefHit SweepBox(D2 o, D2 half, double angle, D2 d, double len, const RefCollider& c) {
    RefHit h;
    // The box is measured at its position after travelling t. The target's radius is subtracted,
    // so 0 is first contact and a negative value is overlap.
    auto gap = [&](double t) {
        return BoxDistance({c.x, c.y}, {o.x + d.x * t, o.y + d.y * t}, half, angle) - c.r;
    };
    double g0 = gap(0);
    if (std::fabs(g0) < kAmbiguity) h.ambiguous = true;
    if (g0 <= 0) {
        h.hit = true;
        return h;
    }
    if (d.x == 0 && d.y == 0) return h;
    double t = 0, minGap = g0;
    // An endless cast still needs a bound for the loop; 200 is far beyond the scene, whose centres
    // and cast origins stay within a few tens of units.
    double limit = std::isfinite(len) ? len : 200;
    for (int i = 0; i < 100000; ++i) {
        double g = gap(t);
        minGap = std::min(minGap, g);
        // Steps shrink along with the gap and may never reach exactly 0, so a tiny remainder
        // counts as contact. The contact still has to lie within len to be a hit.
        if (g < 1e-7) {
            if (std::fabs(t - len) < kAmbiguity) h.ambiguous = true;
            h.hit = t <= len;
            h.distance = t;
            return h;
        }
        t += g;
        if (t > limit) break;
    }
    // No contact was found. A box that passed within the margin, or stopped about at the end of
    // its path, is too close to call.
    if (minGap < kAmbiguity || std::fabs(t - len) < kAmbiguity) h.ambiguous = true;
    return h;
}

// ---- Random scenes ----

class QueryTest : public PhysicsTest {
  protected:
    const char* kLayers[4] = {"TeamA", "TeamB", "EventTrigger_ToAll", "Default"};

    // Colliders spread over [-20, 20]^2: some of radius 0, some large, some under a turned and
    // scaled parent, some disabled or inactive.
    void BuildScene(uint32_t seed, int count) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> pos(-20, 20), unit(0, 1);
        auto* group = GameObject::CreateUI("Group");
        const D2 groupPos{3, -2};
        const double groupAngle = 30, groupScale = 1.5;
        group->rectTransform()->set_anchoredPosition({float(groupPos.x), float(groupPos.y)});
        group->transform()->set_localRotation(float(groupAngle));
        group->transform()->set_localScale({float(groupScale), float(groupScale), 1});
        for (int i = 0; i < count; ++i) {
            float kind = unit(rng);
            // Three bands of kind: below 0.1 the radius is 0, from 0.1 to 0.15 it is 4 to 8, and
            // otherwise 0.1 to 1.5.
            float r = kind < 0.1f ? 0.f : kind < 0.15f ? 4 + 4 * unit(rng) : 0.1f + 1.4f * unit(rng);
            Vector2 p{pos(rng), pos(rng)};
            // A float draw may round up to 1, which would give index 4; the modulo wraps it back
            // into the array.
            int layer = int(unit(rng) * 4) % 4;
            bool trigger = unit(rng) < 0.5f;
            bool child = unit(rng) < 0.3f;
            auto* c = Circle("C" + std::to_string(i), child ? Vector2{p.x / 2, p.y / 2} : p, r,
                             kLayers[layer], trigger, child ? group->transform() : nullptr);
            RefCollider ref{c, p.x, p.y, r, L(kLayers[layer]), trigger, true};
            if (child) {
                // Applies the parent's scale, then its turn, then its position, independently of
                // the engine's transforms. For p = (10, 0) the local position is (5, 0), scaled
                // (7.5, 0), turned by 30 degrees about (6.50, 3.75), and finally (9.50, 1.75).
                double a = groupAngle * M_PI / 180, lx = groupScale * p.x / 2, ly = groupScale * p.y / 2;
                ref.x = groupPos.x + lx * std::cos(a) - ly * std::sin(a);
                ref.y = groupPos.y + lx * std::sin(a) + ly * std::cos(a);
                ref.r = r * groupScale;
            }
            float state = unit(rng);
            // About one in twenty loses its collider component and another one in twenty its whole
            // object. Both stay in refs_ as absent, so finding one is an error.
            if (state < 0.05f) {
                c->set_enabled(false);
                ref.present = false;
            } else if (state < 0.1f) {
                c->gameObject()->SetActive(false);
                ref.present = false;
            }
            refs_.push_back(ref);
        }
    }

    bool Accepted(const RefCollider& c, uint32_t mask) const {
        // Repeats the filters expected of the engine. The trigger switch is read at call time
        // because a test changes it between scenes.
        return c.present && LayerMask(mask).Contains(c.layer) && (physics_->queriesHitTriggers || !c.trigger);
    }

    std::vector<RefCollider> refs_;
};

struct Expected {
    std::set<Collider2D*> hits, ambiguous;
    // Filled by the cast test only; overlaps have no distance to compare.
    std::map<Collider2D*, double> distance;
};

// How much the comparisons really covered (so a broken reference cannot pass by finding nothing).
struct Coverage {
    int hits = 0, ambiguous = 0;
};

// Compares a query's result with the reference, leaving out the ambiguous colliders.
void Compare(const std::vector<Collider2D*>& got, const Expected& e, const std::string& what,
             Coverage& cover) {
    cover.hits += static_cast<int>(e.hits.size());
    cover.ambiguous += static_cast<int>(e.ambiguous.size());
    std::set<Collider2D*> g;
    for (Collider2D* c : got) {
        EXPECT_TRUE(g.insert(c).second) << what << ": a collider reported twice";
        // An ambiguous collider is dropped here and from the wanted set below, so either verdict
        // passes.
        if (e.ambiguous.count(c)) g.erase(c);
    }
    std::set<Collider2D*> want;
    for (Collider2D* c : e.hits)
        if (!e.ambiguous.count(c)) want.insert(c);
    EXPECT_EQ(g, want) << what;
}

// Half the draws give the three-layer mask without TeamA; a sixth each give all layers, the two
// teams and the empty mask, which must find nothing.
uint32_t RandomMask(std::mt19937& rng, const QueryTest& t) {
    (void)t;
    int pick = int(rng() % 6);
    if (pick == 0) return LayerMask::kEverything;
    if (pick == 1) return LayerMask::GetMask("TeamA", "TeamB");
    if (pick == 2) return 0;
    return LayerMask::GetMask("TeamB", "EventTrigger_ToAll", "Default");
}

TEST_F(QueryTest, OverlapsMatchBruteForceOnRandomScenes) {
    Coverage cover;
    for (uint32_t seed : {11u, 12u, 13u}) {
        // The engine would still find the previous seed's colliders while refs_ no longer knew
        // them. They have to go at once, and before the clear, because refs_ holds the pointers to
        // them.
        for (auto& r : refs_) GameObject::DestroyImmediate(r.collider->gameObject());
        refs_.clear();
        BuildScene(seed, 300);
        // Seed 13 runs with triggers left out, the other two with them included.
        physics_->queriesHitTriggers = seed != 13;
        std::mt19937 rng(seed * 7);
        std::uniform_real_distribution<float> pos(-25, 25), rad(0, 4), side(0, 10), angle(-180, 180);
        for (int q = 0; q < 150; ++q) {
            uint32_t mask = RandomMask(rng, *this);
            Vector2 p{pos(rng), pos(rng)};
            // One query in ten is a plain point test.
            float radius = q % 10 == 0 ? 0 : rad(rng);
            Expected circle;
            for (auto& c : refs_) {
                if (!Accepted(c, mask)) continue;
                double gap = std::hypot(c.x - p.x, c.y - p.y) - radius - c.r;
                if (gap <= 0) circle.hits.insert(c.collider);
                if (std::fabs(gap) < kAmbiguity) circle.ambiguous.insert(c.collider);
            }
            Compare(physics_->OverlapCircleAll(p, radius, mask), circle, "circle " + std::to_string(q),
                    cover);

            Vector2 size{side(rng), side(rng)};
            float a = angle(rng);
            Expected box;
            for (auto& c : refs_) {
                if (!Accepted(c, mask)) continue;
                // BoxDistance works with half sizes, hence the division. The circle overlaps once
                // its centre is no farther from the box than its radius.
                double gap = BoxDistance({c.x, c.y}, {p.x, p.y}, {size.x / 2.0, size.y / 2.0}, a) - c.r;
                if (gap <= 0) box.hits.insert(c.collider);
                if (std::fabs(gap) < kAmbiguity) box.ambiguous.insert(c.collider);
            }
            Compare(physics_->OverlapBoxAll(p, size, a, mask), box, "box " + std::to_string(q), cover);
        }
    }
    // Too few hits would make the comparison empty, and too many skipped colliders would hollow it
    // out; ambiguous ones must stay below one percent.
    EXPECT_GT(cover.hits, 2000);
    EXPECT_LT(cover.ambiguous, cover.hits / 100);
}

TEST_F(QueryTest, CastsMatchBruteForceOnRandomScenes) {
    BuildScene(21, 250);
    Coverage cover;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-25, 25), rad(0, 2), side(0, 4), angle(-180, 180), len(0, 40);
    for (int q = 0; q < 300; ++q) {
        uint32_t mask = RandomMask(rng, *this);
        Vector2 o{pos(rng), pos(rng)};
        float turn = angle(rng);
        Vector2 dir = Vector2{1, 0}.Rotated(turn);
        // Lengths cycle by 4 and shapes by 3, so every combination comes up once in 12 queries:
        // kind 0 is endless, kind 1 has no length, the rest are up to 40 long.
        int lengthKind = q % 4;
        double length = lengthKind == 0 ? kInf : lengthKind == 1 ? 0 : len(rng);
        float distance = std::isfinite(length) ? float(length) : Physics2D::kInfinity;
        int shape = q % 3;
        float radius = rad(rng);
        Vector2 size{side(rng), side(rng)};
        float boxAngle = angle(rng);

        Expected e;
        for (auto& c : refs_) {
            if (!Accepted(c, mask)) continue;
            D2 od{o.x, o.y}, dd{dir.x, dir.y};
            // A ray is handled as a circle of radius 0.
            RefHit h = shape == 2 ? SweepBox(od, {size.x / 2.0, size.y / 2.0}, boxAngle, dd, length, c)
                                  : SweepCircle(od, shape == 0 ? 0 : radius, dd, length, c);
            if (h.ambiguous) e.ambiguous.insert(c.collider);
            if (h.hit) {
                e.hits.insert(c.collider);
                e.distance[c.collider] = h.distance;
            }
        }
        std::vector<RaycastHit2D> hits = shape == 0 ? physics_->RaycastAll(o, dir, distance, mask)
                                         : shape == 1
                                             ? physics_->CircleCastAll(o, radius, dir, distance, mask)
                                             : physics_->BoxCastAll(o, size, boxAngle, dir, distance, mask);
        std::vector<Collider2D*> got;
        for (size_t k = 0; k < hits.size(); ++k) {
            const RaycastHit2D& h = hits[k];
            got.push_back(h.collider);
            if (k > 0) {
                EXPECT_LE(hits[k - 1].distance, h.distance) << "hits are ordered by distance";
            }
            // The lookup comes first because operator[] would insert a distance of 0 for a
            // collider that the reference did not hit. Such a collider is reported by Compare
            // instead.
            if (e.distance.count(h.collider) && !e.ambiguous.count(h.collider)) {
                EXPECT_NEAR(h.distance, e.distance[h.collider], shape == 2 ? 1e-2 : 2e-3) << "query " << q;
            }
            EXPECT_NEAR(h.normal.magnitude(), 1, 1e-3);
            // Only a contact reached by moving has to lie on the collider's surface; a cast that
            // starts inside may report its own origin as the point.
            if (h.distance > 0) {
                EXPECT_NEAR(Vector2::Distance(h.point, h.collider->worldCenter()), h.collider->worldRadius(),
                            2e-3);
                EXPECT_NEAR(Vector2::Distance(h.centroid, o + dir * h.distance), 0, 1e-3);
            }
            // The fraction is distance over length, which has no meaning for zero or endless
            // casts.
            if (std::isfinite(length) && length > 0) {
                EXPECT_NEAR(h.fraction, h.distance / length, 1e-5);
            }
        }
        Compare(got, e, "cast " + std::to_string(q) + " shape " + std::to_string(shape), cover);

        // The buffer variant writes the nearest hits, in the same order.
        std::array<RaycastHit2D, 5> few;
        int n = shape == 0   ? physics_->RaycastNonAlloc(o, dir, few, distance, mask)
                : shape == 1 ? physics_->CircleCastNonAlloc(o, radius, dir, few, distance, mask)
                             : physics_->BoxCastNonAlloc(o, size, boxAngle, dir, few, distance, mask);
        // Must stop the test on failure, since n bounds the indexing of both arrays below.
        ASSERT_EQ(n, int(std::min<size_t>(5, hits.size())));
        for (int k = 0; k < n; ++k) EXPECT_EQ(few[size_t(k)].collider, hits[size_t(k)].collider);
    }
    EXPECT_GT(cover.hits, 1000);
    EXPECT_LT(cover.ambiguous, cover.hits / 50);
}

// ---- Rules ----

TEST_F(QueryTest, SharedBufferKeepsTheNearestHundred) {
    // 150 bodies on a line, all inside one big circle overlap (a zero-distance circle cast).
    std::vector<Collider2D*> bodies;
    for (int i = 0; i < 150; ++i)
        bodies.push_back(Circle("B" + std::to_string(i), {i * 0.1f, 0}, 0.2f, "TeamA", false));
    auto& buffer = physics_->hitBuffer();
    // Every hit has distance 0, so distance alone cannot order them. The distance of the centres
    // breaks the tie, and body k at 0.1 * k comes in place k.
    int n = physics_->CircleCastNonAlloc({0, 0}, 50, {0, 0}, buffer, 0, LayerMask::GetMask("TeamA", "TeamB"));
    ASSERT_EQ(n, Physics2D::kHitBufferSize);
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(buffer[size_t(k)].collider, bodies[size_t(k)]) << k;  // nearest centres first
        EXPECT_EQ(buffer[size_t(k)].distance, 0);
    }
    auto& colliders = physics_->colliderBuffer();
    EXPECT_EQ(physics_->OverlapCircleNonAlloc({15, 0}, 50, colliders), Physics2D::kHitBufferSize);
    // Seen from (15, 0) the order reverses: body 149 at 14.9 is the nearest.
    EXPECT_EQ(colliders[0], bodies[149]);
    // The variant that returns a vector is not cut off at the buffer size.
    EXPECT_EQ(physics_->OverlapCircleAll({15, 0}, 50).size(), 150u);
}

TEST_F(QueryTest, ZeroDistanceCastIsTheOverlapOfItsShape) {
    auto* a = Circle("A", {0, 0}, 1, "TeamA", false);
    auto* b = Circle("B", {2.5f, 0}, 1, "TeamB", false);
    Circle("C", {6, 0}, 1, "TeamB", false);
    // Two ways of not moving: a direction with distance 0, and no direction with distance 10. Both
    // must act as an overlap. C is 4.8 away, beyond the 1.5 of both radii together.
    for (Vector2 dir : {Vector2{1, 0}, Vector2{0, 0}}) {
        auto hits = physics_->CircleCastAll({1.2f, 0}, 0.5f, dir, dir.x ? 0.f : 10.f);
        ASSERT_EQ(hits.size(), 2u);
        // Both at distance 0, the nearer centre first (A is 1.2 away, B 1.3).
        EXPECT_EQ(hits[0].collider, a);
        EXPECT_EQ(hits[1].collider, b);
        EXPECT_EQ(hits[0].distance + hits[1].distance, 0);
        EXPECT_NEAR(hits[1].point.x, 1.5f, 1e-5f);  // B's surface point nearest the cast's centre
    }
    EXPECT_THAT(physics_->OverlapCircleAll({1.2f, 0}, 0.5f), ::testing::ElementsAre(a, b));
}

TEST_F(QueryTest, StartInsideColliderCanBeLeftOut) {
    auto* self = Circle("Self", {0, 0}, 0.5f, "TeamA", false);
    auto* other = Circle("Other", {3, 0}, 0.5f, "TeamB", false);
    auto hits = physics_->RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, self);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
    EXPECT_EQ(hits[1].collider, other);
    // The surface of Other begins at 3 - 0.5 = 2.5, a quarter of the length of 10.
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[1].fraction, 0.25f, 1e-6f);
    physics_->queriesStartInColliders = false;
    hits = physics_->RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, other);
    // This ray points away from Other and starts inside Self, which is now left out, so nothing
    // remains.
    EXPECT_FALSE(physics_->Raycast({0, 0}, {-1, 0}, 10));
}

TEST_F(QueryTest, AimedRectangleFromTheOwner) {
    // A rectangle of width 1 and length 4 aimed at (1, 0) from (0, 0): centred at (2, 0), turned -90.
    auto* ahead = Circle("Ahead", {3.8f, 0.3f}, 0.25f, "TeamB", false);
    Circle("Above", {0, 3}, 0.25f, "TeamB", false);
    Circle("Behind", {-0.6f, 0}, 0.25f, "TeamB", false);
    // The rectangle covers x from 0 to 4 and y from -0.5 to 0.5. Behind reaches only to x = -0.35
    // and Above down to y = 2.75, so both stay outside.
    auto found = physics_->OverlapBoxAll({2, 0}, {1, 4}, -90, LayerMask::GetMask("TeamA", "TeamB"));
    EXPECT_THAT(found, ::testing::ElementsAre(ahead));
    EXPECT_EQ(physics_->OverlapBox({2, 0}, {1, 4}, -90, LayerMask::GetMask("TeamA")), nullptr);
}

TEST_F(QueryTest, BadInputFindsNothingAndNegativeSizesCountAsZero) {
    Circle("A", {0, 0}, 1, "TeamA", false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A covers the origin, and a ray from (-5, 0) along +x would meet it after 4 units, so an
    // empty answer is due to the bad value and not to an empty scene.
    EXPECT_EQ(physics_->OverlapCircle({nan, 0}, 1), nullptr);
    EXPECT_EQ(physics_->OverlapCircle({0, 0}, nan), nullptr);
    EXPECT_EQ(physics_->OverlapBox({0, 0}, {inf, 1}, 0), nullptr);
    EXPECT_EQ(physics_->OverlapBox({0, 0}, {1, 1}, nan), nullptr);
    EXPECT_FALSE(physics_->Raycast({-5, 0}, {nan, 0}, 10));
    EXPECT_FALSE(physics_->Raycast({-5, 0}, {1, 0}, nan));
    EXPECT_FALSE(physics_->CircleCast({-5, 0}, inf, {1, 0}, 10));
    EXPECT_NE(physics_->OverlapCircle({0.9f, 0}, -3), nullptr);  // radius 0: the point is inside
    EXPECT_EQ(physics_->OverlapCircle({1.5f, 0}, -3), nullptr);
    EXPECT_FALSE(physics_->Raycast({-5, 0}, {1, 0}, -2));       // distance 0 from outside
    EXPECT_TRUE(physics_->Raycast({0.5f, 0}, {1, 0}, -2));      // ... but starting inside
    EXPECT_FALSE(physics_->Raycast({-5, 0}, {1e-7f, 0}, 100));  // too short to be a direction
    EXPECT_EQ(physics_->OverlapCircle({0, 0}, 5, 0), nullptr);  // mask 0
}

TEST_F(QueryTest, PlacementsAreReadAtQueryTimeUnlessAutoSyncIsOff) {
    auto* a = Circle("A", {0, 0}, 1, "TeamA", false);
    EXPECT_EQ(physics_->OverlapPoint({0, 0}), a);
    MoveTo(a, {10, 0});
    EXPECT_EQ(physics_->OverlapPoint({10, 0}), a);  // no step needed
    physics_->autoSyncTransforms = false;
    MoveTo(a, {20, 0});
    // With syncing off, the move to 20 is not seen until SyncTransforms is called.
    EXPECT_EQ(physics_->OverlapPoint({10, 0}), a);  // the last read placement
    physics_->SyncTransforms();
    EXPECT_EQ(physics_->OverlapPoint({20, 0}), a);
    a->set_enabled(false);  // collider changes are always seen
    EXPECT_EQ(physics_->OverlapPoint({20, 0}), nullptr);
}

TEST_F(QueryTest, MarkedForDestructionIsNoLongerFound) {
    auto* a = Circle("A", {0, 0}, 1, "TeamA", false);
    GameObject::Destroy(a->gameObject());
    // Destroy only marks the object, yet queries must skip it right away; the frame that follows
    // removes the collider itself.
    EXPECT_EQ(physics_->OverlapPoint({0, 0}), nullptr);
    Frames(1);
    EXPECT_EQ(physics_->OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics_->colliderCount(), 0);
}

}  // namespace
}  // namespace physicstest
