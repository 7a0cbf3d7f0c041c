/*
 * Checks game content records that are already loaded, such as materials, consumables, shops,
 * quests, battle audio and armour, and passes each problem to the caller's fault callback as a
 * record location, a field path and a message. CheckItemRules builds a short-lived ItemRules,
 * whose constructor first gathers the material IDs, and Run then sends each record to the check
 * for its type. Material IDs have to be complete before Run, because shops and consumables may
 * come before the materials they hand out. Armour goes deepest: its descriptions and effects
 * record which quality-value groups they read, and those groups are then tested for zeros.
 * Checking goes on after a fault, so one run can report many.
 */
#include "tools/content-check/ItemRules.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "actor/components/ActorHandler_StateLock.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/Container_RandomExecute.h"
#include "data/armor_effects/Container_ArmorEffect.h"
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GroupCharacteristic.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_Spawn.h"
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"
#include "data/formulas/Container_Formula.h"
#include "data/formulas/Container_Formula_Simple.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/Data_Config_Quest.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Goods.h"
#include "data/records/Data_Material.h"
#include "data/records/Data_Quest.h"
#include "engine/assets/DataAsset.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace contentcheck {
namespace {

using namespace Quor::Data;
using Quor::Tools::EnumNames;
using CommonValue = Quor::Tools::ValueHelper::CommonValue;
using CommonValueType = Quor::Tools::ValueHelper::ValueType;
using FormulaValueType = Container_Formula::Formula::Item::ValueType;

constexpr int kQualities = Enum_ItemQuality::kCount;
constexpr int kMaterialShards = static_cast<int>(Enum_MaterialType::MaterialType::高能碎片);
constexpr int kMaterialExtractor = static_cast<int>(Enum_MaterialType::MaterialType::提取器);
// MissingStone walks each integer from kFirstStone to kLastStone, so the stone enumerators must
// stay contiguous. A number in between that belongs to no material would be reported as a missing
// stone.
constexpr int kFirstStone = static_cast<int>(Enum_MaterialType::MaterialType::改造石_生命值);
constexpr int kLastStone = static_cast<int>(Enum_MaterialType::MaterialType::改造石_韧性);
// These upper bounds are typed in by hand, and the fault messages further down spell out the same
// ranges as text, such as "is not 0 to 22". When one of the enums grows, both the constant and its
// message need the new end, or valid new values are reported as faults.
constexpr int kLastImmunityType = 22;  // 无法受到减速
constexpr int kLastQuestType = 7;      // 获得高能碎片
constexpr int kLastMonsterType = 2;    // 领主怪
constexpr int kLastGoodsType = 6;      // 提取器

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string QualityName(int quality) {
    return std::string(Enum_ItemQuality::Name(static_cast<Enum_ItemQuality::Enum>(quality)));
}

// Indexes are 0-based, and calls nest to describe deeper fields. Index("m_list_allDataGoods_gold",
// 2) gives "m_list_allDataGoods_gold[2]", to which the caller appends ".m_id" and the like.
std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Holds what the checks share: borrowed references to the caller's maps and callback, plus its own
// set of material IDs. The references are not copies, so the object must not outlive the arguments
// it was built from.
class ItemRules {
  public:
    ItemRules(const std::map<std::string, std::shared_ptr<engine::DataAsset>>& loaded,
              const std::map<std::string, std::string>& armorIds,
              const std::map<std::string, std::string>& playerSkillIds, const Fault& fault)
        : loaded_(loaded), armorIds_(armorIds), playerSkillIds_(playerSkillIds), fault_(fault) {
        // This separate pass comes first because the map is ordered by location, not by type. If
        // IDs were gathered during Run, a shop whose location sorts before a material's would be
        // told that the material is missing.
        for (const auto& [location, asset] : loaded_) {
            if (const auto* material = dynamic_cast<const Data_Material*>(asset.get()))
                materials_.insert(material->ID());
        }
    }

