/*
 * Reads the spawn rules from JSON into one record and picks the stage band for a stage level. The
 * outer Read names the rules and bands in turn, and the nested types have their own Read, in which
 * the spawn rules first take the distance they share. Each JSON key is spelled like the member it
 * fills, so the data must keep the same spelling. The getters leave the record unchanged.
 */
#include "battle/spawn/Data_Config_Spawn.h"

#include <array>

#include "data/records/DataReadHelper.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Random.h"

namespace Quor {
namespace {

// A Vector2 written as [x, y].
void ReadVector2(engine::JsonReader& reader, const char* name, engine::Vector2& value) {
    // The pair starts from the current value, so a number the helper leaves untouched keeps its
    // default.
    std::array<float, 2> pair{value.x, value.y};
    Data::DataReadHelper::FixedArray(reader, name, pair);
    value = {pair[0], pair[1]};
}

}  // namespace

float Data_Config_Spawn::SpawnInfo_Base::Get_SpawnDistance() const {
    // Drawn anew on each call, so monsters of one wave can stand at different distances.
    return engine::Random::Range(m_spawnDistance.x, m_spawnDistance.y);
}

void Data_Config_Spawn::SpawnInfo_Base::Read(engine::JsonReader& r) {
    ReadVector2(r, "m_spawnDistance", m_spawnDistance);
}

void Data_Config_Spawn::SpawnInfo_Start::Read(engine::JsonReader& r) {
    // Read is not virtual and this one hides the base's, so the shared distance has to be read by
    // an explicit call; without it m_spawnDistance would stay at {0, 0}.
    SpawnInfo_Base::Read(r);
    r.Field("m_spawnPercent", m_spawnPercent);
    r.Field("m_spawnMinCount", m_spawnMinCount);
    r.Field("m_spawnMaxCount", m_spawnMaxCount);
}

void Data_Config_Spawn::SpawnInfo_Timer::Read(engine::JsonReader& r) {
    SpawnInfo_Base::Read(r);
    ReadVector2(r, "m_spawnPercent", m_spawnPercent);
    r.Field("m_spawnMinCount", m_spawnMinCount);
    r.Field("m_spawnMaxCount", m_spawnMaxCount);
    r.Field("m_spawnInterval", m_spawnInterval);
}

void Data_Config_Spawn::SpawnInfo_LowCount::Read(engine::JsonReader& r) {
    SpawnInfo_Base::Read(r);
    r.Field("m_trigger_percent", m_trigger_percent);
    r.Field("m_trigger_count", m_trigger_count);
    r.Field("m_spawnTo_percent", m_spawnTo_percent);
    r.Field("m_spawnTo_count", m_spawnTo_count);
}

void Data_Config_Spawn::Data_Stage::Read(engine::JsonReader& r) {
    r.Field("m_spawnType", m_spawnType);
    r.Field("m_monsterCount", m_monsterCount);
    r.Field("m_elitePercent", m_elitePercent);
    r.Field("m_eliteCharacteristicCount", m_eliteCharacteristicCount);
    r.Field("m_monsterProcess_common", m_monsterProcess_common);
    r.Field("m_monsterProcess_elite", m_monsterProcess_elite);
}

void Data_Config_Spawn::Read(engine::JsonReader& r) {
    r.Field("m_array_spawnInfo_start", m_array_spawnInfo_start);
    r.Field("m_spawnInfo_timer", m_spawnInfo_timer);
    r.Field("m_spawnInfo_lowCount", m_spawnInfo_lowCount);
    r.Field("m_data_stage_1to9", m_data_stage_1to9);
    r.Field("m_data_stage_10to19", m_data_stage_10to19);
    r.Field("m_data_stage_20to29", m_data_stage_20to29);
    r.Field("m_data_stage_30to39", m_data_stage_30to39);
    r.Field("m_data_stage_40to49", m_data_stage_40to49);
    r.Field("m_data_stage_50to59", m_data_stage_50to59);
    r.Field("m_data_stage_60to69", m_data_stage_60to69);
    r.Field("m_data_stage_70to79", m_data_stage_70to79);
    r.Field("m_data_stage_80to89", m_data_stage_80to89);
    r.Field("m_data_stage_90to99", m_data_stage_90to99);
    r.Field("m_data_stage_100to", m_data_stage_100to);
    r.Field("m_spawnDistance_boss", m_spawnDistance_boss);
    r.Field("m_spawnPriority_melee", m_spawnPriority_melee);
    r.Field("m_spawnPriority_ranged", m_spawnPriority_ranged);
    r.Field("m_spawnPriority_control", m_spawnPriority_control);
    r.Field("m_spawnPriority_support", m_spawnPriority_support);
    r.Field("m_maxCount_control", m_maxCount_control);
    r.Field("m_maxCount_support", m_maxCount_support);
}

void Data_Config_Spawn::RegisterType(engine::TypeRegistry& registry) {
    registry.Register<Data_Config_Spawn>("Data_Config_Spawn");
}

const Data_Config_Spawn::Data_Stage& Data_Config_Spawn::Get_Data_Stage(int stageLevel) const {
    // The two early returns leave 10 to 99 for the table below; a level of 5 would otherwise give
    // index -1 and a level of 100 index 9, both outside it.
    if (stageLevel <= 9) return m_data_stage_1to9;
    if (stageLevel >= 100) return m_data_stage_100to;
    const std::array<const Data_Stage*, 9> decades{
        &m_data_stage_10to19, &m_data_stage_20to29, &m_data_stage_30to39,
        &m_data_stage_40to49, &m_data_stage_50to59, &m_data_stage_60to69,
        &m_data_stage_70to79, &m_data_stage_80to89, &m_data_stage_90to99};
    // Integer division drops the last digit: level 47 gives 47 / 10 - 1 = 3, the 40 to 49 band.
    // The table must therefore stay in ascending order of decades.
    return *decades[static_cast<std::size_t>(stageLevel / 10 - 1)];
}

}  // namespace Quor
