// The battle statistics: what counts as dealt and as received, the split by source, the exact text of every
// line, the line break after a dealt kind whose sum is 0, and the service made on first use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/records/Data_Check_Target.h"
#include "actor/statistics/AnalysisHandler.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/stores/Config_Inventory.h"
#include "foundation/game/GameManager.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using Quor::AnalysisHandler;
using Quor::GameManager;
using FromPlayer = AnalysisHandler::AnalysisType_FromPlayer;
using ToPlayer = AnalysisHandler::AnalysisType_ToPlayer;
using SourceType = AnalysisHandler::AnalysisItem_FromPlayer::SourceType;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Info = ExecuteInfo::Info;
using AtkRecInfo = ExecuteInfo::AtkRecInfo;

// The one id the test's armour registry answers; any other id gives null.
constexpr std::int64_t kHelmetId = 7;

// The player's unit P, a monster M and the player's summon S, all alive; two skill records named by the
// combat fake, and an armour piece of the type "头盔".
class StatisticsTest : public actortest::ActorTest {
  protected:
    // Only P has the type LocalPlayer. S is on the same team but is a summon, which lets the tests
    // tell "the player" from "the player's side".
    void SetUp() override {
        ActorTest::SetUp();
        player =
            MakeUnit("P", Controller_Base::ActorType::LocalPlayer, actortest::ActorHelper::ActorTeam::TeamA);
        monster = MakeUnit("M");
        summon =
            MakeUnit("S", Controller_Base::ActorType::Summoned, actortest::ActorHelper::ActorTeam::TeamA);
        for (Controller_Base* unit :
             {static_cast<Controller_Base*>(player), static_cast<Controller_Base*>(monster),
              static_cast<Controller_Base*>(summon)}) {
            unit->Active({0, 0});
        }
        // The fake looks names up by address, so the records themselves need no name or content.
        actorSeams.combat.skillNames[&fireball] = "火球";
        actorSeams.combat.skillNames[&frost] = "冰锥";
        actorSeams.combat.generaterNames[Generater()] = "旋风";
        auto helmet = std::make_shared<Quor::Data::Data_Armor>();
        helmet->m_name = "头盔";
        Quor::Config_Inventory::Registries registries;
        // The lambda holds the helmet by value, which keeps it alive for as long as the registries
        // are installed, after this function has returned.
        registries.armor = [helmet](std::int64_t id) {
            return id == kHelmetId ? helmet : std::shared_ptr<const Quor::Data::Data_Armor>();
        };
        Quor::Config_Inventory::SetRegistries(registries);
        // Ties the slot to the registry: a source name for this piece is found through its id and
        // comes out as "头盔".
        piece.m_armorId = kHelmetId;
    }
    // The registries are set through a static call and would outlast the fixture, so they are
    // reset here before the base class cleans up.
    void TearDown() override {
        Quor::Config_Inventory::ResetRegistries();
        ActorTest::TearDown();
    }

    // A generated object as the combat layer would name it: only its address is used, as a key of the fake.
    Quor::GeneraterHandler_Custom* Generater() {
        return reinterpret_cast<Quor::GeneraterHandler_Custom*>(&generaterKey);
    }
    // The info keeps only the address of the record, so the argument has to outlive it; the
    // fixture's own records do.
    Info FromSkill(const Quor::Data::SoDataBase& skill) {
        Info info(Info::ExecuteType::FromCommonSkill);
        info.m_data_skill = &skill;
        return info;
    }
    Info FromArmor() {
        Info info(Info::ExecuteType::FromArmor);
        info.m_slot_handler_armor = &piece;
        return info;
    }
    // Goes through the game manager at each call, so the tests read the same service that the
    // damage code writes to.
    AnalysisHandler& Statistics() { return GameManager::AnalysisHandler(); }

    actortest::TestUnit* player = nullptr;
    actortest::TestUnit* monster = nullptr;
    actortest::TestUnit* summon = nullptr;
    Quor::Data_Check_Target fireball;  // any designer record serves as a skill record for the fake
    Quor::Data_Check_Target frost;
    Quor::Data::Slot_Handler_Armor piece;
    int generaterKey = 0;
};

TEST_F(StatisticsTest, AnEmptyBattleGivesAnEmptyText) {
    EXPECT_EQ(Statistics().Read(), "");
}

