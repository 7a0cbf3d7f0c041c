// The bounty quest configuration "CFG_悬赏": the quests accepted at the first start and every quest record.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord) and read by the quest store when
// it loads. Read-only.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/ConfigRecord.h"
#include "data/records/Data_Quest.h"
#include "engine/assets/DataAsset.h"

namespace Quor::Data {

class Data_Config_Quest : public engine::DataAsset, public ConfigRecord<Data_Config_Quest> {
  public:
    static constexpr const char* kLocation = "CFG_悬赏";

    Data_Config_Quest() = default;
    void Read(engine::JsonReader& reader) override;

    std::vector<std::int32_t> m_list_initialQuestId;
    std::vector<Data_Quest> m_list_allDataQuest;
};

}  // namespace Quor::Data