    void Run() {
        // Records of a type not listed here are passed over. Effect records are among them: they
        // are checked when an armour type refers to them, so an effect that no armour uses gets no
        // check from this class.
        for (const auto& [location, asset] : loaded_) {
            const engine::DataAsset* a = asset.get();
            if (const auto* armor = dynamic_cast<const Data_Armor*>(a)) {
                Armor(location, *armor);
            } else if (const auto* material = dynamic_cast<const Data_Material*>(a)) {
                Material(location, *material);
            } else if (const auto* consumable = dynamic_cast<const Data_Consumable*>(a)) {
                Consumable(location, *consumable);
            } else if (const auto* shop = dynamic_cast<const Data_Config_Shop*>(a)) {
                Shop(location, *shop);
            } else if (const auto* quest = dynamic_cast<const Data_Config_Quest*>(a)) {
                Quests(location, *quest);
            } else if (const auto* audio = dynamic_cast<const Data_Config_Audio*>(a)) {
                Audio(location, *audio);
            }
        }
    }

  private:
    // Every fault goes through here. The location names the record and the path a field inside it.
    // Nothing is returned or thrown by this wrapper itself, so callers decide on their own whether
    // later checks still make sense and use return, continue or break when they do not.
    void Add(const std::string& location, const std::string& path, const std::string& what) {
        fault_(location, path, what);
    }

    // The material `type`'s name for messages ("1003 (高能碎片)").
    static std::string MaterialText(int type) {
        return std::to_string(type) + " (" +
               Data_Material::NameOf(static_cast<Enum_MaterialType::MaterialType>(type)) + ")";
    }
    // The first transform stone the package lacks, if any.
    std::optional<int> MissingStone() const {
        // Both ends are included. One absent stone is enough for a fault, since the callers deal
        // with random stones or a whole stone category, so the search stops at the lowest missing
        // number.
        for (int type = kFirstStone; type <= kLastStone; ++type)
            if (!materials_.contains(type)) return type;
        return std::nullopt;
    }

    // ---- Materials and consumables ----

    void Material(const std::string& location, const Data_Material& material) {
        if (material.m_icon.empty())
            Add(location, "m_icon", "the material has no icon, so its cells show a bare frame");
        if (material.m_describe.empty()) Add(location, "m_describe", "the material has no description");
    }

    void Consumable(const std::string& location, const Data_Consumable& consumable) {
        if (consumable.m_icon.empty())
            Add(location, "m_icon", "the consumable has no icon, so its cells show a bare frame");
        if (consumable.m_describe.empty()) Add(location, "m_describe", "the consumable has no description");
        using C = Enum_ConsumableType::ConsumableType;
        // Here this holds the material the consumable requires, whether or not the package has it,
        // and the test after the switch decides. In Goods the variable of the same name is set
        // just when the material is absent.
        std::optional<int> needed;
        switch (consumable.m_consumableType) {
            case C::获取高能碎片:
                needed = kMaterialShards;
                break;
            case C::获取提取器:
                needed = kMaterialExtractor;
                break;
            case C::获取橙色改造石:
                // MissingStone returns a stone that is already known to be absent, so an empty
                // result means that all stones are present and there is nothing to report. A
                // result that is set goes on to the common test below, which then reports it.
                needed = MissingStone();
                if (!needed) return;
                break;
            case C::获取橙色装备:
                // Armour is not a material, so this case reports for itself and returns before the
                // material test. One armour type of any kind is enough to satisfy it.
                if (armorIds_.empty())
                    Add(location, "m_consumableType",
                        "hands out an armour piece, but the package has no armour type");
                return;
            default:
                return;
        }
        // The cases that reach this line have all set a value, because the others return inside
        // the switch. A new case has to do one or the other, or the dereference would read an
        // empty optional.
        if (!materials_.contains(*needed))
            Add(location, "m_consumableType",
                "hands out material " + MaterialText(*needed) + ", which the package lacks");
    }

    // ---- Shops ----

