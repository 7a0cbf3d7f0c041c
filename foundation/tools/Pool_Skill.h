// Per-skill pools of skill data copies, restored to the authored values when given back, and a pool of skill
// combos.
//
// Skill data assets are shared designer data; every skill handler works on a copy of its own, taken here
// and returned when its actor is disposed, so run-time changes (longer range, shorter cooldown) never
// reach the shared asset or another actor. One pool per (skill kind, skill id), made on first use with
// the template loaded synchronously from "<kind member name>_<id>"; copies are deep copies named with the
// id, so each answers the template's id. The combat layer instantiates this template with its skill,
// common-skill and combo classes. Pools live for the run; main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/TripleDictionary.h"

namespace Quor::Tools {

// What the pool needs of a skill data class: its kind and id, its tags, and the tunable values with their
// clamping setters (getter `Range()`, setter `set_Range(v)`, and so on).
template <class T>
concept PooledSkill = std::derived_from<T, engine::DataAsset> && NamedEnum<typename T::SkillType> &&
    requires(T& skill, const T& origin, float value) {
    { origin.Id() } -> std::convertible_to<std::int64_t>;
    { origin.m_skillType } -> std::convertible_to<typename T::SkillType>;
    skill.m_skillTag = origin.m_skillTag;
    skill.set_Range(origin.Range());
    skill.set_Consume_Energy(origin.Consume_Energy());
    skill.set_Consume_Health_Fixed(origin.Consume_Health_Fixed());
    skill.set_Consume_Health_Percent(origin.Consume_Health_Percent());
    skill.set_Time_CD(origin.Time_CD());
    skill.set_Time_StartCD(origin.Time_StartCD());
    skill.set_Time_Chant(origin.Time_Chant());
    skill.set_Range(value);
};

// The common-skill kind keeps two base values of its own that the pool restores as they are.
template <class T>
concept PooledCommonSkill = requires(T& skill, const T& origin) {
    skill.m_base_consume_energy = origin.m_base_consume_energy;
    skill.m_base_time_CD = origin.m_base_time_CD;
};

// A combo record: a fresh one (default constructor) is of the skill-group kind with priority 1 and no items.
template <class T>
concept PooledCombo = std::default_initializable<T> && std::is_copy_assignable_v<T> && requires(T& combo) {
    combo.m_list_comboItem.clear();
};

template <PooledSkill TSkill, PooledCommonSkill TSkillCommon, PooledCombo TCombo>
requires std::derived_from<TSkillCommon, TSkill>
class Pool_Skill final {
  public:
    using SkillType = typename TSkill::SkillType;

    // One skill's pool: the loaded template and the idle copies, oldest first.
    struct Item {
        std::shared_ptr<const TSkill> m_data_skill_origin;
        std::deque<std::shared_ptr<TSkill>> m_queue_data_skill;
        std::unordered_set<const TSkill*> m_idle;
    };

    Pool_Skill() = delete;

    // The location of a skill's template: the kind's member name, "_", the id in decimal ("玩家技能_1001").
    static std::string Location(SkillType skillType, std::int64_t skillId) {
        return std::string(EnumNames<SkillType>::NameOf(skillType)) + "_" + std::to_string(skillId);
    }

    // A copy of the skill's data: the oldest idle copy (as it was restored when returned), else a new deep
    // copy of the template named with the id. The first call for a skill loads its template from the
    // default package; a missing template throws there (engine::AssetError).
    static std::shared_ptr<TSkill> Get(SkillType skillType, std::int64_t skillId) {
        Item& item = FindOrMake(skillType, skillId);
        if (!item.m_queue_data_skill.empty()) {
            std::shared_ptr<TSkill> copy = std::move(item.m_queue_data_skill.front());
            item.m_queue_data_skill.pop_front();
            item.m_idle.erase(copy.get());
            return copy;
        }
        std::shared_ptr<TSkill> copy = item.m_data_skill_origin->template CloneAs<TSkill>();
        if (!copy)
            throw std::logic_error("Pool_Skill: the copy of " + Location(skillType, skillId) +
                                   " changed class");
        copy->set_name(std::to_string(skillId));
        return copy;
    }

