// Skill transfers of one unit: the traits' and the armour's changes to its skill copies.
//
// Skill records are shared by every unit, so nothing is written into them: each skill handler works on its
// own copy taken from the skill pool, and this component rewrites such a copy from the registered
// transfers. Whenever the set of trait transfers changes, every handler's copy is derived again from a fresh
// pool copy (the handler gives its former copy back, once), so transfers never pile up on a copy; a handler
// made while trait transfers are registered is derived the same way as it is filed (the skill holder asks
// for it), so a trait registered before the unit's skills load (an elite's) still reaches them. Armour
// transfers reach the player's copies through the loadout, which passes each copy through
// Transfer_SkillProperty as it takes it from the pool.
//
// Order of application: trait transfers by creator, then by record, in order of registration; then armour
// transfers in order of registration; of these, every Plus change first, then every Multiple change, then
// every Set change, each bounded by its value limit and stored through the skill's clamping setter. Which
// skill value a transfer's property names is the combat layer's table (ActorToCombat::SkillTransferRow).
// Two results live outside the copies: the area multiples of normal attacks and of active skills, which the
// area shapes marked as changed by effects read.
//
// A plain object owned by its unit for the unit's whole life; main thread only.
#pragma once

#include <cstdint>

#include "actor/components/ActorHandler_Skill.h"
#include "foundation/tools/OrderedDictionary.h"
#include "foundation/tools/TripleDictionary.h"

namespace Quor {

namespace Data {
class Data_ArmorEffect_SkillTransfer;
class SoDataBase;
class Slot_Handler_Armor;
}  // namespace Data

class Controller_Base;
class Data_Characteristic_SkillTransfer;

class ActorHandler_SkillTransfer {
  public:
    // The skill tags the chant transfer swaps (SkillHelper::SkillTag 吟唱 and 瞬发).
    static constexpr std::uint16_t SKILL_TAG_CHANT = 4096;
    static constexpr std::uint16_t SKILL_TAG_INSTANT = 8192;

    explicit ActorHandler_SkillTransfer(Controller_Base* owner) : m_owner(owner) {}

    // A trait's transfer (the trait component, for the trait's creator and the armour piece it came from,
    // which may be null): files it under (creator, record), replacing the piece of an earlier filing, then
    // derives the area multiples and every skill copy again.
    void Register(Controller_Base* source, const Data::Slot_Handler_Armor* slot_handler_armor,
                  const Data_Characteristic_SkillTransfer& data);
    // Drops the trait's transfer (when its creator is disposed) and derives everything again; nothing when
    // it is not filed.
    void Unregister(Controller_Base* source, const Data_Characteristic_SkillTransfer& data);
    // An armour transfer (the player's property rebuild): kept unless the piece already has one (a second
    // transfer effect of one piece is ignored). Nothing is derived here: the rebuild passes its skill copies
    // through Transfer_SkillProperty and calls Transfer_EffectRangeMultiple itself.
    void Register(const Data::Slot_Handler_Armor& slot_handler_armor,
                  const Data::Data_ArmorEffect_SkillTransfer& data);

    // Rewrites one skill copy in place: the chant transfer's tag swap, then every transfer whose filter
    // passes the copy, on the value its property names for the copy's class.
    void Transfer_SkillProperty(Data::SoDataBase& data_skill);
    // Both area multiples from 1 through every transfer whose filter's kind is 普通攻击 with the property
    // 攻击区域, or 通用技能 with 作用区域 (the rest of the filter is not asked).
    void Transfer_EffectRangeMultiple();
    // The handler takes a fresh pool copy of its skill, rewritten by Transfer_SkillProperty; its former copy
    // goes back to the pool.
    void Derive_SkillHandler(ActorHandler_Skill::Handler& handler);
    // The skill holder's call for a handler it has just filed: derived when any trait transfer is
    // registered.
    void OnSkillHandlerCreated(ActorHandler_Skill::Handler& handler);

    // Empties both tables and sets both multiples to 1 (a pooled unit's disposal, the player's rebuild).
    void ClearData();

    // Whether no transfer of either kind is registered.
    bool Empty() const;

    Controller_Base* m_owner;
    // Trait transfers by (creator, record), valued by the armour piece the trait came from (may be null).
    // The creator is a key only, never reached through it: the trait component unregisters at its disposal.
    Tools::TripleDictionary<const Controller_Base*, const Data_Characteristic_SkillTransfer*,
                            const Data::Slot_Handler_Armor*>
        m_tripleDict_skillTransfer_characteristic;
    // Armour transfers, one per armour piece.
    Tools::OrderedDictionary<const Data::Slot_Handler_Armor*, const Data::Data_ArmorEffect_SkillTransfer*>
        m_dict_skillTransfer_armorEffect;
    float EffectRangeMultiple_NormalAtk = 1;
    float EffectRangeMultiple_Common = 1;

  private:
    // The two multiples and every handler's copy, after a change of the trait transfers.
    void Rederive();
    // Whether any trait transfer is filed (the outer keys of removed filings are dropped with them).
    bool HasCharacteristicTransfers() const;
};

}  // namespace Quor
