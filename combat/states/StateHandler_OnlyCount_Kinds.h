// The seven stack kinds. Three counters that other rules spend one stack at a time: barrier (屏障, cancels
// one hit), purify (净化, refuses one negative state) and resist (抵御, refuses one control state). Two timed
// buffs the damage road reads: lifesteal (吸血) and thorns (反伤), worth damage × 0.01 × stacks. Two timed
// debuffs that deal damage every second: poison (中毒, by maximum health) and bleed (出血, flat).
//
// Every kind sets its keyword bit while in force. The counters circle the body with a rotating icon; poison
// and lifesteal tint the body (both tints can show at once); thorns and bleed hang a pooled object under the
// body. The timed kinds restart their duration at each gain (10 s through the gain's time events, debuffs
// shortened by the owner's toughness) and tick on the owner's state tick while they are joined to it; they
// leave it when the owner is disposed. Ticking allocates nothing. Main thread only.
#pragma once

#include "combat/states/StateHandler_OnlyCount.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Quor {

// 屏障, 净化, 抵御: stacks that never run out by time.
class StateHandler_OnlyCount_Counter : public StateHandler_OnlyCount {
  public:
    StateHandler_OnlyCount_Counter(Controller_Base* owner, Enum_State::OnlyCountType stateType);

  protected:
    void OnEvent_Active() override;
    void OnEvent_Deactive() override;
    void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) override;
    void OnTick() override {}
};

class StateHandler_OnlyCount_屏障 final : public StateHandler_OnlyCount_Counter {
  public:
    explicit StateHandler_OnlyCount_屏障(Controller_Base* owner);
};
class StateHandler_OnlyCount_净化 final : public StateHandler_OnlyCount_Counter {
  public:
    explicit StateHandler_OnlyCount_净化(Controller_Base* owner);
};
class StateHandler_OnlyCount_抵御 final : public StateHandler_OnlyCount_Counter {
  public:
    explicit StateHandler_OnlyCount_抵御(Controller_Base* owner);
};

// The four kinds that last `DuringTimer` seconds.
class StateHandler_OnlyCount_Timed : public StateHandler_OnlyCount {
  public:
    StateHandler_OnlyCount_Timed(Controller_Base* owner, Enum_State::OnlyCountType stateType);
    ~StateHandler_OnlyCount_Timed() override;

    float DuringTimer() const { return m_duringTimer; }
    void set_DuringTimer(float value);

    // Subscribes OnTick to the owner's state tick and a listener of the owner's disposal that leaves it.
    void Attach() override;
    void Detach() override;

    // Runs on the owner's state tick (public so the tick can reach it); nothing while inactive.
    void OnTick() override;

  protected:
    void OnEvent_Active() override;
    void OnEvent_Deactive() override;
    void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) override;
    // Poison and bleed: one damage tick.
    virtual void OnIntervalTick() {}
    virtual bool TicksDamage() const { return false; }

    float m_intervalTimer = 0;

  private:
    void OnDispose();
    void ShowTime();
    float m_duringTimer = 0;
    bool m_attached = false;
    // The pooled object under the body (thorns and bleed), while in force.
    engine::Ref<engine::GameObject> m_pooledObject;
};

// 吸血 and 反伤: a share of each hit, by stacks.
class StateHandler_OnlyCount_Buff : public StateHandler_OnlyCount_Timed {
  public:
    using StateHandler_OnlyCount_Timed::StateHandler_OnlyCount_Timed;
    // damage × 0.01 × Count.
    float Get_Value(float damage) const;
};

class StateHandler_OnlyCount_吸血 final : public StateHandler_OnlyCount_Buff {
  public:
    explicit StateHandler_OnlyCount_吸血(Controller_Base* owner);
};
class StateHandler_OnlyCount_反伤 final : public StateHandler_OnlyCount_Buff {
  public:
    explicit StateHandler_OnlyCount_反伤(Controller_Base* owner);
};

// 中毒 and 出血: one damage tick every second of scaled time.
class StateHandler_OnlyCount_Dot : public StateHandler_OnlyCount_Timed {
  public:
    using StateHandler_OnlyCount_Timed::StateHandler_OnlyCount_Timed;

    // One damage tick now (only while in force): the owner's health road with Get_Value, a record without
    // source marked as poison's or bleed's, and an empty info.
    void TakeDamage();
    // One tick's damage through the owner's value change (312 poison, 313 bleed), at least 1, remembered.
    float Get_Value();
    // Whole seconds left × Get_Value (raising the value change as a tick does).
    float Get_RemainingValue();

  protected:
    void OnIntervalTick() override { TakeDamage(); }
    bool TicksDamage() const override { return true; }
    // The tick's damage before the value change.
    virtual float BaseValue() const = 0;
};

class StateHandler_OnlyCount_中毒 final : public StateHandler_OnlyCount_Dot {
  public:
    explicit StateHandler_OnlyCount_中毒(Controller_Base* owner);

  protected:
    float BaseValue() const override;
};
class StateHandler_OnlyCount_出血 final : public StateHandler_OnlyCount_Dot {
  public:
    explicit StateHandler_OnlyCount_出血(Controller_Base* owner);

  protected:
    float BaseValue() const override;
};

}  // namespace Quor
