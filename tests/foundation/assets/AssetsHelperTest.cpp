// The data registries (start-up tags waited for or in the background, first-use tags, misfits left out,
// duplicate keys refused), the atlas sprites with their copy suffix, and the rich-text icon tags.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "tests/foundation/assets/AssetsFixture.h"

namespace foundationtest {
namespace {

using Quor::AssetsHelper;
using Atlas = Quor::AssetsHelper::Atlas;
using Filling = Quor::AssetsHelper::Filling;

// Builds small packages of records and atlases and checks what AssetsHelper makes of them. A test
// adds assets to builder_, calls Open, and registers the kinds it needs. Start-up tests then call
// Start_Initial, run frames until initial_ is done and read the registries; first-use tests read
// straight away. Tags filled in the background are followed through the task from BackgroundLoad.
// NamesOf and KeysOf turn lists and registries into vectors, so one comparison covers content and
// order.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<Fixture_Actor>>& list) {
    std::vector<std::string> names;
    for (const auto& actor : list) names.push_back(actor ? actor->name() : "null");
    return names;
}

// Key and T are deduced from the argument, so a call needs no template list, whose comma would
// split the arguments of a test macro.
template <class Key, class T>
std::vector<Key> KeysOf(const AssetsHelper::Registry<Key, T>& registry) {
    return registry.Keys();
}

// Adds the kinds and the start-up task to the package fixture. Neither runs in SetUp: some tests
// need tags without a kind, others a registry read before any start-up.
class AssetsHelperTest : public AssetsTest {
  protected:
    // The kinds of the fixture, registered the way the game's data classes register theirs.
    static void RegisterKinds() {
        // The id is parsed from the asset name, so "2002" becomes 2002. std::stoll throws on a
        // name such as "Goblin", but the key function takes a Fixture_Skill and so is not called
        // for an actor.
        auto byId = [](const Fixture_Skill& skill) { return skill.Id(); };
        AssetsHelper::Register<std::int64_t, Fixture_Skill>("玩家技能", byId);
        AssetsHelper::Register<std::int64_t, Fixture_Skill>("怪物技能", byId);
        AssetsHelper::Register_List<Fixture_Actor>("怪物");
        AssetsHelper::Register<std::string, Fixture_Actor>(
            "召唤物", [](const Fixture_Actor& actor) { return actor.name(); });
        // Keyed by a field of the record, so two assets with different names can still collide.
        AssetsHelper::Register<int, Fixture_Item>("材料",
                                                  [](const Fixture_Item& item) { return item.m_type; });
    }

    // Only starts the task. Unlike RunToEnd it neither runs frames nor calls Check, so a test can
    // count the frames or examine the error itself.
    void Start_Initial() { initial_ = engine_->routines().StartTask(AssetsHelper::Initial()); }

