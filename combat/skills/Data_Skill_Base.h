// Base of the skill assets: what a skill costs, how long it chants and cools down, how far it reaches and
// which execute list it runs.
//
// A designer data asset; the asset's name is its id (Id()). Kinds: active skills (Data_Skill_Common), halos
// (Data_Skill_Halo, and Data_Skill_HaloClosed for a halo's behaviour while switched off) and normal attacks
// (Data_Skill_NormalAtk). Each kind's Property enumeration names the numbers that skill filters and skill
// transfers address. The demonstration set-up of a skill (SkillTestParams) is plain data read with the
// skill. Shared read-only assets of the package; units run per-unit copies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actor/body/PhysicsHelper.h"
#include "actor/components/Enum_State.h"
#include "actor/components/HaloWatch.h"
#include "actor/records/Data_Check_Target.h"
#include "combat/execute/Container_Execute.h"
#include "combat/skills/SkillHelper.h"
#include "combat/steps/Data_Execute_Generate.h"
#include "data/records/SoDataBase.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class Sprite;
}

namespace Quor {

class Data_Search_Target;

class Data_Skill_Base : public Data::SoDataBase {
  public:
    // Whose skill it is; also the first part of a skill's location ("{SkillType}_{id}").
    enum class SkillType : std::uint8_t { 玩家技能 = 0, 怪物技能 = 1, 领主技能 = 2, 召唤物技能 = 3 };
    friend constexpr auto QuorEnumMembers(SkillType) {
        using T = SkillType;
        return std::array{QUOR_ENUM_MEMBER(T, 玩家技能), QUOR_ENUM_MEMBER(T, 怪物技能),
                          QUOR_ENUM_MEMBER(T, 领主技能), QUOR_ENUM_MEMBER(T, 召唤物技能)};
    }

    // Special rules, as flags: the skill has an area shape; a target must exist within the search
    // distance; no cast while positive motion is banned; a limited number of uses per battle.
    enum class SpecialType : std::uint8_t {
        空 = 0,
        存在作用区域型框选器 = 1,
        检索距离内必须存在目标 = 2,
        禁锢时不可释放 = 4,
        限定使用次数 = 8,
    };
    friend constexpr auto QuorEnumMembers(SpecialType) {
        using T = SpecialType;
        return std::array{QUOR_ENUM_MEMBER(T, 空), QUOR_ENUM_MEMBER(T, 存在作用区域型框选器),
                          QUOR_ENUM_MEMBER(T, 检索距离内必须存在目标), QUOR_ENUM_MEMBER(T, 禁锢时不可释放),
                          QUOR_ENUM_MEMBER(T, 限定使用次数)};
    }

    // How the skill demonstration sets up a battle for this skill. Plain data; the demonstration screen
    // gives the fields their behaviour.
    class SkillTestParams {
      public:
        // The demonstrating unit.
        struct MainActorInfo {
            void Read(engine::JsonReader& reader);

            std::int32_t m_healthPercent = 100;
            Enum_State::KeywordType m_keywordType{};
            float m_keywordTime = 1;
            std::int32_t m_keywordCount = 1;
        };

        // One group of units placed against (or beside) the demonstrating unit.
        struct ActorInfo {
            enum class ActorType : std::uint8_t {
                玩家 = 0,
                小怪 = 1,
                精英怪 = 2,
                领主 = 3,
                玩家召唤物 = 4,
                小怪召唤物 = 5,
                精英怪召唤物 = 6,
                领主召唤物 = 7,
            };
            friend constexpr auto QuorEnumMembers(ActorType) {
                using T = ActorType;
                return std::array{QUOR_ENUM_MEMBER(T, 玩家),         QUOR_ENUM_MEMBER(T, 小怪),
                                  QUOR_ENUM_MEMBER(T, 精英怪),       QUOR_ENUM_MEMBER(T, 领主),
                                  QUOR_ENUM_MEMBER(T, 玩家召唤物),   QUOR_ENUM_MEMBER(T, 小怪召唤物),
                                  QUOR_ENUM_MEMBER(T, 精英怪召唤物), QUOR_ENUM_MEMBER(T, 领主召唤物)};
            }
            enum class ActorBehavior : std::uint8_t { 静止的 = 0, 吟唱的 = 1, 来回移动的 = 2 };
            friend constexpr auto QuorEnumMembers(ActorBehavior) {
                using B = ActorBehavior;
                return std::array{QUOR_ENUM_MEMBER(B, 静止的), QUOR_ENUM_MEMBER(B, 吟唱的),
                                  QUOR_ENUM_MEMBER(B, 来回移动的)};
            }

