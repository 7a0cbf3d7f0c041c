/*
 * Recycles generated objects, chosen either from the run record or by a search asset. The
 * operation type is tested first, then the search type picks the path. On the search path the
 * asset's concrete class decides whether one object or a list comes back, and each one found is
 * recycled through its own handler.
 */
#include "combat/steps/Data_SpecialOperation_Generate.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/search/Data_Search_Generater_Target.h"
#include "combat/search/Data_Search_Generater_Targets.h"

namespace Quor {

void Data_SpecialOperation_Generate::Read(engine::JsonReader& r) {
    r.Field("m_searchType", m_searchType);
    r.Field("m_operationType", m_operationType);
    r.Field("m_data_search_generater", m_data_search_generater);
    r.Field("m_targetIsSource", m_targetIsSource);
}

void Data_SpecialOperation_Generate::Operation(Controller_Base& source, Controller_Base* target,
                                               const Data_Execute_SpecialOperation&,
                                               ExecuteInfo::Info& info) const {
    // This comes before the switch, so an unknown search type raises only when the operation is a
    // removal.
    if (m_operationType != OperationType::移除生成物) return;
    switch (m_searchType) {
        case SearchType::传入:
            if (info.m_generaterHandler != nullptr) info.m_generaterHandler->OnRecycle();
            return;
        case SearchType::检索: {
            const std::shared_ptr<Data_Search_Generater_Base> search = m_data_search_generater.Get();
            // Tested before the actor, so a record without its search raises even when the target
            // is empty.
            if (!search) throw std::invalid_argument("<Do> error,reason:Data_Search_Generater_Base == null.");
            Controller_Base* actor = m_targetIsSource ? &source : target;
            if (actor == nullptr) return;
            // The base asset is told apart by its concrete class; one that is neither kind
            // recycles nothing and raises nothing.
            if (const auto* single = dynamic_cast<const Data_Search_Generater_Target*>(search.get())) {
                if (GeneraterHandler_Custom* found = single->Search(*actor, info)) found->OnRecycle();
            } else if (const auto* multi = dynamic_cast<const Data_Search_Generater_Targets*>(search.get())) {
                // A copy: recycling takes objects out of the registry the result came from.
                const std::vector<GeneraterHandler_Custom*> found = multi->Search(*actor, info);
                for (auto it = found.rbegin(); it != found.rend(); ++it) (*it)->OnRecycle();
            }
            return;
        }
    }
    ThrowTypeCannotMatch(static_cast<int>(m_searchType));
}

}  // namespace Quor