    engine::TaskHandle initial_;
};

// ---- Start-up registries ----

TEST_F(AssetsHelperTest, RegistriesFillInManifestOrderAndLeaveOutAssetsOfAnotherClass) {
    // 2002 stands before 2001, so a registry sorted by key would fail the comparison below.
    // "Goblin" carries both tags: a misfit under 玩家技能, a proper entry under 怪物.
    builder_.Data("2002", Record("Fixture_Skill", "m_power", 2), {"玩家技能"})
        .Data("Goblin", Record("Fixture_Actor", "m_title", "哥布林"), {"玩家技能", "怪物"})
        .Data("2001", Record("Fixture_Skill_Halo", "m_power", 1), {"玩家技能"})
        .Data("2003", Record("Fixture_Skill", "m_power", 3), {"玩家技能"})
        .Data("Slime", Record("Fixture_Actor", "m_title", "史莱姆"), {"怪物"})
        .Data("9001", Record("Fixture_Skill", "m_power", 9), {"怪物"})
        .Data("Bat", Record("Fixture_Actor", "m_title", "蝙蝠"), {"怪物"});
    // Open writes the manifest, so assets have to be added before it.
    Open();
    RegisterKinds();
    // In place before loading starts, because the messages about misfits are logged while the tags
    // are filled.
    engine::LogCapture log;
    Start_Initial();
    FramesUntilDone(initial_);
    initial_.Check();
    // The start-up task does not wait for 怪物, so its list is complete only after the background
    // task.
    FramesUntilDone(AssetsHelper::BackgroundLoad());

    const auto& skills = AssetsHelper::Get<std::int64_t, Fixture_Skill>("玩家技能");
    EXPECT_EQ(KeysOf(skills), (std::vector<std::int64_t>{2002, 2001, 2003}))
        << "manifest order, the misfit left out";
    EXPECT_EQ(skills.at(2001)->m_power, 1);
    // The registry holds pointers to the base class, but the object keeps its own class: a
    // subclass fits the tag.
    EXPECT_NE(std::dynamic_pointer_cast<Fixture_Skill_Halo>(skills.at(2001)), nullptr);
    EXPECT_EQ(NamesOf(AssetsHelper::Get_List<Fixture_Actor>("怪物")),
              (std::vector<std::string>{"Goblin", "Slime", "Bat"}))
        << "no empty entry where the skill stood";
    EXPECT_TRUE(log.Contains("\"Goblin\" of the tag \"玩家技能\" is a Fixture_Actor, not a Fixture_Skill"));
    EXPECT_TRUE(log.Contains("\"9001\" of the tag \"怪物\" is a Fixture_Skill, not a Fixture_Actor"));
    // The kind is registered but no asset carries the tag, which gives an empty registry and no
    // error. The extra parentheses keep the comma between the template arguments from splitting
    // the macro's argument.
    EXPECT_TRUE((AssetsHelper::Get<std::string, Fixture_Actor>("召唤物").Empty())) << "a tag without assets";
}

TEST_F(AssetsHelperTest, InitialWaitsOnlyForThePlayerTagsAndLetsTheBackgroundTagsFinishLater) {
    builder_.Data("1", Record("Fixture_Skill", "m_power", 1), {"玩家技能"});
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        builder_.Data(name, Record("Fixture_Actor", "m_title", name), {"怪物"});
    Open();
    RegisterKinds();
    Start_Initial();
    // FramesUntilDone gives up after 30 frames without failing, hence the separate check that the
    // task is done.
    const int waited = FramesUntilDone(initial_);
    EXPECT_TRUE(initial_.IsDone());
    EXPECT_EQ((AssetsHelper::Get<std::int64_t, Fixture_Skill>("玩家技能").Count()), 1);
    engine::TaskHandle background = AssetsHelper::BackgroundLoad();
    EXPECT_FALSE(background.IsDone())
        << "six monsters load one after another, longer than the one player skill";
    // Read before any further frame runs: the list is already accessible while it is still being
    // filled.
    EXPECT_LT(AssetsHelper::Get_List<Fixture_Actor>("怪物").size(), 6u);
    FramesUntilDone(background);
    EXPECT_TRUE(background.IsDone());
    EXPECT_EQ(AssetsHelper::Get_List<Fixture_Actor>("怪物").size(), 6u);
    EXPECT_GE(waited, 1);
}

TEST_F(AssetsHelperTest, ADuplicateKeyInAWaitedTagFailsTheStartUpStep) {
    builder_.Data("skills/3001", Record("Fixture_Skill", "m_power", 1), {"玩家技能"});
    builder_.Entry("3001_copy", "data", "copy/3001.json", {"玩家技能"},
                   R"({"$type": "Fixture_Skill", "m_power": 2})");  // the same asset name, so the same id
    Open();
    RegisterKinds();
    quor::test::QuietLog quiet;
    Start_Initial();
    FramesUntilDone(initial_);
    ASSERT_TRUE(initial_.IsDone());
    // The task keeps the error until Check is called, so running the frames above does not throw.
    EXPECT_THROW(initial_.Check(), std::invalid_argument);
    // The registry can still be read after the failure and holds the one record added before the
    // clash.
    const auto& skills = AssetsHelper::Get<std::int64_t, Fixture_Skill>("玩家技能");
    ASSERT_EQ(skills.Count(), 1);
    EXPECT_EQ(skills.at(3001)->m_power, 1) << "the first asset of the key stays";
}

TEST_F(AssetsHelperTest, TagsWithoutARegisteredKindArePassedOver) {
    // 领主 is a tag the helper knows, but RegisterKinds is not called here, so there is no class to
    // load its asset as.
    builder_.Data("Orc", Record("Fixture_Actor", "m_title", "兽人"), {"领主"});
    Open();
    Start_Initial();
    FramesUntilDone(initial_);
    EXPECT_TRUE(initial_.IsDone());
    initial_.Check();
    // No frame is run in between: with no registered kind there is nothing to load, and the task
    // is done at once.
    EXPECT_TRUE(AssetsHelper::BackgroundLoad().IsDone());
    EXPECT_EQ(Quor::BundleHelper::heldHandleCount(), 0);
}

// ---- First-use registries ----

TEST_F(AssetsHelperTest, AFirstUseRegistryIsBuiltOnItsFirstReadWithoutAnyStartUp) {
    builder_.Data("Gold", Record("Fixture_Item", "m_type", 1001), {"材料"})
        .Data("Wrong", Record("Fixture_Actor", "m_title", "x"), {"材料"})
        .Data("Stone", Record("Fixture_Item", "m_type", 1005), {"材料"});
    Open();
    RegisterKinds();
    engine::LogCapture log;
    EXPECT_EQ(AssetsHelper::FillingOf("材料"), Filling::OnFirstUse);
    // Registering the kind has loaded nothing yet; the read below does that.
    EXPECT_EQ(Quor::BundleHelper::heldHandleCount(), 0);

    // No frames run between registration and this read, so the registry is built within the call
    // itself.
    const auto& materials = AssetsHelper::Get<int, Fixture_Item>("材料");
    EXPECT_EQ(KeysOf(materials), (std::vector<int>{1001, 1005}));
    EXPECT_EQ(materials.at(1005)->name(), "Stone");
    EXPECT_TRUE(log.Contains("\"Wrong\" of the tag \"材料\" is a Fixture_Actor"));
    EXPECT_EQ((&AssetsHelper::Get<int, Fixture_Item>("材料")), &materials)
        << "built once, then the same registry";
    EXPECT_THROW(materials.at(1002), std::out_of_range) << "a type without an asset is an error";
    // Find answers a missing key with null where at() throws, so callers choose whether absence is
    // an error.
    EXPECT_EQ(materials.Find(1002), nullptr);
}

TEST_F(AssetsHelperTest, AFirstUseRegistryThatFailedIsBuiltAgainOnTheNextRead) {
    // Both records have type 1001, and the type is the key of 材料, so the second is a duplicate.
    builder_.Data("a/Gold", Record("Fixture_Item", "m_type", 1001), {"材料"})
        .Entry("b/Gold", "data", "b/Gold.json", {"材料"}, R"({"$type": "Fixture_Item", "m_type": 1001})");
    Open();
    RegisterKinds();
    EXPECT_THROW((AssetsHelper::Get<int, Fixture_Item>("材料")), std::invalid_argument);
    // Had the first failure marked the registry as built, this read would return it with a single
    // entry and no error.
    EXPECT_THROW((AssetsHelper::Get<int, Fixture_Item>("材料")), std::invalid_argument)
        << "not left half-built and taken as complete";
}

// ---- Registration ----

TEST_F(AssetsHelperTest, RegistrationFollowsTheTableOfTags) {
    auto byName = [](const Fixture_Actor& actor) { return actor.name(); };
    EXPECT_THROW((AssetsHelper::Register<std::string, Fixture_Actor>("装备", byName)), std::invalid_argument)
        << "not a registry tag";
    EXPECT_THROW((AssetsHelper::Register<std::string, Fixture_Actor>("领主", byName)), std::invalid_argument)
        << "领主 fills a list";
    EXPECT_THROW(AssetsHelper::Register_List<Fixture_Actor>("召唤物"), std::invalid_argument)
        << "召唤物 is keyed";
    // A missing key function is refused on registration, not when the first asset needs a key.
    EXPECT_THROW((AssetsHelper::Register<std::string, Fixture_Actor>("召唤物", nullptr)),
                 std::invalid_argument);

    AssetsHelper::Register<std::string, Fixture_Actor>("召唤物", byName);
    AssetsHelper::Register<std::string, Fixture_Actor>("召唤物", byName);  // the same kind again: harmless
    EXPECT_TRUE(AssetsHelper::IsRegistered("召唤物"));
    // The tag already belongs to Fixture_Actor. A clash with an earlier registration is a
    // std::logic_error, while an unusable tag or key function above is a std::invalid_argument.
    EXPECT_THROW((AssetsHelper::Register<std::string, Fixture_Skill>(
                     "召唤物", [](const Fixture_Skill& s) { return s.name(); })),
                 std::logic_error);
    // The kind was registered with string keys; Get compares the key type as well as the record
    // class.
    EXPECT_THROW((AssetsHelper::Get<std::int64_t, Fixture_Actor>("召唤物")), std::logic_error)
        << "another key type";
    EXPECT_THROW((AssetsHelper::Get<std::int64_t, Fixture_Skill>("玩家技能")), std::logic_error)
        << "not registered";

    struct Case {
        const char* tag;
        Filling filling;
    };
    // Only 召唤物 is registered at this point, so how a tag is filled comes from the table of tags
    // and not from registration.
    for (const Case& c : {Case{"玩家技能", Filling::Waited}, Case{"玩家装备", Filling::Waited},
                          Case{"怪物技能", Filling::Background}, Case{"领主技能", Filling::Background},
                          Case{"召唤物技能", Filling::Background}, Case{"领主", Filling::Background},
                          Case{"怪物", Filling::Background}, Case{"精英特性", Filling::Background},
                          Case{"召唤物", Filling::Background}, Case{"生成物数据", Filling::Background},
                          Case{"消耗品", Filling::OnFirstUse}, Case{"材料", Filling::OnFirstUse}}) {
        EXPECT_EQ(AssetsHelper::FillingOf(c.tag), c.filling) << c.tag;
    }
    // For a name that is no registry tag the answer is empty, without an error.
    EXPECT_EQ(AssetsHelper::FillingOf("图集"), std::nullopt);
}

// ---- Atlases ----

class AssetsHelperAtlasTest : public AssetsHelperTest {
  protected:
    // The armour icon atlas: three sprites, two of them with the same name (the later one wins).
    bool AddArmorAtlas() {
        // A failure is passed on as false because ASSERT macros work only in functions returning
        // void; each caller wraps the call in ASSERT_TRUE.
        if (!builder_.Png("atlas/armor.png", 32, 32)) return false;
        // The two sprites named 破旧的剑 differ only in y, 0 against 16, which is how a test can tell
        // which one was kept.
        builder_.Entry("Atlas_ArmorIcon", "atlas", "atlas/装备图标.json", {}, R"({
          "texture": "armor.png",
          "sprites": [
            {"name": "破旧的剑", "rect": [0, 0, 16, 16]},
            {"name": "龙鳞甲", "rect": [16, 0, 16, 16]},
            {"name": "破旧的剑", "rect": [0, 16, 16, 16]}
          ]})");
        return true;
    }
};

