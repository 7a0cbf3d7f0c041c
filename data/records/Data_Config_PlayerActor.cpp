/*
 * Sets up and loads the player character record; the constructor sizes the tutorial lists before
 * Read hands every member to the reader.
 */
#include "data/records/Data_Config_PlayerActor.h"

namespace Quor::Data {

// The parentheses matter: they create five and ten empty references, so each tutorial slot can be
// indexed even before anything is read. Braces around a count could be taken as a list of elements
// instead.
Data_Config_PlayerActor::Data_Config_PlayerActor()
    : m_list_data_skill_tutorial(kTutorialSkillCount), m_list_data_armor_tutorial(kTutorialArmorCount) {}

void Data_Config_PlayerActor::Read(engine::JsonReader& r) {
    r.Field("m_radius", m_radius);
    r.Field("m_health", m_health);
    r.Field("m_attack", m_attack);
    r.Field("m_defence", m_defence);
    r.Field("m_crit", m_crit);
    r.Field("m_critPower", m_critPower);
    r.Field("m_attackSpeed", m_attackSpeed);
    r.Field("m_cdReduction", m_cdReduction);
    r.Field("m_chantReduction", m_chantReduction);
    r.Field("m_toughness", m_toughness);
    r.Field("m_motionSpeed", m_motionSpeed);
    r.Field("m_speed_motion_base", m_speed_motion_base);
    r.Field("m_dash_maxDistance_base", m_dash_maxDistance_base);
    r.Field("m_dash_speed_base", m_dash_speed_base);
    r.Field("m_pull_push_speed_base", m_pull_push_speed_base);
    // Skills and armour are read as asset references, not as embedded records.
    r.Field("m_data_skill_normalAtk_main", m_data_skill_normalAtk_main);
    r.Field("m_list_data_skill_tutorial", m_list_data_skill_tutorial);
    r.Field("m_list_data_armor_tutorial", m_list_data_armor_tutorial);
    r.Field("m_dash_doubleClick_time", m_dash_doubleClick_time);
    r.Field("m_dash_doubleClick_count", m_dash_doubleClick_count);
}

}  // namespace Quor::Data
