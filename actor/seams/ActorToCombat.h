// What the actor layer needs of the combat layer: running execute lists, the designer's conditions, the
// unit's state managers, the pooled particle effects, and the few facts about skill records and generated
// objects that execute records name.
//
// The combat layer owns execute steps, judges, skills, generated objects, the six state managers of each
// unit and the particle effects; a unit reaches them only through these operations (target filters are the
// actor layer's own Data_Check_Target). Until the combat layer lands, the application installs a stand-in:
// execute lists run nothing, every condition passes, no unit carries a state, no effect appears and no
// skill is known. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHelper.h"
#include "data/formulas/IFormulaActor.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/NotImplementedError.h"
#include "foundation/seams/Seam.h"

namespace engine {
class DataObject;
class Sprite;
}  // namespace engine

namespace Quor {

namespace Data {
class SoDataBase;
}

class Controller_Base;
class GeneraterHandler_Custom;
class Slot_Battle;

class ActorToCombat : public Seam<ActorToCombat> {
  public:
    static constexpr std::string_view kName = "ActorToCombat";
    virtual ~ActorToCombat() = default;

    // ---- The execute pipeline ----
    // ExecuteHelper.Auto(source, target, ref info): runs every step of `info.m_container_execute` from
    // `source`; `target` may be null (a step's own search then decides).
    virtual void ExecuteAuto(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) = 0;

    // The list form of ExecuteHelper.Auto: every step of `info.m_container_execute` from `source` on the
    // passed-in `targets` at once (which the runs may change: the pipeline works on its own copy).
    virtual void ExecuteAutoList(Controller_Base& /*source*/,
                                 const std::vector<Controller_Base*>& /*targets*/,
                                 ExecuteInfo::Info& /*info*/) {
        throw Data::NotImplementedError("ActorToCombat::ExecuteAutoList is not built.");
    }
    // Data_Search_Target.Search(source, target, ref info) of the search asset `search`; null when it finds
    // nobody.
    virtual Controller_Base* SearchTarget(const Data::SoDataBase& /*search*/, Controller_Base& /*source*/,
                                          Controller_Base* /*target*/, ExecuteInfo::Info& /*info*/) {
        throw Data::NotImplementedError("ActorToCombat::SearchTarget is not built.");
    }

    // ---- Conditions ----
    // Data_Judge_Simple.GetResult(owner, target, ref info) of the condition asset `judge`.
    virtual bool JudgeSimple(const Data::SoDataBase& judge, Controller_Base& owner, Controller_Base* target,
                             ExecuteInfo::Info& info) = 0;

    // ---- Facts about the combat layer's objects that execute records name ----
    // The skill record's name (Data_Skill_Base::m_name).
    virtual std::string SkillName(const Data::SoDataBase& data_skill) = 0;
    // The skill record's icon, or null.
    virtual std::shared_ptr<engine::Sprite> SkillIcon(const Data::SoDataBase& data_skill) = 0;
    // Whether the skill record is a normal attack (Data_Skill_NormalAtk or a kind derived from it).
    virtual bool IsNormalAtkSkill(const Data::SoDataBase& data_skill) = 0;
    // The name of the generated object's data record.
    virtual std::string GeneraterDataName(const GeneraterHandler_Custom& generater) = 0;
    // The team the generated object was made on (its owner's team when it was made).
    virtual ActorHelper::ActorTeam GeneraterInitTeam(const GeneraterHandler_Custom& generater) = 0;