TEST_F(AssetsHelperAtlasTest, TheFirstLookupLoadsTheAtlasOnceAndFilesItsSpritesWithoutTheCopySuffix) {
    ASSERT_TRUE(AddArmorAtlas());
    Open();
    EXPECT_FALSE(AssetsHelper::IsAtlasLoaded(Atlas::装备图标));
    std::shared_ptr<engine::Sprite> dragon = AssetsHelper::GetSprite_FromAtlas(Atlas::装备图标, "龙鳞甲");
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->name(), "龙鳞甲(Clone)") << "the atlas's own copy, filed under the short name";
    EXPECT_TRUE(AssetsHelper::IsAtlasLoaded(Atlas::装备图标));
    // The handle stays held after the lookup; the count below shows it is the only one.
    ASSERT_NE(Quor::BundleHelper::HeldHandle("Atlas_ArmorIcon"), nullptr);
    EXPECT_EQ(Quor::BundleHelper::heldHandleCount(), 1);

    // Indexed once: the same copies come back (a new index would hand out fresh copies).
    EXPECT_EQ(AssetsHelper::GetSprite_FromAtlas(Atlas::装备图标, "龙鳞甲"), dragon);
    std::shared_ptr<engine::Sprite> sword = AssetsHelper::GetSprite_FromAtlas(Atlas::装备图标, "破旧的剑");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->rect().y, 16) << "a later sprite of the same name replaces the earlier one";
    // Still one reference after three lookups: the later ones did not load the atlas again.
    EXPECT_EQ(Quor::BundleHelper::HeldHandle("Atlas_ArmorIcon")->refCount(), 1);
}

