// The designer data of a custom generated object: its name (also the pool location of its template), size,
// when it becomes active, how it executes, whom it meets, the life and motion kinds armour transfers may
// switch it to, and the execute list it runs.
//
// A shared read-only asset of the package, read under its class name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actor/body/PhysicsHelper.h"
#include "combat/execute/Container_Execute.h"
#include "combat/steps/Data_Generate.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Math.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Generater : public Data::SoDataBase {
  public:
    // When the object becomes active: at once, after `m_time_activeDelay`, or at its first contact.
    enum class ActiveType : std::uint8_t { 自动激活 = 0, 延迟激活 = 1, 接触目标后激活 = 2 };
    friend constexpr auto QuorEnumMembers(ActiveType) {
        using A = ActiveType;
        return std::array{QUOR_ENUM_MEMBER(A, 自动激活), QUOR_ENUM_MEMBER(A, 延迟激活),
                          QUOR_ENUM_MEMBER(A, 接触目标后激活)};
    }

    // Bounds of a life time in seconds.
    static constexpr float LIFE_TIME_MIN = 0.1f;
    static constexpr float LIFE_TIME_MAX = 30;
    // The life time in seconds of an object an armour transfer switched to a counted life.
    static constexpr float LIFE_TIME_COUNT = 10;
    static constexpr float EXECUTE_TIME_MIN = 0.5f;

    void Read(engine::JsonReader& reader) override;

    // The asset's name read as a signed 32-bit decimal number; 0 when the name is not one.
    std::int32_t ID() const;
    static std::int32_t IdOfName(std::string_view assetName);
    // Half of the larger side of `m_generaterSize`.
    float LongerEdge() const;

    std::string m_name;
    std::string m_describe;
    engine::Vector2 m_generaterSize{1, 1};  // width and height at scale 1
    ActiveType m_activeType = ActiveType::自动激活;
    float m_time_activeDelay = 0.1f;
    // True: each touched unit is hit on its own timer; false: every unit inside is hit together.
    bool m_contactExecute = false;
    float m_time_execute = 0.5f;
    PhysicsHelper::ColliderLayer m_targetLayer = PhysicsHelper::ColliderLayer::ToAll;
    Data_Generate::LifeType m_lifeType_allow = static_cast<Data_Generate::LifeType>(255);
    Data_Generate::MotionType m_motionType_allow = static_cast<Data_Generate::MotionType>(255);
    Container_Execute m_container_execute;
};

}  // namespace Quor
