// Contacts while colliders come and go in numbers: the trigger step against a brute-force reference
// through frames of making, moving, re-layering, disabling and destroying, and the broad phase's
// pairs between two grids against testing every pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhaseGrid.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Aabb2D;
using engine::BroadPhaseGrid;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

class ContactChurnTest : public PhysicsTest {};

using Pair = std::pair<Collider2D*, Collider2D*>;
Pair Ordered(Collider2D* a, Collider2D* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

// The pairs that should be in contact, from the colliders' own placement in double precision; pairs
// this close to touching are left out of the comparison (the step may round them either way).
struct Reference {
    std::set<Pair> contacts, ambiguous;
};

Reference Expect(const std::vector<CircleCollider2D*>& live, const engine::LayerCollisionMatrix& matrix) {
    Reference ref;
    for (size_t i = 0; i < live.size(); ++i) {
        CircleCollider2D* a = live[i];
        if (!a->participates()) continue;
        for (size_t j = i + 1; j < live.size(); ++j) {
            CircleCollider2D* b = live[j];
            if (!b->participates() || a->gameObject() == b->gameObject()) continue;
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (!matrix.Meets(a->gameObject()->layer(), b->gameObject()->layer())) continue;
            const Vector2 ca = a->worldCenter(), cb = b->worldCenter();
            const double gap = std::hypot(double(ca.x) - cb.x, double(ca.y) - cb.y) -
                               (double(a->worldRadius()) + b->worldRadius());
            const Pair key = Ordered(a, b);
            if (std::fabs(gap) < 1e-4) ref.ambiguous.insert(key);
            if (gap <= 0) ref.contacts.insert(key);
        }
    }
    return ref;
}

// Every frame: new colliders of all the game's kinds and sizes (some objects carry two), moves,
// enabling and disabling, layer changes and all the ways to destroy, with the broad phase's cells
// changing size now and then. After each step the contacts, each collider's partners and the counts
// of enters and exits are those of the reference.
TEST_F(ContactChurnTest, ContactsFollowTheReferenceThroughChurn) {
    const char* layers[] = {"TeamA",           "TeamB",  "EventTrigger_ToAll", "Generater_ToTeamA",
                            "Generater_ToAll", "Default"};
    const float radii[] = {0.2f, 0.5f, 0.5f, 1.f, 3.f, 12.f};
    const float cells[] = {0, 0.3f, 2.f, 40.f};
    auto* field = GameObject::CreateUI("Field");
    field->rectTransform()->set_anchoredPosition({3, -2});
    std::vector<CircleCollider2D*> live;
    std::mt19937 rng(17);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    std::uniform_real_distribution<float> pos(-20, 20), step(-1.5f, 1.5f);
    Reference before;
    int made = 0, checkedContacts = 0;
    for (int frame = 0; frame < 70; ++frame) {
        physics_->set_broadPhaseCellSize(cells[(frame / 10) % 4]);
        std::set<Collider2D*> freedNow;  // freed outside the step: their contacts end without a step exit
        for (int k = 0; k < 8; ++k) {
            const size_t kind = pick(6);
            auto* c = Circle("C" + std::to_string(made++), {pos(rng), pos(rng)}, radii[pick(6)], layers[kind],
                             kind >= 2, field->transform());
            live.push_back(c);
            if (pick(6) == 0) live.push_back(c->gameObject()->AddComponent<CircleCollider2D>(1.f, true));
        }
        for (int k = 0; k < 14 && !live.empty(); ++k) {
            CircleCollider2D* c = live[pick(live.size())];
            if (c->destroyed() || c->gameObject()->destroyed()) continue;
            switch (pick(8)) {
                case 0:
                case 1:
                case 2:
                    MoveTo(c, c->transform()->anchoredPosition() + Vector2{step(rng), step(rng)});
                    break;
                case 3:
                    c->set_enabled(!c->enabled());
                    break;
                case 4:
                    c->gameObject()->set_layer(L(layers[pick(6)]));
                    break;
                case 5:
                    GameObject::Destroy(c->gameObject());
                    break;
                case 6:
                    GameObject::Destroy(c);
                    break;
                default: {
                    GameObject* go = c->gameObject();
                    std::vector<CircleCollider2D*> own;
                    go->GetComponents(own);
                    freedNow.insert(own.begin(), own.end());
                    // Freeing at once also frees what is already marked: those go without a step.
                    for (CircleCollider2D* other : live)
                        if (other->destroyed() || other->gameObject()->destroyed()) freedNow.insert(other);
                    GameObject::DestroyImmediate(go);
                    std::erase_if(live, [&](CircleCollider2D* x) { return freedNow.count(x) != 0; });
                    break;
                }
            }
        }
        std::erase_if(before.contacts,
                      [&](const auto& p) { return freedNow.count(p.first) || freedNow.count(p.second); });
        // Between steps only freeing at once changes the contacts: the freed ones' pairs are gone.
        if (before.ambiguous.empty()) {
            ASSERT_EQ(physics_->contactCount(), static_cast<int>(before.contacts.size()))
                << "frame " << frame;
        }
        for (CircleCollider2D* c : live) {
            std::vector<Collider2D*> partners;
            physics_->GetContacts(*c, partners);
            for (Collider2D* p : partners) {
                if (before.ambiguous.count(Ordered(c, p))) continue;
                ASSERT_TRUE(before.contacts.count(Ordered(c, p))) << "frame " << frame << ": a freed partner";
            }
        }
        // What is marked now is still there for the step (its pairs end there) and freed after it.
        std::erase_if(live,
                      [](CircleCollider2D* c) { return c->destroyed() || c->gameObject()->destroyed(); });
        Frames(1);
        Take();
        Reference now = Expect(live, physics_->collisionMatrix());
        for (size_t i = 0; i < live.size(); ++i) {
            std::vector<Collider2D*> partners;
            physics_->GetContacts(*live[i], partners);
            std::set<Collider2D*> got(partners.begin(), partners.end());
            ASSERT_EQ(got.size(), partners.size()) << "a partner was listed twice";
            for (size_t j = 0; j < live.size(); ++j) {
                if (i == j) continue;
                const Pair key = Ordered(live[i], live[j]);
                if (now.ambiguous.count(key)) continue;
                const bool expected = now.contacts.count(key) != 0;
                ASSERT_EQ(live[i]->IsTouching(*live[j]), expected)
                    << "frame " << frame << ": " << live[i]->gameObject()->name() << " and "
                    << live[j]->gameObject()->name();
                ASSERT_EQ(got.count(live[j]) != 0, expected) << "frame " << frame;
            }
        }
        if (now.ambiguous.empty() && before.ambiguous.empty()) {
            EXPECT_EQ(physics_->contactCount(), static_cast<int>(now.contacts.size())) << "frame " << frame;
            int enters = 0, exits = 0;
            for (const auto& p : now.contacts) enters += before.contacts.count(p) == 0;
            for (const auto& p : before.contacts) exits += now.contacts.count(p) == 0;
            EXPECT_EQ(physics_->lastStepStats().enters, enters) << "frame " << frame;
            EXPECT_EQ(physics_->lastStepStats().exits, exits) << "frame " << frame;
        }
        checkedContacts += static_cast<int>(now.contacts.size());
        before = std::move(now);
    }
    EXPECT_GT(checkedContacts, 1000);
    EXPECT_GT(live.size(), 100u);
}

// ---- Pairs between two grids ----

using Boxes = std::vector<Aabb2D>;

Boxes Scatter(uint32_t seed, int count, float extent, float minSide, float maxSide) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-extent, extent), side(minSide, maxSide);
    Boxes out;
    for (int i = 0; i < count; ++i) {
        Vector2 c{pos(rng), pos(rng)};
        out.push_back({c, {c.x + side(rng), c.y + side(rng)}});
    }
    return out;
}

