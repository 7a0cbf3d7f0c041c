// The player's authored skills on the game's own wiring and package: each one, the only skill beside the
// normal attack, is cast once in a free-test battle at a monster of the package that cannot die, and what
// it did is read off the battlefield (hits, movement, generated objects, summons, states). Also the
// tutorial loadout the configuration names: its five skills and ten distinct armour types, with the second
// skill castable by double click with no enemy on the field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_Summon.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/seams/ActorToCombat.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "combat/skills/SkillRegistries.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Listener.h"
#include "tests/battle/QuietScreens.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace {

using Quor::BattleScene;
using Quor::Controller_Base;
using Quor::Controller_LocalPlayer;
using Quor::Enum_State;
using Vector2 = engine::Vector2;

constexpr std::int64_t kNormalAtk = 900001;

// What a cast is expected to leave behind.
enum class Effect { 伤害, 冲刺伤害, 飞弹伤害, 持续伤害与中毒, 治疗与屏障, 召唤, 光环伤害, 结界 };
const char* Word(Effect e) {
    static constexpr const char* kWords[] = {"伤害",       "冲刺伤害", "飞弹伤害", "持续伤害与中毒",
                                             "治疗与屏障", "召唤",     "光环伤害", "结界"};
    return kWords[static_cast<int>(e)];
}

// How the skill is cast: at the monster (the button's double click or the automatic use), at an aimed
// point or along an aimed direction (the button's drag), or switched on (a halo).
enum class Cast { 自动攻击, 锁定目标, 瞄准, 开启光环 };

struct SkillCase {
    std::int64_t id;
    Effect effect;
    Cast cast;
};

// Everything observed during one cast.
struct Observed {
    int targetHits = 0;      // health drops of the monster
    float playerMoved = 0;   // distance from the player's start
    bool generated = false;  // a generated object of the player was seen
    bool poisoned = false;   // poison stacks on the monster
    bool rooted = false;     // root time on the monster
    bool healed = false;     // the player's health rose
    int barrier = 0;         // barrier stacks on the player
    int summons = 0;         // the player's summons
    int frames = 0;          // frames until the expected effect showed (or the limit)
};

bool Shows(Effect e, const Observed& o) {
    switch (e) {
        case Effect::伤害:
        case Effect::光环伤害:
            return o.targetHits > 0;
        case Effect::冲刺伤害:
            return o.targetHits > 0 && o.playerMoved > 1;
        case Effect::飞弹伤害:
            return o.targetHits > 0 && o.generated;
        case Effect::持续伤害与中毒:
            return o.targetHits > 1 && o.poisoned;
        case Effect::治疗与屏障:
            return o.healed && o.barrier == 3;
        case Effect::召唤:
            return o.summons > 0;
        case Effect::结界:
            return o.targetHits > 0 && o.generated;
    }
    return false;
}

std::string Describe(const Observed& o) {
    std::ostringstream s;
    s << "hits " << o.targetHits << ", moved " << std::fixed << std::setprecision(1) << o.playerMoved
      << ", object " << o.generated << ", poison " << o.poisoned << ", root " << o.rooted << ", healed "
      << o.healed << ", barrier " << o.barrier << ", summons " << o.summons << ", frames " << o.frames;
    return s.str();
}

