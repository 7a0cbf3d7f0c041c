/*
 * Turns registered colliders into circle proxies in the simulation space, grouped by layer and
 * trigger flag with a grid per group, and runs the trigger step and the queries on that snapshot.
 * Step purges dead slots, syncs, collects overlapping pairs as sorted keys, compares them with the
 * last step's contacts and then calls the handlers. Queries sync when needed, pick groups by mask,
 * test the exact shapes and order the hits by distance. Contacts, partner lists and proxy origins
 * refer to colliders by slot index, so a freed slot is handed out again only after a purge has
 * removed its keys.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {

// ---- Sections: instances · registry · trigger step · contacts · layers · queries ----

namespace {

// Physics made by Instance(), one per engine; an entry expires with its engine.
std::vector<std::pair<Engine*, std::weak_ptr<Physics2D>>>& Registry() {
    static std::vector<std::pair<Engine*, std::weak_ptr<Physics2D>>> registry;
    return registry;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Aabb2D CenteredBounds(Vector2 c, Vector2 half) {
    return {c - half, c + half};
}

// Key puts the lower slot in the high half, so SlotA of a key is below its SlotB.
int SlotA(uint64_t key) {
    return static_cast<int>(key >> 32);
}
int SlotB(uint64_t key) {
    return static_cast<int>(key & 0xFFFFFFFFu);
}

// Asks for the first two cache lines of an object (where the fields the passes read lie) ahead of use.
inline void PrefetchObject(const void* p) {
    // A prefetch is a hint and does not fault, so an offset past the end of a small object does no
    // harm.
    __builtin_prefetch(p);
    __builtin_prefetch(static_cast<const char*>(p) + 64);
    __builtin_prefetch(static_cast<const char*>(p) + 128);
}

// Geometry2D::CircleOverlapsCircle, here where the pair test can inline it.
inline bool CirclesOverlap(Vector2 a, float radiusA, Vector2 b, float radiusB) {
    // Worked in double, so the squares of large float coordinates do not overflow. Comparing
    // squares avoids a square root: radii 1 and 2 at distance 3 give 9 <= 9, which counts as
    // touching.
    double dx = double(a.x) - b.x, dy = double(a.y) - b.y, r = double(radiusA) + radiusB;
    return dx * dx + dy * dy <= r * r;
}

// Sorts pair keys of slots below `slotCount`: a radix sort on the bits the slots use, so the cost
// follows the number of keys.
void SortKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch, size_t slotCount) {
    // A radix pass clears and sums 1025 counters however few the keys, so short lists go to a
    // comparison sort.
    if (keys.size() < 64) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // Wide enough for any slot index. With 1000 slots this is 10 bits, so a packed key has 20 and
    // takes two passes, where a full 64-bit key would take seven.
    const int bits = std::max(1, static_cast<int>(std::bit_width(slotCount)));
    // Packed as (a << bits | b), which orders like the key, then sorted 10 bits at a time.
    for (uint64_t& k : keys) k = (k >> 32) << bits | (k & 0xFFFFFFFFu);
    constexpr int kDigit = 10;
    std::array<uint32_t, (1u << kDigit) + 1> count;
    scratch.resize(keys.size());
    for (int shift = 0; shift < 2 * bits; shift += kDigit) {
        count.fill(0);
        // Counted one place up, so that after the running sum count[d] is the first output
        // position for digit d.
        for (uint64_t k : keys) ++count[((k >> shift) & ((1u << kDigit) - 1)) + 1];
        for (size_t d = 1; d < count.size(); ++d) count[d] += count[d - 1];
        // Keys with equal digits keep their order here. Later passes on higher digits depend on
        // that to preserve the order made by earlier ones.
        for (uint64_t k : keys) scratch[count[(k >> shift) & ((1u << kDigit) - 1)]++] = k;
        // Swapping after each pass leaves the result in `keys` whether the number of passes is odd
        // or even.
        keys.swap(scratch);
    }
    // Back to 32 bits per slot, the layout that Key builds and that SlotA and SlotB read.
    const uint64_t low = (uint64_t(1) << bits) - 1;
    for (uint64_t& k : keys) k = (k >> bits) << 32 | (k & low);
}

}  // namespace

// The moving shape of a cast.
struct Physics2D::CastShape {
    CastKind kind;
    Vector2 origin;
    // Read for circle casts, as `box` is for box casts; a ray uses neither.
    float radius = 0;
    OrientedBox2D box;
};

// ---- Instances ----

Physics2D::Physics2D(Engine* engine) : Physics2D(engine, false) {}

// The destructor reads ownedByEngine_ to decide whether it has to take itself off the engine's
// systems.
Physics2D::Physics2D(Engine* engine, bool ownedByEngine) : engine_(engine), ownedByEngine_(ownedByEngine) {
    if (engine_) engine_->AddSystem(this);
}

Physics2D::~Physics2D() {
    // An engine-owned physics goes after the engine's world, so its colliders are gone already.
    if (engine_ && !ownedByEngine_) engine_->RemoveSystem(this);
    for (Slot& s : slots_) {
        if (s.dead || !s.collider) continue;
        // These colliders outlive the physics, so their pointer back to it must not be left
        // dangling.
        s.collider->physics_ = nullptr;
        s.collider->slot_ = -1;
    }
}

// Returns the physics of the current engine, making it on first request. Callers that run without
// an engine share one static object instead.
Physics2D& Physics2D::Instance() {
    Engine* engine = Engine::current();
    if (!engine) {
        static Physics2D detached;
        return detached;
    }
    auto& registry = Registry();
    // Expired entries are dropped to keep the list short. A new engine that reuses an old address
    // cannot pick up an old physics in any case, as lock() fails for it.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, physics] : registry)
        if (owner == engine)
            if (auto p = physics.lock()) return *p;
    std::shared_ptr<Physics2D> made(new Physics2D(engine, true));
    // The engine's list holds the lasting strong pointer. The registry's weak one alone would let
    // the object die when `made` goes out of scope, and the returned reference would dangle.
    engine->services.push_back(made);
    registry.emplace_back(engine, made);
    return *made;
}

// hasSpace_ records that a space was asked for, separately from the reference itself, so that
// SpaceMatrix can tell a space whose object has gone from no space at all.
void Physics2D::SetSimulationSpace(Transform* space) {
    if (space) {
        space_ = space->gameObject();
        hasSpace_ = true;
    } else {
        space_.reset();
        hasSpace_ = false;
    }
    dirty_ = true;
}

Transform* Physics2D::simulationSpace() const {
    GameObject* o = hasSpace_ ? space_.get() : nullptr;
    return o ? o->transform() : nullptr;
}

Matrix2D Physics2D::SpaceMatrix() {
    if (!hasSpace_) return Matrix2D::Identity();
    GameObject* o = space_.get();
    if (!o) {
        Log::Warning("Physics2D: the object of the simulation space is gone; measuring in world space");
        // Clearing the flag makes the warning appear once instead of at every sync.
        hasSpace_ = false;
        return Matrix2D::Identity();
    }
    return o->transform()->worldToLocalMatrix();
}

// ---- Registry ----

void Physics2D::Register(Collider2D& c) {
    // A collider belongs to one physics at a time: if any physics already holds it, this call
    // changes nothing.
    if (c.physics_) return;
    int s;
    // A slot on the free list has been through PurgeDeadSlots, so no contact key still names it.
    if (!freeSlots_.empty()) {
        s = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        s = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    slots_[static_cast<size_t>(s)] = Slot{&c, 0, false};
    c.physics_ = this;
    c.slot_ = s;
    ++liveColliders_;
    dirty_ = true;
}

// Takes a collider out without telling anyone. Its contacts are erased by the purge before the
// next step compares lists, so they never show up as exits; ColliderDestroyed sends those itself
// when they are wanted.
void Physics2D::Unregister(Collider2D& c) {
    if (c.physics_ != this || c.slot_ < 0) return;
    DropContacts(c.slot_, nullptr);
    Slot& slot = slots_[static_cast<size_t>(c.slot_)];
    slot.collider = nullptr;
    // The index must not be reused yet: contacts_ may still hold keys with it, and they would then
    // name a different collider.
    slot.dead = true;
    // Its contacts go at the next step's purge; until then nothing reads a dead slot's collider.
    deadSlots_.push_back(c.slot_);
    c.physics_ = nullptr;
    c.slot_ = -1;
    --liveColliders_;
    dirty_ = true;
}

void Physics2D::ColliderDestroyed(Collider2D& c) {
    if (c.physics_ != this || c.slot_ < 0) return;
    const GameObject* go = c.gameObject();
    const bool explicitDestroy = c.destroyed() || (go && go->destroyed());
    // Held as references, because a handler called for one partner may destroy the next.
    std::vector<Ref<Collider2D>> partners;
    // Must run before Unregister, which drops contacts without collecting partners. The second
    // drop made there finds the count at 0 and returns.
    DropContacts(c.slot_, explicitDestroy ? &partners : nullptr);
    Unregister(c);
    // Destroyed on purpose after the step that would have reported it: the partners hear the exit
    // now, while the collider still exists. Objects freed by a scene change or shutdown stay silent.
    for (auto& p : partners)
        if (Collider2D* partner = p.get()) Deliver(*partner, c, false);
}

// Lowers the counts on both sides but leaves contacts_ and partners_ as they are. If A touches B
// and C, dropping A takes 1 from each of them and 2 from liveContacts_. A dead partner is skipped
// because its own drop already lowered this slot's count.
void Physics2D::DropContacts(int s, std::vector<Ref<Collider2D>>* partners) {
    Slot& slot = slots_[static_cast<size_t>(s)];
    // Must come before the lookup below: a slot added since the last step has count 0 and may lie
    // past the end of partnerStart_.
    if (slot.contacts == 0) return;
    // A slot with contacts had them at the last step, so its partner list is there.
    const size_t at = static_cast<size_t>(s);
    for (uint32_t k = partnerStart_[at]; k < partnerStart_[at + 1]; ++k) {
        Slot& other = slots_[static_cast<size_t>(partners_[k])];
        if (other.dead || !other.collider) continue;
        --other.contacts;
        --liveContacts_;
        if (partners) partners->emplace_back(other.collider);
    }
    slot.contacts = 0;
}

// Lays the contacts out as one flat array, where the partners of slot s run from partnerStart_[s]
// up to partnerStart_[s + 1]. With three slots and contacts (0,1) and (0,2), the starts are 0, 2,
// 3, 4 and the partners 1, 2, 0, 0.
void Physics2D::BuildPartnerLists() {
    const size_t n = slots_.size();
    partnerStart_.assign(n + 1, 0);
    for (Slot& s : slots_) s.contacts = 0;
    for (uint64_t k : contacts_) {
        ++slots_[static_cast<size_t>(SlotA(k))].contacts;
        ++slots_[static_cast<size_t>(SlotB(k))].contacts;
    }
    for (size_t s = 0; s < n; ++s)
        partnerStart_[s + 1] = partnerStart_[s] + static_cast<uint32_t>(slots_[s].contacts);
    partners_.resize(contacts_.size() * 2);
    // Filled in key order, so each list comes out sorted: the lower partners (keys where the slot is
    // second) come before the higher ones.
    std::vector<uint32_t>& at = cursor_;
    // A write position per slot that moves as the lists fill; partnerStart_ itself must stay
    // intact for later readers.
    at.assign(partnerStart_.begin(), partnerStart_.end() - 1);
    for (uint64_t k : contacts_) {
        const int a = SlotA(k), b = SlotB(k);
        partners_[at[static_cast<size_t>(a)]++] = b;
        partners_[at[static_cast<size_t>(b)]++] = a;
    }
    liveContacts_ = static_cast<int>(contacts_.size());
}

void Physics2D::PurgeDeadSlots() {
    if (deadSlots_.empty()) return;
    // The living partners' counts were lowered when each slot died.
    std::erase_if(contacts_, [&](uint64_t key) {
        return slots_[static_cast<size_t>(SlotA(key))].dead || slots_[static_cast<size_t>(SlotB(key))].dead;
    });
    // Comes after the erase, since resetting a slot clears the dead flag that the filter above
    // reads.
    for (int s : deadSlots_) {
        slots_[static_cast<size_t>(s)] = Slot{};
        freeSlots_.push_back(s);
    }
    deadSlots_.clear();
}

// Puts the lower slot first, so a pair has one key whichever side found it: slots 5 and 2 give (2
// << 32) | 5. Sorted keys therefore run by lower slot, then by higher.
uint64_t Physics2D::Key(int slotA, int slotB) {
    if (slotA > slotB) std::swap(slotA, slotB);
    return (static_cast<uint64_t>(slotA) << 32) | static_cast<uint32_t>(slotB);
}

const Physics2D::ParentEntry& Physics2D::ParentInfo(const Transform* p, const Matrix2D& space) {
    // One fixed place per address: a parent that lands on a taken place overwrites it, which costs
    // a rebuild later but no wrong answer, as the stored pointer is compared. Entries hold for a
    // single Sync, which clears them before use, and a returned reference holds until the next
    // call.
    ParentEntry& e = parentCache_[(reinterpret_cast<uintptr_t>(p) >> 4) % parentCache_.size()];
    if (e.transform == p) return e;
    // Built from the grandparent's entry, so siblings and cousins share the walk up the tree.
    const Transform* up = p->parent();
    Matrix2D toSpace;
    bool active = p->gameObject()->activeSelf();
    if (up) {
        // The result goes into locals because `u` may be the very entry that p is about to
        // overwrite.
        const ParentEntry& u = ParentInfo(up, space);
        toSpace = u.toSpace * p->localMatrix();
        active = active && u.active;
    } else {
        toSpace = space * p->localMatrix();
    }
    // The recursion may have reused this slot; fill it last.
    ParentEntry& slot = parentCache_[(reinterpret_cast<uintptr_t>(p) >> 4) % parentCache_.size()];
    slot = {p, toSpace, active};
    return slot;
}

// Rebuilds the whole snapshot. proxies_ and origins_ run in parallel, index for index, and the
// members of a group are indices into both. Groups are emptied rather than removed, which keeps
// their memory and leaves the numbers stored in groupOf_ valid.
void Physics2D::Sync() {
    const Matrix2D space = SpaceMatrix();
    for (ParentEntry& e : parentCache_) e.transform = nullptr;
    proxies_.clear();
    origins_.clear();
    for (Group& g : groups_) {
        g.members.clear();
        g.bounds.clear();
    }
    // Colliders and their objects lie all over memory: the ones a few slots ahead are fetched while
    // this one is read, first the collider, then (once it has arrived) its object's placement.
    constexpr size_t kAhead = 8;
    const size_t slotCount = slots_.size();
    for (size_t s = 0; s < slotCount; ++s) {
        if (s + kAhead < slotCount)
            if (const Collider2D* ahead = slots_[s + kAhead].collider) PrefetchObject(ahead);
        if (s + kAhead / 2 < slotCount)
            if (const Collider2D* ahead = slots_[s + kAhead / 2].collider)
                if (const GameObject* go = ahead->gameObject()) PrefetchObject(go);
        const Slot& slot = slots_[s];
        if (slot.dead || !slot.collider) continue;
        // The same test as Collider2D::participates, with the parents' activity and placement
        // read once per parent.
        const Collider2D& c = *slot.collider;
        const GameObject* go = c.gameObject();
        if (!c.enabled() || c.destroyed() || !go || go->destroyed() || !go->activeSelf()) continue;
        const int layer = go->layer();
        // The layer indexes groupOf_ below, so a value outside the table has to be dropped here.
        if (layer < 0 || layer >= LayerMask::kLayerCount) continue;
        const Transform* t = go->transform();
        Matrix2D toSpace;
        if (const Transform* parent = t->parent()) {
            const ParentEntry& p = ParentInfo(parent, space);
            if (!p.active) continue;
            toSpace = p.toSpace * t->localMatrix();
        } else {
            toSpace = space * t->localMatrix();
        }
        Vector2 center;
        float radius = 0;
        // A collider without a circle gets no proxy, so neither the step nor the queries see it.
        if (!c.CircleIn(toSpace, center, radius)) continue;
        const bool trigger = c.isTrigger();
        // Two entries per layer: layer 3 as a trigger uses entry 7. The stored number is the
        // group's index plus one, so 0 means that the group does not exist yet.
        int& group = groupOf_[static_cast<size_t>(layer * 2 + (trigger ? 1 : 0))];
        if (group == 0) {
            groups_.emplace_back();
            groups_.back().layer = layer;
            groups_.back().trigger = trigger;
            group = static_cast<int>(groups_.size());
        }
        const Aabb2D box = CenteredBounds(center, {radius, radius});
        Group& g = groups_[static_cast<size_t>(group - 1)];
        g.members.push_back(static_cast<int>(proxies_.size()));
        g.bounds.push_back(box);
        // The first box sets the bounds; growing from an empty box at the origin would pull the
        // origin in. With no proxies the old bounds remain, and Cast returns before reading them.
        if (proxies_.empty()) {
            allBounds_ = box;
        } else {
            allBounds_.min = {std::min(allBounds_.min.x, box.min.x), std::min(allBounds_.min.y, box.min.y)};
            allBounds_.max = {std::max(allBounds_.max.x, box.max.x), std::max(allBounds_.max.y, box.max.y)};
        }
        proxies_.push_back({center, radius, static_cast<int16_t>(layer), trigger, go});
        // Kept apart from the proxies, so that the pair test reads slots only for pairs that
        // really overlap.
        origins_.push_back({static_cast<int>(s), c.GetInstanceID()});
    }
    // One cell size for every group, so that groups compare cell by cell: the median size of an even
    // sample of all the colliders.
    float cell = cellSizeSetting_;
    if (cell <= 0) {
        std::array<Aabb2D, 255> sample;
        // With 1000 proxies the step is 3, and the loop stops once 255 samples are taken, at index
        // 762. The limit on n is needed because the division rounds down.
        const size_t step = std::max<size_t>(1, proxies_.size() / sample.size());
        size_t n = 0;
        for (size_t i = 0; i < proxies_.size() && n < sample.size(); i += step) {
            const float r = proxies_[i].radius;
            sample[n++] = CenteredBounds({}, {r, r});
        }
        cell = BroadPhaseGrid::SuggestCellSize(std::span<const Aabb2D>(sample.data(), n));
    }
    // A group without members keeps its old grid. The step and the queries skip such groups, so
    // the stale grid is not read.
    for (Group& g : groups_)
        if (!g.members.empty()) g.grid.Build(g.bounds, cell);
    synced_ = true;
    dirty_ = false;
}

void Physics2D::SyncTransforms() {
    // Runs even when dirty_ is clear and autoSyncTransforms is off, unlike PrepareQuery.
    Sync();
}

// ---- Trigger step ----

void Physics2D::Step() {
    // A nested step would deliver newer changes while older ones still wait in the outer loop, so
    // a handler could hear an exit before the matching enter.
    if (stepping_) {
        Log::Warning("Physics2D::Step was called from inside a trigger call; the nested step is skipped");
        return;
    }
    // The destructor clears the flag on any way out, an exception from a handler included;
    // otherwise all later steps would be skipped.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(stepping_);

    // Must come before the comparison below, where a key of a dead slot would yield an event with
    // a null collider.
    PurgeDeadSlots();
    Sync();
    stats_ = {};
    stats_.participants = static_cast<int>(proxies_.size());

    found_.clear();
    int candidates = 0;
    // Layers and trigger flags are settled per pair of groups; what is left is the shapes.
    auto pair = [&](int i, int j) {
        ++candidates;
        const Proxy& a = proxies_[static_cast<size_t>(i)];
        const Proxy& b = proxies_[static_cast<size_t>(j)];
        // Two colliders of the same object never form a contact.
        if (a.object == b.object || !CirclesOverlap(a.center, a.radius, b.center, b.radius)) return;
        found_.push_back(Key(origins_[static_cast<size_t>(i)].slot, origins_[static_cast<size_t>(j)].slot));
    };
    for (size_t gi = 0; gi < groups_.size(); ++gi) {
        const Group& g = groups_[gi];
        if (g.members.empty()) continue;
        // Starting at gi takes each pair of groups once, a group with itself included: three
        // groups give 6 combinations instead of 9.
        for (size_t hi = gi; hi < groups_.size(); ++hi) {
            const Group& h = groups_[hi];
            // At least one side has to be a trigger, so two solid groups are passed over without
            // looking at their members.
            if (h.members.empty() || !(g.trigger || h.trigger) || !matrix_.Meets(g.layer, h.layer)) continue;
            if (gi == hi) {
                g.grid.ForEachOverlappingPair([&](int a, int b) {
                    pair(g.members[static_cast<size_t>(a)], g.members[static_cast<size_t>(b)]);
                });
                continue;
            }
            g.grid.ForEachOverlappingPairWith(h.grid, [&](int a, int b) {
                pair(g.members[static_cast<size_t>(a)], h.members[static_cast<size_t>(b)]);
            });
        }
    }
    stats_.candidatePairs = candidates;
    // The comparison below needs both lists sorted. contacts_ already is, being the sorted list of
    // the last step with dead keys erased in place.
    SortKeys(found_, sortScratch_, slots_.size());

    // Ended contacts first (exits), then started ones (enters), each in key order.
    events_.clear();
    auto collider = [&](int s) { return slots_[static_cast<size_t>(s)].collider; };
    // Calls fn for the keys of `from` that are missing in `without`, walking both lists once. With
    // 1, 4, 7 before and 4, 7, 9 now, the first call reports 1 as ended and the second reports 9
    // as started.
    auto each = [](const std::vector<uint64_t>& from, const std::vector<uint64_t>& without, auto&& fn) {
        size_t j = 0;
        for (uint64_t k : from) {
            while (j < without.size() && without[j] < k) ++j;
            if (j == without.size() || without[j] != k) fn(k);
        }
    };
    each(contacts_, found_, [&](uint64_t k) {
        events_.push_back({collider(SlotA(k)), collider(SlotB(k)), false});
    });
    stats_.exits = static_cast<int>(events_.size());
    each(found_, contacts_, [&](uint64_t k) {
        events_.push_back({collider(SlotA(k)), collider(SlotB(k)), true});
    });
    stats_.enters = static_cast<int>(events_.size()) - stats_.exits;

    // The new contacts and partner lists are in place before any handler runs. IsTouching and
    // GetContacts therefore already answer for this step when called from a handler, and a
    // collider destroyed there drops the right partners.
    contacts_.swap(found_);
    BuildPartnerLists();
    stats_.contacts = static_cast<int>(contacts_.size());

    // Handlers may change anything, so each call re-checks that both colliders still exist.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        Deliver(*a, *b, e.enter);
        a = e.a.get();
        b = e.b.get();
        if (!a || !b) continue;
        Deliver(*b, *a, e.enter);
    }
    events.clear();
    events_.swap(events);  // keep the capacity for the next step
}

// Calls the handlers on the object of `self` only, so a contact needs one call per side. `other`
// must exist on entry; after that its reference is checked before each handler.
void Physics2D::Deliver(Collider2D& self, Collider2D& other, bool enter) {
    GameObject* go = self.gameObject();
    if (!go || go->destroyed()) return;
    struct Handler {
        Ref<Component> component;
        // Points into the same object as `component`, so it may be used only once that reference
        // has been found alive.
        ITriggerHandler2D* handler = nullptr;
    };
    // A snapshot: handlers may add or destroy components of this object while being called. Objects
    // rarely have more than a few handlers; those fit on the stack.
    std::array<Handler, 4> few;
    std::vector<Handler> many;
    size_t count = 0;
    for (const auto& c : go->components()) {
        if (c->destroyed()) continue;
        auto* h = dynamic_cast<ITriggerHandler2D*>(c.get());
        if (!h) continue;
        if (count < few.size()) {
            few[count] = {c.get(), h};
        } else {
            // The fifth handler moves the list to the heap, first four included, so `many` is
            // complete by itself: with 6 handlers it holds all 6.
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back({c.get(), h});
        }
        ++count;
    }
    if (count == 0) return;
    const std::span<const Handler> handlers =
        count <= few.size() ? std::span<const Handler>(few.data(), count) : std::span<const Handler>(many);
    Ref<GameObject> goRef(go);
    Ref<Collider2D> otherRef(&other);
    for (const Handler& h : handlers) {
        Component* comp = h.component.get();
        // Tested at the moment of the call, so a handler that an earlier one disabled or destroyed
        // is left out.
        if (!comp || !otherRef || !goRef || goRef->destroyed() || comp->destroyed() || !comp->enabled())
            continue;
        if (enter)
            h.handler->OnTriggerEnter2D(other);
        else
            h.handler->OnTriggerExit2D(other);
    }
}

// ---- Contacts ----

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    if (a.physics_ != this || b.physics_ != this || a.slot_ < 0 || b.slot_ < 0 || a.slot_ == b.slot_)
        return false;
    // Answers for the last step, not for present positions. The binary search relies on contacts_
    // being sorted.
    return std::binary_search(contacts_.begin(), contacts_.end(), Key(a.slot_, b.slot_));
}

int Physics2D::GetContacts(const Collider2D& c, std::vector<Collider2D*>& out) const {
    // The count is tested before partnerStart_ is read, as that table has no entry for a slot
    // added since the last step.
    if (c.physics_ != this || c.slot_ < 0 || slots_[static_cast<size_t>(c.slot_)].contacts == 0) return 0;
    const size_t s = static_cast<size_t>(c.slot_);
    int n = 0;
    for (uint32_t k = partnerStart_[s]; k < partnerStart_[s + 1]; ++k) {
        const Slot& other = slots_[static_cast<size_t>(partners_[k])];
        // A partner may have been unregistered since the lists were built.
        if (other.dead || !other.collider) continue;
        out.push_back(other.collider);
        ++n;
    }
    return n;
}

// ---- Layers ----

bool Physics2D::ConfigureGameLayers() {
    // Calling this again finds the names already present and reuses their layers. A failure
    // returns before the matrix is touched, though names given up to then stay.
    std::array<int, kGameLayers.size()> index{};
    for (size_t i = 0; i < kGameLayers.size(); ++i) {
        int layer = LayerMask::NameToLayer(kGameLayers[i]);
        if (layer < 0) {
            layer = LayerMask::FirstFreeUserLayer();
            if (layer < 0 || !LayerMask::SetLayerName(layer, std::string(kGameLayers[i]))) {
                Log::Error("Physics2D::ConfigureGameLayers: no free layer left for \"" +
                           std::string(kGameLayers[i]) + "\"");
                return false;
            }
        }
        index[i] = layer;
    }
    // Cuts the game layers off from every layer, themselves and the engine's included, before the
    // wanted pairs are opened below. The other way round, this loop would undo them.
    for (int layer : index)
        for (int other = 0; other < LayerMask::kLayerCount; ++other)
            matrix_.IgnoreLayerCollision(layer, other, true);
    // The values are positions in `index`, so their order must follow that of kGameLayers.
    enum { TeamA, TeamB, TriggerToA, TriggerToB, TriggerToAll, GenToA, GenToB, GenToAll };
    auto meet = [&](int a, int b) {
        matrix_.IgnoreLayerCollision(index[size_t(a)], index[size_t(b)], false);
    };
    // Each pair opened here joins a team with a layer that looks for it. The two teams meet
    // neither themselves nor each other.
    meet(TriggerToA, TeamA);
    meet(TriggerToB, TeamB);
    meet(TriggerToAll, TeamA);
    meet(TriggerToAll, TeamB);
    meet(GenToA, TeamA);
    meet(GenToB, TeamB);
    meet(GenToAll, TeamA);
    meet(GenToAll, TeamB);
    dirty_ = true;
    return true;
}

// ---- Queries ----

float Physics2D::broadPhaseCellSize() const {
    // Sync builds the grids with one common cell size, so the first group with members speaks for
    // the rest.
    for (const Group& g : groups_)
        if (!g.members.empty()) return g.grid.cellSize();
    return cellSizeSetting_ > 0 ? cellSizeSetting_ : 1.f;
}

void Physics2D::PrepareQuery() {
    // With autoSyncTransforms on, each query rebuilds the whole snapshot. With it off, a run of
    // queries shares one until something sets dirty_.
    if (autoSyncTransforms || dirty_ || !synced_) Sync();
}

// Hands `visit` proxy indices, translated from the positions the grid works with. The grid only
// narrows the choice, so callers still make the exact shape test.
template <class F>
void Physics2D::QueryGroups(const Aabb2D& area, LayerMask mask, F&& visit) const {
    for (const Group& g : groups_) {
        if (g.members.empty() || !mask.Contains(g.layer) || (g.trigger && !queriesHitTriggers)) continue;
        g.grid.Query(area, [&](int m) { visit(g.members[static_cast<size_t>(m)]); });
    }
}

// Common body of the overlap queries. With `all` set it appends every match; otherwise the nearest
// ones fill `results` and the rest are dropped. The return value is the number written, not the
// number found. The candidates sit in a member buffer, so two queries on one physics must not run
// at once.
int Physics2D::Overlap(const Aabb2D& area, Vector2 center, LayerMask mask, std::span<Collider2D*> results,
                       std::vector<Collider2D*>* all, const auto& test) {
    PrepareQuery();
    candidates_.clear();
    QueryGroups(area, mask, [&](int i) {
        const Proxy& p = proxies_[static_cast<size_t>(i)];
        if (!test(p)) return;
        candidates_.push_back(
            {Vector2::Distance(center, p.center), 0, origins_[static_cast<size_t>(i)].instanceId, i, {}});
    });
    auto less = [](const Candidate& a, const Candidate& b) {
        // Distances are measured to the collider's centre, not its edge. The instance id settles
        // ties, so the order does not depend on which slots the colliders have.
        return a.distance != b.distance ? a.distance < b.distance : a.instanceId < b.instanceId;
    };
    size_t n = all ? candidates_.size() : std::min(candidates_.size(), results.size());
    // Only the first n places need to be in order: with 50 candidates and room for one, just the
    // nearest is put in front.
    std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(n),
                      candidates_.end(), less);
    for (size_t k = 0; k < n; ++k) {
        const ProxyOrigin& origin = origins_[static_cast<size_t>(candidates_[k].proxy)];
        // Cannot be an unregistered collider: Unregister sets dirty_, so PrepareQuery has already
        // rebuilt the proxies without it.
        Collider2D* c = slots_[static_cast<size_t>(origin.slot)].collider;
        if (all)
            all->push_back(c);
        else
            results[k] = c;
    }
    return static_cast<int>(n);
}

int Physics2D::Cast(const CastShape& shape, Vector2 direction, float distance, LayerMask mask,
                    std::span<RaycastHit2D> results, std::vector<RaycastHit2D>* all) {
    // An infinite distance is allowed and handled below, but a NaN would make every later
    // comparison meaningless.
    if (!Finite(direction) || std::isnan(distance) || !Finite(shape.origin)) return 0;
    const float length = direction.magnitude();
    // A direction shorter than 1e-5 counts as none. The cast then becomes an overlap test at its
    // starting place, with maxDistance 0.
    const Vector2 dir = length > 1e-5f ? direction / length : Vector2{};
    float maxDistance = std::max(distance, 0.f);
    if (dir.sqrMagnitude() == 0) maxDistance = 0;

    PrepareQuery();
    if (proxies_.empty()) return 0;
    // Half size of the moving shape, by which the path is widened; it stays zero for a ray.
    Vector2 extent;
    if (shape.kind == CastKind::Circle) extent = {shape.radius, shape.radius};
    if (shape.kind == CastKind::Box) extent = shape.box.BoundsHalfSize();
    float travel = maxDistance;
    if (!std::isfinite(travel)) {
        // An unlimited cast only needs to reach past the farthest collider.
        const Aabb2D& b = allBounds_;
        float far = 0;
        for (Vector2 corner : {b.min, b.max, Vector2{b.min.x, b.max.y}, Vector2{b.max.x, b.min.y}})
            far = std::max(far, Vector2::Distance(shape.origin, corner));
        // Keeps the swept box finite, as an axis with direction 0 would give 0 * infinity, a NaN.
        // The exact tests still receive the unlimited maxDistance.
        travel = far + extent.magnitude() + 1;
    }
    const Vector2 end = shape.origin + dir * travel;
    // Bounds of the whole path: a circle of radius 1 moved 5 to the right from (0,0) covers
    // (-1,-1) to (6,1).
    const Aabb2D sweep{
        {std::min(shape.origin.x, end.x) - extent.x, std::min(shape.origin.y, end.y) - extent.y},
        {std::max(shape.origin.x, end.x) + extent.x, std::max(shape.origin.y, end.y) + extent.y}};

    candidates_.clear();
    QueryGroups(sweep, mask, [&](int i) {
        const Proxy& p = proxies_[static_cast<size_t>(i)];
        ShapeHit2D h;
        bool touched = false;
        switch (shape.kind) {
            case CastKind::Ray:
                touched = Geometry2D::RayCircle(shape.origin, dir, maxDistance, p.center, p.radius, h);
                break;
            case CastKind::Circle:
                touched = Geometry2D::CircleCastCircle(shape.origin, shape.radius, dir, maxDistance, p.center,
                                                       p.radius, h);
                break;
            case CastKind::Box:
                touched = Geometry2D::BoxCastCircle(shape.box, dir, maxDistance, p.center, p.radius, h);
                break;
        }
        if (!touched || (h.startedInside && !queriesStartInColliders)) return;
        RaycastHit2D hit;
        hit.collider = slots_[static_cast<size_t>(origins_[static_cast<size_t>(i)].slot)].collider;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.distance = h.distance;
        // Centre of the moving shape at first touch, whereas `point` is the place of contact.
        hit.centroid = shape.origin + dir * h.distance;
        // A hit after 2.5 of a cast 10 long gives 0.25. Unlimited casts and casts that do not move
        // report 0, which also avoids a division by zero.
        hit.fraction = std::isfinite(maxDistance) && maxDistance > 0 ? h.distance / maxDistance : 0.f;
        const int instanceId = origins_[static_cast<size_t>(i)].instanceId;
        candidates_.push_back({h.distance, Vector2::Distance(shape.origin, p.center), instanceId, i, hit});
    });
    auto less = [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Colliders that overlap the shape at its start all have distance 0, so the one whose
        // centre is nearest to the origin comes first.
        if (a.tie != b.tie) return a.tie < b.tie;
        return a.instanceId < b.instanceId;
    };
    size_t n = all ? candidates_.size() : std::min(candidates_.size(), results.size());
    std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(n),
                      candidates_.end(), less);
    for (size_t k = 0; k < n; ++k) {
        if (all)
            all->push_back(candidates_[k].hit);
        else
            results[k] = candidates_[k].hit;
    }
    return static_cast<int>(n);
}

// ---- Query entry points ----

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     LayerMask mask) {
    if (!Finite(point) || !std::isfinite(radius)) return 0;
    // A negative radius is treated as a point, which still finds the colliders it touches.
    radius = std::max(radius, 0.f);
    return Overlap(
        CenteredBounds(point, {radius, radius}), point, mask, results, nullptr,
        [&](const Proxy& p) { return Geometry2D::CircleOverlapsCircle(point, radius, p.center, p.radius); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask) {
    std::vector<Collider2D*> out;
    if (!Finite(point) || !std::isfinite(radius)) return out;
    radius = std::max(radius, 0.f);
    Overlap(CenteredBounds(point, {radius, radius}), point, mask, {}, &out, [&](const Proxy& p) {
        return Geometry2D::CircleOverlapsCircle(point, radius, p.center, p.radius);
    });
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
    Collider2D* first = nullptr;
    // Room for one result makes the shared body keep the nearest collider.
    return OverlapCircleNonAlloc(point, radius, std::span<Collider2D*>(&first, 1), mask) ? first : nullptr;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  LayerMask mask) {
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) return 0;
    OrientedBox2D box = OrientedBox2D::Make(point, size, angle);
    // The search area must cover the turned corners: a 2 by 2 box turned by 45 degrees reaches
    // about 1.414 from its centre on each axis, not 1. The exact test then rejects what lies only
    // in the corners of that area.
    return Overlap(CenteredBounds(point, box.BoundsHalfSize()), point, mask, results, nullptr,
                   [&](const Proxy& p) { return Geometry2D::BoxOverlapsCircle(box, p.center, p.radius); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, LayerMask mask) {
    std::vector<Collider2D*> out;
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) return out;
    OrientedBox2D box = OrientedBox2D::Make(point, size, angle);
    Overlap(CenteredBounds(point, box.BoundsHalfSize()), point, mask, {}, &out,
            [&](const Proxy& p) { return Geometry2D::BoxOverlapsCircle(box, p.center, p.radius); });
    return out;
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask) {
    Collider2D* first = nullptr;
    return OverlapBoxNonAlloc(point, size, angle, std::span<Collider2D*>(&first, 1), mask) ? first : nullptr;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, LayerMask mask) {
    // Needs no checks of its own, since Cast tests origin, direction and distance.
    return Cast({CastKind::Ray, origin, 0, {}}, direction, distance, mask, results, nullptr);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask mask) {
    std::vector<RaycastHit2D> out;
    Cast({CastKind::Ray, origin, 0, {}}, direction, distance, mask, {}, &out);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    RaycastHit2D hit;
    RaycastNonAlloc(origin, direction, std::span<RaycastHit2D>(&hit, 1), distance, mask);
    // After a miss this is the hit as it was constructed.
    return hit;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance, LayerMask mask) {
    // Checked here because Cast does not look at the size of the shape.
    if (!std::isfinite(radius)) return 0;
    return Cast({CastKind::Circle, origin, std::max(radius, 0.f), {}}, direction, distance, mask, results,
                nullptr);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, LayerMask mask) {
    std::vector<RaycastHit2D> out;
    if (!std::isfinite(radius)) return out;
    Cast({CastKind::Circle, origin, std::max(radius, 0.f), {}}, direction, distance, mask, {}, &out);
    return out;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   LayerMask mask) {
    RaycastHit2D hit;
    CircleCastNonAlloc(origin, radius, direction, std::span<RaycastHit2D>(&hit, 1), distance, mask);
    return hit;
}

int Physics2D::BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance, LayerMask mask) {
    if (!Finite(size) || !std::isfinite(angle)) return 0;
    // The origin goes in twice: Cast uses shape.origin for the path and the ordering, while the
    // exact test takes its starting place from the box.
    CastShape shape{CastKind::Box, origin, 0, OrientedBox2D::Make(origin, size, angle)};
    return Cast(shape, direction, distance, mask, results, nullptr);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, LayerMask mask) {
    std::vector<RaycastHit2D> out;
    if (!Finite(size) || !std::isfinite(angle)) return out;
    CastShape shape{CastKind::Box, origin, 0, OrientedBox2D::Make(origin, size, angle)};
    // With `out` given, the empty span is not used and the number of hits has no limit.
    Cast(shape, direction, distance, mask, {}, &out);
    return out;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                LayerMask mask) {
    RaycastHit2D hit;
    BoxCastNonAlloc(origin, size, angle, direction, std::span<RaycastHit2D>(&hit, 1), distance, mask);
    return hit;
}

}  // namespace engine
