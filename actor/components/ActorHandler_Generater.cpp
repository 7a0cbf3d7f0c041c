/*
 * Tracks a unit's generated objects in two independent ways, a set of live ones mirrored in the
 * battle's list and rings that place orbiting ones around the owner. Joining or leaving one does
 * not touch the other, so an orbiting object needs both pairs of calls. On each owner tick a ring
 * advances its turn and pushes a new position into each of its items. Items are held as raw
 * pointers, so one must be taken out of both before it is destroyed.
 */
#include "actor/components/ActorHandler_Generater.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"

namespace Quor {

namespace {

// The value in [0, 360).
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here; a negative speed
    // relies on this.
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

// ---- SurroundGroup ----

ActorHandler_Generater::SurroundGroup::SurroundGroup(Controller_Base* owner, float radius, float speed)
    : m_owner(owner), m_radius(radius), m_speed(speed) {
    m_owner->m_actorHandler_event->_onTick_generater.AddListener_NonPersistent(
        Tools::Listener<>(this, &SurroundGroup::OnTick));
}

ActorHandler_Generater::SurroundGroup::~SurroundGroup() {
    // The owner's event handler may already be gone when the ring is destroyed, and then there is
    // no tick to leave.
    if (m_owner->m_actorHandler_event) {
        m_owner->m_actorHandler_event->_onTick_generater.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &SurroundGroup::OnTick));
    }
}

void ActorHandler_Generater::SurroundGroup::Add(Item& item) {
    if (m_dict_generaterHandlerIndex.count(&item) != 0) return;
    m_list_generaterHandler.push_back(&item);
    m_count = static_cast<int>(m_list_generaterHandler.size());
    m_subAngle = m_count == 1 ? 0.0f : 360.0f / static_cast<float>(m_count);
    // Renumbering from the list closes gaps left by Remove. With A, B, C at slots 0, 1, 2,
    // removing B and adding D gives A 0, C 1, D 2, so C jumps from 240 to 120 degrees.
    for (int slot = 0; slot < m_count; ++slot) {
        m_dict_generaterHandlerIndex[m_list_generaterHandler[static_cast<std::size_t>(slot)]] = slot;
    }
    Arrange();
}

void ActorHandler_Generater::SurroundGroup::Remove(Item& item) {
    auto found = m_dict_generaterHandlerIndex.find(&item);
    if (found == m_dict_generaterHandlerIndex.end()) return;
    // The map and the list must change together, because Arrange looks up a slot for each listed
    // item.
    m_dict_generaterHandlerIndex.erase(found);
    std::erase(m_list_generaterHandler, &item);
    m_count = static_cast<int>(m_list_generaterHandler.size());
    if (m_count == 0) m_eulerAngles = 0;
}

void ActorHandler_Generater::SurroundGroup::Arrange() {
    const engine::Vector2 centre = m_owner->Position();
    for (Item* item : m_list_generaterHandler) {
        const float degrees = Wrap360(m_eulerAngles + m_subAngle * static_cast<float>(SlotOf(*item)));
        // With four items, radius 100 and turn 30, slot 1 is at 120 degrees, which is about
        // (-86.6, -50) from the owner.
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        item->set_SurroundPosition(
            {centre.x - std::sin(radians) * m_radius, centre.y + std::cos(radians) * m_radius});
    }
}

void ActorHandler_Generater::SurroundGroup::OnTick() {
    // Speed 0.5 over a 0.02 second frame adds 3.6 degrees.
    m_eulerAngles = Wrap360(m_eulerAngles + m_speed * 360.0f * engine::Time::deltaTime());
    Arrange();
}

int ActorHandler_Generater::SurroundGroup::SlotOf(const Item& item) const {
    auto found = m_dict_generaterHandlerIndex.find(&item);
    return found == m_dict_generaterHandlerIndex.end() ? -1 : found->second;
}

// ---- The holder ----

void ActorHandler_Generater::Add(Item& item) {
    if (!m_list_generater.insert(&item).second) return;
    ActorToBattle::Get().AddLiveGenerater(*item.AsGenerater());
}

void ActorHandler_Generater::Remove(Item& item) {
    if (m_list_generater.erase(&item) == 0) return;
    ActorToBattle::Get().RemoveLiveGenerater(*item.AsGenerater());
}

void ActorHandler_Generater::Add_SurroundItem(Item& item) {
    // The floats are compared exactly, so an item must report the same radius and speed when it
    // leaves as when it joined.
    const std::pair<float, float> key{item.SurroundRadius(), item.SurroundSpeed()};
    std::unique_ptr<SurroundGroup>& group = m_tripleDict_surroundGroup[key];
    if (!group) group = std::make_unique<SurroundGroup>(m_owner, key.first, key.second);
    group->Add(item);
}

void ActorHandler_Generater::Remove_SurroundItem(Item& item) {
    if (SurroundGroup* group = Get_SurroundGroup(item.SurroundRadius(), item.SurroundSpeed())) {
        group->Remove(item);
    }
}

ActorHandler_Generater::SurroundGroup* ActorHandler_Generater::Get_SurroundGroup(float radius,
                                                                                 float speed) const {
    // Using find keeps a failed lookup from inserting a null ring.
    auto found = m_tripleDict_surroundGroup.find({radius, speed});
    return found == m_tripleDict_surroundGroup.end() ? nullptr : found->second.get();
}

}  // namespace Quor
