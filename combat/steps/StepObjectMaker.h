// What the motion, particle and generate steps need of the generated objects and particle effects: the facts
// of a generated object's data, making custom and special generated objects, starting an effect, and where
// a running generated object stands.
//
// The generated objects (GeneraterHandler_Custom with its data Data_Generater, the grappling hooks) and the
// particle effects (ParticleHelper with its data Data_Particle) are not built yet; when they are, their
// classes replace this interface and the steps call them directly. Until then nothing in the game installs
// it, so a step that needs it fails loudly with the interface's name (Seam::Get), and tests install a
// recorder. The data assets are passed as the package's data objects (Data_Generater, Data_Particle), and
// the objects made come from the object pools. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "actor/events/ExecuteInfo.h"
#include "data/records/Enum_ParticleType.h"
#include "engine/core/Math.h"
#include "foundation/seams/Seam.h"

namespace Quor {

namespace Data {
class SoDataBase;
}

class Controller_Base;
class GeneraterHandler_Custom;

class StepObjectMaker : public Seam<StepObjectMaker> {
  public:
    static constexpr std::string_view kName = "StepObjectMaker";
    virtual ~StepObjectMaker() = default;

    // GeneraterHandler_Custom.CustomInfo: how one custom object lives and moves, and where it starts and
    // points when the step says so.
    struct CustomInfo {
        std::uint8_t m_lifeType = 0;  // Data_Generate::LifeType flags
        float m_lifeCount = 0;
        float m_lifeTime = 0;
        std::uint8_t m_motionType = 0;  // Data_Generate::MotionType flags
        float m_speed = 0;
        float m_radius = 0;
        float m_time_execute = 0;
        std::optional<engine::Vector2> m_position;
        std::optional<engine::Vector2> m_direct;
    };

    // What a generated object's data (Data_Generater) says: the life and motion types its objects may be
    // turned into (bit sets), and its m_time_execute.
    struct GeneraterFacts {
        std::uint8_t m_lifeType_allow = 0;
        std::uint8_t m_motionType_allow = 0;
        float m_time_execute = 0;
    };
    virtual GeneraterFacts Generater(const Data::SoDataBase& data_generater) = 0;

    // The pooled object of the data's name (m_data_generater.m_name), its effect cache cleared and
    // OnInit(source, data_generater, customInfo, info) called.
    virtual void MakeCustom(Controller_Base& source, const Data::SoDataBase& data_generater,
                            const CustomInfo& customInfo, ExecuteInfo::Info& info) = 0;
    // The pooled object at Enum_ParticleType's location of the kind (the grappling hooks), its effect cache
    // cleared and OnInit(location, source, position, info) called.
    virtual void MakeSpecial(Data::Enum_ParticleType::GeneraterSpecialType type, Controller_Base& source,
                             engine::Vector2 position, ExecuteInfo::Info& info) = 0;
    // ParticleHelper.CreateHandler(data_particle, source, target, info, follow): with `follow` the effect
    // takes its position from the target.
    virtual void CreateParticle(const Data::SoDataBase& data_particle, Controller_Base& source,
                                Controller_Base* target, ExecuteInfo::Info& info, bool follow) = 0;

    // Where a running generated object stands on the battlefield, and its outer distance to a unit (centre
    // distance less both radii).
    virtual engine::Vector2 GeneraterPosition(const GeneraterHandler_Custom& generater) = 0;
    virtual float GeneraterOuterDistance(const GeneraterHandler_Custom& generater,
                                         const Controller_Base& target) = 0;

  protected:
    StepObjectMaker() = default;
};

}  // namespace Quor
