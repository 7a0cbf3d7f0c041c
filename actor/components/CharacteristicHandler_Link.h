// One damage or healing link on a unit: a trait that passes part of an incoming amount to another unit.
//
// The health roads call Link on every link of the receiving unit, in order, before the amount's value
// changes; a link lowers the amount by what it passes on (leaving at least 1) and applies that part
// elsewhere itself. The link trait implements it; the unit's trait component lists the links it holds.
#pragma once

namespace Quor {

class CharacteristicHandler_Link {
  public:
    virtual ~CharacteristicHandler_Link() = default;
    virtual void Link(float& value) = 0;

  protected:
    CharacteristicHandler_Link() = default;
};

}  // namespace Quor
