// Base of the designer data of monsters, bosses and summoned units: name, temperament and abilities.
//
// Data_Actor_Monster, Data_Actor_Boss and Data_Actor_Summoned add their kind's numbers. The name is also the
// sprite name of the unit's picture in the battle scene's character atlas. Monster and boss data are listed
// by the tags "怪物" and "领主" in manifest order, summoned data by name under "召唤物". Shared read-only
// assets of the package; the spawn service hands one to each pooled unit before its activation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/records/Container_Ability.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace engine {
class Sprite;
}

namespace Quor {

class Data_Actor_Base : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // The sprite named m_name in the atlas 战斗场景_角色 (null, with the atlas's warning, when missing).
    std::shared_ptr<engine::Sprite> Icon() const;
    // The asset's name read as a 32-bit whole number; 0 when it is not one.
    std::int32_t ID() const;
    static std::int32_t IdOfName(std::string_view assetName);

    std::string m_name;
    ActorHandler_FSM::AIType_Personality m_aiType_personality = ActorHandler_FSM::AIType_Personality::勇猛的;
    Container_Ability m_container_ability;

  protected:
    Data_Actor_Base() = default;
};

}  // namespace Quor
