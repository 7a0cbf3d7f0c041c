// The combat unit: the player's character, every monster and elite, the boss and every summoned unit.
//
// Controller_Base is the engine component on a unit's object and owns everything the unit is in battle: its
// ten combined properties (each a base from the kind, a plus term, a plus-then-multiple term and a list of
// multiples, clamped into a stored total, read through locks and live armour values first), its health and
// energy with the four roads that change them (Controller_Base_Roads.cpp), its bans, team and alive flag,
// its body (ActorBody) and its per-concern components. It is abstract: the four kinds supply base values,
// identity, team, name and icon and the loading steps. Units are pooled objects that live many lives; each
// change of the alive flag moves the life generation on, which ActorHandle compares. Data members that the
// loadout rebuild and property states write (the property terms and the armour tables) are public. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/ActorHelper.h"
#include "data/formulas/IFormulaActor.h"
#include "data/rules/PropertyHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/TripleDictionary.h"
#include "ui/text/FlyHelper.h"

namespace engine {
class Sprite;
}

namespace Quor {

namespace Data {
class Data_ArmorEffect_ActorProperty;
class Data_ArmorEffect_StateLock;
class Slot_Handler_Armor;
}  // namespace Data

class ActorBody;
class ActorHandler_Armor;
class ActorHandler_Characteristic;
class ActorHandler_Event;
class ActorHandler_Immunity;
class ActorHandler_ExecuteTransfer;
class ActorHandler_Generater;
class ActorHandler_GeneraterTransfer;
class ActorHandler_Motion;
class ActorHandler_Skill;
class ActorHandler_SkillTransfer;
class ActorHandler_Summon;
class ActorHandler_State;
class ActorHandler_StateLock;
class DoubleClickDash;

class Controller_Base : public engine::Component, public Data::IFormulaActor, public FlyHelper::Target {
  public:
    // ---- Nested types ----
    enum class BanType : std::uint8_t { 眩晕 = 1, 缴械 = 2, 沉默 = 4, 禁锢 = 8 };
    friend constexpr auto QuorEnumMembers(BanType) {
        return std::array{QUOR_ENUM_MEMBER(BanType, 眩晕), QUOR_ENUM_MEMBER(BanType, 缴械),
                          QUOR_ENUM_MEMBER(BanType, 沉默), QUOR_ENUM_MEMBER(BanType, 禁锢)};
    }
    static constexpr std::uint8_t BAN_TYPE_NORMALATK = 3;
    static constexpr std::uint8_t BAN_TYPE_SKILL = 5;
    static constexpr std::uint8_t BAN_TYPE_POSITIVE_MOTION = 9;

    enum class ForceBanType : std::uint8_t {
        训练场锁生命值 = 1,
        训练场锁能量值 = 2,
        训练场锁主动位移 = 4,
        免死亡 = 8,
        抓钩 = 16
    };
    friend constexpr auto QuorEnumMembers(ForceBanType) {
        using F = ForceBanType;
        return std::array{QUOR_ENUM_MEMBER(F, 训练场锁生命值), QUOR_ENUM_MEMBER(F, 训练场锁能量值),
                          QUOR_ENUM_MEMBER(F, 训练场锁主动位移), QUOR_ENUM_MEMBER(F, 免死亡),
                          QUOR_ENUM_MEMBER(F, 抓钩)};
    }

    enum class ActorType : std::uint8_t { LocalPlayer = 0, Monster = 1, Boss = 2, Summoned = 3 };
    friend constexpr auto QuorEnumMembers(ActorType) {
        return std::array{QUOR_ENUM_MEMBER(ActorType, LocalPlayer), QUOR_ENUM_MEMBER(ActorType, Monster),
                          QUOR_ENUM_MEMBER(ActorType, Boss), QUOR_ENUM_MEMBER(ActorType, Summoned)};
    }

