// What the actor layer needs of the battle layer: the spawn registry, the battle HUD's bars, the battle
// statistics, the current loadout, the map around the player and the player's picture.
//
// The battle layer keeps the list of live actors and the lists of live monsters, the HUD, the statistics
// and the loadouts; units reach them only through these operations. Until the battle layer lands, the
// application installs a stand-in: nothing is listed, shown or counted, the player's level is the saved
// one and its properties are rebuilt without armour. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "actor/events/ExecuteInfo.h"
#include "engine/core/Math.h"
#include "foundation/seams/Seam.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class Sprite;
}

namespace Quor {

class Controller_Base;
class Controller_Monster;

class ActorToBattle : public Seam<ActorToBattle> {
  public:
    static constexpr std::string_view kName = "ActorToBattle";
    virtual ~ActorToBattle() = default;

    // The statistics of what the player's actor suffered (AnalysisHandler.AnalysisType_ToPlayer) and dealt
    // (AnalysisType_FromPlayer), as far as this layer writes them.
    enum class AnalysisType_ToPlayer : std::uint8_t {
        冲刺次数 = 0,
        传送次数 = 1,
        玩家的召唤物数量 = 2,
        技能释放消耗的能量 = 5,
        技能释放消耗的生命 = 6,
        被击退的次数 = 7,
        被拉近的次数 = 8,
        被打断吟唱的次数 = 9,
        玩家生命受到的伤害值 = 10,
        玩家能量受到的伤害值 = 11,
        玩家生命得到的恢复值 = 12,
        玩家能量得到的恢复值 = 13,
        玩家生命溢出值 = 14,
        玩家能量溢出值 = 15,
    };
    friend constexpr auto QuorEnumMembers(AnalysisType_ToPlayer) {
        using T = AnalysisType_ToPlayer;
        return std::array{QUOR_ENUM_MEMBER(T, 冲刺次数),
                          QUOR_ENUM_MEMBER(T, 传送次数),
                          QUOR_ENUM_MEMBER(T, 玩家的召唤物数量),
                          QUOR_ENUM_MEMBER(T, 技能释放消耗的能量),
                          QUOR_ENUM_MEMBER(T, 技能释放消耗的生命),
                          QUOR_ENUM_MEMBER(T, 被击退的次数),
                          QUOR_ENUM_MEMBER(T, 被拉近的次数),
                          QUOR_ENUM_MEMBER(T, 被打断吟唱的次数),
                          QUOR_ENUM_MEMBER(T, 玩家生命受到的伤害值),
                          QUOR_ENUM_MEMBER(T, 玩家能量受到的伤害值),
                          QUOR_ENUM_MEMBER(T, 玩家生命得到的恢复值),
                          QUOR_ENUM_MEMBER(T, 玩家能量得到的恢复值),
                          QUOR_ENUM_MEMBER(T, 玩家生命溢出值),
                          QUOR_ENUM_MEMBER(T, 玩家能量溢出值)};
    }
    enum class AnalysisType_FromPlayer : std::uint8_t {
        玩家击杀的角色数量 = 0,
        玩家对目标造成的生命伤害值 = 1,
        玩家对目标造成的能量伤害值 = 2,
        玩家对目标生命释放的恢复值 = 3,
        玩家对目标能量释放的恢复值 = 4,
    };
    friend constexpr auto QuorEnumMembers(AnalysisType_FromPlayer) {
        using T = AnalysisType_FromPlayer;
        return std::array{
            QUOR_ENUM_MEMBER(T, 玩家击杀的角色数量), QUOR_ENUM_MEMBER(T, 玩家对目标造成的生命伤害值),
            QUOR_ENUM_MEMBER(T, 玩家对目标造成的能量伤害值), QUOR_ENUM_MEMBER(T, 玩家对目标生命释放的恢复值),
            QUOR_ENUM_MEMBER(T, 玩家对目标能量释放的恢复值)};
    }

    // ---- The spawn registry ----
    // SpawnHandler.m_list_allActor: a unit is listed exactly while it is alive.
    virtual void AddLiveActor(Controller_Base& actor) = 0;
    virtual void RemoveLiveActor(Controller_Base& actor) = 0;
    // A disposed monster leaves the live elite list (when `elite`) or the live common list; the removal
    // raises that list's remove event.
    virtual void RemoveLiveMonster(Controller_Monster& monster, bool elite) = 0;

    // ---- The battle HUD ----
    virtual void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) = 0;
    virtual void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) = 0;
    virtual void Update_SliderValue_BossHealth(float currentHealth, float maxHealth) = 0;

    // ---- Statistics ----
    // AnalysisHandler.Write_ToPlayer: counts only when `analysisTarget` is the player's actor.
    virtual void Write_ToPlayer(AnalysisType_ToPlayer analysisType, Controller_Base& analysisTarget,
                                float addValue) = 0;
    // AnalysisHandler.Write_FromPlayer: counts only when `source` is the player and the target is not.
    virtual void Write_FromPlayer(AnalysisType_FromPlayer analysisType, Controller_Base& source,
                                  Controller_Base& analysisTarget, const ExecuteInfo::Info& info,
                                  float addValue) = 0;

    // ---- The current loadout ----
    // BattleHandler.CurrentInfo.PlayerLevel, at least 1.
    virtual int PlayerLevel() = 0;
    // BattleHandler.CurrentInfo.UpdateProperty_LocalPlayer: clears the player's components, resets its
    // property terms, applies the loadout's armour and recomputes the totals.
    virtual void UpdateProperty_LocalPlayer() = 0;

    // ---- Map and picture ----
    // MapHandler.Update_MapLoader: the map tiles around the player's new position.
    virtual void Update_MapLoader(const engine::Vector2& playerPos) = 0;
    // The signed-in account's avatar; null until it has been fetched.
    virtual std::shared_ptr<engine::Sprite> PlayerHeadIcon() = 0;

  protected:
    ActorToBattle() = default;
};

}  // namespace Quor
