// One trait on one unit: what it is, who gave it, where it came from, and the behaviour of its kind.
//
// The trait component makes one handler for each behaviour trait a unit is given (its own, an elite's, one
// handed over by an execute, another unit or an armour piece) and keeps it until the component is cleared;
// execute records started by the trait carry it (the source icon and the developer log read where it came
// from). Each kind sets itself up in Initial and does its per-frame work in OnTick, which the kinds that
// need it subscribe to the owner's trait tick. The creator is held in the life it had when the trait was
// made: once that life ends the creator reads as gone, so nothing reaches the unit that reuses its pooled
// object. Every listener a handler places elsewhere reaches it through a weak reference and is taken away
// by Dispose. Owned (shared, so a callback under way keeps it alive) by the trait component of its owner.
#pragma once

#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "foundation/tools/Listener.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Controller_Base;
class Data_Characteristic_Base;

class CharacteristicHandler_Base : public std::enable_shared_from_this<CharacteristicHandler_Base> {
  public:
    virtual ~CharacteristicHandler_Base() = default;
    CharacteristicHandler_Base(const CharacteristicHandler_Base&) = delete;
    CharacteristicHandler_Base& operator=(const CharacteristicHandler_Base&) = delete;

    // The kind's set-up, run once right after the five fields are stored.
    virtual void Initial() {}
    // The kind's per-frame work, for the kinds that subscribe it to the owner's trait tick.
    virtual void OnTick() {}
    // Ends the trait: every listener it placed taken away and its trigger given back; nothing runs
    // afterwards. The trait component calls it when it is cleared.
    virtual void Dispose();
    bool Disposed() const { return m_disposed; }

    // The creator while it is alive in the life it gave the trait in; null otherwise.
    Controller_Base* Creater() const { return m_creater.Get(); }

    Controller_Base* m_owner = nullptr;
    ActorHandle m_creater;
    const Data_Characteristic_Base* m_data_characteristic = nullptr;
    // The trait the chain of handed-over traits started from (the record itself when none handed it over).
    const Data_Characteristic_Base* m_data_characteristic_root = nullptr;
    // The armour piece the trait came from, or none; it supplies the quality of the trait's numbers.
    const Data::Slot_Handler_Armor* m_slot_handler_armor = nullptr;

  protected:
    CharacteristicHandler_Base() = default;

    // A designer number of the trait: no skill, the trait's armour piece.
    float Number(const Tools::ValueHelper::CommonValue& value) const;
    // The provenance of the trait's own executes: FromCharacteristic, the record's executes, the armour
    // piece and this handler.
    ExecuteInfo::Info MakeInfo() const;
    // Runs `info` from the owner on the creator, aimed at the creator's position; nothing once the creator
    // is gone (the trait has then ended) or the trait is disposed.
    void RunOnCreater(ExecuteInfo::Info& info);
    // A listener that calls `action` on this handler while it lives and is not disposed. Keyed by (this,
    // `tag`), so the same key removes it.
    Tools::Listener<> Guarded(const void* tag, void (CharacteristicHandler_Base::*action)());
    static Tools::Listener<> Key(const CharacteristicHandler_Base* self, const void* tag);
    // OnTick on the owner's trait tick (removable; dropped by the component's clearing too).
    void SubscribeTick();
    void UnsubscribeTick();

    bool m_disposed = false;

  private:
    bool m_ticking = false;
};

}  // namespace Quor
