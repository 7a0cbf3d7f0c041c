// What the combat layer needs of the battle layer: the spawn registry's live actors and live generated
// objects, the candidates of every target search that looks over the whole field.
//
// The battle layer's spawning service keeps both lists; the searches only read them, in the service's
// order, and never keep them past one search. A list is valid until the next unit joins or leaves play (a
// search copies what it keeps). Until the battle layer lands, the application installs a stand-in that lists
// the units the actor layer reports as alive, and no generated objects. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/seams/Seam.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class CombatToBattle : public Seam<CombatToBattle> {
  public:
    static constexpr std::string_view kName = "CombatToBattle";
    virtual ~CombatToBattle() = default;

    // ---- The spawn registry ----
    // SpawnHandler.m_list_allActor: every unit in play, in the order it joined.
    virtual const std::vector<Controller_Base*>& AllActors() = 0;
    // SpawnHandler's live generated objects, in the order they were made.
    virtual const std::vector<GeneraterHandler_Custom*>& AllGeneraters() = 0;

  protected:
    CombatToBattle() = default;
};

}  // namespace Quor
