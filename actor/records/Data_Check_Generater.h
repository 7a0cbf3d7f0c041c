// The designer's filter of generated objects: by the life kind (生效次数 1, 存活时间 2) and the motion kind
// (静止并指定位置 1, 静止并随机位置 2, 直线 4, 公转 8) of the object, the combat layer's
// Data_Generate::LifeType and MotionType flags, kept here as their bytes.
//
// An object passes when it has a life-kind flag in common with m_lifeType and a motion-kind flag in common
// with m_motionType. A shared read-only asset of the package.
#pragma once

#include <cstdint>

#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class GeneraterHandler_Custom;

class Data_Check_Generater : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // The object's kinds as the combat layer reports them (ActorToCombat::Get_GeneraterKinds).
    bool Check(const GeneraterHandler_Custom& generaterHandler) const;
    // The same for given kinds.
    bool Check(std::uint8_t lifeType, std::uint8_t motionType) const;

    std::uint8_t m_lifeType = 0;
    std::uint8_t m_motionType = 0;
};

}  // namespace Quor