    void Shop(const std::string& location, const Data_Config_Shop& shop) {
        // The list name is passed along as text because it becomes the start of each fault path.
        // The name and the member beside it must match, or faults would point at the wrong list.
        Goods(location, "m_list_allDataGoods_diamond", shop.m_list_allDataGoods_diamond);
        Goods(location, "m_list_allDataGoods_gold", shop.m_list_allDataGoods_gold);
        Goods(location, "m_list_allDataGoods_questScope", shop.m_list_allDataGoods_questScope);
    }

    void Goods(const std::string& location, const std::string& listPath,
               const std::vector<Data_Goods>& list) {
        using G = Data_Goods::GoodsType;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Data_Goods& goods = list[i];
            const std::string path = Index(listPath, i);
            // The last three digits of an id must equal the record's index in its own list. Id
            // 2003 gives 2003 % 1000 = 3 and is accepted at index 3, but at index 2 it is
            // reported. A remainder is at most 999, so a list can hold no more than 1000 records
            // that pass.
            const int position = goods.m_id % 1000;
            if (position != static_cast<int>(i))
                Add(location, path + ".m_id",
                    "the id " + std::to_string(goods.m_id) + " names position " + std::to_string(position) +
                        ", but the record is at position " + std::to_string(i) +
                        ", so a saved offer would come back as another record");
            const int type = static_cast<int>(goods.m_goodsType);
            if (type > kLastGoodsType) {
                Add(location, path + ".m_goodsType", "goods type " + std::to_string(type) + " is not 0 to 6");
                // With an unknown type the remaining checks would judge an offer of no known kind,
                // so the record is left after this one fault. The faults below do not stop the
                // record, and one offer may collect several of them.
                continue;
            }
            if (static_cast<int>(goods.m_quality) >= kQualities)
                Add(location, path + ".m_quality",
                    "quality " + std::to_string(static_cast<int>(goods.m_quality)) + " is not 0 to 4");
            if (goods.m_purchaseCount < 1)
                Add(location, path + ".m_purchaseCount",
                    "an offer that allows no purchase is sold out from the start");
            if (goods.m_goodsCount < 1)
                Add(location, path + ".m_goodsCount", "a purchase would hand over nothing");
            // Set just when the material is lacking, so a value here is itself the fault.
            // MissingStone fits this directly, while the two fixed materials are looked up first.
            std::optional<int> needed;
            switch (goods.m_goodsType) {
                case G::指定装备:
                case G::随机装备:
                    if (armorIds_.empty())
                        Add(location, path + ".m_goodsType",
                            "sells armour, but the package has no armour type");
                    break;
                case G::随机改造石:
                    needed = MissingStone();
                    break;
                case G::高能碎片:
                    if (!materials_.contains(kMaterialShards)) needed = kMaterialShards;
                    break;
                case G::提取器:
                    if (!materials_.contains(kMaterialExtractor)) needed = kMaterialExtractor;
                    break;
                default:
                    break;
            }
            if (needed)
                Add(location, path + ".m_goodsType",
                    "sells material " + MaterialText(*needed) + ", which the package lacks");
        }
    }

    // ---- Quests ----

