// The watch behind every aura (halo skills and halo traits): which units of the chosen side stand inside a
// circle around the owner, and when to run the aura's effects on them.
//
// The holder configures it once (Config) and opens it; the watch then takes a pooled circle trigger on the
// owner's body (CircleTrigger2DHelper, on the layer of `targetLayer` relative to the owner's team at the
// first opening; none for an owner without a body, which nobody can then enter), sized by the holder's
// radius callback. A unit whose body enters is taken when the optional
// target filter gives `expectedCheck`; the watch keeps the units inside in order of entry, each once, and
// follows each one's disposal (a disposed unit leaves as if it walked out). By execute kind:
// - Timed: nothing on entry or exit; the holder drives its clock with AdvanceTimer from its tick and runs its
//   effect on a copy of the units (CopyTargets), never on the live list, which its runs may change.
// - EnterLeave: `onExecute` on the entering unit; on exit `onExecute2` on the leaving one when `boolean`.
// - HealthMark: while a unit is inside its health is watched. Comparison Equals with mark 0 watches its
//   death (`onExecute` once when it dies). Otherwise `onExecute` runs at entry and at each later health
//   change while Compare(symbol, value, healthMark) holds, value being the health itself when `boolean`,
//   else health / MaxHealth_Total. A health change made by such a run on the same unit does not run it
//   again (no endless chain inside one hit).
// - CountMark: on entry, `onExecute` on the entering unit when Compare(symbol, count after entry,
//   countMark) holds; on exit `onExecute2` on the leaving one when the comparison after the exit fails.
// - any other value: nothing.
// Close (and the owner's disposal, and destruction) empties the list and removes every listener the watch
// put on other units and on its owner, without exit effects; the trigger is closed (the owner's disposal
// returns it to its pool; destruction returns it if it is still the watch's). Every listener the watch
// places is removable and reaches the watch through a token that dies with it; units are held as
// ActorHandle, so nothing reaches a unit's next life. The callbacks may kill, move or dispose any unit,
// the owner included; the watch stops at once when its owner's life ends. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actor/body/PhysicsHelper.h"
#include "actor/unit/ActorHandle.h"
#include "data/rules/ValueComparer.h"
#include "engine/core/Object.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class Collider2D;
}

namespace Quor {

class CircleTrigger2D;
class Controller_Base;
class Data_Check_Target;

class HaloWatch {
  public:
    // When the aura acts: on a timer, on entering and leaving, when a target's health reaches a mark, when
    // the number of targets reaches a mark. The halo skills' and halo traits' records hold this same kind.
    enum class ExecuteType : std::uint8_t {
        定时生效 = 0,
        进出光环时生效 = 1,
        至目标生命值达标时生效 = 2,
        至目标数量达标时生效 = 3,
    };
    friend constexpr auto QuorEnumMembers(ExecuteType) {
        using E = ExecuteType;
        return std::array{QUOR_ENUM_MEMBER(E, 定时生效), QUOR_ENUM_MEMBER(E, 进出光环时生效),
                          QUOR_ENUM_MEMBER(E, 至目标生命值达标时生效),
                          QUOR_ENUM_MEMBER(E, 至目标数量达标时生效)};
    }

    using TargetCallback = std::function<void(Controller_Base& target)>;

    struct Config {
        PhysicsHelper::ColliderLayer targetLayer = PhysicsHelper::ColliderLayer::ToAll;
        // The circle's radius (typically body radius + range); read when the watch opens or refreshes.
        std::function<float()> radius;
        // Optional: a unit is taken only when Check(owner, unit, empty info) == expectedCheck.
        const Data_Check_Target* filter = nullptr;
        bool expectedCheck = true;
        ExecuteType executeType = ExecuteType::定时生效;
        Data::ValueComparer::ComparisonSymbol compareSymbol = Data::ValueComparer::ComparisonSymbol::Greater;
        // 进出光环时生效: run onExecute2 on exit. 至目标生命值达标时生效: compare the health itself, not the
        // ratio.
        bool boolean = false;
        float healthMark = 0;
        std::int32_t countMark = 0;
        // The first effect on one unit (entry, health mark, count mark, death).
        TargetCallback onExecute;
        // The second effect on one unit (leaving, count falling below the mark).
        TargetCallback onExecute2;
    };

    explicit HaloWatch(Controller_Base& owner);
    ~HaloWatch();
    HaloWatch(const HaloWatch&) = delete;
    HaloWatch& operator=(const HaloWatch&) = delete;

    // Replaces the configuration. Takes effect for later entries and exits; the layer is fixed once the
    // trigger has been taken.
    void Configure(Config config);
    const Config& config() const { return m_config; }

    // Starts watching (nothing while the owner is not alive or the watch is open): the trigger is sized and
    // enabled, and units already inside enter at the next physics step.
    void Open();
    // Stops watching: the trigger closed, the units forgotten and every listener removed; no exit effects.
    void Close();
    bool IsOpen() const { return m_open; }
    // While open, the trigger reads its radius again.
    void Refresh();

    // Adds `dt` to the timed clock; when it reaches `period`, one period is taken off and true is returned
    // (overshoot carries over). ResetTimer sets it to 0.
    bool AdvanceTimer(float dt, float period);
    void ResetTimer() { m_timer = 0; }
    float Timer() const { return m_timer; }

    // The units inside, in order of entry (those still alive in the life they entered in); `out` is emptied
    // first. Walk this copy, not the watch, when effects run on all of them.
    void CopyTargets(std::vector<Controller_Base*>& out) const;
    int Count() const { return static_cast<int>(m_targets.size()); }
    bool Contains(const Controller_Base& unit) const;

    // Entry and exit as the trigger reports them (public so tests and holders can drive them directly).
    void Add(Controller_Base& target);
    void Remove(Controller_Base& target);

    Controller_Base* Owner() const { return m_ownerHandle.Unit(); }
    // The trigger while the watch holds it, else null.
    CircleTrigger2D* Trigger() const;

  private:
    struct Target {
        ActorHandle handle;
        bool disposeListener = false;
        bool deathListener = false;
        bool healthListener = false;
        bool running = false;  // a health-mark run on this unit is under way
    };
    using TargetList = std::list<Target>;

    void OnEnter(engine::Collider2D& collider);
    void OnExit(engine::Collider2D& collider);
    void StartHealthWatch(Controller_Base& target, TargetList::iterator it);
    void EndListeners(Controller_Base* target, Target& entry);
    void CheckHealth(Controller_Base& target);
    void Run(const TargetCallback& callback, Controller_Base& target);
    bool OwnerAlive() const { return m_ownerHandle.Get() != nullptr; }

    Controller_Base* m_owner;
    ActorHandle m_ownerHandle;
    Config m_config;
    bool m_open = false;
    float m_timer = 0;
    engine::Ref<CircleTrigger2D> m_trigger;
    std::uint32_t m_triggerHandOut = 0;
    // The owner's life the dispose listener was placed in (its disposal drops every removable listener).
    bool m_ownerListener = false;
    // Listeners on other units reach the watch through this token; it is emptied when the watch goes.
    std::shared_ptr<HaloWatch*> m_token;
    TargetList m_targets;
    std::unordered_map<const Controller_Base*, TargetList::iterator> m_index;
};

}  // namespace Quor
