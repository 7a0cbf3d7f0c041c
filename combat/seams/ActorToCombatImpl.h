// The combat layer's side of ActorToCombat: execute lists run through ExecuteHelper, conditions through
// Data_Judge_Simple, and the skill facts come from Data_Skill_Base.
//
// The state managers: each unit's state component is given its managers by MakeStateManager when it is
// created (the actor layer holds them as ActorHandler_State::Manager and never sees their classes), and the
// state operations answer from them: barrier, purify and resist stacks spent, the lifesteal and thorns
// values, the counts formulas read (note counts from the note manager), and the clearing in family order;
// all six families are made. Particle effects go through ParticleHelper: a chant's effect lasts its chant
// time, and icon effects are the pooled ones of their kind. Generated objects
// are not either: asking for a generated object's facts raises Data::NotImplementedError, since no execute
// record can name one before they exist. Installed once by the application's start-up; main thread only.
#pragma once

#include "actor/seams/ActorToCombat.h"

namespace Quor {

class ActorToCombatImpl : public ActorToCombat {
  public:
    void ExecuteAuto(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) override;
    void ExecuteAutoList(Controller_Base& source, const std::vector<Controller_Base*>& targets,
                         ExecuteInfo::Info& info) override;
    // A record that is not a Data_Search_Target raises std::invalid_argument naming it.
    Controller_Base* SearchTarget(const Data::SoDataBase& search, Controller_Base& source,
                                  Controller_Base* target, ExecuteInfo::Info& info) override;
    // CombatToBattle's live units.
    // A record that is not a Data_Judge_Simple raises std::invalid_argument naming it.
    bool JudgeSimple(const Data::SoDataBase& judge, Controller_Base& owner, Controller_Base* target,
                     ExecuteInfo::Info& info) override;

    // A record that is not a Data_Skill_Base raises std::invalid_argument naming it.
    std::string SkillName(const Data::SoDataBase& data_skill) override;
    // The sprite named `m_name` in the skill icon atlas of the skill's kind (AssetsHelper's atlas at
    // SkillType + 2), or null when the atlas has no such sprite. A SkillType outside the four kinds raises
    // Data::NotImplementedError; a record that is not a skill std::invalid_argument.
    std::shared_ptr<engine::Sprite> SkillIcon(const Data::SoDataBase& data_skill) override;
    // False for a record that is not a skill.
    bool IsNormalAtkSkill(const Data::SoDataBase& data_skill) override;
    std::string GeneraterDataName(const GeneraterHandler_Custom& generater) override;
    ActorHelper::ActorTeam GeneraterInitTeam(const GeneraterHandler_Custom& generater) override;