    // The kind of kill a kill quest counts; the unit itself does not store it.
    enum class MonsterType : std::uint8_t { 怪物 = 0, 精英怪 = 1, 领主怪 = 2 };

    // The ten combined properties, in the order Update_PropertyTotalValue recomputes them.
    enum class Property : std::uint8_t {
        MaxHealth,
        Attack,
        Defence,
        Crit,
        CritPower,
        AttackSpeed,
        CDReduction,
        ChantReduction,
        Toughness,
        MotionSpeed,
    };
    static constexpr int kPropertyCount = 10;

    using PropertyType = Data::PropertyHelper::PropertyType;
    using AccumulationType = Data::PropertyHelper::AccumulationType;
    using DynamicPropertyEntry =
        std::pair<const Data::Slot_Handler_Armor*, const Data::Data_ArmorEffect_ActorProperty*>;
    using DynamicLockEntry =
        std::pair<const Data::Slot_Handler_Armor*, const Data::Data_ArmorEffect_StateLock*>;

    // How one property's terms fold into its stored total, and the codes that address it. One row per
    // property (PropertyTable.cpp); every update, read and live value goes through its row.
    struct PropertyRow {
        enum class Bound : std::uint8_t {
            AtLeastOneRounded,
            AtLeastZero,
            ZeroToOne,
            CooldownRange,
            AtMostOne
        };
        Property property;
        const char* name;
        PropertyType lockedCode;  // 总…: locks and formula reads
        PropertyType liveCode;    // 额外…: what armour and states register under
        Bound bound;
        float (*base)(const Controller_Base&);
        float Controller_Base::*plus;
        float Controller_Base::*plusThenMultiple;
        std::vector<float> Controller_Base::*multiple;
        float Controller_Base::*total;
    };
    static const std::array<PropertyRow, kPropertyCount>& PropertyRows();
    static const PropertyRow& RowOf(Property property);
    // The row whose live (额外) code is `liveCode`, or null.
    static const PropertyRow* RowOfLiveCode(PropertyType liveCode);
    // The stored-total bound of a row.
    static float ApplyBound(PropertyRow::Bound bound, float value);

    ~Controller_Base() override;

    // ---- What the kind supplies ----
    virtual ActorHelper::ActorIdentity Identity() const = 0;
    virtual ActorHelper::ActorTeam InitTeam() const = 0;
    virtual ActorType _ActorType() const = 0;
    virtual ActorHandler_FSM::AIType_Personality AIType_Personality() const = 0;
    // The unit's picture; may be null.
    virtual std::shared_ptr<engine::Sprite> HeadIcon() const = 0;
    virtual std::string Name() const = 0;
    // The base values (MaxHealth_Base ... Toughness_Base, MaxEnergy) are Data::IFormulaActor's.
    virtual void Load_Property() = 0;
    virtual void Load_Skill() = 0;
    virtual void Load_Characteristic() = 0;
    // Runs once, when the unit's object first wakes: makes the components (the boss also becomes the boss
    // instance).
    virtual void OnCreate();
    // Brings the unit into battle at `position`: alive, placed, bans cleared, initial team, properties
    // loaded, health and energy filled. Each kind calls this first and then sets its body radius.
    virtual void Active(engine::Vector2 position);

    // ---- Properties ----
    float MaxHealth_Total() const override { return Total(Property::MaxHealth); }
    float Attack_Total() const override { return Total(Property::Attack); }
    float Defence_Total() const override { return Total(Property::Defence); }
    float Crit_Total() const override { return Total(Property::Crit); }
    float CritPower_Total() const override { return Total(Property::CritPower); }
    float AttackSpeed_Total() const override { return Total(Property::AttackSpeed); }
    float CDReduction_Total() const override { return Total(Property::CDReduction); }
    float ChantReduction_Total() const override { return Total(Property::ChantReduction); }
    float Toughness_Total() const override { return Total(Property::Toughness); }
    // A locked value as it stands; otherwise the live value or stored total × the motion base speed.
    float MotionSpeed_Total() const override;
    // The property as everything reads it: a lock of its 总 code, else its live value from armour, else
    // the stored total.
    float Total(Property property) const;

