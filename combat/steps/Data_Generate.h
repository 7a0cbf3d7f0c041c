// The designer data of a generate step: how many objects one run makes, how long they live and how they
// move.
//
// A payload asset that several generate steps can share; the unit's generated-object transfer may rewrite
// the life and motion figures (armour effects) before the objects are made. The life and motion types are
// flag bytes: one flag is one type, none or a combination makes no object. A shared read-only asset of the
// package.
#pragma once

#include <array>
#include <cstdint>

#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Generate : public Data::SoDataBase {
  public:
    enum class LifeType : std::uint8_t { 生效次数 = 1, 存活时间 = 2 };
    friend constexpr auto QuorEnumMembers(LifeType) {
        return std::array{QUOR_ENUM_MEMBER(LifeType, 生效次数), QUOR_ENUM_MEMBER(LifeType, 存活时间)};
    }
    enum class MotionType : std::uint8_t { 静止并指定位置 = 1, 静止并随机位置 = 2, 直线 = 4, 公转 = 8 };
    friend constexpr auto QuorEnumMembers(MotionType) {
        using M = MotionType;
        return std::array{QUOR_ENUM_MEMBER(M, 静止并指定位置), QUOR_ENUM_MEMBER(M, 静止并随机位置),
                          QUOR_ENUM_MEMBER(M, 直线), QUOR_ENUM_MEMBER(M, 公转)};
    }

    void Read(engine::JsonReader& reader) override;

    std::int32_t m_generateCount = 1;
    LifeType m_lifeType{};  // none
    std::int32_t m_lifeCount = 1;
    float m_lifeTime = 1;
    MotionType m_motionType{};  // none
    bool m_radius_useSkillRange = false;
    float m_radius = 1;
    float m_speed = 0.1f;
};

QUOR_FLAG_OPERATORS(Data_Generate::LifeType)
QUOR_FLAG_OPERATORS(Data_Generate::MotionType)

}  // namespace Quor