// Unit boxes on a unit lattice: every neighbour touches at an edge or a corner, on the cell borders.
Boxes Lattice(float origin, int count) {
    Boxes out;
    for (int i = 0; i < count; ++i) {
        const float x = origin + float(i % 12), y = origin + float(i / 12);
        out.push_back({{x, y}, {x + 1, y + 1}});
    }
    return out;
}

struct GridCase {
    const char* name;
    std::function<Boxes()> a, b;
};

TEST(BroadPhasePairsTest, PairsBetweenTwoGridsAreEveryOverlapOnce) {
    const GridCase cases[] = {
        {"one size, crowded", [] { return Scatter(1, 500, 15, 1, 1); },
         [] { return Scatter(2, 300, 15, 1, 1); }},
        {"sizes from points to huge",
         [] {
             Boxes b = Scatter(3, 400, 50, 0, 2);
             Boxes big = Scatter(4, 20, 50, 10, 60);
             b.insert(b.end(), big.begin(), big.end());
             return b;
         },
         [] { return Scatter(5, 300, 50, 0, 8); }},
        {"spread thin", [] { return Scatter(6, 200, 1e5f, 0, 3); },
         [] { return Scatter(7, 200, 1e5f, 0, 3000); }},
        {"touching on the cell borders", [] { return Lattice(0, 144); }, [] { return Lattice(0.5f, 144); }},
        {"flat boxes and points", [] { return Scatter(8, 300, 20, 0, 0); },
         [] { return Scatter(9, 300, 20, 0, 1.5f); }},
    };
    for (const GridCase& c : cases) {
        const Boxes a = c.a(), b = c.b();
        std::set<std::pair<int, int>> expected;
        for (int i = 0; i < int(a.size()); ++i)
            for (int j = 0; j < int(b.size()); ++j)
                if (a[size_t(i)].Overlaps(b[size_t(j)])) expected.insert({i, j});
        for (float cell : {0.5f, 1.f, BroadPhaseGrid::SuggestCellSize(a), 25.f}) {
            SCOPED_TRACE(std::string(c.name) + ", cells of " + std::to_string(cell));
            BroadPhaseGrid ga, gb;
            ga.Build(a, cell);
            gb.Build(b, cell);
            std::multiset<std::pair<int, int>> seen;
            ga.ForEachOverlappingPairWith(gb, [&](int i, int j) { seen.insert({i, j}); });
            const std::set<std::pair<int, int>> unique(seen.begin(), seen.end());
            EXPECT_EQ(unique, expected);
            EXPECT_EQ(seen.size(), expected.size()) << "a pair was reported twice";
            // And within one grid, where the lattice touches itself everywhere.
            std::set<std::pair<int, int>> within, got;
            for (int i = 0; i < int(a.size()); ++i)
                for (int j = i + 1; j < int(a.size()); ++j)
                    if (a[size_t(i)].Overlaps(a[size_t(j)])) within.insert({i, j});
            size_t calls = 0;
            ga.ForEachOverlappingPair([&](int i, int j) {
                got.insert({i, j});
                ++calls;
            });
            EXPECT_EQ(got, within);
            EXPECT_EQ(calls, within.size());
        }
    }
}

}  // namespace
}  // namespace physicstest