    void Update_MaxHealth_Total() { Update_Total(Property::MaxHealth); }
    void Update_Attack_Total() { Update_Total(Property::Attack); }
    void Update_Defence_Total() { Update_Total(Property::Defence); }
    void Update_Crit_Total() { Update_Total(Property::Crit); }
    void Update_CritPower_Total() { Update_Total(Property::CritPower); }
    void Update_AttackSpeed_Total() { Update_Total(Property::AttackSpeed); }
    void Update_MotionSpeed_Total() { Update_Total(Property::MotionSpeed); }
    void Update_CDReduction_Total() { Update_Total(Property::CDReduction); }
    void Update_ChantReduction_Total() { Update_Total(Property::ChantReduction); }
    void Update_Toughness_Total() { Update_Total(Property::Toughness); }
    // (base + plus) × plus-then-multiple × each multiple, bounded, into the stored total. No event, and
    // current health is left alone.
    void Update_Total(Property property);
    void Update_PropertyTotalValue();
    // Plus terms 0, plus-then-multiple terms 1, lists, locks and live armour entries emptied. Totals,
    // Defence_UpLimit, MaxHealth_Begin, health and energy stay.
    void Initial_PropertyValue();
    // The live value of a property from the player's armour, by its 额外 code: false (value 0) when nothing
    // is registered. Not bounded. A registered code that is not one of the ten live codes raises
    // Data::NotImplementedError. While a live value is being evaluated, a formula that reads the same
    // property again sees its stored total.
    bool Get_PropertyValue_Dynamic(PropertyType propertyType, float& value) const;
    // Files an armour property effect whose value is computed on every read.
    void Add_PropertyValue_Dynamic(
        const Data::Slot_Handler_Armor* slot_handler_armor,
        const Data::Data_ArmorEffect_ActorProperty* data_armorEffect_actorProperty);

    float MaxHealth_Begin() const override { return m_maxHealth_begin; }
    void set_MaxHealth_Begin(float value) { m_maxHealth_begin = value; }
    float Defence_UpLimit() const { return m_defence_upLimit; }
    void set_Defence_UpLimit(float value) { m_defence_upLimit = value; }

    // ---- Health and energy (Controller_Base_Roads.cpp) ----
    float CurrentHealth() const override { return m_currentHealth; }
    // Ignored under the training health lock, while not alive or for not-a-number; clamped to
    // [0, max(MaxHealth_Total, 1)] and rounded half to even; a health lock holds it while above 0; an
    // overflow is remembered (202) and announced; 免死亡 keeps at least 1; the health event follows; 0 kills.
    void set_CurrentHealth(float value);
    float CurrentEnergy() const override { return m_currentEnergy; }
    // Ignored under the training energy lock, while not alive or for not-a-number; an energy lock sets its
    // value and ends there; else clamped to [0, MaxEnergy] and rounded, overflow remembered (203) and
    // announced, event.
    void set_CurrentEnergy(float value);
    // The four roads. `value` is the amount asked for and, on return, the amount applied (0 when dodged,
    // blocked, not a positive number (NaN included), or when this unit is not alive on entry).
    void ToDamage_Health(ExecuteInfo::AtkRecInfo atkRecInfo, ExecuteInfo::Info& info, float& damageValue);
    void ToRecover_Health(ExecuteInfo::AtkRecInfo atkRecInfo, ExecuteInfo::Info& info, float& recoverValue);
    void ToDamage_Energy(ExecuteInfo::AtkRecInfo atkRecInfo, ExecuteInfo::Info& info, float& damageValue);
    void ToRecover_Energy(ExecuteInfo::AtkRecInfo atkRecInfo, ExecuteInfo::Info& info, float& recoverValue);
    // A whole number as the floating numbers and the health text show it (banker's rounding, no decimals).
    static std::string WholeNumberText(float value);
    // The floating number of a health hit: its look and text by the source's kind and the hit's flags.
    static std::pair<FlyHelper::FlyType, std::string> DamageFlyText(
        const Controller_Base* source, ExecuteInfo::AtkRecInfo::InfoType infoType, float damageValue);