// Through the damage road: the player's hit on itself is received, not dealt; a summon's hit is neither.
TEST_F(StatisticsTest, OnlyThePlayersHitsOnOthersCountAsDealt) {
    Info info(Info::ExecuteType::FromCommonSkill);
    float selfHit = 10;
    // The amount is passed as a variable that the call may change, so each hit has its own. The
    // player is attacker and target here, and the 10 shows up only in the received line.
    player->ToDamage_Health(AtkRecInfo(AtkRecInfo::InfoType::空信息, player), info, selfHit);
    float summonHit = 25;
    monster->ToDamage_Health(AtkRecInfo(AtkRecInfo::InfoType::空信息, summon), info, summonHit);
    ASSERT_FLOAT_EQ(summonHit, 25) << "the summon's hit landed";
    // Rules out a dealt entry from either hit, including one that the text might not show.
    EXPECT_TRUE(Statistics().m_dict_fromPlayer.empty());
    EXPECT_EQ(Statistics().Read(), "●您一共受到了10点生命伤害\r\n");

    float playerHit = 30;
    monster->ToDamage_Health(AtkRecInfo(AtkRecInfo::InfoType::空信息, player), info, playerHit);
    // The dealt lines come before the received ones, although the received hit happened first.
    // This hit has no skill, armour or generated object, so its 30 go to the line for no source.
    EXPECT_EQ(Statistics().Read(),
              "●您一共对目标造成了30点生命伤害\r\n*其中无来源的有30\r\n●您一共受到了10点生命伤害\r\n");
    Statistics().Clear();
    EXPECT_EQ(Statistics().Read(), "");
}

// The armour is written first, yet its line comes after the skills' line, so the order of the text
// does not depend on the order of writing. The two skills merge into one line: 30 + 12 = 42, and
// with 8 from the armour the total is 50.
TEST_F(StatisticsTest, DealtTotalsSplitBySourceKindInTheFixedOrder) {
    const FromPlayer damage = FromPlayer::玩家对目标造成的生命伤害值;
    Info fromArmor = FromArmor();
    Statistics().Write_FromPlayer(damage, *player, *monster, fromArmor, 8);
    Info fromFireball = FromSkill(fireball);
    Statistics().Write_FromPlayer(damage, *player, *monster, fromFireball, 30);
    Info fromFrost = FromSkill(frost);
    Statistics().Write_FromPlayer(damage, *player, *monster, fromFrost, 12);
    EXPECT_EQ(Statistics().Read(),
              "●您一共对目标造成了50点生命伤害\r\n*其中来自技能的有42\r\n*其中来自装备的有8\r\n");

    // The names lost in the text are still kept apart here: one sum per source kind and name.
    const auto& item = Statistics().m_dict_fromPlayer.at(damage);
    float total = 0;
    EXPECT_TRUE(item.m_tripleDict.TryGetValue(SourceType::技能, "火球", total));
    EXPECT_FLOAT_EQ(total, 30);
    EXPECT_TRUE(item.m_tripleDict.TryGetValue(SourceType::技能, "冰锥", total));
    EXPECT_FLOAT_EQ(total, 12);
    EXPECT_TRUE(item.m_tripleDict.TryGetValue(SourceType::装备, "头盔", total));
    EXPECT_FLOAT_EQ(total, 8);
}