            void Read(engine::JsonReader& reader);

            std::int32_t m_count = 1;
            std::int32_t m_healthPercent = 100;
            bool m_overrideDistance = false;
            float m_distance = 1;
            ActorType m_actorType = ActorType::玩家;
            ActorBehavior m_actorBehavior = ActorBehavior::静止的;
            Enum_State::KeywordType m_keywordType{};
            float m_keywordTime = 1;
            std::int32_t m_keywordCount = 1;
        };

        // Where the groups stand.
        struct PositionInfo {
            enum class DirectType : std::uint8_t { 分散 = 0, 聚合 = 1, 顺序 = 2, 串串 = 3 };
            friend constexpr auto QuorEnumMembers(DirectType) {
                using D = DirectType;
                return std::array{QUOR_ENUM_MEMBER(D, 分散), QUOR_ENUM_MEMBER(D, 聚合),
                                  QUOR_ENUM_MEMBER(D, 顺序), QUOR_ENUM_MEMBER(D, 串串)};
            }
            enum class DistanceType : std::uint8_t { 固定 = 0, 三段式 = 1 };
            friend constexpr auto QuorEnumMembers(DistanceType) {
                using D = DistanceType;
                return std::array{QUOR_ENUM_MEMBER(D, 固定), QUOR_ENUM_MEMBER(D, 三段式)};
            }

            void Read(engine::JsonReader& reader);

            DirectType m_directType = DirectType::分散;
            DistanceType m_distanceType = DistanceType::固定;
            float m_distance1 = 0.5f;
            float m_distance2 = 1;
        };

        // When the demonstration starts over.
        struct ResetInfo {
            enum class ResetType : std::uint8_t {
                禁止重置 = 0,
                按剩余敌方数量 = 1,
                按时间 = 2,
                按释放次数 = 3
            };
            friend constexpr auto QuorEnumMembers(ResetType) {
                using R = ResetType;
                return std::array{QUOR_ENUM_MEMBER(R, 禁止重置), QUOR_ENUM_MEMBER(R, 按剩余敌方数量),
                                  QUOR_ENUM_MEMBER(R, 按时间), QUOR_ENUM_MEMBER(R, 按释放次数)};
            }

            void Read(engine::JsonReader& reader);

            ResetType m_resetType = ResetType::禁止重置;
            float m_timer = 3;
            std::int32_t m_enemyLeftCount = 0;
            std::int32_t m_executeLeftCount = 1;
        };

        // How often the demonstrated skill is fired.
        struct ExecuteIntervalInfo {
            enum class ExecuteIntervalType : std::uint8_t { 按自定义时间 = 0, 按实际冷却时间 = 1 };
            friend constexpr auto QuorEnumMembers(ExecuteIntervalType) {
                using E = ExecuteIntervalType;
                return std::array{QUOR_ENUM_MEMBER(E, 按自定义时间), QUOR_ENUM_MEMBER(E, 按实际冷却时间)};
            }

            void Read(engine::JsonReader& reader);

            ExecuteIntervalType m_executeIntervalType = ExecuteIntervalType::按自定义时间;
            float m_timer = 2;
        };

        void Read(engine::JsonReader& reader);

        std::vector<ActorInfo> m_list_actorInfo;
        MainActorInfo m_mainActorInfo;
        PositionInfo m_positionInfo;
        ResetInfo m_resetInfo;
        ExecuteIntervalInfo m_executeIntervalInfo;
        engine::AssetRef<Data::SoDataBase> m_data_indicator;  // a Data_Indicator_Base, or none
    };

    void Read(engine::JsonReader& reader) override;

    // The asset's name read as a signed 64-bit decimal number; 0 when the name is not one.
    std::int64_t Id() const;
    static std::int64_t IdOfName(std::string_view assetName);

    bool HasSpecialType(SpecialType flag) const;
    bool HasSkillTag(SkillHelper::SkillTag flag) const;

    // The sprite named m_name in the skill icon atlas of the skill's kind (AssetsHelper's atlas at
    // SkillType + 2), or null when that atlas has no such sprite. A SkillType outside the four kinds raises
    // Data::NotImplementedError.
    std::shared_ptr<engine::Sprite> Icon() const;
    // The round frame of the kind's skill buttons, from the battle UI atlas.
    virtual std::shared_ptr<engine::Sprite> SlotIcon() const = 0;

