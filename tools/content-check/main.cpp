// quor-content-check: loads every entry of an asset package the way the game does and reports what is
// broken in the content, one line per fault.
//
//   quor-content-check [--package DIR]
//
// DIR is a package folder named "Default" (the built-in package, Paths::assetRoot()/Default, unless given).
// The data, actor and combat layers register their record types as at start-up; then every manifest entry
// is loaded through the package. A data asset that does not read is read again with each faulty member left
// out, so every fault of one file is reported, not only the first. What loads is then checked further:
//   - sprites: every {"atlas", "sprite"} reference of data, templates and scenes names an atlas of the
//     package that holds that sprite; so do the icons and frames the records take by name (armour types,
//     actors, skills, materials, consumables);
//   - keyword links: every "<E=key>…</E>" in any text forms a link with a known key whose target exists (a
//     player skill id, an armour type id, a summoned actor's or a generated object's name, a glossary term
//     of "CFG_名词解释");
//   - registries: every asset of a registry tag is of that registry's class, with a valid and unique key
//     (skill and armour ids are the asset names read as numbers);
//   - items and configuration records (ItemRules.h): what the shops sell, the quests and consumables hand
//     out and the battle sounds list exists; armour types have their texts, the quality values their texts
//     and effects read at every quality, and effect records the loadout acts on; materials and consumables
//     have their icons.
// Each fault prints as "<asset location>: <field path>: <what is wrong>". Exit status: 0 clean (one summary
// line), 1 faults found, 2 bad arguments or no package.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Base.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "battle/setup/BattleSetup.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterRegistry.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillRegistries.h"
#include "data/records/DataTypes.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Explain.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "tools/content-check/ItemRules.h"
#include "ui/text/EventText.h"
#include "ui/text/EventTextKeyword.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int Usage(const char* why) {
    std::fprintf(stderr,
                 "quor-content-check: %s\n"
                 "usage: quor-content-check [--package DIR]   (DIR: a package folder named \"Default\")\n",
                 why);
    return 2;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The faults found so far, printed as they come.
class Report {
  public:
    void Add(const std::string& location, const std::string& path, const std::string& what) {
        std::string line = location + ": ";
        if (!path.empty()) line += path + ": ";
        line += what;
        // One cause can be met twice (a shared atlas, a text read twice); it is reported once.
        if (!seen_.insert(line).second) return;
        std::printf("%s\n", line.c_str());
        ++count_;
    }
    // A message that already starts with the asset's location (the loader's own errors).
    void AddLine(const std::string& line) {
        if (!seen_.insert(line).second) return;
        std::printf("%s\n", line.c_str());
        ++count_;
    }
    int count() const { return count_; }

  private:
    std::set<std::string> seen_;
    int count_ = 0;
};

// Collects the warnings the game's sprite lookups log while one call runs.
class WarningCapture {
  public:
    WarningCapture() {
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) messages_.emplace_back(message);
        });
    }
    ~WarningCapture() { engine::Log::RemoveSink(id_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    std::string Last() const { return messages_.empty() ? std::string() : messages_.back(); }

  private:
    int id_ = 0;
    std::vector<std::string> messages_;
};

// The JSON node at a field path of the data reader ("m_list[2].m_value"), or null when the path does not
// lead to one.
json* NodeAt(json& root, const std::string& path, json** parent, std::string* key, size_t* index) {
    json* node = &root;
    *parent = nullptr;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '[') {
            const size_t close = path.find(']', i);
            if (close == std::string::npos || !node->is_array()) return nullptr;
            size_t at = 0;
            try {
                at = std::stoul(path.substr(i + 1, close - i - 1));
            } catch (const std::exception&) {
                return nullptr;
            }
            if (at >= node->size()) return nullptr;
            *parent = node;
            key->clear();
            *index = at;
            node = &(*node)[at];
            i = close + 1;
        } else {
            if (path[i] == '.') ++i;
            size_t end = path.find_first_of(".[", i);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(i, end - i);
            if (!node->is_object() || !node->contains(name)) return nullptr;
            *parent = node;
            *key = name;
            node = &(*node)[name];
            i = end;
        }
    }
    return node == &root ? nullptr : node;
}

// Leaves the member at `path` out of the data (an array element becomes null). False when there is nothing
// there to leave out.
bool DropMember(json& root, const std::string& path) {
    json* parent = nullptr;
    std::string key;
    size_t index = 0;
    json* node = NodeAt(root, path, &parent, &key, &index);
    if (!node || !parent) return false;
    if (parent->is_object()) {
        parent->erase(key);
        return true;
    }
    if (node->is_null()) return false;
    *node = nullptr;
    return true;
}

