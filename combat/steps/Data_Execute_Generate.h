// The execute step that makes generated objects: a number of custom objects (Data_Generater) that live and
// move as the payload Data_Generate says, or one special object (a grappling hook).
//
// A run counts its objects through the source's value-change 400, counts them into the player's statistics
// and, unless an execute event started it, raises the source's execute event 400; then the life and motion
// figures come from the source's generated-object transfer and each object is placed by the final motion
// type (StepGeometry gives the fan directions). The anchor is the target when the step searched for several
// targets and has one, else the run's aim point. The objects come from their pools
// (GeneraterHandler_Custom::Create, GeneraterHandler_Special::Create); a source that is no longer alive makes
// none, as nothing would drive or end them. Runs once per target. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/generated/Data_Generater.h"
#include "combat/steps/Data_Generate.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Execute_Generate : public Data_Execute_Base {
  public:
    enum class GeneraterType : std::uint8_t { 自定义 = 0, 特殊类型 = 1 };
    friend constexpr auto QuorEnumMembers(GeneraterType) {
        return std::array{QUOR_ENUM_MEMBER(GeneraterType, 自定义), QUOR_ENUM_MEMBER(GeneraterType, 特殊类型)};
    }

    void Read(engine::JsonReader& reader) override;
    // Another type than the two: Data::NotImplementedError "Generater type cannot match,the type is {0}.";
    // a custom step without Data_Generate (or without object data): std::invalid_argument
    // "Data_Generate is null." ("Data_Generater is null.").
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    GeneraterType m_generateType = GeneraterType::自定义;
    Data::Enum_ParticleType::GeneraterSpecialType m_generaterSpecialType =
        Data::Enum_ParticleType::GeneraterSpecialType::红色抓钩;
    engine::AssetRef<Data_Generate> m_data_generate;
    engine::AssetRef<Data_Generater> m_data_generater;
};

}  // namespace Quor
