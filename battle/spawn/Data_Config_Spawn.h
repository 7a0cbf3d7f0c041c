// The spawn rules "CFG_刷怪": the start waves, the timed rule, the low-count refill, eleven stage bands, the
// boss's distance and the weights and caps of the four monster classes.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord) and read by the spawn service
// at every battle start and spawn. Distances are world-canvas units, percents fractions of the band's
// monster count. Read-only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/ConfigRecord.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Math.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class JsonReader;
}

namespace Quor {

class Data_Config_Spawn : public engine::DataAsset, public Data::ConfigRecord<Data_Config_Spawn> {
  public:
    static constexpr const char* kLocation = "CFG_刷怪";

    // Where a rule places its monsters: a distance from the player drawn in [x, y].
    struct SpawnInfo_Base {
        engine::Vector2 m_spawnDistance{0, 0};
        // Uniform in [m_spawnDistance.x, m_spawnDistance.y].
        float Get_SpawnDistance() const;
        void Read(engine::JsonReader& reader);
    };
    // A start wave: round-half-even(percent × monster count), clamped to [min, max] (min wins).
    struct SpawnInfo_Start : SpawnInfo_Base {
        float m_spawnPercent = 0.1f;
        int m_spawnMinCount = 10;
        int m_spawnMaxCount = 30;
        void Read(engine::JsonReader& reader);
    };
    // The timed rule: every interval, at least min and a drawn percent of the monster count, never beyond
    // max monsters in the scene.
    struct SpawnInfo_Timer : SpawnInfo_Base {
        engine::Vector2 m_spawnPercent{0.01f, 0.03f};
        int m_spawnMinCount = 2;
        int m_spawnMaxCount = 100;
        float m_spawnInterval = 3;
        void Read(engine::JsonReader& reader);
    };
    // The refill: at most min(ceil(trigger percent × count), trigger count) monsters left fills the scene
    // to min(ceil(spawn-to percent × count), spawn-to count).
    struct SpawnInfo_LowCount : SpawnInfo_Base {
        float m_trigger_percent = 0.1f;
        int m_trigger_count = 30;
        float m_spawnTo_percent = 0.15f;
        int m_spawnTo_count = 60;
        void Read(engine::JsonReader& reader);
    };

    // One stage band: which classes it draws, how many regular spawns, the elite chance and traits, and the
    // progress a kill brings.
    struct Data_Stage {
        enum class SpawnType : std::uint8_t {
            近程1种_远程1种 = 0,
            近程2种_远程1种 = 1,
            近程2种_远程1种_控制或辅助全类型 = 2,
            近程2种_远程1种_控制和辅助全类型 = 3,
        };
        friend constexpr auto QuorEnumMembers(SpawnType) {
            return std::array{QUOR_ENUM_MEMBER(SpawnType, 近程1种_远程1种),
                              QUOR_ENUM_MEMBER(SpawnType, 近程2种_远程1种),
                              QUOR_ENUM_MEMBER(SpawnType, 近程2种_远程1种_控制或辅助全类型),
                              QUOR_ENUM_MEMBER(SpawnType, 近程2种_远程1种_控制和辅助全类型)};
        }

        SpawnType m_spawnType = SpawnType::近程1种_远程1种;
        int m_monsterCount = 50;
        float m_elitePercent = 0;
        int m_eliteCharacteristicCount = 0;
        float m_monsterProcess_common = 0;
        float m_monsterProcess_elite = 0;
        void Read(engine::JsonReader& reader);
    };

    Data_Config_Spawn() = default;
    void Read(engine::JsonReader& reader) override;
    // Makes the record creatable by its "$type" "Data_Config_Spawn" (the start-up does it once).
    static void RegisterType(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

    // The band of a stage level: 9 and below the first (0 and negatives included), then one per decade,
    // 100 and above the last.
    const Data_Stage& Get_Data_Stage(int stageLevel) const;
    // The sum of the four class weights.
    int SpawnPriorityTotal() const {
        return m_spawnPriority_melee + m_spawnPriority_ranged + m_spawnPriority_control +
               m_spawnPriority_support;
    }

    std::vector<SpawnInfo_Start> m_array_spawnInfo_start;
    SpawnInfo_Timer m_spawnInfo_timer;
    SpawnInfo_LowCount m_spawnInfo_lowCount;
    Data_Stage m_data_stage_1to9;
    Data_Stage m_data_stage_10to19;
    Data_Stage m_data_stage_20to29;
    Data_Stage m_data_stage_30to39;
    Data_Stage m_data_stage_40to49;
    Data_Stage m_data_stage_50to59;
    Data_Stage m_data_stage_60to69;
    Data_Stage m_data_stage_70to79;
    Data_Stage m_data_stage_80to89;
    Data_Stage m_data_stage_90to99;
    Data_Stage m_data_stage_100to;
    float m_spawnDistance_boss = 10;
    std::int32_t m_spawnPriority_melee = 40;
    std::int32_t m_spawnPriority_ranged = 20;
    std::int32_t m_spawnPriority_control = 10;
    std::int32_t m_spawnPriority_support = 10;
    int m_maxCount_control = 5;
    int m_maxCount_support = 10;
};

}  // namespace Quor
