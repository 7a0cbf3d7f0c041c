// The system record "CFG_系统": stage growth, reward constants, reward quality weights, armour property
// ranges.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord). The number rules (MathHelper)
// read its growth and reward fields at every call; armour pieces and transform stones draw their property
// values from its ranges; the battle win draws reward qualities from its weights. Read-only during play.
#pragma once

#include <cstdint>

#include "data/records/ConfigRecord.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/Enum_ItemQuality.h"
#include "engine/assets/DataAsset.h"

namespace Quor::Data {

class Data_Config_System : public engine::DataAsset, public ConfigRecord<Data_Config_System> {
  public:
    static constexpr const char* kLocation = "CFG_系统";

    Data_Config_System() = default;
    void Read(engine::JsonReader& reader) override;

    // ---- Reward quality ----
    // The sum of the five quality weights Q1 + ... + Q5.
    float Prize_ArmorAllQualityValue() const;
    // A reward piece's quality: a float drawn in [0, total] (both ends), then QualityOfDraw.
    Enum_ItemQuality::Enum Get_RandomQuality() const;
    // The stop rule of the quality draw for a drawn value r: subtract Q1, Q2, ... in turn and take the first
    // quality at which r is 0 or less; orange when none. A draw on a boundary takes the lower quality.
    Enum_ItemQuality::Enum QualityOfDraw(float draw) const;

    // ---- Armour property ranges ----
    // Lowest value and step of a property; a property outside 1 to 10 raises NotImplementedError.
    float Get_PropertyValue_MinValue(Enum_ArmorProp::Enum armorProp) const;
    float Get_PropertyValue_SliceValue(Enum_ArmorProp::Enum armorProp) const;
    // Lowest value + step × (slice count − 1).
    float Get_PropertyValue_MaxValue(Enum_ArmorProp::Enum armorProp) const;
    // Lowest value + step × k for k drawn in [0, slice count), rounded to 4 decimals (halves to even).
    float Get_RandomPropertyValue(Enum_ArmorProp::Enum armorProp) const;
    // The value of step k, as Get_RandomPropertyValue computes it for its draw.
    float PropertyValueOfStep(Enum_ArmorProp::Enum armorProp, int step) const;

    // ---- Stage growth ----
    std::int32_t m_atkDefUpgrade_maxStageLevel = 150;
    float m_monsterHealth_multiple = 1.055f;
    float m_monsterAtkDef_multiple = 1.055f;
    float m_bossHealth_multiple = 1.022f;
    float m_bossAtkDef_multiple = 1.022f;

    // ---- Rewards of a won stage ----
    float m_extractTool_percent = 0.01f;
    float m_prizeMultiply = 1.055f;
    std::int32_t m_prize_exp = 100;
    std::int32_t m_prize_gold = 233;
    std::int32_t m_prize_armorCount = 1;
    float m_prize_armorQ1 = 45.0f;
    float m_prize_armorQ2 = 30.0f;
    float m_prize_armorQ3 = 15.0f;
    float m_prize_armorQ4 = 9.5f;
    float m_prize_armorQ5 = 0.5f;

    // ---- Armour property ranges ----
    // Each property's lowest value and step are one row of the range table in Data_Config_System.cpp, which
    // the range getters and Read go through; a new property needs its row there.
    std::int32_t m_armorProp_sliceCount = 100;
    float m_armorProp_health_minValue = 10.0f;
    float m_armorProp_health_slice = 10.0f;
    float m_armorProp_attack_minValue = 1.0f;
    float m_armorProp_attack_slice = 1.0f;
    float m_armorProp_defence_minValue = 1.0f;
    float m_armorProp_defence_slice = 1.0f;
    float m_armorProp_crit_minValue = 0.003f;
    float m_armorProp_crit_slice = 0.003f;
    float m_armorProp_critPower_minValue = 0.0005f;
    float m_armorProp_critPower_slice = 0.0005f;
    float m_armorProp_attackSpeed_minValue = 0.0005f;
    float m_armorProp_attackSpeed_slice = 0.0005f;
    float m_armorProp_motionSpeed_minValue = 0.0005f;
    float m_armorProp_motionSpeed_slice = 0.0005f;
    float m_armorProp_cdReduction_minValue = 0.0003f;
    float m_armorProp_cdReduction_slice = 0.0003f;
    float m_armorProp_chantReduction_minValue = 0.0003f;
    float m_armorProp_chantReduction_slice = 0.0003f;
    float m_armorProp_toughness_minValue = 0.0003f;
    float m_armorProp_toughness_slice = 0.0003f;
};

}  // namespace Quor::Data