    // ---- The tunable values ----
    // Each setter clamps as SkillHelper's Set_ function of the same name does; skill transfers and the
    // skill pool write the values only through them.
    float Range() const { return m_range; }
    void set_Range(float value) { m_range = SkillHelper::Set_Range(value); }
    float Consume_Energy() const { return m_consume_energy; }
    void set_Consume_Energy(float value) { m_consume_energy = SkillHelper::Set_Consume_Energy(value); }
    float Consume_Health_Fixed() const { return m_consume_health_fixed; }
    void set_Consume_Health_Fixed(float value) {
        m_consume_health_fixed = SkillHelper::Set_Consume_Health_Fixed(value);
    }
    float Consume_Health_Percent() const { return m_consume_health_percent; }
    void set_Consume_Health_Percent(float value) {
        m_consume_health_percent = SkillHelper::Set_Consume_Health_Percent(value);
    }
    float Time_CD() const { return m_time_CD; }
    void set_Time_CD(float value) { m_time_CD = SkillHelper::Set_Time_CD(value); }
    float Time_Chant() const { return m_time_chant; }
    void set_Time_Chant(float value) { m_time_chant = SkillHelper::Set_Time_Chant(value); }
    float Time_StartCD() const { return m_time_startCD; }
    void set_Time_StartCD(float value) { m_time_startCD = SkillHelper::Set_Time_StartCD(value); }

    std::int32_t m_unlockPlayerLevel = 1;
    std::string m_describe;
    // The display name; also the name of the skill's icon sprite.
    std::string m_name;
    SkillType m_skillType = SkillType::玩家技能;
    SkillHelper::SkillTag m_skillTag = SkillHelper::SkillTag::空;
    SpecialType m_specialType = SpecialType::空;
    engine::AssetRef<Data::SoDataBase> m_data_indicator_effect;  // a Data_Indicator_Base: the area shape
    // Uses per battle when flagged 限定使用次数.
    std::int32_t m_limitCount = 0;
    SkillTestParams m_skillTestParams;
    bool m_firstTargetIsOwner = false;
    engine::AssetRef<Data_Search_Target> m_data_search_firstTarget;  // combat/search/Data_Search_Target.h
    Container_Execute m_container_execute;
    // Cast range in world units, counted beyond the bodies' radii.
    float m_range = 1;
    // Energy cost of a cast; a normal attack's energy gained per attack; a halo's upkeep per second.
    float m_consume_energy = 0;
    float m_consume_health_fixed = 0;
    // Health cost as a fraction of maximum health.
    float m_consume_health_percent = 0;
    // Cooldown in seconds; a normal attack's attacks per second before attack speed; a halo's period.
    float m_time_CD = 1;
    float m_time_chant = 0;
    // Cooldown already running when the skill's handler is made.
    float m_time_startCD = 0;

  protected:
    Data_Skill_Base() = default;
};

// An active skill.
class Data_Skill_Common : public Data_Skill_Base {
  public:
    enum class Property : std::uint8_t {
        技能范围 = 0,
        作用区域 = 1,
        原始能量消耗 = 2,
        能量消耗 = 3,
        生命消耗_固定 = 4,
        生命消耗_百分比 = 5,
        原始冷却时间 = 6,
        冷却时间 = 7,
        首次冷却时间 = 8,
        吟唱时间 = 9,
    };
    friend constexpr auto QuorEnumMembers(Property) {
        using P = Property;
        return std::array{QUOR_ENUM_MEMBER(P, 技能范围),      QUOR_ENUM_MEMBER(P, 作用区域),
                          QUOR_ENUM_MEMBER(P, 原始能量消耗),  QUOR_ENUM_MEMBER(P, 能量消耗),
                          QUOR_ENUM_MEMBER(P, 生命消耗_固定), QUOR_ENUM_MEMBER(P, 生命消耗_百分比),
                          QUOR_ENUM_MEMBER(P, 原始冷却时间),  QUOR_ENUM_MEMBER(P, 冷却时间),
                          QUOR_ENUM_MEMBER(P, 首次冷却时间),  QUOR_ENUM_MEMBER(P, 吟唱时间)};
    }