    void Quests(const std::string& location, const Data_Config_Quest& config) {
        // Maps each quest id to the index where it first appears. All ids are collected before any
        // reference is tested, so a quest may name another one that stands later in the list.
        std::map<std::int32_t, std::size_t> ids;
        const auto& quests = config.m_list_allDataQuest;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            // emplace leaves an existing entry alone, so `at` still points to the first holder of
            // the id. If quests 1, 4 and 6 share an id, the faults for 4 and 6 both name index 1.
            auto [at, added] = ids.emplace(quests[i].m_questId, i);
            if (!added)
                Add(location, Index("m_list_allDataQuest", i) + ".m_questId",
                    "quest id " + std::to_string(quests[i].m_questId) + " is the id of " +
                        Index("m_list_allDataQuest", at->second) + " already");
        }
        // Captures the map by reference and is passed down to Quest, which uses it for the
        // follow-up ids. It has to be used while `ids` is alive, as it is within this method.
        auto known = [&ids](std::int32_t id) { return ids.contains(id); };
        for (std::size_t k = 0; k < config.m_list_initialQuestId.size(); ++k) {
            const std::int32_t id = config.m_list_initialQuestId[k];
            if (!known(id))
                Add(location, Index("m_list_initialQuestId", k), "no quest has the id " + std::to_string(id));
        }
        for (std::size_t i = 0; i < quests.size(); ++i)
            Quest(location, Index("m_list_allDataQuest", i), quests[i], known);
    }

    // A template so that the lambda from Quests can be passed in directly, whose type has no name
    // to write in the signature.
    template <class Known>
    void Quest(const std::string& location, const std::string& path, const Data_Quest& quest,
               const Known& known) {
        using T = Data_Quest::QuestType;
        // Follow-up ids do not depend on the quest type, so they are tested before the early
        // return for an unknown type. A bad type therefore does not hide a broken link.
        for (std::size_t k = 0; k < quest.m_list_autoAcceptQuestId.size(); ++k) {
            const std::int32_t id = quest.m_list_autoAcceptQuestId[k];
            if (!known(id))
                Add(location, Index(path + ".m_list_autoAcceptQuestId", k),
                    "no quest has the id " + std::to_string(id));
        }
        const int type = static_cast<int>(quest.m_questType);
        if (type > kLastQuestType) {
            Add(location, path + ".m_questType", "quest type " + std::to_string(type) + " is not 0 to 7");
            return;
        }
        if (static_cast<int>(quest.m_monsterType) > kLastMonsterType)
            Add(location, path + ".m_monsterType",
                "monster kind " + std::to_string(static_cast<int>(quest.m_monsterType)) + " is not 0 to 2");
        // Gives the number of levels to test. A quest that cannot be upgraded has level 1 alone,
        // and std::max keeps level 1 in the test even when upgrades are allowed but the maximum is
        // 0 or negative.
        const int maxLevel = quest.m_allowUpgrade ? std::max(1, quest.m_upgradeMaxLevel) : 1;
        switch (quest.m_questType) {
            case T::特定技能通关:
                if (playerSkillIds_.empty())
                    Add(location, path + ".m_questType",
                        "needs a player skill as its target, but the package has none");
                break;
            case T::特定装备通关_紫色及以上品质:
            case T::制作特定装备_紫色及以上品质:
                if (armorIds_.empty())
                    Add(location, path + ".m_questType",
                        "needs an armour type as its target, but the package has none");
                break;
            case T::提取装备改造石:
                // Each reachable level is tested because the target quality is computed from the
                // level. A bad value at level 1 is blamed on m_itemQuality. If level 1 gives 4 and
                // level 2 gives 5, the starting quality is fine and the fault goes to
                // m_upgradeMaxLevel, which lets the quest climb that far. The first bad level ends
                // the loop, so there is one fault per quest.
                for (int level = 1; level <= maxLevel; ++level) {
                    const std::int32_t quality = quest.Get_ItemQuality(level);
                    if (quality < 0 || quality >= kQualities) {
                        Add(location, path + (level == 1 ? ".m_itemQuality" : ".m_upgradeMaxLevel"),
                            "at level " + std::to_string(level) + " the target quality is " +
                                std::to_string(quality) +
                                ", which no piece has, so the quest cannot complete");
                        break;
                    }
                }
                break;
            case T::获得高能碎片:
                if (!materials_.contains(kMaterialShards))
                    Add(location, path + ".m_questType",
                        "counts material " + MaterialText(kMaterialShards) + ", which the package lacks");
                // This type needs the material to exist and also a target of at least 1, so it
                // goes on into the check it shares with the other counting quests. Both faults can
                // appear for the same quest.
                [[fallthrough]];
            case T::通关:
            case T::击杀怪物:
            case T::获得金币:
                // The target is tested at level 1, the starting level. A target of 1 passes, and 0
                // or less is reported.
                if (quest.Get_Value1(1) < 1)
                    Add(location, path + ".m_value1",
                        "a target of " + std::to_string(quest.Get_Value1(1)) +
                            " is met before the quest starts");
                break;
        }
    }

    // ---- Battle sounds and music ----

    void Audio(const std::string& location, const Data_Config_Audio& audio) {
        using Bgm = Data_Config_Audio::Bgm;
        using Bgs = Data_Config_Audio::Bgs;
        // The loop runs over the enum's members, not the map's entries, so a track that was never
        // entered is found, and a newly added member is checked without a change here. A missing
        // entry and an entry with an empty location get the same fault.
        for (const auto& member : EnumNames<Bgm>::Members()) {
            auto it = audio.m_serializedDict_bgmClips.find(member.value);
            if (it == audio.m_serializedDict_bgmClips.end() || it->second.location().empty())
                Add(location, "m_serializedDict_bgmClips", "no music track for " + Quoted(member.name));
        }
        for (const auto& member : EnumNames<Bgs>::Members()) {
            auto it = audio.m_serializedDict_battleClips.find(member.value);
            if (it == audio.m_serializedDict_battleClips.end() || it->second.empty()) {
                Add(location, "m_serializedDict_battleClips", "no clip for " + Quoted(member.name));
                // An absent entry has no list to walk, and an empty one has nothing in it, so a
                // single fault covers both. Otherwise each clip is tested, and a blank one is
                // reported by its index even if its neighbours are filled.
                continue;
            }
            for (std::size_t k = 0; k < it->second.size(); ++k) {
                if (it->second[k].location().empty())
                    Add(location, Index("m_serializedDict_battleClips." + std::string(member.name), k),
                        "an empty clip");
            }
        }
    }

    // ---- Armour types ----

    // The quality-value groups (0-based) the type's texts and effects read, with the first field that reads
    // each.
    using UsedGroups = std::map<int, std::string>;

    // Collects the groups read by both descriptions and both effect containers into one map, then
    // looks for zeros in the quality values of those groups. A group that nothing reads may stay
    // at zero without a fault.
    void Armor(const std::string& location, const Data_Armor& armor) {
        if (armor.m_name.empty()) Add(location, "m_name", "the armour type has no name");
        const std::string all = "m_container_armorEffect_allQuality",
                          highest = "m_container_armorEffect_highest";
        // A type without effects has nothing to tell; one with effects must say what they do.
        if (!armor.m_container_armorEffect_allQuality.m_list_data_armorEffect.empty() &&
            armor.m_container_armorEffect_allQuality.m_describe.empty())
            Add(location, all + ".m_describe", "the effects have no description");
        if (!armor.m_container_armorEffect_highest.m_list_data_armorEffect.empty() &&
            armor.m_container_armorEffect_highest.m_describe.empty())
            Add(location, highest + ".m_describe", "the orange effects have no description");
        // The calls below share this map, and the first reader of a group keeps the entry.
        // Descriptions go first, so when a description and an effect both read a group, the fault
        // names the description.
        UsedGroups used;
        Tokens(location, all + ".m_describe", armor.m_container_armorEffect_allQuality.m_describe, used);
        Tokens(location, highest + ".m_describe", armor.m_container_armorEffect_highest.m_describe, used);
        Effects(location, all, armor.m_container_armorEffect_allQuality, used);
        Effects(location, highest, armor.m_container_armorEffect_highest, used);
        for (const auto& [group, reader] : used) {
            for (int q = 0; q < kQualities; ++q) {
                // The array stores the groups one after another, with one value per quality. With
                // five qualities, group 2 at quality 3 is entry 2 * 5 + 3 = 13. The index relies
                // on `used` holding groups that Tokens or Group has already found to be in range.
                const std::size_t at = static_cast<std::size_t>(group * kQualities + q);
                if (armor.m_array_allQualityValue[at] != 0.0f) continue;
                // The message adds 1 to the group so that it matches the number written in a
                // token: group 0 here is the one that <G1*2> reads. The break that follows limits
                // this to one fault per group, at the lowest quality whose value is 0.
                Add(location, Index("m_array_allQualityValue", at),
                    "quality-value group " + std::to_string(group + 1) + " is 0 at quality " +
                        QualityName(q) + ", but " + reader + " reads it");
                break;
            }
        }
    }

    // The value tokens (<G1*2>) of a description: group 1 to 3, operator * or /, a power digit.
    void Tokens(const std::string& location, const std::string& path, const std::string& text,
                UsedGroups& used) {
        // A token is exactly six bytes, so the last start is six bytes before the end. Writing the
        // test as i + 5 < size also handles texts shorter than that, where subtracting from the
        // unsigned size would wrap around. Stepping by bytes works in UTF-8 text too, since ASCII
        // characters do not occur inside a multi-byte character.
        for (std::size_t i = 0; i + 5 < text.size(); ++i) {
            if (text[i] != '<' || text[i + 1] != 'G' || text[i + 5] != '>') continue;
            const std::string token = text.substr(i, 6);
            const char group = text[i + 2], op = text[i + 3], power = text[i + 4];
            // Text that has the frame of a token but a wrong part is reported, and the first wrong
            // part decides the message. Text without the frame, such as <G12*2>, is passed over as
            // ordinary text.
            if (group < '1' || group > '3') {
                Add(location, path, "token " + token + ": the group is not 1 to 3");
            } else if (op != '*' && op != '/') {
                Add(location, path, "token " + token + ": the operator is neither * nor /");
            } else if (power < '0' || power > '9') {
                Add(location, path, "token " + token + ": the power is not a digit");
            } else {
                // Tokens count groups from 1 while the map counts from 0, so the character '1' is
                // subtracted. For <G2/3> this stores group 1, whose values are entries 5 to 9 when
                // there are five qualities.
                used.emplace(group - '1', path);
            }
        }
    }

    // Records that the field at `path` reads a 0-based group. A number out of range is reported
    // and kept out of the map, because Armor uses the stored groups to index the value array
    // without testing them again.
    void Group(const std::string& location, const std::string& path, int group, UsedGroups& used) {
        if (group < 0 || group >= Data_Armor::kGroupCount) {
            Add(location, path, "quality-value group " + std::to_string(group) + " is not 0 to 2");
            return;
        }
        used.emplace(group, path);
    }

    void Formula(const std::string& location, const std::string& path, const Container_Formula& container,
                 UsedGroups& used) {
        // In simple mode the formula list is not examined, so groups named by entries in it
        // neither cause range faults nor count as read.
        if (!container.m_simpleMode) QualityValueItems(location, path, container.m_list_formula, used);
    }

    // The simple container is passed on without a mode test. Having two overloads lets Effect call
    // Formula in the same way for either kind of container.
    void Formula(const std::string& location, const std::string& path,
                 const Container_Formula_Simple& container, UsedGroups& used) {
        QualityValueItems(location, path, container.m_list_formula, used);
    }

    // The quality-value groups the formulas' items read (either container's list of formulas).
    template <class Formulas>
    void QualityValueItems(const std::string& location, const std::string& path, const Formulas& formulas,
                           UsedGroups& used) {
        for (std::size_t f = 0; f < formulas.size(); ++f) {
            const auto& items = formulas[f].m_list_item;
            for (std::size_t k = 0; k < items.size(); ++k) {
                // The item's m_int is taken as a group number just for this value type, so the
                // number is ignored for the others. A reported path looks like
                // m_container_formula.m_list_formula[0].m_list_item[2].m_int.
                if (items[k].m_valueType != FormulaValueType::装备品质值) continue;
                Group(location, Index(Index(path + ".m_list_formula", f) + ".m_list_item", k) + ".m_int",
                      items[k].m_int, used);
            }
        }
    }

    // A number an armour effect reads without a skill: the skill's range would throw when the loadout
    // applies the piece.
    void NoSkillValue(const std::string& location, const std::string& path, const CommonValue& value,
                      UsedGroups& used) {
        // The kinds that fall to the default need nothing from a skill or from the quality table
        // and pass without a fault.
        switch (value.m_valueType) {
            case CommonValueType::技能范围:
                Add(location, path, "reads the skill's range, but an armour effect has no skill here");
                break;
            case CommonValueType::装备品质值:
                Group(location, path + ".m_armorQuality", value.m_armorQuality, used);
                break;
            default:
                break;
        }
    }

    // Records the group that a value reads, but unlike NoSkillValue it does not report the skill's
    // range. The generator radius goes through here as well as the chances.
    void Chance(const std::string& location, const std::string& path, const CommonValue& value,
                UsedGroups& used) {
        if (value.m_valueType == CommonValueType::装备品质值)
            Group(location, path + ".m_armorQuality", value.m_armorQuality, used);
    }

    void Effects(const std::string& location, const std::string& path, const Container_ArmorEffect& container,
                 UsedGroups& used) {
        for (std::size_t i = 0; i < container.m_list_data_armorEffect.size(); ++i) {
            const std::string& effectLocation = container.m_list_data_armorEffect[i].location();
            // The reference holds a location, which is also the key of the loaded map. An effect
            // shared by two armour types is looked up and checked once for each reference, because
            // the groups it reads must be tested against each armour's own values.
            auto it = loaded_.find(effectLocation);
            if (it == loaded_.end()) continue;  // a missing or broken record is the loader's report
            Effect(location, Index(path + ".m_list_data_armorEffect", i), effectLocation, *it->second, used);
        }
    }

    // One effect record; faults are reported on the effect's own location, and the quality-value groups it
    // reads are named with it.
    void Effect(const std::string& armorLocation, const std::string& refPath, const std::string& location,
                const engine::DataAsset& asset, UsedGroups& used) {
        // Groups are gathered here first under the effect's own field paths, which are also the
        // paths used for its faults. They go into the armour's map at the end, once the effect's
        // location can be added to the text.
        UsedGroups mine;
        if (const auto* e = dynamic_cast<const Data_ArmorEffect_ActorProperty*>(&asset)) {
            if (Quor::Controller_Base::RowOfLiveCode(e->m_propertyType) == nullptr)
                Add(location, "m_propertyType",
                    "property code " + std::to_string(static_cast<int>(e->m_propertyType)) +
                        " is none of the ten extra codes (6, 21, 31, ... 101)");
            Formula(location, "m_container_formula", e->m_container_formula, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_StateLock*>(&asset)) {
            try {
                // Called just to learn whether it throws for this property. The clamped result is
                // dropped, and the value 0 is a placeholder. An exception derived from
                // std::exception becomes a fault, so one bad record does not end the whole run.
                Quor::ActorHandler_StateLock::Clamp_LockedValue(e->m_propertyType, 0);
            } catch (const std::exception&) {
                Add(location, "m_propertyType",
                    "property code " + std::to_string(static_cast<int>(e->m_propertyType)) +
                        " cannot be locked");
            }
            Formula(location, "m_container_formula", e->m_container_formula, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_SkillTransfer*>(&asset)) {
            Formula(location, "m_container_formula", e->m_container_formula, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_SpecialOperation*>(&asset)) {
            Formula(location, "m_container_formula", e->m_container_formula, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_GeneraterTransfer*>(&asset)) {
            Formula(location, "m_container_formula_simple", e->m_container_formula_simple, mine);
            Chance(location, "m_commonValue_radius", e->m_commonValue_radius, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_TimeExecute*>(&asset)) {
            NoSkillValue(location, "m_commonValue_cdTime", e->m_commonValue_cdTime, mine);
            // Just a fixed number can be compared with 0 at this point. A period taken from the
            // quality values is covered another way: NoSkillValue records its group, and Armor
            // then reports a zero in it.
            if (e->m_commonValue_cdTime.m_valueType == CommonValueType::指定数值 &&
                e->m_commonValue_cdTime.m_customValue <= 0)
                Add(location, "m_commonValue_cdTime", "a period of 0 or less never runs");
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_Event_ValueChange*>(&asset)) {
            NoSkillValue(location, "m_commonValue_cdTime", e->m_commonValue_cdTime, mine);
            Chance(location, "m_container_randomFormula.m_commonValue",
                   e->m_container_randomFormula.m_commonValue, mine);
            const auto& items = e->m_container_randomFormula.m_list_randomItem;
            if (items.empty())
                Add(location, "m_container_randomFormula.m_list_randomItem", "no formula to pick");
            // Each formula that can be picked counts as a reader, whatever its chance, because any
            // of them may need its quality value in play.
            for (std::size_t k = 0; k < items.size(); ++k)
                Formula(location,
                        Index("m_container_randomFormula.m_list_randomItem", k) + ".m_container_formula",
                        items[k].m_container_formula, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_Event_Execute*>(&asset)) {
            NoSkillValue(location, "m_commonValue_cdTime", e->m_commonValue_cdTime, mine);
            // A null result from As and an empty list mean the same to the author of the content,
            // so they share a fault. The chance is examined just when there is a list to pick
            // from.
            const auto* random = e->m_container_randomExecute.As<Quor::Container_RandomExecute>();
            if (random == nullptr || random->m_list_randomItem.empty())
                Add(location, "m_container_randomExecute.m_list_randomItem", "no execute list to pick");
            else
                Chance(location, "m_container_randomExecute.m_commonValue", random->m_commonValue, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_Immunity*>(&asset)) {
            if (e->m_immunityType > kLastImmunityType)
                Add(location, "m_immunityType",
                    "immunity type " + std::to_string(e->m_immunityType) + " is not 0 to 22");
            // A time or count that the record is told to ignore is left out of the checks, so a
            // leftover value there raises no fault and does not mark its group as read.
            if (!e->m_ignoreTime)
                NoSkillValue(location, "m_commonValue_cdTime", e->m_commonValue_cdTime, mine);
            if (!e->m_ignoreCount)
                NoSkillValue(location, "m_commonValue_count", e->m_commonValue_count, mine);
        } else if (const auto* e = dynamic_cast<const Data_ArmorEffect_GroupCharacteristic*>(&asset)) {
            if (e->m_data_check_target.location().empty())
                Add(location, "m_data_check_target", "the group trait names no target filter");
            if (e->m_data_characteristic.location().empty())
                Add(location, "m_data_characteristic", "the group trait names no trait");
        } else if (dynamic_cast<const Data_ArmorEffect_ExecuteTransfer*>(&asset) == nullptr &&
                   dynamic_cast<const Data_ArmorEffect_Spawn*>(&asset) == nullptr) {
            // The two types named in the condition are accepted without field checks. For any
            // other type the fault goes to the armour's reference and not to the effect's
            // location, since the effect record may be sound and the armour is what points to it.
            Add(armorLocation, refPath,
                Quoted(location) + " is a " + asset.typeName() + ", which the loadout does not act on");
        }
        // Turns each path into text such as "location" (m_container_formula), so that a fault on
        // the armour shows which effect reads the group. emplace keeps a reader that an earlier
        // description or effect has already registered.
        for (const auto& [group, path] : mine) used.emplace(group, Quoted(location) + " (" + path + ")");
    }

    const std::map<std::string, std::shared_ptr<engine::DataAsset>>& loaded_;
    // For this map and the player skills below it, the checks ask just whether it is empty. Their
    // keys and values are not read here.
    const std::map<std::string, std::string>& armorIds_;
    const std::map<std::string, std::string>& playerSkillIds_;
    const Fault& fault_;
    // IDs of all loaded materials, filled by the constructor and not changed afterwards.
    std::set<int> materials_;
};

}  // namespace

void CheckItemRules(const std::map<std::string, std::shared_ptr<engine::DataAsset>>& loaded,
                    const std::map<std::string, std::string>& armorIds,
                    const std::map<std::string, std::string>& playerSkillIds, const Fault& fault) {
    // The temporary lives until the end of this statement, so the references it holds stay valid
    // through the whole of Run. All faults have been delivered by the time this function returns.
    ItemRules(loaded, armorIds, playerSkillIds, fault).Run();
}

}  // namespace contentcheck