    std::unique_ptr<ActorHandler_State::Manager> MakeStateManager(Controller_Base& owner,
                                                                  ActorHandler_State::Family family) override;
    bool UseOnlyCountState(Controller_Base& owner, Enum_State::OnlyCountType stateType) override;
    std::optional<float> OnlyCountStateValue(Controller_Base& owner, Enum_State::OnlyCountType stateType,
                                             float damageValue) override;
    int Get_PositiveCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter) override;
    int Get_NegativeCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter) override;
    int ControlCount(const Controller_Base& owner) override;
    float OnlyCount_GetRemainDamage(const Controller_Base& owner, std::uint8_t onlyCountType) override;
    int OnlyCount_GetCount(const Controller_Base& owner, std::uint8_t onlyCountType) override;
    float OnlyTime_GetTime(const Controller_Base& owner, std::uint8_t onlyTimeType) override;
    int Note_GetCount(const Controller_Base& owner, const std::string& noteId) override;
    // The remaining time of the property or event state (by `kind`) that `caster` gave `owner` from
    // `stateAsset`; none when the asset is not of that kind, or the state is not there or not in force.
    std::optional<float> StateRemainTime(const Controller_Base& owner,
                                         Data::IFormulaActor::StateAssetKind kind,
                                         const Data::IFormulaActor& caster,
                                         const Data::SoDataBase& stateAsset) override;
    void ClearStateManagers(Controller_Base& owner) override;

    // The unit's skills: SkillHelper's handler maker, combo copy and first-target search. A record that is
    // not a skill (or a combo) raises std::invalid_argument naming it, except in MakeSkillHandler, where
    // another class raises Data::NotImplementedError "Unknown data skill type,the type is <class name>.".
    // The items of a unit's own combo name the authored skill only (the handler holds the copy).
    std::unique_ptr<ActorHandler_Skill::Handler> MakeSkillHandler(
        Controller_Base& owner, std::shared_ptr<Data::SoDataBase> data_skill,
        Slot_Battle* slot_battle) override;
    std::shared_ptr<engine::DataObject> LoadSkillCombo(Controller_Base& owner,
                                                       const engine::DataObject& authoredCombo) override;
    std::shared_ptr<engine::DataObject> MakePlayerSkillCombo(
        const std::shared_ptr<Data::SoDataBase>& data_skill) override;
    void RecycleSkillCombo(const std::shared_ptr<engine::DataObject>& combo) override;
    bool FirstTargetIsOwner(const Data::SoDataBase& data_skill) override;
    // What the AI state machine reads of combos (SkillCombo) and skill handlers (SkillHandler_Base, the
    // use count of SkillHandler_Common). A combo or handler of another class raises std::invalid_argument.
    bool SkillComboSuccess(Controller_Base& owner, const engine::DataObject& combo) override;
    int SkillComboPriority(const engine::DataObject& combo) override;
    std::vector<ComboItemFacts> SkillComboItems(const engine::DataObject& combo) override;
    bool SkillAutoCheck(ActorHandler_Skill::Handler& handler) override;
    float SkillRange(const Data::SoDataBase& data_skill) override;
    SkillCastFacts SkillCast(ActorHandler_Skill::Handler& handler) override;
    void Set_SkillCDTimer(ActorHandler_Skill::Handler& handler, float value) override;
    bool SpendSkillUse(ActorHandler_Skill::Handler& handler) override;
    // The chant effect waits for the particle effects, which are not part of the game yet: nothing appears.
    void CreateChantParticle(Controller_Base& owner, Controller_Base* target, ExecuteInfo::Info& info,
                             float chantTime) override;
    Controller_Base* SearchFirstTarget(Controller_Base& owner, const Data::SoDataBase& data_skill,
                                       bool limitDistance) override;

    // What skill transfers change in skill copies: one table of thirteen rows (skill class, property, the
    // value's getter and clamping setter). A record that is not a skill raises std::invalid_argument naming
    // it (SkillTransferRow answers -1 for it), a row outside the table std::out_of_range, a filter object
    // that is not a SkillFilter std::invalid_argument.
    int SkillTransferRow(const Data::SoDataBase& data_skill, std::int32_t property_normalAtk,
                         std::int32_t property_common, std::int32_t property_halo) override;
    float Get_SkillTransferValue(const Data::SoDataBase& data_skill, int row) override;
    void Set_SkillTransferValue(Data::SoDataBase& data_skill, int row, float value) override;
    std::uint16_t SkillTags(const Data::SoDataBase& data_skill) override;
    void Set_SkillTags(Data::SoDataBase& data_skill, std::uint16_t tags) override;
    bool CheckSkillFilter(const Data::SoDataBase* data_skill, const engine::DataObject* skillFilter) override;
    std::uint8_t SkillFilterSkillType(const engine::DataObject* skillFilter) override;
    std::shared_ptr<Data::SoDataBase> TakeSkillCopy(const Data::SoDataBase& data_skill) override;
    void RecycleSkillCopy(const std::shared_ptr<Data::SoDataBase>& data_skill) override;
    void Set_SkillCopy(ActorHandler_Skill::Handler& handler,
                       std::shared_ptr<Data::SoDataBase> data_skill) override;
    // The object's creation kinds (GeneraterHandler_Custom::LifeType and MotionType).
    GeneraterKinds Get_GeneraterKinds(const GeneraterHandler_Custom& generater) override;

    void CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType prefabParticleType,
                              Controller_Base& target, ExecuteInfo::Info& info) override;
};

}  // namespace Quor
