/*
 * Turns the origin of an effect into an icon, an icon size or a log line, and keeps the target
 * list of a step's result. The three source methods of Info each switch on m_executeType, which
 * decides which of the context pointers is read; a type they do not handle throws. Missing context
 * is tolerated and gives a null icon or an empty name. ExecuteResult stores its targets as
 * handles, and they are resolved to units only when a check asks for them.
 */
#include "actor/events/ExecuteInfo.h"

#include <string>

#include "actor/components/CharacteristicHandler_Base.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/seams/ActorToCombat.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace Quor {
namespace {

using ExecuteType = ExecuteInfo::Info::ExecuteType;

constexpr float kNormalAtkIconScale = 2.3f;
constexpr float kIconScale = 1.4f;

// Does not return, so callers can end on it without a return value. The operation is the caller's
// name, as in "<Debug> error,reason:execute type cannot match,the type is Null.".
[[noreturn]] void ThrowTypeMismatch(const char* operation, ExecuteType executeType) {
    throw Data::NotImplementedError(std::string("<") + operation +
                                    "> error,reason:execute type cannot match,the type is " +
                                    Tools::EnumNames<ExecuteType>::ToString(executeType) + ".");
}

std::shared_ptr<engine::Sprite> SkillIcon(const Data::SoDataBase* data_skill) {
    return data_skill != nullptr ? ActorToCombat::Get().SkillIcon(*data_skill) : nullptr;
}

// Null both when there is no piece and when its armour type has no icon, so callers can use one
// test to fall back to another picture.
std::shared_ptr<engine::Sprite> ArmorIcon(const Data::Slot_Handler_Armor* piece) {
    return piece != nullptr ? piece->Data_Armor().Icon().Get() : nullptr;
}

std::string SkillName(const Data::SoDataBase* data_skill) {
    return data_skill != nullptr ? ActorToCombat::Get().SkillName(*data_skill) : std::string();
}

std::string ArmorName(const Data::Slot_Handler_Armor* piece) {
    return piece != nullptr ? piece->Data_Armor().m_name : std::string();
}

}  // namespace

const ExecuteInfo::Info ExecuteInfo::Info::m_nullInfo{};

// The conversion to the interface needs the full definition of the armour class, which the header
// only declares. Without a piece the result is null.
const Data::IFormulaArmor* ExecuteInfo::Info::FormulaArmor() const {
    return m_slot_handler_armor;
}

std::shared_ptr<engine::Sprite> ExecuteInfo::Info::Get_SourceIcon() const {
    switch (m_executeType) {
        case ExecuteType::FromNormalAtk:
        case ExecuteType::FromCommonSkill:
        case ExecuteType::FromHaloSkill:
            return SkillIcon(m_data_skill);
        case ExecuteType::FromArmor:
            return ArmorIcon(m_slot_handler_armor);
        case ExecuteType::FromCharacteristic: {
            if (m_characteristicHandler == nullptr) return nullptr;
            // The armour type the trait came from takes precedence; the root trait's own icon is
            // used only when this gives none.
            if (auto icon = ArmorIcon(m_characteristicHandler->m_slot_handler_armor)) return icon;
            const Data_Characteristic_Base* root = m_characteristicHandler->m_data_characteristic_root;
            return root != nullptr ? root->m_icon.Get() : nullptr;
        }
        case ExecuteType::FromGenerater:
        case ExecuteType::FromEvent:
            if (auto icon = ArmorIcon(m_slot_handler_armor)) return icon;
            return SkillIcon(m_data_skill);
        default:
            break;
    }
    // Reached for Null, FromLink and values outside the enum.
    ThrowTypeMismatch("Get_SourceIcon", m_executeType);
}

// Must handle the same types as Get_SourceIcon, since the two describe one picture.
engine::Vector3 ExecuteInfo::Info::Get_IconScale() const {
    float scale = kIconScale;
    switch (m_executeType) {
        case ExecuteType::FromNormalAtk:
            scale = kNormalAtkIconScale;
            break;
        case ExecuteType::FromCommonSkill:
        case ExecuteType::FromHaloSkill:
        case ExecuteType::FromArmor:
        case ExecuteType::FromCharacteristic:
            break;
        case ExecuteType::FromGenerater:
        case ExecuteType::FromEvent:
            // An armour piece rules out the large size, whatever the skill. A generated object
            // with no piece and a normal-attack skill gets (2.3, 2.3, 2.3).
            if (m_slot_handler_armor == nullptr && m_data_skill != nullptr &&
                ActorToCombat::Get().IsNormalAtkSkill(*m_data_skill)) {
                scale = kNormalAtkIconScale;
            }
            break;
        default:
            ThrowTypeMismatch("Get_IconScale", m_executeType);
    }
    return {scale, scale, scale};
}

// Missing context does not stop the log line: FromArmor without a piece writes "execute type is
// FromArmor: .".
void ExecuteInfo::Info::Debug() const {
    std::string source;
    switch (m_executeType) {
        case ExecuteType::FromNormalAtk:
        case ExecuteType::FromCommonSkill:
        case ExecuteType::FromHaloSkill:
            source = SkillName(m_data_skill);
            break;
        case ExecuteType::FromArmor:
            source = ArmorName(m_slot_handler_armor);
            break;
        case ExecuteType::FromCharacteristic:
            if (m_slot_handler_armor != nullptr) {
                source = ArmorName(m_slot_handler_armor);
            } else if (m_characteristicHandler != nullptr &&
                       m_characteristicHandler->m_data_characteristic_root != nullptr) {
                source = m_characteristicHandler->m_data_characteristic_root->m_name;
            }
            break;
        case ExecuteType::FromGenerater:
        case ExecuteType::FromEvent:
            source =
                m_slot_handler_armor != nullptr ? ArmorName(m_slot_handler_armor) : SkillName(m_data_skill);
            break;
        default:
            ThrowTypeMismatch("Debug", m_executeType);
    }
    engine::Log::Debug("execute type is " + Tools::EnumNames<ExecuteType>::ToString(m_executeType) + ": " +
                       source + ".");
}

// Null is the way to record that nothing was hit. Only the targets are replaced; the value and the
// critical flag keep what they held.
void ExecuteInfo::ExecuteResult::Set_Target(Controller_Base* target) {
    m_list_target.clear();
    if (target != nullptr) m_list_target.emplace_back(target);
}

// Order and repeats are kept, so a unit given twice is listed and counted twice.
void ExecuteInfo::ExecuteResult::Set_Targets(const std::vector<Controller_Base*>& targets) {
    m_list_target.clear();
    m_list_target.reserve(targets.size());
    for (Controller_Base* target : targets) m_list_target.emplace_back(target);
}

// Without a check, handles whose object is gone still count. With three targets, one of them gone,
// the plain count is 3, while a check that rejects null and accepts the rest gives 2. A check must
// therefore cope with null.
std::int32_t ExecuteInfo::ExecuteResult::Get_TargetsCount(
    const std::function<bool(Controller_Base*)>& onCheck) const {
    if (!onCheck) return static_cast<std::int32_t>(m_list_target.size());
    std::int32_t count = 0;
    for (const ActorHandle& target : m_list_target) {
        if (onCheck(target.Unit())) ++count;
    }
    return count;
}

}  // namespace Quor