TEST_F(AssetsHelperAtlasTest, ANameTheAtlasLacksLogsTheWarningAndGivesNull) {
    ASSERT_TRUE(AddArmorAtlas());
    Open();
    engine::LogCapture log;
    EXPECT_EQ(AssetsHelper::GetSprite_FromAtlas(Atlas::装备图标, "圣剑"), nullptr);
    // One line in total: this lookup also loads the atlas, and that adds nothing to the log. An
    // ASSERT, because the first line is read next.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "atlas sprite cannot find, 圣剑.");
    EXPECT_EQ(AssetsHelper::GetSprite_FromAtlas(Atlas::装备图标, "龙鳞甲(Clone)"), nullptr)
        << "the suffixed name is not a key";
}

TEST_F(AssetsHelperAtlasTest, AnAtlasThatCannotBeLoadedRaisesAnErrorAndIsTriedAgainLater) {
    ASSERT_TRUE(AddArmorAtlas());
    Open();
    quor::test::QuietLog quiet;
    // Only the armour atlas was added, so the location of this one leads to no asset.
    EXPECT_THROW(AssetsHelper::GetSprite_FromAtlas(Atlas::其它图标, "金币"), engine::AssetError)
        << "not in the package";
    EXPECT_FALSE(AssetsHelper::IsAtlasLoaded(Atlas::其它图标)) << "not marked as indexed";
    EXPECT_THROW(AssetsHelper::GetSprite_FromAtlas(Atlas::其它图标, "金币"), engine::AssetError)
        << "the next lookup tries again instead of silently finding nothing";
    // The cast value names no atlas and so has no location to load from, which is a
    // std::logic_error.
    EXPECT_THROW(AssetsHelper::GetSprite_FromAtlas(static_cast<Atlas>(9), "金币"), std::logic_error);
}