// The field path at the head of a data reader's reason ("m_x[1].m_y: unknown location ..."), or empty.
std::string PathOf(const std::string& reason) {
    const size_t colon = reason.find(": ");
    if (colon == std::string::npos) return {};
    const std::string head = reason.substr(0, colon);
    if (head.empty() || head.find(' ') != std::string::npos || head.find('"') != std::string::npos) return {};
    return head;
}

// Calls `visit(path, node)` for every value of a JSON tree, with paths in the data reader's form.
void Walk(const json& node, const std::string& path,
          const std::function<void(const std::string&, const json&)>& visit) {
    visit(path, node);
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == engine::JsonReader::kTypeKey) continue;
            Walk(it.value(), path.empty() ? it.key() : path + "." + it.key(), visit);
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) Walk(node[i], path + "[" + std::to_string(i) + "]", visit);
    }
}

class ContentCheck {
  public:
    explicit ContentCheck(engine::AssetPackage& package) : package_(package) {}

    int Run() {
        for (const engine::AssetInfo& info : package_.infos()) LoadEntry(info);
        CheckRegistries();
        for (const engine::AssetInfo& info : package_.infos()) CheckEntry(info);
        contentcheck::CheckItemRules(loaded_, armors_, playerSkills_,
                                     [this](const std::string& location, const std::string& path,
                                            const std::string& what) { report_.Add(location, path, what); });
        return report_.count();
    }

  private:
    // ---- Loading ----

    void LoadEntry(const engine::AssetInfo& info) {
        if (info.kind == engine::AssetKind::Data) {
            LoadData(info);
            return;
        }
        try {
            package_.Resolve(info.location);
        } catch (const std::exception& e) {
            report_.AddLine(e.what());
        }
    }

    // A data asset through the package; when it does not read, every fault of its file, each found by
    // reading again without the members already reported.
    void LoadData(const engine::AssetInfo& info) {
        try {
            loaded_[info.location] = package_.Load<engine::DataAsset>(info.location);
            return;
        } catch (const std::exception&) {
        }
        std::optional<json> source = ReadJson(info);
        if (!source) return;
        std::set<std::string> dropped;
        for (int attempt = 0; attempt < 256; ++attempt) {
            try {
                engine::DataAsset::FromJson(*source, info.location, info.AssetName(), package_.typeRegistry(),
                                            &package_);
                return;
            } catch (const engine::AssetError& e) {
                report_.AddLine(e.what());
                const std::string path = PathOf(e.reason());
                if (path.empty() || !dropped.insert(path).second || !DropMember(*source, path)) return;
            } catch (const std::exception& e) {
                report_.Add(info.location, "", e.what());
                return;
            }
        }
    }

    // The entry's file as JSON; null (reported) when it cannot be read.
    std::optional<json> ReadJson(const engine::AssetInfo& info) {
        const fs::path file = package_.folder() / info.file;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            report_.Add(info.location, "", "cannot read " + Quoted(info.file));
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        try {
            return engine::ParseJsonText(text.str(), info.location, "file " + Quoted(info.file) + " is ");
        } catch (const std::exception& e) {
            report_.AddLine(e.what());
            return std::nullopt;
        }
    }

