/*
 * Creates owned armour pieces and turns their drawn properties into display text. A new piece
 * takes its id from one shared counter and then draws properties by quality, while a loaded piece
 * copies its saved record and only pushes that counter up. Type data is looked up by armour id on
 * demand instead of being held in the piece. The text functions share the number formatters below,
 * which separate plain values from rates by the property's number.
 */
#include "data/items/Slot_Handler_Armor.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/records/Data_Config_System.h"
#include "data/records/Data_Material.h"
#include "data/stores/Config_Inventory.h"
#include "engine/core/Random.h"
#include "foundation/tools/TempList.h"

namespace Quor::Data {
namespace {

// A no-break space keeps a range such as "5 - 10" from being split across two lines.
constexpr const char* kNbsp = "\u00A0";

// Properties 1 to 3 are plain amounts; the other known ones are rates stored as fractions and
// shown times 100.
bool IsFlat(Enum_ArmorProp::Enum prop) {
    const int p = static_cast<int>(prop);
    return p >= 1 && p <= 3;
}

// The span 1 to 10 must match the candidates listed in Reset_ArmorProp, otherwise a drawn property
// would show no text.
bool IsKnown(Enum_ArmorProp::Enum prop) {
    const int p = static_cast<int>(prop);
    return p >= 1 && p <= 10;
}

// The general text of a single float: at most seven significant digits, no trailing zeros.
std::string General(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// A rate as per cent with at most two decimals and no trailing zeros ("0.##").
std::string Percent(float value) {
    // 0.125 becomes 12.5, is printed as "12.50" and trimmed to "12.5".
    const float scaled = value * 100.0f;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(scaled));
    std::string text = buffer;
    // Trimming stops at the decimal point, so "100.00" ends as "100" and keeps its whole-number
    // zeros. Infinity and not-a-number print without a point and skip this step.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative rate rounds to "-0.00", which trims to "-0"; the sign is dropped for
    // display.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

// Returned by reference so that creating, loading and resetting all work on the same counter. It
// holds the last id given out, so the first new piece gets 1.
std::int64_t& Slot_Handler_Armor::NextSlotId() {
    static std::int64_t next = 0;
    return next;
}

std::int64_t Slot_Handler_Armor::LastSlotId() {
    return NextSlotId();
}
void Slot_Handler_Armor::ResetSlotIdCounter() {
    NextSlotId() = 0;
}

Slot_Handler_Armor::Slot_Handler_Armor(IFormulaActor* owner, std::int64_t armorID,
                                       Enum_ItemQuality::Enum quality)
    : m_slotId(++NextSlotId()), m_armorId(armorID), m_quality(quality), m_owner(owner) {
    // Runs in the body because the number of draws depends on m_quality, which must be set by
    // then.
    Reset_ArmorProp();
}

Slot_Handler_Armor::Slot_Handler_Armor(IFormulaActor* owner, const Slot_Handler_Armor& saved)
    : IFormulaArmor(),
      m_isLocked(saved.m_isLocked),
      m_slotId(saved.m_slotId),
      m_armorId(saved.m_armorId),
      m_quality(saved.m_quality),
      m_equipStates(saved.m_equipStates),
      m_sortedDict_armorProp(saved.m_sortedDict_armorProp),
      m_owner(owner) {
    // Prevents a later new piece from repeating a loaded id: with the counter at 12, loading id 57
    // makes the next new piece 58, while loading id 5 changes nothing.
    if (m_slotId > NextSlotId()) NextSlotId() = m_slotId;
}

void Slot_Handler_Armor::Reset_ArmorProp() {
    m_sortedDict_armorProp.clear();
    auto props = Tools::TempList<Enum_ArmorProp::Enum>::Get(10);
    for (int p = 1; p <= 10; ++p) props->push_back(static_cast<Enum_ArmorProp::Enum>(p));
    const Data_Config_System& system = Data_Config_System::Instance();
    // A quality value of 3 gives four draws; the empty check in the loop caps the total at the ten
    // candidates.
    const int draws = static_cast<int>(m_quality) + 1;
    for (int i = 0; i < draws && !props->empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(props->size()));
        const Enum_ArmorProp::Enum prop = (*props)[static_cast<std::size_t>(at)];
        // Removing the drawn candidate keeps the properties distinct and shrinks the range of the
        // next draw.
        props->erase(props->begin() + at);
        m_sortedDict_armorProp[prop] = system.Get_RandomPropertyValue(prop);
    }
    Tools::TempList<Enum_ArmorProp::Enum>::Recycle(std::move(props));
}

const Quor::Data::Data_Armor& Slot_Handler_Armor::Data_Armor() const {
    const std::shared_ptr<const Quor::Data::Data_Armor> found = Config_Inventory::ArmorType(m_armorId);
    if (!found)
        throw std::out_of_range("<Data_Armor> error,reason:no armour type " + std::to_string(m_armorId));
    // The registry keeps its assets for the whole run, so the reference outlives this call.
    return *found;
}

engine::SpriteRef Slot_Handler_Armor::SlotIcon() const {
    return Data_Material::SlotIconOf(m_quality);
}

// Raises std::out_of_range through Data_Armor when the armour type is not registered.
float Slot_Handler_Armor::Get_QualityValue(int group) const {
    return Data_Armor().Get_QualityValue(group, m_quality);
}

bool Slot_Handler_Armor::IsOnAnyPage(EquipStates pages) const {
    // A piece on pages one and three holds 1 + 4 = 5; asking for page three gives 5 & 4 = 4, so
    // true, and for page two 5 & 2 = 0, so false.
    return (static_cast<unsigned>(m_equipStates) & static_cast<unsigned>(pages)) != 0;
}

std::string Slot_Handler_Armor::Get_PropString_Simple(Enum_ArmorProp::Enum prop, float value) {
    if (!IsKnown(prop)) return {};
    const std::string name = Enum_ArmorProp::ToGoodString(prop);
    if (IsFlat(prop)) return name + "+" + General(value);
    return name + "+" + Percent(value) + "%";
}

std::string Slot_Handler_Armor::Get_PropString_WithRange(Enum_ArmorProp::Enum prop, float value) {
    if (!IsKnown(prop)) return {};
    const Data_Config_System& system = Data_Config_System::Instance();
    // The bounds come from the system record and not from the piece, so the text shows the range
    // configured now.
    const float min = system.Get_PropertyValue_MinValue(prop);
    const float max = system.Get_PropertyValue_MaxValue(prop);
    std::string text = Get_PropString_Simple(prop, value) + kNbsp + "<size=31>[";
    if (IsFlat(prop)) {
        text += General(min) + kNbsp + "-" + kNbsp + General(max) + "]</size>";
    } else {
        text += Percent(min) + kNbsp + "-" + kNbsp + Percent(max) + "]%</size>";
    }
    return text;
}

std::string Slot_Handler_Armor::Get_PropString_NewLine(const Slot_Handler_Armor& piece) {
    const Data_Config_System& system = Data_Config_System::Instance();
    std::string text;
    bool first = true;
    for (const auto& [prop, value] : piece.m_sortedDict_armorProp) {
        if (!IsKnown(prop)) continue;
        if (!first) text += "\r\n\r\n\r\n";
        first = false;
        const float min = system.Get_PropertyValue_MinValue(prop);
        const float max = system.Get_PropertyValue_MaxValue(prop);
        text += Get_PropString_Simple(prop, value);
        // The name is repeated with zero alpha only to take up its width, which indents the range
        // on this line.
        text += "\r\n\r\n<color=#00000000>" + Enum_ArmorProp::ToGoodString(prop) + "</color><size=31>";
        text += std::string(kNbsp) + kNbsp + "[";
        if (IsFlat(prop)) {
            text += General(min) + kNbsp + "-" + kNbsp + General(max) + "]</size>";
        } else {
            text += Percent(min) + kNbsp + "-" + kNbsp + Percent(max) + "]%</size>";
        }
    }
    return text;
}

}  // namespace Quor::Data