// The skill comes before the armour piece, the armour piece before the generated object; without any of
// them the source is none, named "无".
TEST_F(StatisticsTest, TheRecordsSourceIsTheSkillElseTheArmourElseTheGeneratedObject) {
    const FromPlayer heal = FromPlayer::玩家对目标生命释放的恢复值;
    // The first two infos carry two possible sources each, and the lower-ranked one must be passed
    // over. Each write adds 1, so a wrong choice would give one source 2 and leave another without
    // an entry.
    Info skillAndArmour = FromArmor();
    skillAndArmour.m_data_skill = &fireball;
    Info armourAndGenerated = FromArmor();
    armourAndGenerated.m_generaterHandler = Generater();
    Info generated(Info::ExecuteType::FromGenerater);
    generated.m_generaterHandler = Generater();
    Info none;
    for (Info* info : {&skillAndArmour, &armourAndGenerated, &generated, &none}) {
        Statistics().Write_FromPlayer(heal, *player, *monster, *info, 1);
    }
    const auto& dict = Statistics().m_dict_fromPlayer.at(heal).m_tripleDict;
    float total = 0;
    EXPECT_TRUE(dict.TryGetValue(SourceType::技能, "火球", total));
    EXPECT_TRUE(dict.TryGetValue(SourceType::装备, "头盔", total));
    EXPECT_TRUE(dict.TryGetValue(SourceType::生成物, "旋风", total));
    EXPECT_TRUE(dict.TryGetValue(SourceType::无来源, "无", total));
    // Exactly four entries: no write was also filed under the source it should have passed over.
    EXPECT_EQ(dict.Count([](SourceType, const std::string&, float) { return true; }), 4);
    EXPECT_EQ(
        Statistics().Read(),
        "●您一共对目标恢复了4点生命值\r\n*其中来自技能的有1\r\n*其中来自装备的有1\r\n*其中来自生成物的有1\r\n"
        "*其中无来源的有1\r\n");
}

// A dealt write counts only from the player to another unit, and a received one only for the
// player. Each write here breaks one of these conditions, and its amount of 1 would be visible in
// the text.
TEST_F(StatisticsTest, WritesAboutOtherUnitsAreIgnored) {
    Info none;
    Statistics().Write_FromPlayer(FromPlayer::玩家击杀的角色数量, *summon, *monster, none, 1);
    Statistics().Write_FromPlayer(FromPlayer::玩家击杀的角色数量, *player, *player, none, 1);
    Statistics().Write_ToPlayer(ToPlayer::玩家的冲刺次数, *monster, 1);
    Statistics().Write_ToPlayer(ToPlayer::玩家的冲刺次数, *summon, 1);
    EXPECT_EQ(Statistics().Read(), "");
}

// A dealt kind whose sum is 0 still ends its line, so the next one does not run on in the same line.
TEST_F(StatisticsTest, ADealtKindWithASumOfZeroStillEndsItsLine) {
    Info none;
    // With a sum of 0 the heading has no source line after it, so the line break has to come with
    // the heading itself. The received line at the end shows that the following kinds are not
    // disturbed.
    Statistics().Write_FromPlayer(FromPlayer::玩家击杀的角色数量, *player, *monster, none, 0);
    Statistics().Write_FromPlayer(FromPlayer::玩家对目标造成的能量伤害值, *player, *monster, none, 5);
    Statistics().Write_ToPlayer(ToPlayer::玩家的冲刺次数, *player, 1);
    EXPECT_EQ(
        Statistics().Read(),
        "●您一共击杀了0个单位\r\n●您一共对目标造成了5点能量伤害\r\n*其中无来源的有5\r\n●您一共冲刺了1次\r\n");
}

TEST_F(StatisticsTest, TheServiceIsMadeOnFirstUseAndKeptForTheRoot) {
    int made = 0;
    // Has to be in place before the first access, which calls it; the counter then shows that the
    // second access made no new service.
    seams.battle.makeAnalysisHandler = [&made] {
        ++made;
        return std::make_shared<AnalysisHandler>();
    };
    EXPECT_EQ(made, 0) << "waking the root makes no statistics";
    AnalysisHandler* first = &GameManager::AnalysisHandler();
    EXPECT_EQ(&GameManager::AnalysisHandler(), first);
    EXPECT_EQ(made, 1);
}

// ---- every line, once: a total of 12.34 written alone, with no source for a dealt kind ----

struct LineCase {
    // Also serves as the name of the generated test, so it has to be unique; the helpers below
    // build it from the side and the number, as in "Dealt12".
    std::string name;
    bool dealt;
    // A plain int because the two sides use different enums; the flag above decides which one it
    // is cast to.
    int type;
    std::string text;
};
// GoogleTest finds this by argument lookup and prints the name for a case instead of its raw
// bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case runs in a fixture of its own, with fresh units, so its text holds a single line kind.
class StatisticsLineTest : public StatisticsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(StatisticsLineTest, ReadsExactly) {
    const LineCase& c = GetParam();
    Info none;
    if (c.dealt) {
        Statistics().Write_FromPlayer(static_cast<FromPlayer>(c.type), *player, *monster, none, 12.34f);
    } else {
        Statistics().Write_ToPlayer(static_cast<ToPlayer>(c.type), *player, 12.34f);
    }
    EXPECT_EQ(Statistics().Read(), c.text);
}

