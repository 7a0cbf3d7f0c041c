// What the formulas and designer numbers read of an owned armour piece (Slot_Handler_Armor).
//
// The armour piece class lives with the inventory's item instances and implements this interface; the
// formula evaluators, the random formula's chance and the designer numbers (ValueHelper::CommonValue) only
// need its quality values and its wearer. Tests use a small stand-in. Pieces are owned by the inventory.
#pragma once

namespace Quor::Data {

class IFormulaActor;

class IFormulaArmor {
  public:
    virtual ~IFormulaArmor() = default;

    // The quality value of value group `group` (0 to 2) of the piece's armour type at the piece's quality.
    virtual float Get_QualityValue(int group) const = 0;
    // The piece's wearer (`m_owner`, always the player's unit), or null when it has none.
    virtual IFormulaActor* FormulaOwner() const = 0;

  protected:
    IFormulaArmor() = default;
    IFormulaArmor(const IFormulaArmor&) = default;
    IFormulaArmor& operator=(const IFormulaArmor&) = default;
};

}  // namespace Quor::Data
