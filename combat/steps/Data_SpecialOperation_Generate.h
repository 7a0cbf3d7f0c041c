// The removal of generated objects: the run's own object (传入) or the objects a search finds (检索), run
// with the source as its unit when m_targetIsSource, else the target. A single search recycles the object it
// finds; a multi search every object of its result, from the last to the first. Only m_operationType
// 移除生成物 does anything. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/search/Data_Search_Generater_Base.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_SpecialOperation_Generate : public Data_SpecialOperation_Base {
  public:
    enum class SearchType : std::uint8_t { 传入 = 0, 检索 = 1 };
    friend constexpr auto QuorEnumMembers(SearchType) {
        return std::array{QUOR_ENUM_MEMBER(SearchType, 传入), QUOR_ENUM_MEMBER(SearchType, 检索)};
    }
    enum class OperationType : std::uint8_t { 移除生成物 = 0 };
    friend constexpr auto QuorEnumMembers(OperationType) {
        return std::array{QUOR_ENUM_MEMBER(OperationType, 移除生成物)};
    }

    void Read(engine::JsonReader& reader) override;
    // 检索 without a search raises std::invalid_argument "<Do> error,reason:Data_Search_Generater_Base ==
    // null."; another search type Data::NotImplementedError.
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_SpecialOperation& data_execute, ExecuteInfo::Info& info) const override;

    SearchType m_searchType = SearchType::传入;
    OperationType m_operationType = OperationType::移除生成物;
    engine::AssetRef<Data_Search_Generater_Base> m_data_search_generater;
    bool m_targetIsSource = false;
};

}  // namespace Quor
