// The AI state machine of a unit that fights on its own, and the kinds of temperament it follows.
//
// Each state picks part of one cycle: pick a combo (in turn or at random), search the first target of the
// combo's current skill, walk into range, chant and cast it, step back by the unit's personality, and start
// over. The states read and write the unit's skill holder (ActorHandler_Skill); the combos and skill
// handlers are the combat layer's, reached through ActorToCombat. AIType_Personality is how a monster, boss
// or summoned unit fights (the player's unit is 勇猛的); AIType_SaveMaster is how far a summoned unit strays
// from its master. Both are stored in designer data by number. A plain object owned by its unit; main thread
// only. A state change takes effect inside the current state's OnTranslate; the new state's OnExecute first
// runs on the next tick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/tools/EnumNames.h"

namespace Quor {

class ActorHandler_FSM;
class ActorHandler_Skill;
class Controller_Base;

class FSM_Base {
  public:
    enum class FSMID : std::uint8_t {
        状态机入口 = 0,
        状态机出口 = 1,
        挑选技能_遍历 = 2,
        挑选技能_随机 = 3,
        挑选目标 = 4,
        接近目标 = 5,
        远离目标 = 6,
        吟唱 = 7,
        施法动画 = 8,
        手动移动 = 9,
        手动技能 = 10,
        接近召唤者 = 11,
    };
    enum class Transition : std::uint8_t {
        切换到状态机入口 = 0,
        切换到状态机出口 = 1,
        切换到挑选技能_遍历 = 2,
        切换到挑选技能_随机 = 3,
        切换到挑选目标 = 4,
        切换到接近目标 = 5,
        切换到远离目标 = 6,
        打断连招 = 7,
        被禁锢 = 8,
        检查是否丢失目标 = 9,
        切换到吟唱阶段 = 10,
        切换到施法动画 = 11,
        切换到手动移动 = 12,
        切换到手动技能 = 13,
        切换到接近召唤者 = 14,
    };
    friend constexpr auto QuorEnumMembers(Transition) {
        using T = Transition;
        return std::array{QUOR_ENUM_MEMBER(T, 切换到状态机入口),
                          QUOR_ENUM_MEMBER(T, 切换到状态机出口),
                          QUOR_ENUM_MEMBER(T, 切换到挑选技能_遍历),
                          QUOR_ENUM_MEMBER(T, 切换到挑选技能_随机),
                          QUOR_ENUM_MEMBER(T, 切换到挑选目标),
                          QUOR_ENUM_MEMBER(T, 切换到接近目标),
                          QUOR_ENUM_MEMBER(T, 切换到远离目标),
                          QUOR_ENUM_MEMBER(T, 打断连招),
                          QUOR_ENUM_MEMBER(T, 被禁锢),
                          QUOR_ENUM_MEMBER(T, 检查是否丢失目标),
                          QUOR_ENUM_MEMBER(T, 切换到吟唱阶段),
                          QUOR_ENUM_MEMBER(T, 切换到施法动画),
                          QUOR_ENUM_MEMBER(T, 切换到手动移动),
                          QUOR_ENUM_MEMBER(T, 切换到手动技能),
                          QUOR_ENUM_MEMBER(T, 切换到接近召唤者)};
    }

    virtual ~FSM_Base() = default;
    FSM_Base(const FSM_Base&) = delete;
    FSM_Base& operator=(const FSM_Base&) = delete;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnTranslate() = 0;
    virtual void OnExecute() = 0;

    FSMID ID() const { return m_id; }
    // Removes a transition from the table; false when it held none.
    bool Delete_Transition(Transition transition);
    // The state the transition leads to, when the table holds it.
    bool Get_NextID(Transition transition, FSMID& id) const;
    ActorHandler_FSM* Machine() const { return m_machine; }
    // Also stores the machine's owner and the owner's skill holder.
    void set_Machine(ActorHandler_FSM* machine);

  protected:
    static constexpr std::size_t kTransitionCount =
        static_cast<std::size_t>(Transition::切换到接近召唤者) + 1;
    static constexpr std::uint8_t kNoState = 0xFF;

    explicit FSM_Base(FSMID id) : m_id(id) {}
    // Constructor use only.
    void Add_Transition(Transition transition, FSMID id);
    // The machine's TryTranslate.
    bool Try(Transition transition);

