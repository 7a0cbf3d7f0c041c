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
#include "combat/states/Data_State_Event_Base.h"
#include "data/formulas/IFormulaActor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Listener.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace {

using Quor::BattleScene;
using Quor::Controller_Base;
using Quor::Controller_LocalPlayer;
using Quor::Enum_State;
using Vector2 = engine::Vector2;

constexpr std::int64_t kNormalAtk = 900001;

using Count = Enum_State::OnlyCountType;
using Timed = Enum_State::OnlyTimeType;
using StateAssetKind = Quor::Data::IFormulaActor::StateAssetKind;

// How the skill is cast: at the monster (the button's double click or the automatic use), at an aimed
// point or along an aimed direction (the button's drag), or switched on (a halo).
enum class Cast { 自动攻击, 锁定目标, 瞄准, 开启光环 };

// What a cast leaves behind besides hits and states.
enum Seen : unsigned { 无 = 0, 位移 = 1, 目标位移 = 2, 生成物 = 4, 召唤 = 8, 治疗 = 16 };

constexpr std::uint8_t Bit(Count kind) {
    return static_cast<std::uint8_t>(kind);
}
constexpr std::uint8_t Bit(Timed kind) {
    return static_cast<std::uint8_t>(kind);
}

// One authored skill and what its single cast must show: at least `hits` health drops of the monster
// (the first of `foes`), the Seen effects, the stack and timed kinds (bits) seen on the monster and on the
// player, the property or event state (the asset's location) the player gave the monster or itself, a
// note of the player, and at least `otherHits` health drops of the other monsters.
struct SkillCase {
    std::int64_t id;
    Cast cast;
    int hits = 0;
    unsigned seen = 无;
    std::uint8_t targetStacks = 0, playerStacks = 0;
    std::uint8_t targetTimed = 0, playerTimed = 0;
    const char* targetState = nullptr;
    const char* playerState = nullptr;
    const char* note = nullptr;
    int foes = 1;       // monsters around the player
    int otherHits = 0;  // health drops of the other monsters, at least
};

// Everything observed during one cast.
struct Observed {
    int targetHits = 0;      // health drops of the monster
    int otherHits = 0;       // health drops of the other monsters
    float playerMoved = 0;   // distance from the player's start
    float targetMoved = 0;   // distance from the monster's start
    bool generated = false;  // a generated object of the player was seen
    bool healed = false;     // the player's health rose
    int summons = 0;         // the player's summons
    std::uint8_t targetStacks = 0, playerStacks = 0, targetTimed = 0, playerTimed = 0;
    bool targetState = false, playerState = false, note = false;
    int frames = 0;  // frames until everything expected showed (or the limit)
};

bool Shows(const SkillCase& c, const Observed& o) {
    auto all = [](std::uint8_t wanted, std::uint8_t seen) { return (wanted & ~seen) == 0; };
    return o.targetHits >= c.hits && o.otherHits >= c.otherHits && (!(c.seen & 位移) || o.playerMoved > 1) &&
           (!(c.seen & 目标位移) || o.targetMoved > 0.3f) && (!(c.seen & 生成物) || o.generated) &&
           (!(c.seen & 召唤) || o.summons > 0) && (!(c.seen & 治疗) || o.healed) &&
           all(c.targetStacks, o.targetStacks) && all(c.playerStacks, o.playerStacks) &&
           all(c.targetTimed, o.targetTimed) && all(c.playerTimed, o.playerTimed) &&
           (c.targetState == nullptr || o.targetState) && (c.playerState == nullptr || o.playerState) &&
           (c.note == nullptr || o.note);
}

std::string Describe(const Observed& o) {
    std::ostringstream s;
    s << "hits " << o.targetHits << "+" << o.otherHits << ", moved " << std::fixed << std::setprecision(1)
      << o.playerMoved << ", target moved " << o.targetMoved << ", object " << o.generated << ", healed "
      << o.healed << ", summons " << o.summons << ", stacks " << int(o.targetStacks) << "/"
      << int(o.playerStacks) << ", timed " << int(o.targetTimed) << "/" << int(o.playerTimed) << ", states "
      << o.targetState << "/" << o.playerState << ", note " << o.note << ", frames " << o.frames;
    return s.str();
}