    // ---- Team, life and bans ----
    ActorHelper::ActorTeam CurrentTeam() const { return m_currentTeam; }
    // TeamA and TeamB also set the body's physics layer and health-bar colour; another value is only stored.
    void set_CurrentTeam(ActorHelper::ActorTeam team);
    bool Alive() const { return m_alive; }
    // On a change: the component and the body follow; alive joins the list of live actors and the battle
    // tick, not alive sets health to 0 (no event) and leaves both. The life generation moves on.
    void set_Alive(bool alive);
    // Moves on at every change of the alive flag; ActorHandle compares it.
    std::uint32_t LifeGeneration() const { return m_lifeGeneration; }
    BanType AllBan() const { return m_allBan; }
    void set_AllBan(BanType value) { m_allBan = value; }
    ForceBanType AllForceBan() const { return m_allForceBan; }
    void set_AllForceBan(ForceBanType value) { m_allForceBan = value; }
    bool Has_ForceBan(ForceBanType flag) const;
    bool Ban_NormalAtk() const;
    bool Ban_Skill() const;
    bool Ban_PositiveMotion() const;
    bool Ban_NegativeMotion() const;

    // ---- Body and place ----
    // The body's radius (ActorBody::Radius); 0 without a body.
    float BodyRadius() const;
    // The unit's root on the battlefield: the body's root, or this object's own transform without a body.
    engine::RectTransform* RootTransform() const;
    // The anchored position of the root on the battlefield canvas.
    engine::Vector2 Position() const;

    // ---- Life cycle ----
    // Skills, traits and the state machine, except in the skill demonstration.
    void Load_AllAbilities();
    // The last clean-up of a life: routines on this unit stopped, then the components cleared (the player's
    // through its loadout rebuild).
    void OnLastDispose();
    void ClearHandlersData();
    // The battle tick while alive: the eight component ticks in their fixed order.
    void OnTick();

    // Makes the components (OnCreate) unless the unit's object has woken already.
    void EnsureCreated();
    void Awake() override;
    // A unit whose object is destroyed while it is alive leaves play without a disposal: its life ends (the
    // generation moves on), it leaves the live list, a monster its monster list, and the battle tick.
    void OnDestroy() override;

    // ---- Data::IFormulaActor ----
    bool IsDestroyed() const override;
    int Get_PositiveCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const override;
    int Get_NegativeCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const override;
    int ControlCount() const override;
    float OnlyCount_GetRemainDamage(std::uint8_t onlyCountType) const override;
    int OnlyCount_GetCount(std::uint8_t onlyCountType) const override;
    float OnlyTime_GetTime(std::uint8_t onlyTimeType) const override;
    int Note_GetCount(const std::string& noteId) const override;
    std::optional<float> StateRemainTime(StateAssetKind kind, const IFormulaActor& caster,
                                         const Data::SoDataBase& stateAsset) const override;
    int Summon_AllCount() const override;
    int Generater_Count() const override;
    int SkillCount(const engine::DataObject* skillFilter) const override;
    float MemoryExecute_Value(const Data::SoDataBase& step) override;
    std::vector<IFormulaActor*> MemoryExecute_Targets(const Data::SoDataBase& step) override;
    float Get_MemoryValue(Data::Enum_EventType_ValueChange::Enum eventType) const override;
    bool Judge_Simple(const Data::SoDataBase& judge, IFormulaActor* target,
                      Data::IFormulaInfo& info) override;
    bool Check_Target(const Data::SoDataBase& check, IFormulaActor* target,
                      const Data::IFormulaInfo& info) override;

