// A unit's traits as the health roads see them: the damage links and the healing links it holds.
//
// A link trait adds itself to one list when it is created on the unit and removes itself when it ends; the
// roads walk a snapshot of the list, so a link that ends during the walk is skipped and one added during it
// waits for the next amount. The component is a plain object owned by its unit for the unit's whole life;
// it does not own the links.
#pragma once

#include <vector>

namespace Quor {

class CharacteristicHandler_Link;
class Controller_Base;

class ActorHandler_Characteristic {
  public:
    explicit ActorHandler_Characteristic(Controller_Base* owner) : m_owner(owner) {}

    // Passes `value` through every link of `links` that is still listed when its turn comes, in order.
    void Link(const std::vector<CharacteristicHandler_Link*>& links, float& value) const;

    // Forgets every link.
    void ClearData();

    Controller_Base* m_owner;
    std::vector<CharacteristicHandler_Link*> m_list_damageLink;
    std::vector<CharacteristicHandler_Link*> m_list_recoverLink;
};

}  // namespace Quor