    template <class T>
    std::shared_ptr<T> Loaded(const std::string& location) const {
        auto it = loaded_.find(location);
        return it == loaded_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

    // ---- Registries by tag ----

    // Every asset of `tag` must be a T; with a key, the keys must be valid and unique. Returns the keys.
    template <class T>
    std::map<std::string, std::string> CheckTag(const char* tag, const char* keyField,
                                                std::function<std::optional<std::string>(const T&)> keyOf) {
        std::map<std::string, std::string> keys;  // key → location
        const std::string wanted = package_.typeRegistry().NameOf(typeid(T));
        for (const engine::AssetInfo& info : package_.GetInfos(tag)) {
            auto it = loaded_.find(info.location);
            if (it == loaded_.end()) continue;  // did not load: reported already
            auto asset = std::dynamic_pointer_cast<T>(it->second);
            if (!asset) {
                report_.Add(
                    info.location, "",
                    "tagged " + Quoted(tag) + " but is a " + it->second->typeName() + ", not a " + wanted);
                continue;
            }
            if (!keyOf) continue;
            std::optional<std::string> key = keyOf(*asset);
            if (!key) {
                report_.Add(info.location, keyField,
                            "the asset name is not a number, so it has no id in " + Quoted(tag));
                continue;
            }
            auto [at, added] = keys.emplace(*key, info.location);
            if (!added)
                report_.Add(info.location, keyField,
                            Quoted(*key) + " is the key of " + Quoted(at->second) + " in " + Quoted(tag) +
                                " already");
        }
        return keys;
    }

    static std::optional<std::string> IdText(std::int64_t id) {
        if (id == 0) return std::nullopt;
        return std::to_string(id);
    }

    void CheckRegistries() {
        auto skillId = [](const Quor::Data_Skill_Base& s) { return IdText(s.Id()); };
        playerSkills_ = CheckTag<Quor::Data_Skill_Base>(Quor::SkillRegistries::kPlayerTag, "", skillId);
        CheckTag<Quor::Data_Skill_Base>(Quor::SkillRegistries::kMonsterTag, "", skillId);
        CheckTag<Quor::Data_Skill_Base>(Quor::SkillRegistries::kBossTag, "", skillId);
        CheckTag<Quor::Data_Skill_Base>(Quor::SkillRegistries::kSummonedTag, "", skillId);
        armors_ = CheckTag<Quor::Data::Data_Armor>(
            "玩家装备", "", [](const Quor::Data::Data_Armor& a) { return IdText(a.Id()); });
        CheckTag<Quor::Data::Data_Material>("材料", "m_materialType", [](const Quor::Data::Data_Material& m) {
            return std::optional(std::to_string(m.ID()));
        });
        CheckTag<Quor::Data::Data_Consumable>(
            "消耗品", "m_consumableType",
            [](const Quor::Data::Data_Consumable& c) { return std::optional(std::to_string(c.ID())); });
        CheckTag<Quor::Data_Actor_Boss>("领主", "", {});
        CheckTag<Quor::Data_Actor_Monster>("怪物", "", {});
        CheckTag<Quor::Data_Characteristic_Base>("精英特性", "", {});
        summoned_ = CheckTag<Quor::Data_Actor_Summoned>(
            "召唤物", "m_name", [](const Quor::Data_Actor_Summoned& a) { return std::optional(a.m_name); });
        generaters_ = CheckTag<Quor::Data_Generater>(
            Quor::GeneraterRegistry::kTag, "m_name",
            [](const Quor::Data_Generater& g) { return std::optional(g.m_name); });
        glossary_ = Loaded<Quor::Data::Data_Config_Explain>(Quor::Data::Data_Config_Explain::kLocation);
    }

    // ---- Per entry ----

    void CheckEntry(const engine::AssetInfo& info) {
        const bool isJson = info.kind == engine::AssetKind::Data ||
                            info.kind == engine::AssetKind::Template || info.kind == engine::AssetKind::Scene;
        if (!isJson) return;
        if (info.kind == engine::AssetKind::Data && !loaded_.contains(info.location)) return;
        std::optional<json> source = ReadJson(info);
        if (!source) return;
        Walk(*source, "", [&](const std::string& path, const json& node) {
            if (node.is_object() && node.contains("atlas") && node.contains("sprite") &&
                node["atlas"].is_string() && node["sprite"].is_string()) {
                const std::string atlas = node["atlas"].get<std::string>();
                if (!atlas.empty())
                    CheckSprite(info.location, path, atlas, node["sprite"].get<std::string>(), "");
            } else if (node.is_string()) {
                const std::string& text = node.get_ref<const std::string&>();
                if (text.find("<E=") != std::string::npos || text.find("</E>") != std::string::npos)
                    CheckLinks(info.location, path, text);
            }
        });
        if (auto it = loaded_.find(info.location); it != loaded_.end())
            CheckNamedSprites(info.location, *it->second);
    }

    // ---- Sprites ----

    // The atlas at `location`, or null with the reason in `why`.
    std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& location, std::string& why) {
        auto it = atlases_.find(location);
        if (it != atlases_.end()) {
            why = it->second.second;
            return it->second.first;
        }
        std::shared_ptr<engine::SpriteAtlas> atlas;
        std::optional<engine::AssetInfo> info = package_.GetInfo(location);
        if (!info) {
            why = "atlas " + Quoted(location) + " is not in the package";
        } else if (info->kind != engine::AssetKind::Atlas) {
            why = Quoted(location) + " is a " + std::string(engine::AssetKindName(info->kind)) +
                  " asset, not an atlas";
        } else {
            try {
                atlas = package_.Load<engine::SpriteAtlas>(location);
            } catch (const std::exception& e) {
                why = std::string("atlas does not load: ") + e.what();
            }
        }
        atlases_[location] = {atlas, why};
        return atlas;
    }

