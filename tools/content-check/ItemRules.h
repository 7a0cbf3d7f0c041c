// The content check's rules for the items and the configuration records: what a shop sells, what a quest
// or a consumable hands out and what the battle sounds list must exist in the package, and an armour
// type's texts, quality values and effect records must hold up at every quality.
//
// The rules read the assets the check has loaded (by location) and report each fault through `fault` as
// (asset location, field path, what is wrong); a record that did not load is left to the loader's own
// report.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class DataAsset;
}

namespace contentcheck {

using Fault =
    std::function<void(const std::string& location, const std::string& path, const std::string& what)>;

// `loaded`: every data asset that loaded, by location. `armorIds`, `playerSkillIds`: the keys of the armour
// and player-skill registries (id text to location).
void CheckItemRules(const std::map<std::string, std::shared_ptr<engine::DataAsset>>& loaded,
                    const std::map<std::string, std::string>& armorIds,
                    const std::map<std::string, std::string>& playerSkillIds, const Fault& fault);

}  // namespace contentcheck
