/*
 * Splits an incoming damage or healing amount between the owner and a partner. Link first rejects
 * an unknown link type, then asks Partner for the unit, tests the optional condition and sends the
 * share down the partner's health road. Initial must run before Link, because the search, the
 * condition and the road all receive the m_info it builds.
 */
#include "actor/components/CharacteristicHandler_Link.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actor/records/Data_Characteristic_Link.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"

namespace Quor {

void CharacteristicHandler_Link::Initial() {
    m_info = ExecuteInfo::Info(ExecuteInfo::Info::ExecuteType::FromLink);
    m_info.m_slot_handler_armor = m_slot_handler_armor;
}

Controller_Base* CharacteristicHandler_Link::Partner() {
    using S = Data_Characteristic_Link::SearchType;
    switch (m_data->m_searchType) {
        case S::传入特性来源:
            return Creater();
        case S::检索分摊目标: {
            std::shared_ptr<Data::SoDataBase> search = m_data->m_data_searchTarget.Get();
            // An empty search record yields no partner, so Link leaves the amount untouched.
            if (!search) return nullptr;
            return ActorToCombat::Get().SearchTarget(*search, *m_owner, m_owner, m_info);
        }
    }
    throw Data::NotImplementedError("<Link> error,reason:search type cannot match,the type is " +
                                    std::to_string(static_cast<int>(m_data->m_searchType)) + ".");
}

void CharacteristicHandler_Link::Link(float& originValue) {
    if (m_disposed) return;
    using L = Data_Characteristic_Link::LinkType;
    if (m_data->m_linkType != L::伤害分摊 && m_data->m_linkType != L::恢复分摊) {
        throw Data::NotImplementedError("<Link> error,reason:link type cannot match,the type is " +
                                        std::to_string(static_cast<int>(m_data->m_linkType)) + ".");
    }
    Controller_Base* partner = Partner();
    if (partner == nullptr) return;
    // Set before the condition and the health road, since both are handed m_info with this
    // position.
    m_info.m_memoryPosition = partner->Position();
    if (std::shared_ptr<Data::SoDataBase> judge = m_data->m_data_judge_simple.Get()) {
        if (!ActorToCombat::Get().JudgeSimple(*judge, *m_owner, partner, m_info)) return;
    }
    float part = Number(m_data->m_commonValue_linkValue) * originValue;
    const ExecuteInfo::AtkRecInfo atkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, nullptr);
    // The partner's road leaves in `part` what it actually took or gave.
    if (m_data->m_linkType == L::恢复分摊) {
        partner->ToRecover_Health(atkRecInfo, m_info, part);
    } else {
        partner->ToDamage_Health(atkRecInfo, m_info, part);
    }
    // Subtracts the amount left in part, not the share requested: with 100 incoming and a link
    // value of 0.3, 30 is offered; if the partner's road leaves 20, the owner keeps 80.
    originValue = std::max(originValue - part, 1.0f);
}

}  // namespace Quor