    // ---- FlyHelper::Target ----
    engine::RectTransform* FlyTextBodyRoot() const override { return RootTransform(); }
    float FlyTextBodyRadius() const override { return BodyRadius(); }

    // ---- Armour tables (the player's loadout rebuild fills them) ----
    std::map<PropertyType, float> m_dict_lockValue;
    std::map<PropertyType, DynamicLockEntry> m_dict_lockValue_dynamic;
    Tools::TripleDictionary<PropertyType, AccumulationType, std::vector<DynamicPropertyEntry>>
        m_tripleDict_propertyValue_dynamic;

    // ---- Property terms (the loadout rebuild and property states write them) ----
    float m_maxHealth_plus = 0, m_maxHealth_plusThenMultiple = 1;
    std::vector<float> m_list_maxHealth_multiple;
    float m_maxHealth_total = 1;
    float m_attack_plus = 0, m_attack_plusThenMultiple = 1;
    std::vector<float> m_list_attack_multiple;
    float m_attack_total = 0;
    float m_defence_plus = 0, m_defence_plusThenMultiple = 1;
    std::vector<float> m_list_defence_multiple;
    float m_defence_total = 0;
    float m_crit_plus = 0, m_crit_plusThenMultiple = 1;
    std::vector<float> m_list_crit_multiple;
    float m_crit_total = 0;
    float m_critPower_plus = 0, m_critPower_plusThenMultiple = 1;
    std::vector<float> m_list_critPower_multiple;
    float m_critPower_total = 0;
    float m_attackSpeed_plus = 0, m_attackSpeed_plusThenMultiple = 1;
    std::vector<float> m_list_attackSpeed_multiple;
    float m_attackSpeed_total = 0;
    float m_motionSpeed_plus = 0, m_motionSpeed_plusThenMultiple = 1;
    std::vector<float> m_list_motionSpeed_multiple;
    float m_motionSpeed_total = 0;
    float m_cdReduction_plus = 0, m_cdReduction_plusThenMultiple = 1;
    std::vector<float> m_list_cdReduction_multiple;
    float m_cdReduction_total = 0;
    float m_chantReduction_plus = 0, m_chantReduction_plusThenMultiple = 1;
    std::vector<float> m_list_chantReduction_multiple;
    float m_chantReduction_total = 0;
    float m_toughness_plus = 0, m_toughness_plusThenMultiple = 1;
    std::vector<float> m_list_toughness_multiple;
    float m_toughness_total = 0;

    // ---- Body and components ----
    engine::Ref<ActorBody> m_actorBody;  // set on the unit's template
    std::unique_ptr<ActorHandler_Event> m_actorHandler_event;
    std::unique_ptr<ActorHandler_Motion> m_actorHandler_motion;
    std::unique_ptr<ActorHandler_StateLock> m_actorHandler_stateLock;
    std::unique_ptr<ActorHandler_Immunity> m_actorHandler_immunity;
    std::unique_ptr<ActorHandler_Characteristic> m_actorHandler_characteristic;
    std::unique_ptr<ActorHandler_State> m_actorHandler_state;
    std::unique_ptr<ActorHandler_Skill> m_actorHandler_skill;
    std::unique_ptr<ActorHandler_SkillTransfer> m_actorHandler_skillTransfer;
    // The armour hooks: the player only (null for other kinds).
    std::unique_ptr<ActorHandler_Armor> m_actorHandler_armor;
    // The AI state machine; filled when abilities load, emptied at each disposal.
    std::unique_ptr<ActorHandler_FSM> m_actorHandler_fsm;
    // Made on the unit's first summon (ActorHandler_Summon()), dropped at its disposal.
    std::unique_ptr<Quor::ActorHandler_Summon> m_actorHandler_summon;
    // The summon component, made on first use.
    Quor::ActorHandler_Summon& ActorHandler_Summon();
    std::unique_ptr<ActorHandler_ExecuteTransfer> m_actorHandler_executeTransfer;
    std::unique_ptr<ActorHandler_GeneraterTransfer> m_actorHandler_generaterTransfer;
    // Made on the unit's first generated object (ActorHandler_Generater()), dropped at its disposal (its
    // rings leave the generater tick with it).
    std::unique_ptr<Quor::ActorHandler_Generater> m_actorHandler_generater;
    // The generated-object holder, made on first use.
    Quor::ActorHandler_Generater& ActorHandler_Generater();
    // The player's double-tap dash (null for other kinds): made with the unit, its recharge on the motion
    // tick for the unit's whole life.
    std::unique_ptr<Quor::DoubleClickDash> m_doubleClickDash;

