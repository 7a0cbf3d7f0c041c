// What the formulas read of the execute record of the running effect (ExecuteInfo.Info).
//
// The execute record is the combat layer's value record that says where an effect came from; it implements
// this interface so the evaluators can find the armour piece whose effect is running (operand types 7 and
// 8) and hand the record on to conditions and target checks. The record belongs to the running effect; the
// evaluators only read it.
#pragma once

namespace Quor::Data {

class IFormulaArmor;

class IFormulaInfo {
  public:
    virtual ~IFormulaInfo() = default;

    // The armour piece whose effect started the execute (`m_slot_handler_armor`), or null.
    virtual const IFormulaArmor* FormulaArmor() const = 0;

  protected:
    IFormulaInfo() = default;
    IFormulaInfo(const IFormulaInfo&) = default;
    IFormulaInfo& operator=(const IFormulaInfo&) = default;
};

}  // namespace Quor::Data
