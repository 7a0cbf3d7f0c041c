// The audio record "CFG_音频": the music track of each screen kind, battle sound clips and default volumes.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord). The music service plays the
// track of a Bgm kind; the settings store takes its default volumes from here. In data the two maps are JSON
// objects keyed by member name (or number) whose values are audio locations (battle sounds: arrays of them).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "data/records/ConfigRecord.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/AudioClipAsset.h"
#include "engine/assets/DataAsset.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_Config_Audio : public engine::DataAsset, public ConfigRecord<Data_Config_Audio> {
  public:
    static constexpr const char* kLocation = "CFG_音频";

    // The music kinds.
    enum class Bgm : std::uint8_t { 主界面 = 0, 商店 = 1, 战斗开始 = 60, 领主出现 = 61 };

    friend constexpr auto QuorEnumMembers(Bgm) {
        return std::array{QUOR_ENUM_MEMBER(Bgm, 主界面), QUOR_ENUM_MEMBER(Bgm, 商店),
                          QUOR_ENUM_MEMBER(Bgm, 战斗开始), QUOR_ENUM_MEMBER(Bgm, 领主出现)};
    }

    // The battle sound kinds (no game code plays them).
    enum class Bgs : std::uint8_t {
        技能释放 = 0,
        技能吟唱中 = 1,
        冲刺 = 2,
        传送 = 3,
        被击退 = 4,
        被拉近 = 5,
        受到常规伤害 = 10,
        受到暴击伤害 = 11,
        受到真实伤害 = 12,
        恢复生命 = 13,
        恢复能量 = 14,
        获得增益状态 = 20,
        获得负面状态 = 21,
        获得特殊状态 = 22,
        获得无敌 = 30,
        获得霸体 = 31,
        获得屏障 = 32,
        获得抵御 = 33,
        获得净化 = 34,
        获得吸血 = 35,
        获得反伤 = 36,
        获得中毒 = 40,
        获得出血 = 41,
        获得眩晕 = 42,
        获得嘲讽 = 43,
        获得魅惑 = 44,
        获得缴械 = 45,
        获得沉默 = 46,
        获得禁锢 = 47,
        伤害被免疫 = 50,
        负面状态被免疫 = 51,
        控制状态被免疫 = 52,
    };

    friend constexpr auto QuorEnumMembers(Bgs) {
        return std::array{QUOR_ENUM_MEMBER(Bgs, 技能释放),       QUOR_ENUM_MEMBER(Bgs, 技能吟唱中),
                          QUOR_ENUM_MEMBER(Bgs, 冲刺),           QUOR_ENUM_MEMBER(Bgs, 传送),
                          QUOR_ENUM_MEMBER(Bgs, 被击退),         QUOR_ENUM_MEMBER(Bgs, 被拉近),
                          QUOR_ENUM_MEMBER(Bgs, 受到常规伤害),   QUOR_ENUM_MEMBER(Bgs, 受到暴击伤害),
                          QUOR_ENUM_MEMBER(Bgs, 受到真实伤害),   QUOR_ENUM_MEMBER(Bgs, 恢复生命),
                          QUOR_ENUM_MEMBER(Bgs, 恢复能量),       QUOR_ENUM_MEMBER(Bgs, 获得增益状态),
                          QUOR_ENUM_MEMBER(Bgs, 获得负面状态),   QUOR_ENUM_MEMBER(Bgs, 获得特殊状态),
                          QUOR_ENUM_MEMBER(Bgs, 获得无敌),       QUOR_ENUM_MEMBER(Bgs, 获得霸体),
                          QUOR_ENUM_MEMBER(Bgs, 获得屏障),       QUOR_ENUM_MEMBER(Bgs, 获得抵御),
                          QUOR_ENUM_MEMBER(Bgs, 获得净化),       QUOR_ENUM_MEMBER(Bgs, 获得吸血),
                          QUOR_ENUM_MEMBER(Bgs, 获得反伤),       QUOR_ENUM_MEMBER(Bgs, 获得中毒),
                          QUOR_ENUM_MEMBER(Bgs, 获得出血),       QUOR_ENUM_MEMBER(Bgs, 获得眩晕),
                          QUOR_ENUM_MEMBER(Bgs, 获得嘲讽),       QUOR_ENUM_MEMBER(Bgs, 获得魅惑),
                          QUOR_ENUM_MEMBER(Bgs, 获得缴械),       QUOR_ENUM_MEMBER(Bgs, 获得沉默),
                          QUOR_ENUM_MEMBER(Bgs, 获得禁锢),       QUOR_ENUM_MEMBER(Bgs, 伤害被免疫),
                          QUOR_ENUM_MEMBER(Bgs, 负面状态被免疫), QUOR_ENUM_MEMBER(Bgs, 控制状态被免疫)};
    }

    using Clip = engine::AssetRef<engine::AudioClipAsset>;

    Data_Config_Audio() = default;
    void Read(engine::JsonReader& reader) override;

    std::map<Bgm, Clip> m_serializedDict_bgmClips;
    std::map<Bgs, std::vector<Clip>> m_serializedDict_battleClips;
    float m_volume_bgm = 0.75f;  // default music volume of the settings store
    float m_volume_bgs = 0.75f;  // default sound volume of the settings store
};

}  // namespace Quor::Data
