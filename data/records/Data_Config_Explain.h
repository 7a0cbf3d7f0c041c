// The glossary record "CFG_名词解释": the explanation text of each glossary term (keyword).
//
// One instance for the whole run, loaded by name on first use (ConfigRecord). Keyword links in texts open
// their explanation popup only for a term this record holds. In data the map is a JSON object of term to
// explanation. Read-only during play.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/ConfigRecord.h"
#include "engine/assets/DataAsset.h"

namespace Quor::Data {

class Data_Config_Explain : public engine::DataAsset, public ConfigRecord<Data_Config_Explain> {
  public:
    static constexpr const char* kLocation = "CFG_名词解释";

    Data_Config_Explain() = default;
    void Read(engine::JsonReader& reader) override;

    // The explanation of a term, or nullopt when the glossary lacks it.
    std::optional<std::string> TryGetExplain(std::string_view term) const;

    std::map<std::string, std::string, std::less<>> m_serializedDict_explain;
};

}  // namespace Quor::Data