    // Takes a copy back and puts its tags and tunable values back to the template's. A copy whose pool
    // does not exist is dropped; a copy already waiting in its pool is ignored (with a warning).
    static void Recycle(const std::shared_ptr<TSkill>& copy) {
        if (!copy) {
            engine::Log::Warning("Pool_Skill.Recycle: the skill copy is null");
            return;
        }
        std::shared_ptr<Item> item;
        if (!Items().TryGetValue(copy->m_skillType, copy->Id(), item)) return;
        if (item->m_idle.contains(copy.get())) {
            engine::Log::Warning("Pool_Skill.Recycle: the copy of skill " + std::to_string(copy->Id()) +
                                 " is already in the pool; ignored");
            return;
        }
        item->m_queue_data_skill.push_back(copy);
        item->m_idle.insert(copy.get());
        Restore(*copy, *item->m_data_skill_origin);
    }

    // An idle combo, else a new one. Combos come back as new: skill-group kind, priority 1, no judge, no
    // items.
    static std::shared_ptr<TCombo> Get() {
        ComboPool& pool = Combos();
        if (pool.m_queue_skillCombo.empty()) return std::make_shared<TCombo>();
        std::shared_ptr<TCombo> combo = std::move(pool.m_queue_skillCombo.front());
        pool.m_queue_skillCombo.pop_front();
        pool.m_idle.erase(combo.get());
        return combo;
    }

    // Takes a combo back and resets it to a new combo's values (its item list emptied). A combo already
    // waiting is ignored (with a warning).
    static void Recycle(const std::shared_ptr<TCombo>& combo) {
        if (!combo) {
            engine::Log::Warning("Pool_Skill.Recycle: the skill combo is null");
            return;
        }
        ComboPool& pool = Combos();
        if (pool.m_idle.contains(combo.get())) {
            engine::Log::Warning("Pool_Skill.Recycle: the skill combo is already in the pool; ignored");
            return;
        }
        combo->m_list_comboItem.clear();
        *combo = TCombo();
        pool.m_queue_skillCombo.push_back(combo);
        pool.m_idle.insert(combo.get());
    }

    // Idle copies of one skill (0 when its pool was never made), and idle combos.
    static int IdleCount(SkillType skillType, std::int64_t skillId) {
        std::shared_ptr<Item> item;
        return Items().TryGetValue(skillType, skillId, item)
                   ? static_cast<int>(item->m_queue_data_skill.size())
                   : 0;
    }
    static int IdleComboCount() { return static_cast<int>(Combos().m_queue_skillCombo.size()); }

  private:
    struct ComboPool {
        std::deque<std::shared_ptr<TCombo>> m_queue_skillCombo;
        std::unordered_set<const TCombo*> m_idle;
    };

    static TripleDictionary<SkillType, std::int64_t, std::shared_ptr<Item>>& Items() {
        static TripleDictionary<SkillType, std::int64_t, std::shared_ptr<Item>> m_tripleDict_item;
        return m_tripleDict_item;
    }

    static ComboPool& Combos() {
        static ComboPool pool;
        return pool;
    }

    static Item& FindOrMake(SkillType skillType, std::int64_t skillId) {
        std::shared_ptr<Item> item;
        if (Items().TryGetValue(skillType, skillId, item)) return *item;
        engine::AssetPackage* package = engine::AssetPackage::Default();
        const std::string location = Location(skillType, skillId);
        if (package == nullptr)
            throw std::logic_error("Pool_Skill: no default asset package to load " + location);
        item = std::make_shared<Item>();
        item->m_data_skill_origin = package->Load<TSkill>(location);
        Items().AddOrSet(skillType, skillId, item);
        return *item;
    }

    // The values that battles may change on a copy, taken back from the template through the clamping
    // setters. Other fields of the copy are left as they are.
    static void Restore(TSkill& copy, const TSkill& origin) {
        copy.m_skillTag = origin.m_skillTag;
        copy.set_Range(origin.Range());
        copy.set_Consume_Energy(origin.Consume_Energy());
        copy.set_Consume_Health_Fixed(origin.Consume_Health_Fixed());
        copy.set_Consume_Health_Percent(origin.Consume_Health_Percent());
        copy.set_Time_CD(origin.Time_CD());
        copy.set_Time_StartCD(origin.Time_StartCD());
        copy.set_Time_Chant(origin.Time_Chant());
        const auto* originCommon = dynamic_cast<const TSkillCommon*>(&origin);
        auto* copyCommon = dynamic_cast<TSkillCommon*>(&copy);
        if (originCommon != nullptr && copyCommon != nullptr) {
            copyCommon->m_base_consume_energy = originCommon->m_base_consume_energy;
            copyCommon->m_base_time_CD = originCommon->m_base_time_CD;
        }
    }
};

}  // namespace Quor::Tools
