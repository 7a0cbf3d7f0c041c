// The actor layer's side of UiToActor: the picture and name of actor and trait records for the list cells.
//
// Installed once by the application's start-up; main thread only.
#pragma once

#include "ui/seams/UiToActor.h"

namespace Quor {

class UiToActorImpl final : public UiToActor {
  public:
    RecordFacts ActorFacts(const Data::SoDataBase& data_actor) override;
    RecordFacts CharacteristicFacts(const Data::SoDataBase& data_characteristic) override;
};

}  // namespace Quor
