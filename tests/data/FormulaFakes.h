// Stand-ins for the combat unit, the armour piece and the execute record that the data rules read.
//
// FakeUnit answers every IFormulaActor question from plain fields the tests set; memories, notes, states and
// conditions are keyed by asset location so tests can name them. FakeArmor and FakeInfo carry the piece and
// the record. The small DataObject classes stand in for combat-layer data (skill filter, execute step,
// condition, state) and are registered in the tests' own type registry.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/formulas/IFormulaActor.h"
#include "data/formulas/IFormulaArmor.h"
#include "data/formulas/IFormulaInfo.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TypeRegistry.h"

namespace rulestest {

using Quor::Data::IFormulaActor;
using Quor::Data::IFormulaArmor;
using Quor::Data::IFormulaInfo;
using Quor::Data::SoDataBase;

// The combat layer's SkillFilter, reduced to one tag.
class FakeSkillFilter : public engine::DataObject {
  public:
    int m_tag = 0;
    void Read(engine::JsonReader& r) override { r.Field("m_tag", m_tag); }
};

// A designer asset of the combat layer (execute step, condition, target filter, state).
class FakeCombatAsset : public SoDataBase {
  public:
    int m_value = 0;
    void Read(engine::JsonReader& r) override { r.Field("m_value", m_value); }
};

// Registers the stand-ins: "SkillFilter" and "Test_CombatAsset".
inline void RegisterFakes(engine::TypeRegistry& registry) {
    registry.Register<FakeSkillFilter>("SkillFilter");
    registry.Register<FakeCombatAsset>("Test_CombatAsset");
}

class FakeUnit : public IFormulaActor {
  public:
    using Kind = IFormulaActor::StateAssetKind;

    bool destroyed = false;
    float health = 600, energy = 40, maxEnergy = 100, maxHealthBegin = 900;
    // base / total of the ten combined properties, in the order health, attack, defence, crit, crit power,
    // attack speed, cooldown, chant, toughness, motion speed.
    float base[10] = {800, 100, 50, 0.1f, 0.5f, 1, 0, 0, 0, 1};
    float total[10] = {1000, 150, 40, 0.25f, 0.75f, 1.5f, 0.2f, 0.3f, 0.4f, 1.2f};
    int positive = 2, negative = 3, control = 1;
    std::map<std::uint8_t, float> remainDamage;  // by OnlyCountType
    std::map<std::uint8_t, int> stacks;          // by OnlyCountType
    std::map<std::uint8_t, float> times;         // by OnlyTimeType
    std::map<std::string, int> notes;
    int summons = 0, generated = 0;
    std::vector<int> skillTags;                  // one tag per skill
    std::map<std::string, float> memoryExecute;  // by step location
    std::map<std::string, std::vector<IFormulaActor*>> memoryTargets;
    std::map<int, float> memoryValues;  // by value-change code
    std::map<std::tuple<Kind, const IFormulaActor*, std::string>, float> stateTimes;
    std::map<std::string, bool> judges;  // by judge location
    bool checkPasses = true;             // what Check_Target answers for this unit as target

    // Records of what was asked.
    mutable std::uint8_t lastCountFilter = 0, lastTimeFilter = 0;
    std::vector<std::string> storedEmptyMemories;

    bool IsDestroyed() const override { return destroyed; }
    float CurrentHealth() const override { return health; }
    float CurrentEnergy() const override { return energy; }
    float MaxEnergy() const override { return maxEnergy; }
    float MaxHealth_Begin() const override { return maxHealthBegin; }
    float MaxHealth_Base() const override { return base[0]; }
    float MaxHealth_Total() const override { return total[0]; }
    float Attack_Base() const override { return base[1]; }
    float Attack_Total() const override { return total[1]; }
    float Defence_Base() const override { return base[2]; }
    float Defence_Total() const override { return total[2]; }
    float Crit_Base() const override { return base[3]; }
    float Crit_Total() const override { return total[3]; }
    float CritPower_Base() const override { return base[4]; }
    float CritPower_Total() const override { return total[4]; }
    float AttackSpeed_Base() const override { return base[5]; }
    float AttackSpeed_Total() const override { return total[5]; }
    float CDReduction_Base() const override { return base[6]; }
    float CDReduction_Total() const override { return total[6]; }
    float ChantReduction_Base() const override { return base[7]; }
    float ChantReduction_Total() const override { return total[7]; }
    float Toughness_Base() const override { return base[8]; }
    float Toughness_Total() const override { return total[8]; }
    float MotionSpeed_Base() const override { return base[9]; }
    float MotionSpeed_Total() const override { return total[9]; }