class AuthoredSkillsTest : public startuptest::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        Quor::BattleToScreens::Install(&screens_);
        UseGamePackage();
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        Frames(2);
        ASSERT_NE(Quor::GameManager::Instance(), nullptr);
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();  // the first start's tutorial
        Frames(1);
    }
    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        StartupTest::TearDown();
        Quor::BattleToScreens::Install(nullptr);
    }

    // The main loadout: the normal attack in slot 0 and `skill` (when not the normal attack) in slot 1.
    static void Equip(std::int64_t skill) {
        Quor::BattleInfo_Main& main = *Quor::GameManager::BattleHandler().m_mainInfo;
        for (int k = 0; k < 5; ++k) {
            const std::int64_t id = k == 0 ? kNormalAtk : k == 1 && skill != kNormalAtk ? skill : -1;
            main.Update_SkillId(k, id);
            main.Update_DataSkill(k);
        }
    }

    // Casts the case's skill once in a fresh free-test battle and watches for up to 6 seconds.
    Observed CastOnce(const SkillCase& c) {
        Observed o;
        Equip(c.id);
        Quor::BattleHelper::Start(BattleScene::训练测试, 1);
        Frames(1);
        Controller_LocalPlayer* player = Controller_LocalPlayer::Instance();
        player->set_CurrentEnergy(player->MaxEnergy());
        player->set_CurrentHealth(player->MaxHealth_Total() * 0.5f);
        const Vector2 start = player->Position();

        // The fixture target: the package's first monster kind, 2 units above, unable to die.
        const auto* monsters = Quor::ActorSetup::m_list_allMonster();
        EXPECT_TRUE(monsters != nullptr && !monsters->empty());
        if (monsters == nullptr || monsters->empty()) return o;
        Quor::Controller_Monster* target =
            Quor::GameManager::SpawnHandler().AddMonster_Custom(monsters->front(), nullptr, 0, 2);
        EXPECT_NE(target, nullptr);
        if (target == nullptr) return o;
        target->set_AllForceBan(Controller_Base::ForceBanType::免死亡);
        float lastHealth = target->CurrentHealth();
        target->m_actorHandler_event->_onHealthChanged.AddListener_NonPersistent(
            Quor::Tools::Listener<>::Callable([&o, &lastHealth, target] {
                if (target->CurrentHealth() < lastHealth) ++o.targetHits;
                lastHealth = target->CurrentHealth();
            }));
        const float playerHealth = player->CurrentHealth();

        Quor::ActorHandler_Skill& holder = *player->m_actorHandler_skill;
        Quor::ActorHandler_Skill::Handler* handler = holder.Get_SkillHandler(c.id);
        EXPECT_NE(handler, nullptr) << c.id;
        if (handler == nullptr) return o;
        Quor::SkillHandler_Base* skill = handler->AsSkillHandler();
        switch (c.cast) {
            case Cast::自动攻击:
                // The normal attack runs by itself while its button's toggle is on.
                if (skill->m_slot_battle != nullptr) skill->m_slot_battle->m_toggle->set_isOn(true);
                break;
            case Cast::锁定目标:
                EXPECT_TRUE(skill->BaseCheck(false)) << c.id;
                holder.m_skillHandler_manual = handler;
                holder.set_FirstTarget(holder.Search_FirstTarget(*skill->Data_Skill()));
                holder.m_memoryPosition = target->Position();
                break;
            case Cast::瞄准:
                EXPECT_TRUE(skill->BaseCheck(false)) << c.id;
                holder.m_skillHandler_manual = handler;
                holder.set_FirstTarget(nullptr);
                holder.m_memoryPosition = target->Position();
                break;
            case Cast::开启光环:
                EXPECT_TRUE(dynamic_cast<Quor::SkillHandler_Halo&>(*skill).Change_HaloActivity()) << c.id;
                break;
        }

        for (o.frames = 0; o.frames < 360; ++o.frames) {
            Frames(1);
            const Vector2 at = player->Position();
            o.playerMoved = std::max(o.playerMoved, std::hypot(at.x - start.x, at.y - start.y));
            for (const Quor::GeneraterHandler_Custom* g : Quor::CombatToBattle::Get().AllGeneraters())
                o.generated = o.generated || g != nullptr;
            Quor::ActorToCombat& combat = Quor::ActorToCombat::Get();
            o.poisoned =
                o.poisoned || combat.OnlyCount_GetCount(
                                  *target, static_cast<std::uint8_t>(Enum_State::OnlyCountType::中毒)) > 0;
            o.rooted =
                o.rooted || combat.OnlyTime_GetTime(
                                *target, static_cast<std::uint8_t>(Enum_State::OnlyTimeType::禁锢)) > 0;
            o.barrier =
                std::max(o.barrier, combat.OnlyCount_GetCount(
                                        *player, static_cast<std::uint8_t>(Enum_State::OnlyCountType::屏障)));
            o.healed = o.healed || player->CurrentHealth() > playerHealth;
            if (player->m_actorHandler_summon)
                o.summons = std::max(o.summons, player->m_actorHandler_summon->AllCount());
            if (Shows(c.effect, o)) break;
        }
        Quor::BattleHelper::Stop();
        Frames(1);
        return o;
    }

    battletest::QuietScreens screens_;
};