// The same 12.34 reads as "12" for counts and points and as "12.3" for seconds. The flag affects
// only the source line built here; the heading comes complete from the caller, so the two have to
// agree.
LineCase Dealt(int type, const std::string& line, bool seconds = false) {
    return {"Dealt" + std::to_string(type), true, type,
            line + "\r\n*其中无来源的有" + (seconds ? "12.3" : "12") + "\r\n"};
}
// Received kinds have no split by source, so the heading and its line break are the whole text.
LineCase Received(int type, const std::string& line) {
    return {"Received" + std::to_string(type), false, type, line + "\r\n"};
}

// The numbers are the enumerators' values, so reordering either enum breaks these cases. Dealt 12
// to 19 and received 23 to 30 are durations and keep one decimal; a new kind needs its own line
// here.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsLineTest,
    ::testing::Values(
        Dealt(0, "●您一共击杀了12个单位"), Dealt(1, "●您一共对目标造成了12点生命伤害"),
        Dealt(2, "●您一共对目标造成了12点能量伤害"), Dealt(3, "●您一共对目标恢复了12点生命值"),
        Dealt(4, "●您一共对目标恢复了12点能量值"), Dealt(5, "●您一共对目标使用了12层屏障"),
        Dealt(6, "●您一共对目标使用了12层净化"), Dealt(7, "●您一共对目标使用了12层抵御"),
        Dealt(8, "●您一共对目标使用了12层吸血"), Dealt(9, "●您一共对目标使用了12层反伤"),
        Dealt(10, "●您一共对目标使用了12层中毒"), Dealt(11, "●您一共对目标使用了12层出血"),
        Dealt(12, "●您一共对目标使用了12.3秒无敌", true), Dealt(13, "●您一共对目标使用了12.3秒霸体", true),
        Dealt(14, "●您一共对目标使用了12.3秒眩晕", true), Dealt(15, "●您一共对目标使用了12.3秒嘲讽", true),
        Dealt(16, "●您一共对目标使用了12.3秒魅惑", true), Dealt(17, "●您一共对目标使用了12.3秒缴械", true),
        Dealt(18, "●您一共对目标使用了12.3秒沉默", true), Dealt(19, "●您一共对目标使用了12.3秒禁锢", true),
        Received(0, "●您一共冲刺了12次"), Received(1, "●您一共传送了12次"),
        Received(2, "●您一共召唤了12只召唤物"), Received(3, "●您一共生成了12个生成物"),
        Received(4, "●您一共使用普通攻击恢复了12点能量"), Received(5, "●您一共使用技能消耗了12点能量"),
        Received(6, "●您一共使用技能消耗了12点生命"), Received(7, "●您一共被击退了12次"),
        Received(8, "●您一共被拉近了12次"), Received(9, "●您一共被打断了12次技能吟唱"),
        Received(10, "●您一共受到了12点生命伤害"), Received(11, "●您一共受到了12点能量伤害"),
        Received(12, "●您一共得到了12点生命恢复"), Received(13, "●您一共得到了12点能量恢复"),
        Received(14, "●您一共溢出了12点生命"), Received(15, "●您一共溢出了12点能量"),
        Received(16, "●您一共获得了12层屏障"), Received(17, "●您一共获得了12层净化"),
        Received(18, "●您一共获得了12层抵御"), Received(19, "●您一共获得了12层吸血"),
        Received(20, "●您一共获得了12层反伤"), Received(21, "●您一共受到了12层中毒"),
        Received(22, "●您一共受到了12层出血"), Received(23, "●您一共获得了12.3秒无敌"),
        Received(24, "●您一共获得了12.3秒霸体"), Received(25, "●您一共受到了12.3秒眩晕"),
        Received(26, "●您一共受到了12.3秒嘲讽"), Received(27, "●您一共受到了12.3秒魅惑"),
        Received(28, "●您一共受到了12.3秒缴械"), Received(29, "●您一共受到了12.3秒沉默"),
        Received(30, "●您一共受到了12.3秒禁锢")),
    quor::test::ByName());

}  // namespace