    void CheckSprite(const std::string& location, const std::string& path, const std::string& atlasLocation,
                     const std::string& sprite, const std::string& purpose) {
        std::string why;
        std::shared_ptr<engine::SpriteAtlas> atlas = Atlas(atlasLocation, why);
        const std::string suffix = purpose.empty() ? std::string() : " (" + purpose + ")";
        if (!atlas) {
            report_.Add(location, path, "sprite " + Quoted(sprite) + ": " + why + suffix);
            return;
        }
        const std::vector<std::string> names = atlas->spriteNames();
        if (std::find(names.begin(), names.end(), sprite) == names.end())
            report_.Add(location, path,
                        "atlas " + Quoted(atlasLocation) + " has no sprite " + Quoted(sprite) + suffix);
    }

    void CheckSpriteRef(const std::string& location, const std::string& path, const engine::SpriteRef& ref,
                        const std::string& purpose) {
        if (ref.empty() || !ref.inAtlas()) return;
        CheckSprite(location, path, ref.location(), ref.spriteName(), purpose);
    }

    // A sprite the game looks up itself (through AssetsHelper's atlases): null or a failure is a fault.
    void CheckLookup(const std::string& location, const std::string& path, const std::string& purpose,
                     const std::function<std::shared_ptr<engine::Sprite>()>& lookup) {
        WarningCapture warnings;
        try {
            if (lookup()) return;
            const std::string last = warnings.Last();
            report_.Add(location, path, purpose + " is missing" + (last.empty() ? "" : ": " + last));
        } catch (const std::exception& e) {
            report_.Add(location, path, purpose + ": " + e.what());
        }
    }

    // The icons and frames that records take from the game's atlases by their names.
    void CheckNamedSprites(const std::string& location, const engine::DataAsset& asset) {
        using Atlas = Quor::AssetsHelper::Atlas;
        if (auto* armor = dynamic_cast<const Quor::Data::Data_Armor*>(&asset)) {
            CheckSpriteRef(location, "m_name", armor->Icon(), "the armour type's icon");
        } else if (auto* material = dynamic_cast<const Quor::Data::Data_Material*>(&asset)) {
            CheckSpriteRef(location, "m_quality", material->SlotIcon(), "the slot frame of its quality");
        } else if (auto* consumable = dynamic_cast<const Quor::Data::Data_Consumable*>(&asset)) {
            CheckSpriteRef(location, "m_quality", consumable->SlotIcon(), "the slot frame of its quality");
        } else if (auto* actor = dynamic_cast<const Quor::Data_Actor_Base*>(&asset)) {
            CheckSprite(location, "m_name", Quor::AssetsHelper::AtlasLocation(Atlas::战斗场景_角色),
                        actor->m_name, "the actor's picture");
        } else if (auto* skill = dynamic_cast<const Quor::Data_Skill_Base*>(&asset)) {
            CheckLookup(location, "m_name", "the skill's icon", [skill] { return skill->Icon(); });
            CheckLookup(location, "m_skillTag", "the skill's slot frame",
                        [skill] { return skill->SlotIcon(); });
        }
    }

    // ---- Keyword links ----

