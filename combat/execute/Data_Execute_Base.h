// Base of every execute step: how the step finds its targets, the conditions around each dispatch and run,
// and the three operations each kind gives (what one run does, how many runs, how far apart).
//
// A designer data asset, shared and read-only during play. ExecuteHelper::Auto reads the fields below to
// dispatch the step (search, passed in, passed in and filtered), evaluates its condition lists and repeats
// it while the source lives; the kinds (damage, healing, summon, motion, particle, generate, special
// operations, state steps) implement Do for one target, which may be null.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Controller_Base;
class Data_Check_Target;
class Data_Judge_Execute_List;
class Data_Judge_Execute_Target;

class Data_Execute_Base : public Data::SoDataBase {
  public:
    enum class SearchType : std::uint8_t { 检索 = 0, 仅传入 = 1, 传入且验证角色身份 = 2 };
    friend constexpr auto QuorEnumMembers(SearchType) {
        using S = SearchType;
        return std::array{QUOR_ENUM_MEMBER(S, 检索), QUOR_ENUM_MEMBER(S, 仅传入),
                          QUOR_ENUM_MEMBER(S, 传入且验证角色身份)};
    }

    // Seconds between repeated runs unless a kind says otherwise.
    static constexpr float EXECUTE_INTERVAL_MIN = 0.1f;

    void Read(engine::JsonReader& reader) override;

    // Performs the step once on `target` (null: no target) for `source`.
    virtual void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const = 0;
    // How many times the step runs on one target; 1 unless a kind says otherwise.
    virtual std::int32_t Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                          ExecuteInfo::Info& info) const;
    // Seconds between those runs; EXECUTE_INTERVAL_MIN unless a kind says otherwise.
    virtual float Get_ExecuteInterval() const;

    SearchType m_searchType = SearchType::检索;
    bool m_inputOwner = true;
    engine::AssetRef<Data::SoDataBase> m_data_search;  // a Data_Search_Base (single or multi-target)
    engine::AssetRef<Data_Check_Target> m_data_check_target;
    std::vector<engine::AssetRef<Data_Judge_Execute_List>> m_list_judge_execute_list_before;
    std::vector<engine::AssetRef<Data_Judge_Execute_Target>> m_list_judge_execute_target_before;
    std::vector<engine::AssetRef<Data_Judge_Execute_Target>> m_list_judge_execute_target_after;

  protected:
    Data_Execute_Base() = default;
};

}  // namespace Quor
