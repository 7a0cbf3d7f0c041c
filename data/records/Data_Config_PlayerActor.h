// The player character record "CFG_角色": base properties, motion and dash constants, tutorial loadout.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord). The player's unit takes its
// base properties and body radius from here, every unit its dash and pull-push speed bases; new build pages
// take the main normal attack, and the tutorial loadout its five skills and ten armour types. Skills are
// combat-layer assets and are held as SoDataBase references. Read-only during play.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/ConfigRecord.h"
#include "data/records/Data_Armor.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"

namespace Quor::Data {

class Data_Config_PlayerActor : public engine::DataAsset, public ConfigRecord<Data_Config_PlayerActor> {
  public:
    static constexpr const char* kLocation = "CFG_角色";
    // Slots of the tutorial loadout.
    static constexpr int kTutorialSkillCount = 5;
    static constexpr int kTutorialArmorCount = 10;

    Data_Config_PlayerActor();
    void Read(engine::JsonReader& reader) override;

    float m_radius = 0.75f;  // body radius of the player's unit
    float m_health = 1000.0f;
    float m_attack = 100.0f;
    float m_defence = 50.0f;
    float m_crit = 0.5f;
    float m_critPower = 0.5f;
    float m_attackSpeed = 1.0f;
    float m_cdReduction = 0.0f;
    float m_chantReduction = 0.0f;
    float m_toughness = 0.0f;
    float m_motionSpeed = 1.0f;
    float m_speed_motion_base = 2.0f;      // the player's own motion speed factor (other units use 1)
    float m_dash_maxDistance_base = 4.0f;  // dash distance base of all units
    float m_dash_speed_base = 20.0f;       // dash speed base of all units
    float m_pull_push_speed_base = 20.0f;  // pull and push speed base of all units
    engine::AssetRef<SoDataBase> m_data_skill_normalAtk_main;              // a Data_Skill_NormalAtk
    std::vector<engine::AssetRef<SoDataBase>> m_list_data_skill_tutorial;  // Data_Skill_Base, slot order
    std::vector<engine::AssetRef<Data_Armor>> m_list_data_armor_tutorial;  // slot order
    float m_dash_doubleClick_time = 5.0f;       // seconds to recharge one double-tap dash charge
    std::int32_t m_dash_doubleClick_count = 4;  // double-tap dash charges
};

}  // namespace Quor::Data