TEST_F(AuthoredSkillsTest, EveryPlayerSkillDoesWhatItsKindSaysWhenCastOnce) {
    const std::vector<SkillCase> cases = {
        {900001, Effect::伤害, Cast::自动攻击},       {900002, Effect::伤害, Cast::锁定目标},
        {900003, Effect::飞弹伤害, Cast::瞄准},       {900004, Effect::伤害, Cast::瞄准},
        {900005, Effect::冲刺伤害, Cast::瞄准},       {900006, Effect::治疗与屏障, Cast::锁定目标},
        {900007, Effect::持续伤害与中毒, Cast::瞄准}, {900008, Effect::召唤, Cast::锁定目标},
        {900009, Effect::光环伤害, Cast::开启光环},   {900010, Effect::结界, Cast::瞄准},
    };
    // Every authored player skill is in the table.
    std::set<std::int64_t> listed, authored;
    for (const SkillCase& c : cases) listed.insert(c.id);
    for (const std::int64_t id : Quor::SkillRegistries::m_dict_allSkill_player().Keys()) authored.insert(id);
    EXPECT_EQ(listed, authored);

    std::ostringstream table;
    for (const SkillCase& c : cases) {
        const Observed o = CastOnce(c);
        const bool shown = Shows(c.effect, o);
        table << c.id << " | " << Word(c.effect) << " | " << (shown ? "seen" : "MISSING") << " ("
              << Describe(o) << ")\n";
        EXPECT_TRUE(shown) << c.id << " " << Word(c.effect) << ": " << Describe(o);
    }
    std::printf("skill | expected | observed\n%s", table.str().c_str());
}

TEST_F(AuthoredSkillsTest, TheTutorialLoadoutHoldsFiveSkillsAndTenArmourTypesWithADoubleClickSecondSkill) {
    const auto& config = Quor::Data::Data_Config_PlayerActor::Instance();
    ASSERT_EQ(config.m_list_data_skill_tutorial.size(), 5u);
    EXPECT_EQ(config.m_list_data_skill_tutorial[0].location(), config.m_data_skill_normalAtk_main.location());
    EXPECT_EQ(config.m_data_skill_normalAtk_main.location(), "玩家技能_" + std::to_string(kNormalAtk));
    std::set<std::string> skills;
    for (const auto& ref : config.m_list_data_skill_tutorial) {
        ASSERT_NE(ref.Get(), nullptr) << ref.location();
        skills.insert(ref.location());
    }
    EXPECT_EQ(skills.size(), 5u) << "five different skills";
    std::set<std::string> armour;
    ASSERT_EQ(config.m_list_data_armor_tutorial.size(), 10u);
    for (const auto& ref : config.m_list_data_armor_tutorial) {
        ASSERT_NE(ref.Get(), nullptr) << ref.location();
        armour.insert(ref.Get()->m_name);
    }
    EXPECT_EQ(armour.size(), 10u) << "ten different armour types";

    // A fresh save's build pages start with that normal attack in slot 0.
    const auto& pages = Quor::ConfigHelper::Construct().m_list_constructPage;
    ASSERT_FALSE(pages.empty());
    for (const auto& page : pages) EXPECT_EQ(page->m_array_skillId[0], kNormalAtk);

    // The second skill (slot 2; slot 1 is the first) needs neither an aim nor a target: the tutorial asks
    // for its double click before any monster is on the field.
    const auto* second =
        dynamic_cast<const Quor::Data_Skill_Common*>(config.m_list_data_skill_tutorial[2].Get().get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_skillTestParams.m_data_indicator.Get(), nullptr);
    EXPECT_FALSE(second->HasSkillTag(Quor::SkillHelper::SkillTag::生成));
    EXPECT_TRUE(second->m_data_search_firstTarget.empty());
}

}  // namespace