    // Which generated object the skill makes, for the skill button, the skill popup, the demonstration
    // and the warning-range effect: the payload and object data of the first generate step of a skill
    // tagged 生成; both empty for any other skill or when no step generates.
    struct PreloadReference_Common {
        decltype(Data_Execute_Generate::m_data_generate) m_data_generate;
        decltype(Data_Execute_Generate::m_data_generater) m_data_generater;
    };

    void Read(engine::JsonReader& reader) override;
    // "圆形_瞬发" for a skill tagged 瞬发, else "圆形_吟唱".
    std::shared_ptr<engine::Sprite> SlotIcon() const override;

    // The value a skill filter compares for the property. 作用区域 and values outside the table raise
    // Data::NotImplementedError.
    float PropertyValue(Property property) const;

    // Built from the execute list on the first read and kept (the steps are loaded then). A step that cannot
    // be loaded raises there, and the next read tries again.
    const PreloadReference_Common& PreloadReference() const;

    engine::AssetRef<Data::SoDataBase> m_data_particle;  // a Data_Particle: shown while chanting
    // The base energy cost and cooldown, which skill transfers never change.
    float m_base_consume_energy = 0;
    float m_base_time_CD = 0;

  private:
    mutable std::optional<PreloadReference_Common> m_preloadReference;
};

class Data_Skill_HaloClosed;

// An aura: runs its execute list on the units in its range by one of four rules.
class Data_Skill_Halo : public Data_Skill_Base {
  public:
    enum class Property : std::uint8_t { 光环范围 = 0, 维持消耗 = 3, 生效间隔 = 5 };
    friend constexpr auto QuorEnumMembers(Property) {
        using P = Property;
        return std::array{QUOR_ENUM_MEMBER(P, 光环范围), QUOR_ENUM_MEMBER(P, 维持消耗),
                          QUOR_ENUM_MEMBER(P, 生效间隔)};
    }

    // When the halo acts: on a timer, on entering and leaving, when a target's health reaches a mark,
    // when the number of targets reaches a mark.
    using ExecuteType = HaloWatch::ExecuteType;

    void Read(engine::JsonReader& reader) override;
    // "圆形_光环", for the closed halo too.
    std::shared_ptr<engine::Sprite> SlotIcon() const override;

    // The value a skill filter compares for the property: 光环范围 the range, 维持消耗 the energy cost,
    // 生效间隔 the cooldown; any other value raises Data::NotImplementedError.
    float PropertyValue(Property property) const;

    engine::AssetRef<Data::SoDataBase> m_data_particle;  // a Data_Particle: the aura's effect
    // The closed-halo data acts while the aura is off.
    bool m_haloClosedActive = false;
    engine::AssetRef<Data_Skill_HaloClosed> m_data_skill_haloClosed;
    PhysicsHelper::ColliderLayer m_targetLayer = PhysicsHelper::ColliderLayer::ToAll;
    ExecuteType m_executeType = ExecuteType::定时生效;
    // The result the target check must give.
    bool m_boolean_checkTarget = true;
    engine::AssetRef<Data_Check_Target> m_data_check_target;
    Data::ValueComparer::ComparisonSymbol m_rangeTarget_compareSymbol =
        Data::ValueComparer::ComparisonSymbol::Greater;
    bool m_boolean = false;
    float m_float = 0;
    std::int32_t m_int = 0;
    Container_Execute m_container_execute2;
};

// A halo's behaviour while switched off; the same fields as a halo.
class Data_Skill_HaloClosed : public Data_Skill_Halo {};

// A normal attack.
class Data_Skill_NormalAtk : public Data_Skill_Base {
  public:
    enum class Property : std::uint8_t { 攻击范围 = 0, 攻击区域 = 1, 能量恢复 = 3, 攻击间隔 = 5 };
    friend constexpr auto QuorEnumMembers(Property) {
        using P = Property;
        return std::array{QUOR_ENUM_MEMBER(P, 攻击范围), QUOR_ENUM_MEMBER(P, 攻击区域),
                          QUOR_ENUM_MEMBER(P, 能量恢复), QUOR_ENUM_MEMBER(P, 攻击间隔)};
    }

    // "圆形_普攻".
    std::shared_ptr<engine::Sprite> SlotIcon() const override;

    // The value a skill filter compares for the property: 攻击范围 the range, 能量恢复 the energy gained,
    // 攻击间隔 the cooldown; 攻击区域 and any other value raise Data::NotImplementedError.
    float PropertyValue(Property property) const;
};

QUOR_FLAG_OPERATORS(Data_Skill_Base::SpecialType)

}  // namespace Quor
