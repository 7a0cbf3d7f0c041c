// A damage or healing link on a unit: a trait that passes part of each incoming amount to a partner.
//
// The health roads call Link on every link of the receiving unit, in order, before the amount's own value
// changes (never for an amount that itself comes from a link). The partner is the trait's creator or the
// unit its search finds; the part goes through the partner's own road, and the owner keeps the rest, at
// least 1. The trait component files the link in the owner's damage or healing list and takes it out when
// the creator is disposed. Made and owned by the trait component.
#pragma once

#include "actor/components/CharacteristicHandler_Base.h"

namespace Quor {

class Data_Characteristic_Link;

class CharacteristicHandler_Link : public CharacteristicHandler_Base {
  public:
    explicit CharacteristicHandler_Link(const Data_Characteristic_Link& data) : m_data(&data) {}

    // The provenance: FromLink with the armour piece only.
    void Initial() override;
    // Diverts the part to the partner and lowers `originValue` by what the partner's road actually took
    // (leaving at least 1). Nothing without a partner or when the condition fails. A link or search type
    // outside its enumeration raises Data::NotImplementedError.
    void Link(float& originValue);

    const Data_Characteristic_Link* m_data;
    ExecuteInfo::Info m_info;

  private:
    Controller_Base* Partner();
};

}  // namespace Quor