  protected:
    Controller_Base();

  private:
    // Off the battle tick (nothing once the game root has gone).
    void LeaveBattleTick();
    // The value-change of one road step on this unit's hub (rounding Origin, at least 1, no memory).
    void RoadValueChange(ExecuteInfo::ValueChangeType code, Controller_Base* target,
                         const ExecuteInfo::Info& info, ExecuteInfo::AtkRecInfo::InfoType infoType,
                         float& value);
    void RoadExecute(ExecuteInfo::ExecuteEventType code, Controller_Base* target,
                     const ExecuteInfo::Info& info,
                     std::optional<ExecuteInfo::AtkRecInfo::InfoType> infoType);
    void RoadMemory(ExecuteInfo::ValueChangeType code, float value);
    // The four value-change codes one road remembers and raises: this unit's, this unit's from a generated
    // object, the source's, the source's through a generated object.
    struct RoadCodes {
        ExecuteInfo::ValueChangeType own, ownGenerated, source, sourceGenerated;
    };
    // The two parties of one road call, each in the life it had when the road began.
    struct RoadParties {
        RoadParties(Controller_Base* target, const ExecuteInfo::AtkRecInfo& atkRecInfo,
                    const ExecuteInfo::Info& runInfo)
            : self(target),
              source(atkRecInfo.m_source),
              info(&runInfo),
              flags(atkRecInfo.m_infoType),
              generated(runInfo.m_executeType == ExecuteInfo::Info::ExecuteType::FromGenerater) {}
        ActorHandle self;
        ActorHandle source;
        const ExecuteInfo::Info* info;
        ExecuteInfo::AtkRecInfo::InfoType flags;
        bool generated;
    };
    // The road's memories on whichever party is still in its life.
    void RoadMemories(const RoadCodes& codes, const RoadParties& parties, float value);
    // This unit's value changes (unless `ownChanges` is false), then the source's.
    void RoadValueChanges(const RoadCodes& codes, const RoadParties& parties, bool ownChanges, float& value);
    // The execute event of the change taken (while this unit is alive), then the one of the source.
    void RoadExecutes(ExecuteInfo::ExecuteEventType own, ExecuteInfo::ExecuteEventType dealt,
                      const RoadParties& parties);
    // The dodge word over this unit; the value becomes 0.
    void Dodge(FlyHelper::TextType word, float& value);
    // The gates of both damage roads: 无敌, then a barrier layer spent.
    bool DodgedByKeywordOrBarrier(float& value);
    ActorHelper::ActorTeam m_currentTeam = ActorHelper::ActorTeam::TeamA;
    bool m_alive = false;
    std::uint32_t m_lifeGeneration = 0;
    BanType m_allBan{};
    ForceBanType m_allForceBan{};
    float m_maxHealth_begin = 0;
    float m_defence_upLimit = 0.7f;
    float m_currentHealth = 0;
    float m_currentEnergy = 0;
    bool m_created = false;
    // Properties whose live value is being evaluated right now.
    mutable std::array<bool, kPropertyCount> m_evaluatingLive{};
};

QUOR_FLAG_OPERATORS(Controller_Base::BanType)
QUOR_FLAG_OPERATORS(Controller_Base::ForceBanType)

}  // namespace Quor