    int Get_PositiveCount(std::uint8_t c, std::uint8_t t) const override {
        lastCountFilter = c;
        lastTimeFilter = t;
        return positive;
    }
    int Get_NegativeCount(std::uint8_t c, std::uint8_t t) const override {
        lastCountFilter = c;
        lastTimeFilter = t;
        return negative;
    }
    int ControlCount() const override { return control; }
    float OnlyCount_GetRemainDamage(std::uint8_t type) const override {
        return Find(remainDamage, type, 0.0f);
    }
    int OnlyCount_GetCount(std::uint8_t type) const override { return Find(stacks, type, 0); }
    float OnlyTime_GetTime(std::uint8_t type) const override { return Find(times, type, 0.0f); }
    int Note_GetCount(const std::string& id) const override { return Find(notes, id, 0); }
    std::optional<float> StateRemainTime(Kind kind, const IFormulaActor& caster,
                                         const SoDataBase& asset) const override {
        auto it = stateTimes.find({kind, &caster, asset.location()});
        if (it == stateTimes.end()) return std::nullopt;
        return it->second;
    }
    int Summon_AllCount() const override { return summons; }
    int Generater_Count() const override { return generated; }
    int SkillCount(const engine::DataObject* filter) const override {
        const auto* skillFilter = dynamic_cast<const FakeSkillFilter*>(filter);
        int count = 0;
        for (int tag : skillTags) {
            if (!skillFilter || skillFilter->m_tag == 0 || skillFilter->m_tag == tag) ++count;
        }
        return count;
    }
    float MemoryExecute_Value(const SoDataBase& step) override {
        auto it = memoryExecute.find(step.location());
        if (it != memoryExecute.end()) return it->second;
        storedEmptyMemories.push_back(step.location());
        memoryExecute[step.location()] = 0.0f;
        return 0.0f;
    }
    std::vector<IFormulaActor*> MemoryExecute_Targets(const SoDataBase& step) override {
        return memoryTargets[step.location()];
    }
    float Get_MemoryValue(Quor::Data::Enum_EventType_ValueChange::Enum code) const override {
        auto it = memoryValues.find(static_cast<int>(code));
        if (it == memoryValues.end()) {
            throw std::logic_error("The value has no memory,memory type is " +
                                   std::to_string(static_cast<int>(code)) + ".");
        }
        return it->second;
    }
    bool Judge_Simple(const SoDataBase& judge, IFormulaActor*, IFormulaInfo&) override {
        return Find(judges, judge.location(), true);
    }
    bool Check_Target(const SoDataBase&, IFormulaActor* target, const IFormulaInfo&) override {
        auto* unit = dynamic_cast<FakeUnit*>(target);
        return unit != nullptr && unit->checkPasses;
    }

  private:
    template <class Map, class Key, class Value>
    static Value Find(const Map& map, const Key& key, Value fallback) {
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }
};

class FakeArmor : public IFormulaArmor {
  public:
    float values[3] = {0.12f, 30.0f, 7.0f};  // per group, at the piece's quality
    IFormulaActor* owner = nullptr;
    float Get_QualityValue(int group) const override { return values[group]; }
    IFormulaActor* FormulaOwner() const override { return owner; }
};

class FakeInfo : public IFormulaInfo {
  public:
    const IFormulaArmor* armor = nullptr;
    const IFormulaArmor* FormulaArmor() const override { return armor; }
};

}  // namespace rulestest