// Needs no fixture, since the mapping from atlas to location uses neither engine nor package. The
// exact spelling counts: a location such as Atlas_ArmorIcon is the name under which the package
// lists the atlas.
TEST(AssetsHelperAtlasLocations, EveryAtlasHasItsLocation) {
    struct Case {
        Atlas atlas;
        const char* location;
    };
    for (const Case& c :
         {Case{Atlas::战斗场景_UI, "Atlas_BattleScene_UI"},
          Case{Atlas::战斗场景_角色, "Atlas_BattleScene_Actor"},
          Case{Atlas::玩家技能图标, "Atlas_SkillIcon_Player"},
          Case{Atlas::怪物技能图标, "Atlas_SkillIcon_Monter"},
          Case{Atlas::领主技能图标, "Atlas_SkillIcon_Boss"},
          Case{Atlas::召唤物技能图标, "Atlas_SkillIcon_Summoned"}, Case{Atlas::装备图标, "Atlas_ArmorIcon"},
          Case{Atlas::悬赏界面, "Atlas_QuestPanel"}, Case{Atlas::其它图标, "Atlas_OthersIcon"}}) {
        // Compares the characters; == on two C strings would compare their addresses.
        EXPECT_STREQ(AssetsHelper::AtlasLocation(c.atlas), c.location);
    }
}

// ---- Rich-text icons ----

TEST(AssetsHelperTextIcons, EachWordGivesTheSpriteTagOfItsIndex) {
    struct Case {
        const char* word;
        const char* tag;
    };
    for (const Case& c :
         {Case{"休闲点", "<sprite=0>"}, Case{"能源币", "<sprite=1>"}, Case{"金币", "<sprite=2>"},
          Case{"中毒", "<sprite=3>"}, Case{"出血", "<sprite=4>"}, Case{"悬赏积分", "<sprite=5>"}}) {
        EXPECT_EQ(AssetsHelper::Get_TextIconSprite(c.word), c.tag) << c.word;
    }
    // Six entries, as many as the cases above, so the table there covers the whole dictionary.
    EXPECT_EQ(AssetsHelper::Dict_TextIconSprite().Count(), 6);
    // A word without an icon raises an error and does not come back as an empty tag.
    EXPECT_THROW(AssetsHelper::Get_TextIconSprite("钻石"), std::out_of_range);
}

}  // namespace
}  // namespace foundationtest