// The stack and timed kinds (bits) in force on a unit.
std::uint8_t StackBits(const Controller_Base& unit) {
    std::uint8_t bits = 0;
    for (int shift = 0; shift < 7; ++shift) {
        const auto bit = static_cast<std::uint8_t>(1u << shift);
        if (Quor::ActorToCombat::Get().OnlyCount_GetCount(unit, bit) > 0) bits |= bit;
    }
    return bits;
}
std::uint8_t TimedBits(const Controller_Base& unit) {
    std::uint8_t bits = 0;
    for (int shift = 0; shift < 8; ++shift) {
        const auto bit = static_cast<std::uint8_t>(1u << shift);
        if (Quor::ActorToCombat::Get().OnlyTime_GetTime(unit, bit) > 0) bits |= bit;
    }
    return bits;
}

// Whether `owner` carries the property or event state of the asset at `location` given by `source`.
bool HasState(const Controller_Base& owner, const Controller_Base& source, const char* location) {
    const auto asset = Quor::BundleHelper::Load_Sync<Quor::Data::SoDataBase>(location);
    EXPECT_NE(asset, nullptr) << location;
    if (asset == nullptr) return false;
    StateAssetKind kind = StateAssetKind::Property;
    if (dynamic_cast<const Quor::Data_State_Event_ValueChange*>(asset.get()) != nullptr)
        kind = StateAssetKind::Event_ValueChange;
    else if (dynamic_cast<const Quor::Data_State_Event_Execute*>(asset.get()) != nullptr)
        kind = StateAssetKind::Event_Execute;
    return owner.StateRemainTime(kind, source, *asset).has_value();
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class AuthoredSkillsTest : public battletest::GameBattleTest {
  protected:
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

        // The fixture target: the package's first monster kind, 2 units above, unable to die; further foes
        // stand beside it.
        const auto* monsters = Quor::ActorSetup::m_list_allMonster();
        EXPECT_TRUE(monsters != nullptr && !monsters->empty());
        if (monsters == nullptr || monsters->empty()) return o;
        std::vector<Quor::Controller_Monster*> foes;
        std::vector<float> lastHealth;
        foes.reserve(static_cast<std::size_t>(c.foes));
        lastHealth.reserve(static_cast<std::size_t>(c.foes));
        for (int k = 0; k < c.foes; ++k) {
            const float x = k == 0 ? 0.0f : (k % 2 == 1 ? 1.5f : -1.5f);
            Quor::Controller_Monster* foe = Quor::GameManager::SpawnHandler().AddMonster_Custom(
                monsters->front(), nullptr, x, k == 0 ? 2 : 1.5f);
            EXPECT_NE(foe, nullptr);
            if (foe == nullptr) return o;
            foe->set_AllForceBan(Controller_Base::ForceBanType::免死亡);
            foes.push_back(foe);
            lastHealth.push_back(foe->CurrentHealth());
            int& hits = k == 0 ? o.targetHits : o.otherHits;
            foe->m_actorHandler_event->_onHealthChanged.AddListener_NonPersistent(
                Quor::Tools::Listener<>::Callable([&hits, &last = lastHealth.back(), foe] {
                    if (foe->CurrentHealth() < last) ++hits;
                    last = foe->CurrentHealth();
                }));
        }
        Quor::Controller_Monster* target = foes.front();
        const Vector2 targetStart = target->Position();
        const float playerHealth = player->CurrentHealth();

        Quor::ActorHandler_Skill& holder = *player->m_actorHandler_skill;
        Quor::ActorHandler_Skill::Handler* handler = holder.Get_SkillHandler(c.id);
        EXPECT_NE(handler, nullptr) << c.id;
        if (handler == nullptr) return o;
        Quor::SkillHandler_Base* skill = handler->AsSkillHandler();
        // The normal attack runs by itself while its button's toggle is on (the button outlives the
        // battle), so only its own case lets it.
        if (Quor::ActorHandler_Skill::Handler* normal = holder.Get_SkillHandler(kNormalAtk)) {
            Quor::SkillHandler_Base* attack = normal->AsSkillHandler();
            if (attack->m_slot_battle != nullptr)
                attack->m_slot_battle->m_toggle->set_isOn(c.cast == Cast::自动攻击);
        }
        switch (c.cast) {
            case Cast::自动攻击:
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
            // Back to full health between frames, so every later hit lowers it again.
            for (Quor::Controller_Monster* foe : foes) foe->set_CurrentHealth(foe->MaxHealth_Total());
            o.playerMoved = std::max(o.playerMoved, Distance(player->Position(), start));
            o.targetMoved = std::max(o.targetMoved, Distance(target->Position(), targetStart));
            for (const Quor::GeneraterHandler_Custom* g : Quor::CombatToBattle::Get().AllGeneraters())
                o.generated = o.generated || g != nullptr;
            o.healed = o.healed || player->CurrentHealth() > playerHealth;
            if (player->m_actorHandler_summon)
                o.summons = std::max(o.summons, player->m_actorHandler_summon->AllCount());
            o.targetStacks |= StackBits(*target);
            o.playerStacks |= StackBits(*player);
            o.targetTimed |= TimedBits(*target);
            o.playerTimed |= TimedBits(*player);
            if (c.targetState) o.targetState = o.targetState || HasState(*target, *player, c.targetState);
            if (c.playerState) o.playerState = o.playerState || HasState(*player, *player, c.playerState);
            if (c.note) o.note = o.note || Quor::ActorToCombat::Get().Note_GetCount(*player, c.note) > 0;
            if (Shows(c, o)) break;
        }
        Quor::BattleHelper::Stop();
        Frames(1);
        return o;
    }
};