    void CheckLinks(const std::string& location, const std::string& path, const std::string& text) {
        Quor::EventText* label = Label();
        try {
            label->set_text(text);
        } catch (const std::exception& e) {
            report_.Add(location, path, std::string("keyword link: ") + e.what());
            return;
        }
        const std::string& shown = label->text();
        if (shown.find("<E=") != std::string::npos || shown.find("</E>") != std::string::npos)
            report_.Add(location, path, "keyword-link markup that forms no link (\"<E=key>shown</E>\")");
        const auto& items = label->eventItems();
        // The list runs from the last link to the first; report in text order.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const std::string fault = LinkFault(**it);
            if (!fault.empty())
                report_.Add(location, path, "keyword link " + Quoted((*it)->m_showString) + ": " + fault);
        }
    }

    // What is wrong with one link, or empty.
    std::string LinkFault(const Quor::EventText::EventItem& item) {
        using Quor::EventText;
        const std::string& key = item.m_eventKey;
        const std::string& p1 = item.m_eventParams1;
        if (!Quor::EventTextKeyword::IsKnownKey(key)) return "unknown key " + Quoted(key);
        auto decimal = [](const std::string& text, const char* what, std::int64_t& out) -> std::string {
            try {
                out = Quor::EventTextKeyword::ParseDecimal(text, what);
                return {};
            } catch (const std::exception& e) {
                return e.what();
            }
        };
        std::int64_t id = 0, second = 0;
        if (key == EventText::Key_玩家技能 || key == EventText::Key_装备类型) {
            const bool skill = key == EventText::Key_玩家技能;
            if (std::string why = decimal(p1, skill ? "skill id" : "armour type id", id); !why.empty())
                return why;
            if (!item.m_eventParams2)
                return skill ? "the return screen is missing" : "the quality is missing";
            if (std::string why = decimal(*item.m_eventParams2, skill ? "return screen" : "quality", second);
                !why.empty())
                return why;
            if (skill && !playerSkills_.contains(std::to_string(id)))
                return "no player skill has the id " + std::to_string(id);
            if (!skill && !armors_.contains(std::to_string(id)))
                return "no armour type has the id " + std::to_string(id);
            if (!skill && (second < 0 || second > 4))
                return "quality " + std::to_string(second) + " is not 0 to 4";
        } else if (key == EventText::Key_装备实体) {
            if (std::string why = decimal(p1, "armour slot id", id); !why.empty()) return why;
        } else if (key == EventText::Key_Url) {
            if (p1.empty()) return "the web address is empty";
        } else if (key == EventText::Key_生成物) {
            if (!generaters_.contains(p1)) return "no generated object is named " + Quoted(p1);
        } else if (key == EventText::Key_召唤物) {
            if (!summoned_.contains(p1)) return "no summoned actor is named " + Quoted(p1);
        } else if (key == EventText::Key_关键词) {
            if (!glossary_)
                return std::string("the glossary ") + Quoted(Quor::Data::Data_Config_Explain::kLocation) +
                       " is missing";
            if (!glossary_->TryGetExplain(p1))
                return "the glossary " + Quoted(Quor::Data::Data_Config_Explain::kLocation) +
                       " has no entry " + Quoted(p1);
        }
        return {};
    }

    // One keyword-link text that parses every text with the game's own rules.
    Quor::EventText* Label() {
        if (!label_) label_ = engine::GameObject::CreateUI("ContentCheck")->AddComponent<Quor::EventText>();
        return label_;
    }

    engine::AssetPackage& package_;
    Report report_;
    std::map<std::string, std::shared_ptr<engine::DataAsset>> loaded_;
    std::map<std::string, std::pair<std::shared_ptr<engine::SpriteAtlas>, std::string>> atlases_;
    std::map<std::string, std::string> playerSkills_, armors_, summoned_, generaters_;
    std::shared_ptr<Quor::Data::Data_Config_Explain> glossary_;
    Quor::EventText* label_ = nullptr;
};

// Runs a routine on the engine until it ends; rethrows its failure.
void RunToEnd(engine::Engine& engine, engine::Routine routine) {
    engine::TaskHandle task = engine.routines().StartTask(std::move(routine));
    for (int i = 0; i < 60 && !task.IsDone(); ++i) engine.Frame();
    if (!task.IsDone()) throw std::runtime_error("the package did not finish opening");
    task.Check();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--package") {
            if (++i >= argc) return Usage("--package needs a folder");
            folder = argv[i];
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    if (!folder) folder = fs::path(engine::Paths::assetRoot()) / Quor::BundleHelper::kDefaultPackage;
    std::error_code ec;
    fs::path absolute = fs::absolute(*folder, ec).lexically_normal();
    if (absolute.filename().empty()) absolute = absolute.parent_path();
    if (absolute.filename() != Quor::BundleHelper::kDefaultPackage)
        return Usage("the package folder must be named \"Default\", as the game's package is");
    if (!fs::exists(absolute / "manifest.json"))
        return Usage(("no package at " + absolute.string() + " (no manifest.json there)").c_str());

    // Warnings of the loads are the checks' business; the report says what matters.
    engine::Log::SetEchoToStderr(false);

    // The record types, as the game registers them before its package loads anything.
    Quor::Data::RegisterDataTypes();
    Quor::Data::RegisterAssetRegistries();
    Quor::ActorSetup::Register();
    Quor::CombatSetup::Register();
    Quor::BattleSetup::Register();

    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    engine::Engine engine(options);

    // The package opens the game's way, so the game's own sprite lookups find it.
    engine::Paths::SetAssetRoot(absolute.parent_path().string());
    try {
        RunToEnd(engine, Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", (absolute / "manifest.json").string().c_str(), e.what());
        return 1;
    }
    engine::AssetPackage* package = Quor::BundleHelper::DefaultPackage();
    if (!package) {
        std::printf("%s: the package did not open\n", (absolute / "manifest.json").string().c_str());
        return 1;
    }

    ContentCheck check(*package);
    const int faults = check.Run();
    if (faults > 0) {
        std::fprintf(stderr, "quor-content-check: %d fault%s in %s\n", faults, faults == 1 ? "" : "s",
                     absolute.string().c_str());
        return 1;
    }
    std::printf("content check: %zu entries of %s checked, no fault\n", package->infos().size(),
                absolute.string().c_str());
    return 0;
}
