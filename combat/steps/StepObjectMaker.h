// What the generate and particle steps need of the object pools and the particle effects that the combat
// layer does not have yet: making a custom generated object with its CustomInfo, making a special object
// (a grappling hook), and starting a particle effect.
//
// The generated objects' data (Data_Generater) and their common part (GeneraterHandler_Base,
// GeneraterHandler_Custom: owner, team, place, outer distance) exist, and the steps read them directly.
// What is still missing is the objects' making and life cycle (GeneraterHandler_Custom.OnInit and its
// pools, the grappling hooks) and the particle effects (ParticleHelper with its data Data_Particle); when
// they come, their classes replace this interface and the steps call them directly. Until then nothing in
// the game installs it, so a step that needs it fails loudly with the interface's name (Seam::Get), and
// tests install a recorder. The objects made come from the object pools. Main thread only.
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
class Data_Generater;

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

    // The pooled object of the data's name (data_generater.m_name), its effect cache cleared and
    // OnInit(source, data_generater, customInfo, info) called.
    virtual void MakeCustom(Controller_Base& source, const Data_Generater& data_generater,
                            const CustomInfo& customInfo, ExecuteInfo::Info& info) = 0;
    // The pooled object at Enum_ParticleType's location of the kind (the grappling hooks), its effect cache
    // cleared and OnInit(location, source, position, info) called.
    virtual void MakeSpecial(Data::Enum_ParticleType::GeneraterSpecialType type, Controller_Base& source,
                             engine::Vector2 position, ExecuteInfo::Info& info) = 0;
    // ParticleHelper.CreateHandler(data_particle, source, target, info, follow): with `follow` the effect
    // takes its position from the target.
    virtual void CreateParticle(const Data::SoDataBase& data_particle, Controller_Base& source,
                                Controller_Base* target, ExecuteInfo::Info& info, bool follow) = 0;

  protected:
    StepObjectMaker() = default;
};

}  // namespace Quor
