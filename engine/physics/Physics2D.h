// Physics2D: the 2D trigger system and shape queries of one engine (contacts, layer matrix, casts).
//
// Colliders join the Physics2D of the current engine (Instance(), made on first use, owned by the
// engine and registered as one of its systems). Once per frame, after LateUpdate (PostLateUpdate),
// the trigger step reads every collider's placement, finds the overlapping pairs through uniform
// grids, and reports the contacts that started (enter) and ended (exit) since the previous step to
// the ITriggerHandler2D components of both objects. The colliders are grouped by layer and trigger
// flag, one grid per group, and only groups that can pair are compared (triggers with the bodies
// their layers meet), so crowds that never meet (generated objects among themselves) cost nothing
// but their reading. Queries (overlaps and casts) read the groups their layer mask takes. Colliders
// always join Instance(); a Physics2D made by hand holds none and only serves its layer matrix (tools,
// tests).
//
// Trigger rules:
// - A pair reports when at least one collider is a trigger, both take part (enabled, active, not
//   marked for destruction, layer 0..31), they sit on different objects, their layers meet in the
//   collision matrix, and the circles overlap or touch. Calls go to every enabled component of
//   each object that implements ITriggerHandler2D, passing the other collider.
// - Each step compares the contacts found now with those of the previous step: exits are sent
//   first, then enters, each to both objects. So a collider already overlapping when it is enabled
//   (or moved, grown, put on a meeting layer) reports enter at the next step; one disabled,
//   deactivated, moved away, shrunk, put on a layer that does not meet, or marked for destruction
//   reports exit at the next step. A change undone before the step (disable then enable) reports
//   nothing.
// - Exits also reach an object that was deactivated; an object marked for destruction receives no
//   more calls, though its partners still hear the exit. A collider destroyed after the step of its
//   frame (or with DestroyImmediate) sends its partners the exit while it is being destroyed. When
//   objects go without being destroyed (scene change, engine shutdown) their contacts end silently.
// - Handlers may enable, disable, move, re-layer or destroy colliders, or add new ones, during the
//   calls: the step works on its own list of events and checks that both colliders and each
//   handler still exist before every call; such changes are seen by the next step.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

class Physics2D final : public EngineSystem {
  public:
    // Size of the shared hit buffer; casts into it report at most this many hits.
    static constexpr int kHitBufferSize = 100;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The game's layers, in the order ConfigureGameLayers gives them indices.
    static constexpr std::array<std::string_view, 10> kGameLayers = {"TeamA",
                                                                     "TeamB",
                                                                     "EventTrigger_ToTeamA",
                                                                     "EventTrigger_ToTeamB",
                                                                     "EventTrigger_ToAll",
                                                                     "Generater_ToTeamA",
                                                                     "Generater_ToTeamB",
                                                                     "Generater_ToAll",
                                                                     "Generater_Hide",
                                                                     "Picture"};

    // A physics of one's own (no colliders join it); with an engine it is also registered there as a
    // system (destroy it before the engine).
    explicit Physics2D(Engine* engine = nullptr);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The current engine's physics (a process-wide one nobody steps when there is no engine).
    static Physics2D& Instance();

    // ---- Settings ----
    // Whether queries find trigger colliders (all colliders of this game are triggers).
    bool queriesHitTriggers = true;
    // Whether casts report colliders that overlap the cast's start (at distance 0).
    bool queriesStartInColliders = true;
    // Whether every query first re-reads the colliders' placements. Off: queries see the placements
    // of the last step or SyncTransforms (or a collider change), which saves the re-reading when many
    // queries run in one frame.
    bool autoSyncTransforms = true;
    // Colliders and queries are measured in the space of this transform (the battlefield's UI space)
    // instead of world space; nullptr goes back to world space.
    void SetSimulationSpace(Transform* space);
    Transform* simulationSpace() const;
    // Side of the broad-phase cells; 0 (the default) picks it from the colliders at every sync.
    void set_broadPhaseCellSize(float size) { cellSizeSetting_ = size > 0 ? size : 0; }
    float broadPhaseCellSize() const;

