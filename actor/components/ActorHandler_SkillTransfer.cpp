#include "actor/components/ActorHandler_SkillTransfer.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/records/Data_Characteristic_SkillTransfer.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/formulas/FormulaHelper.h"
#include "data/formulas/IFormulaArmor.h"
#include "data/items/Slot_Handler_Armor.h"

namespace Quor {
namespace {

using ChangeType = Data::ValueChanger::ChangeType;

// The property numbers of the area multiples: 攻击区域 of normal attacks, 作用区域 of active skills, and the
// skill kinds of a filter they go with (普通攻击, 通用技能).
constexpr std::int32_t PROPERTY_AREA = 1;
constexpr std::uint8_t FILTER_KIND_NORMALATK = 0;
constexpr std::uint8_t FILTER_KIND_COMMON = 1;

// The order transfers apply in, whatever order they were registered in.
constexpr std::array<ChangeType, 3> kApplyOrder{ChangeType::Plus, ChangeType::Multiple, ChangeType::Set};

// What a trait transfer without an armour piece evaluates its formula for: a piece of no wearer whose
// quality values are 0.
class NoArmorPiece final : public Data::IFormulaArmor {
  public:
    float Get_QualityValue(int) const override { return 0; }
    Data::IFormulaActor* FormulaOwner() const override { return nullptr; }
};

// One transfer as both record kinds have it, with the armour piece it is evaluated for.
struct Transfer {
    const Data::InlineObject* m_skillFilter;
    std::int32_t m_propertyType_normalAtk;
    std::int32_t m_propertyType_common;
    std::int32_t m_propertyType_halo;
    ChangeType m_changeType;
    const Data::ValueChanger::ValueLimit* m_valueLimit;
    const Data::Container_Formula* m_container_formula;
    const Data::Slot_Handler_Armor* m_slot_handler_armor;
};

template <class Record>
Transfer TransferOf(const Record& record, const Data::Slot_Handler_Armor* slot_handler_armor) {
    return {&record.m_skillFilter,        record.m_propertyType_normalAtk,
            record.m_propertyType_common, record.m_propertyType_halo,
            record.m_changeType,          &record.m_valueLimit,
            &record.m_container_formula,  slot_handler_armor};
}

// One application: the amount of the formula, the end value by the change type, bounded by the limit.
float Apply(const Transfer& transfer, float current) {
    float amount = 0;
    if (transfer.m_slot_handler_armor != nullptr) {
        Data::FormulaHelper::GetContainerResult(*transfer.m_container_formula, *transfer.m_slot_handler_armor,
                                                amount);
    } else {
        Data::FormulaHelper::GetContainerResult(*transfer.m_container_formula, NoArmorPiece(), amount);
    }
    float end = current;
    switch (transfer.m_changeType) {
        case ChangeType::Plus:
            end = current + amount;
            break;
        case ChangeType::Multiple:
            end = current * amount;
            break;
        case ChangeType::Set:
            end = amount;
            break;
    }
    return transfer.m_valueLimit->GetChangedValue(current, end);
}

// Trait transfers by creator and record, then armour transfers, each in order of registration.
template <class F>
void ForEachTransfer(const ActorHandler_SkillTransfer& self, F&& action) {
    self.m_tripleDict_skillTransfer_characteristic.Foreach(
        [&action](const Controller_Base*, const Data_Characteristic_SkillTransfer* record,
                  const Data::Slot_Handler_Armor* slot_handler_armor) {
            action(TransferOf(*record, slot_handler_armor));
        });
    for (const auto& [slot_handler_armor, effect] : self.m_dict_skillTransfer_armorEffect)
        action(TransferOf(*effect, slot_handler_armor));
}

// A transfer that changes one value of the copy being derived: the row of that value.
struct Contribution {
    Transfer transfer;
    int row;
};

}  // namespace

void ActorHandler_SkillTransfer::Register(Controller_Base* source,
                                          const Data::Slot_Handler_Armor* slot_handler_armor,
                                          const Data_Characteristic_SkillTransfer& data) {
    m_tripleDict_skillTransfer_characteristic.AddOrSet(source, &data, slot_handler_armor);
    Rederive();
}

void ActorHandler_SkillTransfer::Unregister(Controller_Base* source,
                                            const Data_Characteristic_SkillTransfer& data) {
    if (!m_tripleDict_skillTransfer_characteristic.Remove(source, &data)) return;
    // A pooled creator lives many lives: its emptied entry goes too, so the table does not grow with them.
    const Tools::TripleDictionary<const Controller_Base*, const Data_Characteristic_SkillTransfer*,
                                  const Data::Slot_Handler_Armor*>::InnerDictionary* inner = nullptr;
    if (m_tripleDict_skillTransfer_characteristic.TryGetValue(source, inner) && inner->Empty())
        m_tripleDict_skillTransfer_characteristic.Remove(source);
    Rederive();
}

void ActorHandler_SkillTransfer::Register(const Data::Slot_Handler_Armor& slot_handler_armor,
                                          const Data::Data_ArmorEffect_SkillTransfer& data) {
    if (m_dict_skillTransfer_armorEffect.ContainsKey(&slot_handler_armor)) return;
    m_dict_skillTransfer_armorEffect.Set(&slot_handler_armor, &data);
}

void ActorHandler_SkillTransfer::Transfer_SkillProperty(Data::SoDataBase& data_skill) {
    ActorToCombat& combat = ActorToCombat::Get();

    using ChantTransfer = ActorHandler_ExecuteTransfer::ChantTransfer;
    const ChantTransfer chantTransfer = m_owner->m_actorHandler_executeTransfer
                                            ? m_owner->m_actorHandler_executeTransfer->ChantTransfer_Current
                                            : ChantTransfer::None;
    if (chantTransfer != ChantTransfer::None) {
        const std::uint16_t tags = combat.SkillTags(data_skill);
        const std::uint16_t from =
            chantTransfer == ChantTransfer::ToChant ? SKILL_TAG_INSTANT : SKILL_TAG_CHANT;
        const std::uint16_t to =
            chantTransfer == ChantTransfer::ToChant ? SKILL_TAG_CHANT : SKILL_TAG_INSTANT;
        if ((tags & from) != 0) {
            const auto swapped =
                static_cast<std::uint16_t>((tags & ~(SKILL_TAG_CHANT | SKILL_TAG_INSTANT)) | to);
            combat.Set_SkillTags(data_skill, swapped);
        }
    }

    // Every filter is asked of the copy as it stands before any change; then the changes apply by kind.
    std::vector<Contribution> contributions;
    ForEachTransfer(*this, [&](const Transfer& transfer) {
        if (!combat.CheckSkillFilter(&data_skill, transfer.m_skillFilter->get())) return;
        const int row = combat.SkillTransferRow(data_skill, transfer.m_propertyType_normalAtk,
                                                transfer.m_propertyType_common, transfer.m_propertyType_halo);
        if (row >= 0) contributions.push_back({transfer, row});
    });
    for (const ChangeType changeType : kApplyOrder) {
        for (const Contribution& c : contributions) {
            if (c.transfer.m_changeType != changeType) continue;
            const float current = combat.Get_SkillTransferValue(data_skill, c.row);
            combat.Set_SkillTransferValue(data_skill, c.row, Apply(c.transfer, current));
        }
    }
}

void ActorHandler_SkillTransfer::Transfer_EffectRangeMultiple() {
    EffectRangeMultiple_NormalAtk = 1;
    EffectRangeMultiple_Common = 1;
    if (Empty()) return;
    ActorToCombat& combat = ActorToCombat::Get();
    for (const ChangeType changeType : kApplyOrder) {
        ForEachTransfer(*this, [&](const Transfer& transfer) {
            if (transfer.m_changeType != changeType) return;
            const std::uint8_t kind = combat.SkillFilterSkillType(transfer.m_skillFilter->get());
            if (kind == FILTER_KIND_NORMALATK && transfer.m_propertyType_normalAtk == PROPERTY_AREA) {
                EffectRangeMultiple_NormalAtk = Apply(transfer, EffectRangeMultiple_NormalAtk);
            } else if (kind == FILTER_KIND_COMMON && transfer.m_propertyType_common == PROPERTY_AREA) {
                EffectRangeMultiple_Common = Apply(transfer, EffectRangeMultiple_Common);
            }
        });
    }
}

void ActorHandler_SkillTransfer::Derive_SkillHandler(ActorHandler_Skill::Handler& handler) {
    const Data::SoDataBase* current = handler.SkillData();
    if (current == nullptr) return;
    ActorToCombat& combat = ActorToCombat::Get();
    std::shared_ptr<Data::SoDataBase> fresh = combat.TakeSkillCopy(*current);
    try {
        Transfer_SkillProperty(*fresh);
    } catch (...) {
        combat.RecycleSkillCopy(fresh);
        throw;
    }
    // The fresh copy becomes the handler's own; the former goes back to the pool unless it was borrowed
    // (a player's handler starts on its loadout slot's copy, which the loadout gives back itself), so each
    // copy still goes back once.
    combat.Set_SkillCopy(handler, std::move(fresh));
}

void ActorHandler_SkillTransfer::OnSkillHandlerCreated(ActorHandler_Skill::Handler& handler) {
    if (HasCharacteristicTransfers()) Derive_SkillHandler(handler);
}

void ActorHandler_SkillTransfer::Rederive() {
    Transfer_EffectRangeMultiple();
    if (!m_owner->m_actorHandler_skill) return;
    // Deriving swaps copies only: the handler table itself does not change under the walk.
    for (const std::unique_ptr<ActorHandler_Skill::Handler>& handler :
         m_owner->m_actorHandler_skill->m_dict_skillHandler) {
        Derive_SkillHandler(*handler);
    }
}

void ActorHandler_SkillTransfer::ClearData() {
    m_tripleDict_skillTransfer_characteristic.Clear();
    m_dict_skillTransfer_armorEffect.Clear();
    EffectRangeMultiple_NormalAtk = 1;
    EffectRangeMultiple_Common = 1;
}

bool ActorHandler_SkillTransfer::HasCharacteristicTransfers() const {
    return m_tripleDict_skillTransfer_characteristic.Count(
               [](const auto&, const auto&, const auto&) { return true; }) > 0;
}

bool ActorHandler_SkillTransfer::Empty() const {
    return !HasCharacteristicTransfers() && m_dict_skillTransfer_armorEffect.Empty();
}

}  // namespace Quor