    // ---- The unit's state managers ----
    // The unit's manager of one state family, made when its state component is created; null for a family
    // the combat layer has none of.
    virtual std::unique_ptr<ActorHandler_State::Manager> MakeStateManager(
        Controller_Base& owner, ActorHandler_State::Family family) = 0;
    // StateManager_OnlyCount.UseState: true when the unit has an active stack state of the kind (屏障, 净化
    // or 抵御), after one of its layers is spent.
    virtual bool UseOnlyCountState(Controller_Base& owner, Enum_State::OnlyCountType stateType) = 0;
    // The Get_Value of the unit's active lifesteal (吸血) or thorns (反伤) stack state for a hit of
    // `damageValue`: damageValue × 0.01 × its layers; none while the unit has no such active state.
    virtual std::optional<float> OnlyCountStateValue(Controller_Base& owner,
                                                     Enum_State::OnlyCountType stateType,
                                                     float damageValue) = 0;
    // What formulas read of the unit's states (see Data::IFormulaActor for each).
    virtual int Get_PositiveCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                  std::uint8_t onlyTimeFilter) = 0;
    virtual int Get_NegativeCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                  std::uint8_t onlyTimeFilter) = 0;
    virtual int ControlCount(const Controller_Base& owner) = 0;
    virtual float OnlyCount_GetRemainDamage(const Controller_Base& owner, std::uint8_t onlyCountType) = 0;
    virtual int OnlyCount_GetCount(const Controller_Base& owner, std::uint8_t onlyCountType) = 0;
    virtual float OnlyTime_GetTime(const Controller_Base& owner, std::uint8_t onlyTimeType) = 0;
    virtual int Note_GetCount(const Controller_Base& owner, const std::string& noteId) = 0;
    virtual std::optional<float> StateRemainTime(const Controller_Base& owner,
                                                 Data::IFormulaActor::StateAssetKind kind,
                                                 const Data::IFormulaActor& caster,
                                                 const Data::SoDataBase& stateAsset) = 0;
    // Clears the unit's six state managers in family order (the state component's clearing, at each
    // disposal).
    virtual void ClearStateManagers(Controller_Base& owner) = 0;

    // ---- The unit's skills (the combat layer's skill handlers and combos; the skill holder
    // ActorHandler_Skill calls these, combat/seams/ActorToCombatImpl implements them; until it does, each
    // raises Data::NotImplementedError naming itself) ----
    // A new skill handler of the class matching the skill record's class (SkillHandler_NormalAtk,
    // SkillHandler_Halo, SkillHandler_Common) for `owner`, working on `data_skill`; with a HUD button
    // (`slot_battle`, the player's skills) also the button's behaviour, bound to it. The handler owns
    // `data_skill` and returns its current skill copy to the skill pool once, when it is destroyed (a copy
    // that is not the pool's is left alone). It neither files itself in the holder's table nor subscribes
    // to a tick: the holder does both. Another record class raises Data::NotImplementedError "Unknown data
    // skill type,the type is <class name>.".
    virtual std::unique_ptr<ActorHandler_Skill::Handler> MakeSkillHandler(
        Controller_Base& /*owner*/, std::shared_ptr<Data::SoDataBase> /*data_skill*/,
        Slot_Battle* /*slot_battle*/) {
        throw Data::NotImplementedError("ActorToCombat::MakeSkillHandler is not built.");
    }
    // The unit's own copy of one authored combo (a SkillCombo of the unit's ability data), for the holder's
    // LoadSkillQueue. A skill group (技能组) comes from the combo pool with the authored priority and
    // condition and one item per authored item, in order, holding a skill copy from the skill pool whose
    // handler is made through `owner`'s ActorHandler_Skill::Create_SkillHandler (no slot); it is returned
    // for the queue. For a normal attack (普通攻击) or halo (光环技能) only the first item's skill gets a
    // copy and a handler, and the result is null; another combo type makes nothing (null).
    virtual std::shared_ptr<engine::DataObject> LoadSkillCombo(Controller_Base& /*owner*/,
                                                               const engine::DataObject& /*authoredCombo*/) {
        throw Data::NotImplementedError("ActorToCombat::LoadSkillCombo is not built.");
    }
    // The player's one-item combo for a skill copy of its loadout: for an active skill (Data_Skill_Common)
    // a combo from the combo pool (a skill group of priority 1) whose judge is the asset
    // "玩家扩展_判断_{id}" when the package has one (BundleHelper::TryLoad_Sync, none otherwise) and whose
    // one item holds `data_skill` with wait time 0; null for a normal attack or halo. The combo does not
    // own the copy: the pool drops it from the item when the combo comes back.
    virtual std::shared_ptr<engine::DataObject> MakePlayerSkillCombo(
        const std::shared_ptr<Data::SoDataBase>& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::MakePlayerSkillCombo is not built.");
    }
    // Gives a combo the holder had queued back to the combo pool.
    virtual void RecycleSkillCombo(const std::shared_ptr<engine::DataObject>& /*combo*/) {
        throw Data::NotImplementedError("ActorToCombat::RecycleSkillCombo is not built.");
    }
    // The skill record says its first target is its caster (m_firstTargetIsOwner).
    virtual bool FirstTargetIsOwner(const Data::SoDataBase& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::FirstTargetIsOwner is not built.");
    }
    // The skill's first-target search (m_data_search_firstTarget, a Data_Search_Target) run from `owner`
    // with no given target and the empty record; the search's own distance value limits it when
    // `limitDistance` is set or the skill's m_specialType has 检索距离内必须存在目标, otherwise the distance
    // is unlimited. Null when it finds nobody (or the skill has no search).
    virtual Controller_Base* SearchFirstTarget(Controller_Base& /*owner*/,
                                               const Data::SoDataBase& /*data_skill*/,
                                               bool /*limitDistance*/) {
        throw Data::NotImplementedError("ActorToCombat::SearchFirstTarget is not built.");
    }

    // ---- What the AI state machine reads of combos and skills (until the combat layer answers, each
    // raises Data::NotImplementedError naming itself) ----
    // One item of one of the unit's combos: the id of its skill and the seconds the AI waits before it.
    struct ComboItemFacts {
        std::int64_t skillId = 0;
        float waitTime = 0;
    };
    // SkillCombo.Get_Success(owner): the combo's condition holds and every item's skill, through the
    // owner's handler of its id, passes its automatic check.
    virtual bool SkillComboSuccess(Controller_Base& /*owner*/, const engine::DataObject& /*combo*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillComboSuccess is not built.");
    }
    // The combo's weight in a random choice (m_priority).
    virtual int SkillComboPriority(const engine::DataObject& /*combo*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillComboPriority is not built.");
    }
    // The combo's items in order.
    virtual std::vector<ComboItemFacts> SkillComboItems(const engine::DataObject& /*combo*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillComboItems is not built.");
    }
    // The handler's automatic cast check (SkillHandler_Base::AutoCheck).
    virtual bool SkillAutoCheck(ActorHandler_Skill::Handler& /*handler*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillAutoCheck is not built.");
    }
    // The skill record's range (m_range).
    virtual float SkillRange(const Data::SoDataBase& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillRange is not built.");
    }
    // What a cast of a skill handler costs and runs, read when its chant begins.
    struct SkillCastFacts {
        float cdTime = 0;     // the handler's CDTime
        float chantTime = 0;  // the handler's ChantTotalTime
        float consume_energy = 0;
        float consume_health_fixed = 0;
        float consume_health_percent = 0;
        const engine::DataObject* container_execute = nullptr;  // the skill record's execute list
    };
    virtual SkillCastFacts SkillCast(ActorHandler_Skill::Handler& /*handler*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillCast is not built.");
    }
    // Sets the handler's cooldown timer (CDTimer).
    virtual void Set_SkillCDTimer(ActorHandler_Skill::Handler& /*handler*/, float /*value*/) {
        throw Data::NotImplementedError("ActorToCombat::Set_SkillCDTimer is not built.");
    }
    // Spends one use of an active skill handler (m_leftCount − 1); true when none is left after it.
    virtual bool SpendSkillUse(ActorHandler_Skill::Handler& /*handler*/) {
        throw Data::NotImplementedError("ActorToCombat::SpendSkillUse is not built.");
    }
    // ParticleHelper.CreateHandler of the active skill's chant effect (m_data_particle) for `owner` toward
    // `target`, its total time the chant time; nothing when the skill has no chant effect.
    virtual void CreateChantParticle(Controller_Base& /*owner*/, Controller_Base* /*target*/,
                                     ExecuteInfo::Info& /*info*/, float /*chantTime*/) {
        throw Data::NotImplementedError("ActorToCombat::CreateChantParticle is not built.");
    }

    // ---- What skill transfers read and write of skill copies (ActorHandler_SkillTransfer; until the
    // combat layer answers, each raises Data::NotImplementedError naming itself) ----
    // The row of the combat layer's table of transferable skill values that a transfer naming these
    // properties (a Data_Skill_NormalAtk, Data_Skill_Common and Data_Skill_Halo Property value, one per skill
    // class) changes in `data_skill`: chosen by the record's class (a closed halo is a halo); -1 when the
    // property chosen for that class changes nothing in a copy, or the record is of none of the three.
    virtual int SkillTransferRow(const Data::SoDataBase& /*data_skill*/, std::int32_t /*property_normalAtk*/,
                                 std::int32_t /*property_common*/, std::int32_t /*property_halo*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillTransferRow is not built.");
    }
    // The value of one row in the skill copy, and its write through the skill's clamping setter.
    virtual float Get_SkillTransferValue(const Data::SoDataBase& /*data_skill*/, int /*row*/) {
        throw Data::NotImplementedError("ActorToCombat::Get_SkillTransferValue is not built.");
    }
    virtual void Set_SkillTransferValue(Data::SoDataBase& /*data_skill*/, int /*row*/, float /*value*/) {
        throw Data::NotImplementedError("ActorToCombat::Set_SkillTransferValue is not built.");
    }
    // The skill's tags (SkillHelper::SkillTag bits) and their write.
    virtual std::uint16_t SkillTags(const Data::SoDataBase& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillTags is not built.");
    }
    virtual void Set_SkillTags(Data::SoDataBase& /*data_skill*/, std::uint16_t /*tags*/) {
        throw Data::NotImplementedError("ActorToCombat::Set_SkillTags is not built.");
    }
    // SkillHelper::CheckFilter of the skill against a SkillFilter object (null: a new filter, which passes
    // any skill).
    virtual bool CheckSkillFilter(const Data::SoDataBase* /*data_skill*/,
                                  const engine::DataObject* /*skillFilter*/) {
        throw Data::NotImplementedError("ActorToCombat::CheckSkillFilter is not built.");
    }
    // The skill kind a SkillFilter names (m_skillType: 普通攻击 0, 通用技能 1, 光环技能 2), whether or not
    // its kind part is switched on; 0 for null (a new filter).
    virtual std::uint8_t SkillFilterSkillType(const engine::DataObject* /*skillFilter*/) {
        throw Data::NotImplementedError("ActorToCombat::SkillFilterSkillType is not built.");
    }
    // A fresh copy of the same skill (its kind and id) from the skill pool.
    virtual std::shared_ptr<Data::SoDataBase> TakeSkillCopy(const Data::SoDataBase& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::TakeSkillCopy is not built.");
    }
    // Gives a copy taken by TakeSkillCopy back to the skill pool (it is restored there).
    virtual void RecycleSkillCopy(const std::shared_ptr<Data::SoDataBase>& /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::RecycleSkillCopy is not built.");
    }
    // The handler takes `data_skill` as its skill copy (SkillHandler_Base::set_Data_Skill): the copy it held
    // so far goes back to the skill pool, once.
    virtual void Set_SkillCopy(ActorHandler_Skill::Handler& /*handler*/,
                               std::shared_ptr<Data::SoDataBase> /*data_skill*/) {
        throw Data::NotImplementedError("ActorToCombat::Set_SkillCopy is not built.");
    }
    // The generated object's life kind and motion kind (Data_Generate::LifeType and MotionType bits), for
    // the generated-object filter Data_Check_Generater.
    struct GeneraterKinds {
        std::uint8_t lifeType = 0;
        std::uint8_t motionType = 0;
    };
    virtual GeneraterKinds Get_GeneraterKinds(const GeneraterHandler_Custom& /*generater*/) {
        throw Data::NotImplementedError("ActorToCombat::Get_GeneraterKinds is not built.");
    }

    // ---- Particle effects ----
    // ParticleHelper.CreatePrefab: the pooled effect of that kind, started on `target`.
    virtual void CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType prefabParticleType,
                                      Controller_Base& target, ExecuteInfo::Info& info) = 0;

  protected:
    ActorToCombat() = default;
};

}  // namespace Quor