    FSMID m_id;
    // The state each transition leads to (kNoState: none); asked on every tick of every unit, so a table.
    std::array<std::uint8_t, kTransitionCount> m_nextId = [] {
        std::array<std::uint8_t, kTransitionCount> table{};
        table.fill(kNoState);
        return table;
    }();
    Controller_Base* m_owner = nullptr;
    ActorHandler_Skill* m_actorHandler_skill = nullptr;
    ActorHandler_FSM* m_machine = nullptr;
};

class ActorHandler_FSM {
  public:
    enum class AIType_Personality : std::uint8_t { 勇猛的 = 0, 风筝战术的 = 1, 胆小的 = 2 };
    friend constexpr auto QuorEnumMembers(AIType_Personality) {
        return std::array{QUOR_ENUM_MEMBER(AIType_Personality, 勇猛的),
                          QUOR_ENUM_MEMBER(AIType_Personality, 风筝战术的),
                          QUOR_ENUM_MEMBER(AIType_Personality, 胆小的)};
    }

    enum class AIType_SaveMaster : std::uint8_t { 极度护主的 = 0, 自由的 = 1 };
    friend constexpr auto QuorEnumMembers(AIType_SaveMaster) {
        return std::array{QUOR_ENUM_MEMBER(AIType_SaveMaster, 极度护主的),
                          QUOR_ENUM_MEMBER(AIType_SaveMaster, 自由的)};
    }

    explicit ActorHandler_FSM(Controller_Base* owner) : m_owner(owner) {}
    // Leaves the tick.
    ~ActorHandler_FSM();
    ActorHandler_FSM(const ActorHandler_FSM&) = delete;
    ActorHandler_FSM& operator=(const ActorHandler_FSM&) = delete;

    // Adds the states of the unit's kind (every unit 0, 1, 4, 5, 6, 7, 8; then the player 2, 9 and 10, a
    // monster 2, a boss 3, a summoned unit 2 and 11), makes 状态机入口 current and joins the hub's
    // _onTick_fsm. Only the player's machine has the joystick and the manual skill, so transitions toward
    // them fail for every other unit.
    void Active();
    // Makes the state of the id and adds it. An id outside the enum raises
    // Data::NotImplementedError; an id already held raises std::invalid_argument.
    void AddChild(FSM_Base::FSMID childID);

    FSM_Base* CurrentChild() const { return m_fsm_current; }
    // The old state's OnExit, then the new state's OnEnter (either may be none).
    void set_CurrentChild(FSM_Base* child);
    // The current state's id, or 0 when there is none. The normal attack walks only while it is 3 or less.
    FSM_Base::FSMID CurrentChildID() const {
        return m_fsm_current != nullptr ? m_fsm_current->ID() : FSM_Base::FSMID::状态机入口;
    }
    // The current state's OnExecute, then its OnTranslate.
    void OnTick();
    // Succeeds when the current state's table maps the transition, the machine holds the target state and
    // the transition's base condition holds (in this order); the target then becomes current.
    bool TryTranslate(FSM_Base::Transition transition);
    // Whether the transition's base condition holds now. A value outside the enum raises
    // Data::NotImplementedError.
    bool Get_TransitionBaseCondition(FSM_Base::Transition transition) const;
    // The state of the id as the asked class: null when missing; another class raises std::bad_cast.
    template <class T>
    bool TryGetChild(FSM_Base::FSMID childID, T*& child) const {
        FSM_Base* held = Child(childID);
        if (held == nullptr) {
            child = nullptr;
            return false;
        }
        child = &dynamic_cast<T&>(*held);
        return true;
    }
    // Empties the state map, leaves the tick and forgets the current state without running its OnExit, so
    // the next life starts clean.
    void ClearData();

    Controller_Base* Owner() const { return m_owner; }
    // The normal attack's motion cooling after a walking state, by personality: {0, 1, 2} seconds; a
    // personality above 2 raises Data::NotImplementedError.
    void Set_NormalAtkMotionCooling() const;

  private:
    static constexpr std::size_t kStateCount = static_cast<std::size_t>(FSM_Base::FSMID::接近召唤者) + 1;
    FSM_Base* Child(FSM_Base::FSMID id) const {
        const auto at = static_cast<std::size_t>(id);
        return at < kStateCount ? m_children[at].get() : nullptr;
    }

    Controller_Base* m_owner;
    // The states by id (null: not added).
    std::array<std::unique_ptr<FSM_Base>, kStateCount> m_children;
    FSM_Base* m_fsm_current = nullptr;
    // States cleared while one of them runs (a cast that ends the unit's life), destroyed once it returns.
    std::vector<std::unique_ptr<FSM_Base>> m_retired;
    int m_ticking = 0;
};

}  // namespace Quor
