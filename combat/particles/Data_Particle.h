// The designer data of one particle effect: which template it shows (its own, or a warning area of a
// shape), how long it lives, how it is sized, how it moves and where it is placed, and the execute list it
// runs once at its event time or on arrival.
//
// ParticleHelper::CreateHandler makes a live effect from it. `m_prefab` is the location of the effect's
// template in the package, which is also the key of its object pool. A shared read-only asset of the
// package, read under its class name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "combat/execute/Container_Execute.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Particle : public Data::SoDataBase {
  public:
    using ParticleType = Data::Enum_ParticleType::ParticleType;
    using WarningRangeParticleType = Data::Enum_ParticleType::WarningRangeParticleType;

    // How long the effect lives: its own time, the time of a repeated damage or healing step, or as long
    // as a state it is bound to.
    enum class TimeType : std::uint8_t {
        基础时间 = 0,
        绑定多次伤害效果时长 = 1,
        绑定多次恢复效果时长 = 2,
        绑定角色属性类状态 = 3,
        绑定事件变值类状态 = 4,
        绑定事件执行类状态 = 5,
    };
    friend constexpr auto QuorEnumMembers(TimeType) {
        using T = TimeType;
        return std::array{QUOR_ENUM_MEMBER(T, 基础时间),
                          QUOR_ENUM_MEMBER(T, 绑定多次伤害效果时长),
                          QUOR_ENUM_MEMBER(T, 绑定多次恢复效果时长),
                          QUOR_ENUM_MEMBER(T, 绑定角色属性类状态),
                          QUOR_ENUM_MEMBER(T, 绑定事件变值类状态),
                          QUOR_ENUM_MEMBER(T, 绑定事件执行类状态)};
    }
    enum class SizeType : std::uint8_t {
        成倍缩放 = 0,
        同步角色大小 = 1,
        同步技能范围 = 2,
        挂钩框选器 = 3,
        同步生成物大小 = 4,
        同步光环 = 5,
        延伸至目标点 = 6,
    };
    friend constexpr auto QuorEnumMembers(SizeType) {
        using S = SizeType;
        return std::array{QUOR_ENUM_MEMBER(S, 成倍缩放),       QUOR_ENUM_MEMBER(S, 同步角色大小),
                          QUOR_ENUM_MEMBER(S, 同步技能范围),   QUOR_ENUM_MEMBER(S, 挂钩框选器),
                          QUOR_ENUM_MEMBER(S, 同步生成物大小), QUOR_ENUM_MEMBER(S, 同步光环),
                          QUOR_ENUM_MEMBER(S, 延伸至目标点)};
    }
    enum class MotionType : std::uint8_t { 静止 = 0, 绑定角色 = 1, 直线追踪 = 2, 曲线追踪 = 3 };
    friend constexpr auto QuorEnumMembers(MotionType) {
        using M = MotionType;
        return std::array{QUOR_ENUM_MEMBER(M, 静止), QUOR_ENUM_MEMBER(M, 绑定角色),
                          QUOR_ENUM_MEMBER(M, 直线追踪), QUOR_ENUM_MEMBER(M, 曲线追踪)};
    }
    enum class PositionType : std::uint8_t { 自身位置 = 0, 目标位置 = 1, 生成物位置 = 2, 连锁形式 = 3 };
    friend constexpr auto QuorEnumMembers(PositionType) {
        using P = PositionType;
        return std::array{QUOR_ENUM_MEMBER(P, 自身位置), QUOR_ENUM_MEMBER(P, 目标位置),
                          QUOR_ENUM_MEMBER(P, 生成物位置), QUOR_ENUM_MEMBER(P, 连锁形式)};
    }

    void Read(engine::JsonReader& reader) override;

    ParticleType m_particleType = ParticleType::自定义特效;
    std::string m_prefab;  // the template's location, for 自定义特效
    WarningRangeParticleType m_warningRangeParticleType = WarningRangeParticleType::圆形;
    TimeType m_timeType = TimeType::基础时间;
    float m_duringTime = 0;
    // The execute step (repeated damage or healing) or the state definition the life is bound to.
    engine::AssetRef<Data::SoDataBase> m_soData_time;
    SizeType m_sizeType = SizeType::成倍缩放;
    float m_size = 1;
    engine::AssetRef<Data_Indicator_Base> m_data_indicator;  // the shape for 挂钩框选器
    MotionType m_motionType = MotionType::静止;
    PositionType m_positionType = PositionType::自身位置;
    float m_speed = 0;
    bool m_useReverseDirection = false;
    bool m_useRandomPosition = false;
    Tools::ValueHelper::RandomCommonValue m_randomDistance;
    Container_Execute m_container_execute;
};

}  // namespace Quor
