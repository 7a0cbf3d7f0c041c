// What the UI layer needs of the actor layer: the picture and name of an actor record or a trait record.
//
// The list cells Slot_Actor and Slot_Characteristic show records the actor layer defines (Data_Actor_Base,
// Data_Characteristic_Base); the UI layer holds them as their data-layer base and asks here for what it
// shows. actor/seams/UiToActorImpl answers; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace engine {
class Sprite;
}

namespace Quor {

namespace Data {
class SoDataBase;
}

class UiToActor : public Seam<UiToActor> {
  public:
    static constexpr std::string_view kName = "UiToActor";
    virtual ~UiToActor() = default;

    // What a cell shows of a record: its picture (null when there is none) and its name.
    struct RecordFacts {
        std::shared_ptr<engine::Sprite> icon;
        std::string name;
    };
    // An actor record (Data_Actor_Base): Icon() and m_name. Another record class is a
    // std::invalid_argument naming it.
    virtual RecordFacts ActorFacts(const Data::SoDataBase& data_actor) = 0;
    // A trait record (Data_Characteristic_Base): m_icon and m_name. Another record class is a
    // std::invalid_argument naming it.
    virtual RecordFacts CharacteristicFacts(const Data::SoDataBase& data_characteristic) = 0;

  protected:
    UiToActor() = default;
};

}  // namespace Quor
