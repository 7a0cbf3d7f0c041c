#include "actor/components/ActorHandler_Characteristic.h"

#include <algorithm>

#include "actor/components/CharacteristicHandler_Link.h"

namespace Quor {

void ActorHandler_Characteristic::Link(const std::vector<CharacteristicHandler_Link*>& links,
                                       float& value) const {
    const std::vector<CharacteristicHandler_Link*> snapshot = links;
    for (CharacteristicHandler_Link* link : snapshot) {
        if (std::find(links.begin(), links.end(), link) == links.end()) continue;
        link->Link(value);
    }
}

void ActorHandler_Characteristic::ClearData() {
    m_list_damageLink.clear();
    m_list_recoverLink.clear();
}

}  // namespace Quor
