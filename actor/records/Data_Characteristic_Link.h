// A trait that diverts part of every damage or healing its owner receives to a partner: the trait's
// creator, or a unit found by a search.
//
// The diverted part is `m_commonValue_linkValue` × the incoming amount; the optional condition is evaluated
// between the owner and the partner. The trait component makes a CharacteristicHandler_Link for it and
// files it in the owner's damage or healing links. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/records/Data_Characteristic_Base.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Characteristic_Link : public Data_Characteristic_Base {
  public:
    enum class LinkType : std::uint8_t { 伤害分摊 = 0, 恢复分摊 = 1 };
    friend constexpr auto QuorEnumMembers(LinkType) {
        return std::array{QUOR_ENUM_MEMBER(LinkType, 伤害分摊), QUOR_ENUM_MEMBER(LinkType, 恢复分摊)};
    }
    enum class SearchType : std::uint8_t { 检索分摊目标 = 0, 传入特性来源 = 1 };
    friend constexpr auto QuorEnumMembers(SearchType) {
        return std::array{QUOR_ENUM_MEMBER(SearchType, 检索分摊目标),
                          QUOR_ENUM_MEMBER(SearchType, 传入特性来源)};
    }

    Data_Characteristic_Link() = default;
    void Read(engine::JsonReader& reader) override;

    LinkType m_linkType = LinkType::伤害分摊;
    Tools::ValueHelper::CommonValue m_commonValue_linkValue;  // the diverted fraction
    SearchType m_searchType = SearchType::检索分摊目标;
    engine::AssetRef<Data::SoDataBase>
        m_data_judge_simple;  // the combat layer's Data_Judge_Simple; may be empty
    engine::AssetRef<Data::SoDataBase> m_data_searchTarget;  // the combat layer's Data_Search_Target
};

}  // namespace Quor
