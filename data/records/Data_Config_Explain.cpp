/*
 * Loads the glossary and looks up single terms in it.
 */
#include "data/records/Data_Config_Explain.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_Config_Explain::Read(engine::JsonReader& r) {
    // Without the key the map keeps its present content.
    if (!r.Has("m_serializedDict_explain")) return;
    std::map<std::string, std::string> read;
    DataReadHelper::TextMap(r, "m_serializedDict_explain", read);
    // The member's comparator makes it a different map type, so the entries are copied over.
    m_serializedDict_explain = {read.begin(), read.end()};
}

std::optional<std::string> Data_Config_Explain::TryGetExplain(std::string_view term) const {
    auto it = m_serializedDict_explain.find(term);
    if (it == m_serializedDict_explain.end()) return std::nullopt;
    return it->second;
}

}  // namespace Quor::Data
