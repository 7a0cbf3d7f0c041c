// A unit's generated-object holder: how many of the unit's generated objects are live, their entry in the
// battle's list of live generated objects, and the rings that orbiting ones turn on around the unit.
//
// The generated objects are the combat layer's (GeneraterHandler_Custom); this layer holds each one as an
// `Item`, the abstract view the combat object gives of itself: the object, its orbit's radius and speed and
// the setter of its place. A ring is keyed by (radius, speed), so orbs of the same radius with different
// speeds turn independently. Adding to a ring spaces its objects evenly from slot 0; taking one off leaves
// the others where they are (a gap stays until the next addition re-spaces the ring). Each ring turns on the
// owner's generater tick and leaves it when the holder is dropped, so a dropped holder's rings never tick
// on. Made on first request by the unit and dropped at its disposal. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class ActorHandler_Generater {
  public:
    // What the holder needs of one generated object; the combat layer's object implements it.
    class Item {
      public:
        virtual ~Item() = default;
        // The combat object itself, as the battle's list of live generated objects holds it (never null).
        virtual GeneraterHandler_Custom* AsGenerater() = 0;
        // The orbit of an orbiting object: distance from the owner's centre and turns per second.
        virtual float SurroundRadius() const = 0;
        virtual float SurroundSpeed() const = 0;
        // Puts the object at a local position on the battlefield canvas.
        virtual void set_SurroundPosition(engine::Vector2 localPosition) = 0;

      protected:
        Item() = default;
        Item(const Item&) = default;
        Item& operator=(const Item&) = default;
    };

    // One ring of orbiting objects around the owner.
    class SurroundGroup {
      public:
        // Keeps the key and subscribes the ring's turn to the owner's generater tick (removably).
        SurroundGroup(Controller_Base* owner, float radius, float speed);
        // Leaves the owner's generater tick.
        ~SurroundGroup();
        SurroundGroup(const SurroundGroup&) = delete;
        SurroundGroup& operator=(const SurroundGroup&) = delete;

        // Appends the object, gives every object its list position as its slot, spaces the slots evenly
        // (360 / count degrees; 0 for a single object) and arranges the ring. An object already on the ring
        // is left alone.
        void Add(Item& item);
        // Takes the object off; the others keep their slots and the spacing. An empty ring's turn goes
        // back to 0. Nothing for an object not on the ring.
        void Remove(Item& item);
        // Each object at the owner's position + (-sin a, cos a) × radius, a = (turn + spacing × slot) mod
        // 360 degrees: slot 0 at turn 0 sits straight above the owner, and angles grow counter-clockwise.
        void Arrange();
        // One battle frame: turn += speed × 360 × frame time (mod 360), then arrange.
        void OnTick();

        float Radius() const { return m_radius; }
        float Speed() const { return m_speed; }
        float EulerAngles() const { return m_eulerAngles; }
        float SubAngle() const { return m_subAngle; }
        int Count() const { return m_count; }
        // The object's slot, or -1 when it is not on the ring.
        int SlotOf(const Item& item) const;

      private:
        std::map<const Item*, int> m_dict_generaterHandlerIndex;
        std::vector<Item*> m_list_generaterHandler;
        Controller_Base* m_owner;
        float m_radius;
        float m_speed;
        float m_eulerAngles = 0;
        float m_subAngle = 0;
        int m_count = 0;
    };

    explicit ActorHandler_Generater(Controller_Base* owner) : m_owner(owner) {}
    // The rings leave the owner's generater tick with the holder.
    ~ActorHandler_Generater() = default;
    ActorHandler_Generater(const ActorHandler_Generater&) = delete;
    ActorHandler_Generater& operator=(const ActorHandler_Generater&) = delete;

    // A generated object of the unit starts: counted and listed with the battle's live generated objects.
    // An object already held is not counted twice.
    void Add(Item& item);
    // A generated object of the unit is recycled: no longer counted, and out of the battle's list. Nothing
    // for an object not held.
    void Remove(Item& item);
    // An orbiting object joins the ring of its (radius, speed), the ring made on first use.
    void Add_SurroundItem(Item& item);
    // The object leaves the ring of its (radius, speed); nothing when there is no such ring.
    void Remove_SurroundItem(Item& item);

    // Live generated objects of the unit (formula property 161).
    int Count() const { return static_cast<int>(m_list_generater.size()); }
    // The ring of the key, or null. A ring stays after its last object has gone.
    SurroundGroup* Get_SurroundGroup(float radius, float speed) const;
    int SurroundGroupCount() const { return static_cast<int>(m_tripleDict_surroundGroup.size()); }

    Controller_Base* m_owner;

  private:
    // The live objects; only their number and membership are read, so a set keeps adding and removing
    // constant-time however many the unit has.
    std::unordered_set<Item*> m_list_generater;
    std::map<std::pair<float, float>, std::unique_ptr<SurroundGroup>> m_tripleDict_surroundGroup;
};

}  // namespace Quor
