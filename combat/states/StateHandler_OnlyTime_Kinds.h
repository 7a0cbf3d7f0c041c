// The eight timed kinds. Invincibility (无敌) ends the owner's negative states when it begins and shows the
// invincible health bar while it lasts; super armour (霸体) hangs a pooled object on the body and, while the
// owner is charmed, keeps it on its own team. The six control kinds stun (眩晕), taunt (嘲讽), charm (魅惑),
// disarm (缴械), silence (沉默) and imprison (禁锢) each set their ban bit and show a control icon while in
// force, and on every gain show their control text (or the super-armour dodge text) and, except disarm and
// imprison, break the combo. The taunt follows its taunter: the latest source taunts, and the taunt ends
// when that unit is disposed; the charm moves the owner to its charmer's team (not under super armour) and
// back to its own initial team when it ends.
//
// Every kind sets its keyword bit first thing when it begins and clears it first thing when it ends. What
// the battle HUD shows of these states (the skill buttons, the boss and player health fills) and the combo
// belong to layers still to come and are left out until they land. Main thread only.
#pragma once

#include "actor/unit/ActorHandle.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Quor {

class StateHandler_OnlyTime_无敌 final : public StateHandler_OnlyTime {
  public:
    explicit StateHandler_OnlyTime_无敌(Controller_Base* owner);

  protected:
    void OnEvent_Active() override;
    void OnEvent_Deactive() override;
    void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) override;
};

class StateHandler_OnlyTime_霸体 final : public StateHandler_OnlyTime {
  public:
    explicit StateHandler_OnlyTime_霸体(Controller_Base* owner);

  protected:
    void OnEvent_Active() override;
    void OnEvent_Deactive() override;
    void OnEventAdd(Controller_Base*, const ExecuteInfo::Info&) override {}

  private:
    engine::Ref<engine::GameObject> m_pooledObject;
};

// The six control kinds: keyword and ban bits, the control icon, the control text and the combo break.
class StateHandler_OnlyTime_Control : public StateHandler_OnlyTime {
  public:
    StateHandler_OnlyTime_Control(Controller_Base* owner, Enum_State::OnlyTimeType kind);

  protected:
    void OnEvent_Active() override;
    void OnEvent_Deactive() override;
    void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) override;
    // The taunt's and charm's source, set on every gain before the control text.
    virtual void SetSource(Controller_Base*) {}
    // The kind's own work when it begins (after the keyword and ban bits) and ends (before the icon goes).
    virtual void OnBegin() {}
    virtual void OnEnd() {}
};

class StateHandler_OnlyTime_眩晕 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_眩晕(Controller_Base* owner);
};

class StateHandler_OnlyTime_嘲讽 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_嘲讽(Controller_Base* owner);
    ~StateHandler_OnlyTime_嘲讽() override;

  protected:
    // The owner's taunt source becomes `source`; the taunt moves its end from the former taunter's
    // disposal to the new one's.
    void SetSource(Controller_Base* source) override;
    void OnEnd() override;

  private:
    void Follow(Controller_Base* source);
    void OnTaunterDispose();
    // The unit whose disposal this taunt listens to, in the life it was taken in.
    ActorHandle m_followed;
};

class StateHandler_OnlyTime_魅惑 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_魅惑(Controller_Base* owner);

  protected:
    void SetSource(Controller_Base* source) override;
    void OnBegin() override;
    void OnEnd() override;

  private:
    engine::Ref<engine::GameObject> m_pooledObject;
};

class StateHandler_OnlyTime_缴械 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_缴械(Controller_Base* owner);
};

class StateHandler_OnlyTime_沉默 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_沉默(Controller_Base* owner);
};

class StateHandler_OnlyTime_禁锢 final : public StateHandler_OnlyTime_Control {
  public:
    explicit StateHandler_OnlyTime_禁锢(Controller_Base* owner);
};

}  // namespace Quor
