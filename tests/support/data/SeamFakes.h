// Fakes of what the data layer needs of later layers (DataToUi, DataToActor, DataToCombat, DataToBattle,
// DataToScreens), and a recorder of the stores' changed marks.
//
// Each fake answers as a game without the later layer (no wearer, no skills, no main loadout, no screens)
// and records what it is told; tests set the public members to steer it. DataSeams installs all five for
// its own life.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/seams/DataToActor.h"
#include "data/seams/DataToBattle.h"
#include "data/seams/DataToCombat.h"
#include "data/seams/DataToScreens.h"
#include "data/seams/DataToUi.h"
#include "data/stores/ConfigHelper.h"
#include "foundation/tools/Listener.h"

namespace quor::test {

// Toasts, recorded in order.
class FakeDataToUi : public Quor::DataToUi {
  public:
    void ShowToast(const std::string& text) override { toasts.push_back(text); }

    std::vector<std::string> toasts;
};

// The player's actor and the kill classification, as far as the test sets them.
class FakeDataToActor : public Quor::DataToActor {
  public:
    Quor::Data::IFormulaActor* ArmorOwner() override { return owner; }
    std::optional<KillInfo> ClassifyKill(Quor::Controller_Base* actor) override {
        return classifyKill ? classifyKill(actor) : std::nullopt;
    }

    Quor::Data::IFormulaActor* owner = nullptr;
    std::function<std::optional<KillInfo>(Quor::Controller_Base*)> classifyKill;
};

// A player-skill registry of the skills the test lists: id, unlock level and name, in registry order.
class FakeDataToCombat : public Quor::DataToCombat {
  public:
    struct Skill {
        std::int64_t id = 0;
        std::int32_t unlockLevel = 1;
        std::string name;
    };

    std::vector<std::int64_t> PlayerSkillIds() override {
        std::vector<std::int64_t> ids;
        for (const Skill& skill : skills) ids.push_back(skill.id);
        return ids;
    }
    bool HasPlayerSkill(std::int64_t skillId) override { return Find(skillId) != nullptr; }
    std::optional<std::int32_t> PlayerSkillUnlockLevel(std::int64_t skillId) override {
        const Skill* skill = Find(skillId);
        return skill != nullptr ? std::optional<std::int32_t>(skill->unlockLevel) : std::nullopt;
    }
    std::optional<std::string> PlayerSkillName(std::int64_t skillId) override {
        const Skill* skill = Find(skillId);
        return skill != nullptr ? std::optional<std::string>(skill->name) : std::nullopt;
    }

    std::vector<Skill> skills;

  private:
    const Skill* Find(std::int64_t skillId) const {
        for (const Skill& skill : skills) {
            if (skill.id == skillId) return &skill;
        }
        return nullptr;
    }
};

// The main loadout and the battle HUD: the level the test sets (none: no loadout), and every call the
// stores make, written into `calls` as "name index value".
class FakeDataToBattle : public Quor::DataToBattle {
  public:
    std::optional<std::int32_t> MainPlayerLevel() override { return mainPlayerLevel; }
    void ChangeMainPlayerLevel(std::int32_t delta) override {
        levelChanges.push_back(delta);
        if (onLevelChange) onLevelChange(delta);
    }
    void UpdateMainArmorSlotId(int index, std::int64_t slotId) override {
        Call("ArmorSlotId", index, slotId);
    }
    void UpdateMainSlotHandlerArmor(int index) override { Call("SlotHandlerArmor", index); }
    void UpdateMainSkillId(int index, std::int64_t skillId) override { Call("SkillId", index, skillId); }
    void UpdateMainDataSkill(int index) override { Call("DataSkill", index); }
    void UpdateMainPropertyLocalPlayer() override { calls.push_back("PropertyLocalPlayer"); }
    void SwitchOffSkillToggle(int index) override { Call("SkillToggleOff", index); }

    std::optional<std::int32_t> mainPlayerLevel;
    std::vector<std::int32_t> levelChanges;
    std::function<void(std::int32_t delta)> onLevelChange;
    std::vector<std::string> calls;

  private:
    void Call(const char* name, int index) {
        calls.push_back(std::string(name) + " " + std::to_string(index));
    }
    void Call(const char* name, int index, std::int64_t value) {
        calls.push_back(std::string(name) + " " + std::to_string(index) + " " + std::to_string(value));
    }
};

// The screens: the red dot's running count, the page tabs and the add-page button as last shown, and
// the shop redraws.
class FakeDataToScreens : public Quor::DataToScreens {
  public:
    void UpdateQuestRedDot(bool add) override { redDot += add ? 1 : -1; }
    void SetPageTabActive(int index, bool active) override { pageTabs[index] = active; }
    void SetAddPageButtonActive(bool active) override { addPageButton = active; }
    void RedrawShopGoods() override { ++shopRedraws; }

    int redDot = 0;
    std::map<int, bool> pageTabs;
    std::optional<bool> addPageButton;
    int shopRedraws = 0;
};

// The five fakes, installed while this lives (what was installed before comes back afterwards).
struct DataSeams {
    FakeDataToUi ui;
    FakeDataToActor actor;
    FakeDataToCombat combat;
    FakeDataToBattle battle;
    FakeDataToScreens screens;

  private:
    Quor::ScopedSeam<Quor::DataToUi> m_ui{&ui};
    Quor::ScopedSeam<Quor::DataToActor> m_actor{&actor};
    Quor::ScopedSeam<Quor::DataToCombat> m_combat{&combat};
    Quor::ScopedSeam<Quor::DataToBattle> m_battle{&battle};
    Quor::ScopedSeam<Quor::DataToScreens> m_screens{&screens};
};

// Calls `onMark` with the store for every changed mark while this lives.
class MarkRecorder {
  public:
    explicit MarkRecorder(std::function<void(Quor::Config_Base*)> onMark)
        : m_listener(Quor::Tools::Listener<Quor::Config_Base*>::Callable(std::move(onMark))) {
        Quor::ConfigHelper::OnStoreMarked().AddListener_NonPersistent(m_listener);
    }
    ~MarkRecorder() { Quor::ConfigHelper::OnStoreMarked().RemoveListener_NonPersistent(m_listener); }
    MarkRecorder(const MarkRecorder&) = delete;
    MarkRecorder& operator=(const MarkRecorder&) = delete;

  private:
    Quor::Tools::Listener<Quor::Config_Base*> m_listener;
};

}  // namespace quor::test