TEST_F(AuthoredSkillsTest, EveryPlayerSkillShowsItsHitsAndStatesWhenCastOnce) {
    using enum Cast;
    const std::vector<SkillCase> cases = {
        {.id = 900001, .cast = 自动攻击, .hits = 1},
        {.id = 900002, .cast = 锁定目标, .hits = 1},
        {.id = 900003, .cast = 瞄准, .hits = 1, .seen = 生成物},
        {.id = 900004, .cast = 瞄准, .hits = 1},
        {.id = 900005, .cast = 瞄准, .hits = 1, .seen = 位移},
        {.id = 900006, .cast = 锁定目标, .seen = 治疗, .playerStacks = Bit(Count::屏障)},
        {.id = 900007, .cast = 瞄准, .hits = 2, .targetStacks = Bit(Count::中毒)},
        {.id = 900008, .cast = 锁定目标, .seen = 召唤},
        {.id = 900009, .cast = 开启光环, .hits = 1},
        {.id = 900010, .cast = 瞄准, .hits = 1, .seen = 生成物, .targetTimed = Bit(Timed::禁锢)},
        {.id = 900011, .cast = 瞄准, .hits = 1, .seen = 目标位移, .targetTimed = Bit(Timed::眩晕)},
        // The hit, then the bleed's ticks.
        {.id = 900012,
         .cast = 锁定目标,
         .hits = 2,
         .targetStacks = Bit(Count::出血),
         .playerStacks = Bit(Count::吸血)},
        // The bolt bounces on to the other monster.
        {.id = 900013,
         .cast = 锁定目标,
         .hits = 1,
         .targetTimed = Bit(Timed::沉默),
         .foes = 2,
         .otherHits = 1},
        {.id = 900014, .cast = 瞄准, .seen = 位移, .playerTimed = Bit(Timed::无敌)},
        {.id = 900015, .cast = 锁定目标, .hits = 1, .seen = 目标位移, .targetTimed = Bit(Timed::嘲讽)},
        {.id = 900016, .cast = 瞄准, .hits = 1, .targetTimed = Bit(Timed::缴械)},
        // The charm at once, the delayed burst 4 s later.
        {.id = 900017, .cast = 锁定目标, .hits = 1, .targetTimed = Bit(Timed::魅惑)},
        {.id = 900018,
         .cast = 锁定目标,
         .playerStacks = Bit(Count::净化) | Bit(Count::抵御),
         .playerTimed = Bit(Timed::霸体),
         .playerState = "玩家技能部件_金刚不坏_坚守属性"},
        {.id = 900019,
         .cast = 锁定目标,
         .playerStacks = Bit(Count::反伤),
         .playerState = "玩家技能部件_荆棘护甲_反击事件"},
        {.id = 900020,
         .cast = 锁定目标,
         .hits = 1,
         .playerState = "玩家技能部件_战意激昂_激昂事件",
         .note = "战意"},
        {.id = 900021, .cast = 开启光环, .targetState = "玩家技能部件_凝霜光环_减速属性"},
        // Acts only with two foes inside.
        {.id = 900022,
         .cast = 开启光环,
         .playerTimed = Bit(Timed::霸体),
         .playerState = "玩家技能部件_不屈光环_振奋属性",
         .foes = 2},
    };
    // Every authored player skill is in the table.
    std::set<std::int64_t> listed, authored;
    for (const SkillCase& c : cases) listed.insert(c.id);
    for (const std::int64_t id : Quor::SkillRegistries::m_dict_allSkill_player().Keys()) authored.insert(id);
    EXPECT_EQ(listed, authored);

    std::ostringstream table;
    for (const SkillCase& c : cases) {
        const Observed o = CastOnce(c);
        const bool shown = Shows(c, o);
        table << c.id << " | " << (shown ? "seen" : "MISSING") << " (" << Describe(o) << ")\n";
        EXPECT_TRUE(shown) << c.id << ": " << Describe(o);
    }
    std::printf("skill | observed\n%s", table.str().c_str());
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
