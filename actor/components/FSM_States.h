// The states of the AI state machine (ActorHandler_FSM), one class per id. Each state's constructor fills
// its transition table; a state's fields persist between visits except those its OnEnter resets.
#pragma once

#include <memory>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"

namespace engine {
class DataObject;
}

namespace Quor {

class ActorHandler_Skill;

// Resumes the current combo at its next item, or goes to pick a combo; the joystick, a manual skill and a
// summoned unit's return come first.
class FSM_Entry : public FSM_Base {
  public:
    FSM_Entry();
    void OnEnter() override;
    void OnExit() override {}
    void OnTranslate() override;
    void OnExecute() override {}

    // The index of the current combo's item to cast next, or -1.
    int m_comboItem_nextIndex = -1;
};

// Leads back to the entry on the next tick.
class FSM_Exit : public FSM_Base {
  public:
    FSM_Exit();
    void OnEnter() override {}
    void OnExit() override {}
    void OnTranslate() override;
    void OnExecute() override {}
};

// After a wait, tries the combo at the front of the queue and puts it back at the end.
class FSM_SearchCombo_Foreach : public FSM_Base {
  public:
    static constexpr float WAIT_TIME = 0.5f;
    FSM_SearchCombo_Foreach();
    void OnEnter() override { m_waitTimer = WAIT_TIME; }
    void OnExit() override {}
    void OnTranslate() override;
    void OnExecute() override;

    float m_waitTimer = 0;
};

// After a wait, draws one of the usable combos weighted by priority; the queue keeps its order.
class FSM_SearchCombo_Random : public FSM_Base {
  public:
    static constexpr float WAIT_TIME = 1.0f;
    FSM_SearchCombo_Random();
    void OnEnter() override { m_waitTimer = WAIT_TIME; }
    void OnExit() override { m_list_randomCombo.clear(); }
    void OnTranslate() override;
    void OnExecute() override;

    std::vector<std::shared_ptr<engine::DataObject>> m_list_randomCombo;
    float m_waitTimer = 0;
};

// After the current item's wait, searches the first target of the current skill.
class FSM_SearchTarget : public FSM_Base {
  public:
    FSM_SearchTarget();
    void OnEnter() override;
    void OnExit() override {}
    void OnTranslate() override;
    void OnExecute() override {}

    float m_waitTimer_comboSkillItem = 0;
};

// Walks toward the first target until the current skill reaches it.
class FSM_CloseToTarget : public FSM_Base {
  public:
    static constexpr float CHASE_DAMP_INTERVAL = 0.5f;
    FSM_CloseToTarget();
    void OnEnter() override { m_chaseDamp_timer = 0; }
    void OnExit() override;
    void OnTranslate() override;
    void OnExecute() override;

    float m_chaseDamp_timer = 0;
};

// Steps back from the first target by a distance the unit's personality sets.
class FSM_AwayFromTarget : public FSM_Base {
  public:
    FSM_AwayFromTarget();
    void OnEnter() override;
    void OnExit() override;
    void OnTranslate() override;
    void OnExecute() override;

    float m_retreatDistance = 0;
};

// Casts the manual or current skill: cooldown on entry, costs and use at the chant start, the execute list
// at its completion.
class FSM_Chanting : public FSM_Base {
  public:
    FSM_Chanting();
    // A chant still running stops with the state (it would complete into a state that is gone).
    ~FSM_Chanting() override;
    void OnEnter() override;
    void OnExit() override;
    void OnTranslate() override;
    void OnExecute() override {}

    // In this order: energy (the player's unit only), health (never the last point), one use, the chant
    // effect.
    void ChantStart(ExecuteInfo::Info& info);
    // Unless the chant's target died or stopped being the first target: the execute list from the unit
    // toward the target with the aim point of now, then 技能释放成功时 (500).
    void ChantComplete(ExecuteInfo::Info& info);

    ActorHandler_Skill::Handler* m_skillHandler = nullptr;
    // The first target at entry, in the life it had then.
    ActorHandle m_target;
    bool m_hadTarget = false;
};

// The cast's animation beat: retreats when there is a target to retreat from, else ends the cycle.
class FSM_PlayAnim : public FSM_Base {
  public:
    FSM_PlayAnim();
    void OnEnter() override {}
    void OnExit() override {}
    void OnTranslate() override;
    void OnExecute() override {}
};

// A summoned unit walks back toward its master.
class FSM_CloseToMaster : public FSM_Base {
  public:
    FSM_CloseToMaster();
    void OnEnter() override;
    void OnExit() override;
    void OnTranslate() override;
    void OnExecute() override;

    ActorHandle m_master;
    float m_calculateDistance_sqr = 0;
};

}  // namespace Quor