    // ---- Layers ----
    LayerCollisionMatrix& collisionMatrix() { return matrix_; }
    const LayerCollisionMatrix& collisionMatrix() const { return matrix_; }
    void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        matrix_.IgnoreLayerCollision(a, b, ignore);
    }
    bool GetIgnoreLayerCollision(int a, int b) const { return matrix_.GetIgnoreLayerCollision(a, b); }
    // Names the game's layers (kGameLayers; a name already in the table keeps its index, the others
    // take the free user layers from 8 up) and sets the matrix for them: each "..._ToTeamA" layer
    // meets "TeamA", each "..._ToTeamB" meets "TeamB", each "..._ToAll" meets both, and nothing else
    // that involves a game layer meets (bodies do not meet bodies, triggers and generated objects do
    // not meet each other, "Generater_Hide" and "Picture" meet nothing, and neither does the default
    // layer, so a trigger left on layer 0 meets no body). False, with an error, when the table has no
    // room; already named layers are kept.
    bool ConfigureGameLayers();

    // ---- Stepping ----
    // The trigger step: re-reads the colliders and sends the enters and exits (see the header).
    void Step();
    // Re-reads every collider's placement and rebuilds the broad phase, without sending events.
    void SyncTransforms();
    void PostLateUpdate() override { Step(); }

    // ---- Contacts of the last step ----
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Appends the colliders in contact with `collider` (in the order they joined the physics' slots);
    // returns how many were appended. Costs what the collider's own contacts do.
    int GetContacts(const Collider2D& collider, std::vector<Collider2D*>& out) const;
    int contactCount() const { return liveContacts_; }
    // Colliders that have joined and not yet been destroyed.
    int colliderCount() const { return liveColliders_; }
    struct StepStats {
        int participants = 0;    // colliders that took part
        int candidatePairs = 0;  // pairs whose bounds overlap
        int contacts = 0;
        int enters = 0;
        int exits = 0;
    };
    const StepStats& lastStepStats() const { return stats_; }

    // ---- Queries ----
    // Overlap queries find the colliders of `layerMask` whose shape overlaps (or touches) the given
    // one; results are ordered by the distance of their centres from the query's centre (then by
    // creation), and a NonAlloc query writes at most results.size() of them, the nearest. Casts move
    // a shape from `origin` along `direction` for `distance` (unlimited by default) and report the
    // colliders it touches ordered by distance; a zero direction or distance makes the cast an
    // overlap at the origin, every hit at distance 0. Inputs that are not finite numbers find
    // nothing; negative radii, sizes and distances count as 0.
    Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::Everything());
    Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask layerMask = LayerMask::Everything());
    int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                              LayerMask layerMask = LayerMask::Everything());
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                              LayerMask layerMask = LayerMask::Everything());
    // A box of `size` centred on `point`, turned by `angle` degrees counter-clockwise.
    Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                           LayerMask layerMask = LayerMask::Everything());
    int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                           LayerMask layerMask = LayerMask::Everything());
    std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                           LayerMask layerMask = LayerMask::Everything());

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                         LayerMask layerMask = LayerMask::Everything());
    int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                        float distance = kInfinity, LayerMask layerMask = LayerMask::Everything());
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                         LayerMask layerMask = LayerMask::Everything());
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                            LayerMask layerMask = LayerMask::Everything());
    int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                           float distance = kInfinity, LayerMask layerMask = LayerMask::Everything());
    std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                            float distance = kInfinity,
                                            LayerMask layerMask = LayerMask::Everything());
    RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                         float distance = kInfinity, LayerMask layerMask = LayerMask::Everything());
    int BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                        std::span<RaycastHit2D> results, float distance = kInfinity,
                        LayerMask layerMask = LayerMask::Everything());
    std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                         float distance = kInfinity,
                                         LayerMask layerMask = LayerMask::Everything());

    // The shared buffers of kHitBufferSize entries that area queries fill; valid until the next query.
    std::array<RaycastHit2D, kHitBufferSize>& hitBuffer() { return hitBuffer_; }
    std::array<Collider2D*, kHitBufferSize>& colliderBuffer() { return colliderBuffer_; }

  private:
    friend class Collider2D;

    // A collider's place in the registry; slots of destroyed colliders are reused after a step.
    struct Slot {
        Collider2D* collider = nullptr;
        int contacts = 0;
        bool dead = false;
    };
    // A collider as the last sync read it: what the pair test reads (24 bytes), and apart from it
    // where the collider is and its creation order.
    struct Proxy {
        Vector2 center;
        float radius;
        int16_t layer;
        bool trigger;
        const GameObject* object;  // two colliders of one object never pair
    };
    struct ProxyOrigin {
        int slot;
        int instanceId;
    };
    // A parent transform's placement in the simulation space and activity, read once per sync.
    struct ParentEntry {
        const Transform* transform = nullptr;
        Matrix2D toSpace;
        bool active = false;
    };
    // The colliders of one layer and trigger flag, with their grid.
    struct Group {
        int layer = 0;
        bool trigger = false;
        std::vector<int> members;    // indices into proxies_
        std::vector<Aabb2D> bounds;  // bounds[k] belongs to members[k]
        BroadPhaseGrid grid;
    };
    struct Event {
        Ref<Collider2D> a, b;
        bool enter;
    };
    struct Candidate {
        float distance;
        float tie;
        int instanceId;
        int proxy;
        RaycastHit2D hit;
    };
    enum class CastKind { Ray, Circle, Box };
    struct CastShape;

    Physics2D(Engine* engine, bool ownedByEngine);

    // Registry (called by Collider2D).
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void ColliderDestroyed(Collider2D& c);
    void MarkDirty() { dirty_ = true; }

    static uint64_t Key(int slotA, int slotB);
    // Ends the contacts of slot `s` with its living partners, collecting them when asked; the keys
    // stay in contacts_ until the next step purges the dead slot.
    void DropContacts(int s, std::vector<Ref<Collider2D>>* partners);
    void BuildPartnerLists();
    void PurgeDeadSlots();
    void Sync();
    void PrepareQuery();
    // Calls visit(proxy) for the proxies of the groups `mask` takes whose bounds overlap `area`.
    template <class F>
    void QueryGroups(const Aabb2D& area, LayerMask mask, F&& visit) const;
    const ParentEntry& ParentInfo(const Transform* parent, const Matrix2D& space);
    Matrix2D SpaceMatrix();
    void Deliver(Collider2D& self, Collider2D& other, bool enter);

    int Overlap(const Aabb2D& bounds, Vector2 center, LayerMask mask, std::span<Collider2D*> results,
                std::vector<Collider2D*>* all, const auto& test);
    int Cast(const CastShape& shape, Vector2 direction, float distance, LayerMask mask,
             std::span<RaycastHit2D> results, std::vector<RaycastHit2D>* all);

    Engine* engine_ = nullptr;
    bool ownedByEngine_ = false;
    LayerCollisionMatrix matrix_;
    Ref<GameObject> space_;
    bool hasSpace_ = false;
    float cellSizeSetting_ = 0;

    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<int> deadSlots_;
    int liveColliders_ = 0;

    std::array<ParentEntry, 256> parentCache_{};
    std::vector<Proxy> proxies_;
    std::vector<ProxyOrigin> origins_;  // origins_[i] belongs to proxies_[i]
    std::vector<Group> groups_;
    // layer * 2 + trigger flag -> 1 + index in groups_ (0: no group yet)
    std::array<int, 2 * LayerMask::kLayerCount> groupOf_{};
    Aabb2D allBounds_;  // bounds of every proxy
    bool synced_ = false;
    bool dirty_ = true;

    std::vector<uint64_t> contacts_;  // sorted keys of the pairs in contact after the last step
    // The partners of every slot in those pairs, in slot order: slot s's are
    // partners_[partnerStart_[s] .. partnerStart_[s + 1]). Slots that died since are skipped.
    std::vector<uint32_t> partnerStart_;
    std::vector<int> partners_;
    int liveContacts_ = 0;  // pairs of contacts_ whose colliders both still live
    std::vector<uint32_t> cursor_;
    std::vector<uint64_t> found_;
    std::vector<uint64_t> sortScratch_;
    std::vector<Event> events_;
    bool stepping_ = false;
    StepStats stats_;

    std::vector<Candidate> candidates_;
    std::array<RaycastHit2D, kHitBufferSize> hitBuffer_{};
    std::array<Collider2D*, kHitBufferSize> colliderBuffer_{};
};

}  // namespace engine
