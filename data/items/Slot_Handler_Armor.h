// One owned armour piece: its type, quality, lock, build-page bits and rolled random properties.
//
// Slot_Handler_Armor couples the saved record of a piece with its armour type and supplies the property
// texts the cells and popups show. New pieces take the next slot id of a run-wide counter and draw their
// properties from the ranges of the system record; loaded pieces keep their saved id and raise the counter.
// The inventory store (Config_Inventory) owns every piece; formulas read it through IFormulaArmor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/formulas/IFormulaArmor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/Enum_ItemQuality.h"
#include "engine/assets/SpriteRef.h"

namespace Quor::Data {

class Slot_Handler_Armor final : public IFormulaArmor {
  public:
    // One bit per build page (page i has bit 1 << i); 未穿戴: on no page.
    enum class EquipStates : std::uint8_t {
        未穿戴 = 0,
        第一页 = 1,
        第二页 = 2,
        第三页 = 4,
        第四页 = 8,
        第五页 = 16
    };

    // Empty, as a file is read into it.
    Slot_Handler_Armor() = default;
    // A new piece: the next slot id, on no page, unlocked, with freshly drawn properties.
    Slot_Handler_Armor(IFormulaActor* owner, std::int64_t armorID, Enum_ItemQuality::Enum quality);
    // The loading form: keeps the saved id (raising the counter to it), type, quality, bits, lock and
    // properties.
    Slot_Handler_Armor(IFormulaActor* owner, const Slot_Handler_Armor& saved);

    // Draws quality + 1 distinct properties of 1 to 10 anew, each valued from its own range.
    void Reset_ArmorProp();

    // The armour type of the piece (the inventory's armour registry); a type missing from it is a
    // std::out_of_range.
    const Quor::Data::Data_Armor& Data_Armor() const;
    // The quality frame "方形_<quality>" of the battle UI atlas.
    engine::SpriteRef SlotIcon() const;
    float Get_QualityValue(int group) const override;
    IFormulaActor* FormulaOwner() const override { return m_owner; }

    // Whether the piece is on any of the pages in `pages`.
    bool IsOnAnyPage(EquipStates pages) const;

    // "<name>+<value>" (flat) or "<name>+<value×100 as 0.##>%" (rates); empty for 0 or above 10.
    static std::string Get_PropString_Simple(Enum_ArmorProp::Enum prop, float value);
    // The simple text followed by the property's range in a small-size tag.
    static std::string Get_PropString_WithRange(Enum_ArmorProp::Enum prop, float value);
    // Every property of the piece, each with its range under a transparent copy of the name.
    static std::string Get_PropString_NewLine(const Slot_Handler_Armor& piece);

    // The last slot id handed out in this run; Reset for tests.
    static std::int64_t LastSlotId();
    static void ResetSlotIdCounter();

    bool m_isLocked = false;
    std::int64_t m_slotId = 0;
    std::int64_t m_armorId = 0;
    Enum_ItemQuality::Enum m_quality = Enum_ItemQuality::Enum::白色;
    EquipStates m_equipStates = EquipStates::未穿戴;
    std::map<Enum_ArmorProp::Enum, float> m_sortedDict_armorProp;
    IFormulaActor* m_owner = nullptr;
    bool m_inNormalInventory = true;

    template <class V>
    void Fields(V& v) {
        v.Field("m_isLocked", m_isLocked);
        v.Field("m_slotId", m_slotId);
        v.Field("m_armorId", m_armorId);
        v.Field("m_quality", m_quality);
        v.Field("m_equipStates", m_equipStates);
        v.Field("m_sortedDict_armorProp", m_sortedDict_armorProp);
    }

  private:
    static std::int64_t& NextSlotId();
};

}  // namespace Quor::Data
