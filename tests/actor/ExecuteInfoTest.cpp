// The execute record's source icon, icon scale and developer log line, for every execute type and each mix
// of skill, armour piece and trait, and the errors of the types without a source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/components/CharacteristicHandler_Base.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Check_Target.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Inventory.h"
#include "engine/assets/SpriteRef.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::ExecuteInfo;
using Type = ExecuteInfo::Info::ExecuteType;

// Each table row describes one execute record and what it must report. A parameterised test builds
// the record from the row, then compares the sprite, the scale and the single log line it yields
// with the row's expectations. The fixture supplies what those answers draw on: a one-texture
// atlas installed as the default package, an armour registry with two types, and names and icons
// for one fake skill. The records point into the fixture's own members, so they are usable only
// while that test runs. A separate plain test covers the type values that must throw.
constexpr const char* kAtlas = R"({
  "texture": "icons.png",
  "sprites": [
    {"name": "头盔", "rect": [0, 0, 8, 8]},
    {"name": "根特性", "rect": [8, 0, 8, 8]},
    {"name": "火球", "rect": [16, 0, 8, 8]}
  ]
})";

constexpr std::int64_t kHelmet = 7;  // its type has an icon in the armour atlas
constexpr std::int64_t kCloak = 8;   // its type has none

struct TestTrait : Quor::Data_Characteristic_Base {};
struct TestTraitHandler : Quor::CharacteristicHandler_Base {};

enum class Piece { None, WithIcon, WithoutIcon };
// None means the record has no trait handler at all, while Bare means it has one with neither an
// armour piece nor a root. The iconless piece is paired with a root so that the fall-back to the
// root's icon can be seen.
enum class Trait { None, FromArmorWithIcon, FromArmorWithoutIconWithRoot, RootOnly, Bare };
enum class Icon { None, Skill, Armor, Root };

// Rows fill this aggregate by position, so a field added or moved here shifts the meaning of every
// row below. The expected icon, scale and log source are separate fields because they can come
// from different places for the same record.
struct IconCase {
    std::string name;
    Type type;
    bool skill;
    bool normalAtk;
    Piece piece;
    Trait trait;
    Icon icon;
    float scale;
    std::string debugSource;
};
// GoogleTest finds this overload through the namespace of IconCase and prints the row's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.name;
}

class ExecuteInfoTest : public actortest::ActorTest, public ::testing::WithParamInterface<IconCase> {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        ASSERT_TRUE(builder_.Png("atlas/icons.png", 32, 8));
        builder_.Entry(Quor::Data::Data_Armor::kIconAtlas, "atlas", "atlas/icons.json", {}, kAtlas);
        package_ = builder_.Open();
        // The earlier default is saved before it is replaced, so that TearDown can put it back.
        previous_ = engine::AssetPackage::Default();
        engine::AssetPackage::SetDefault(package_.get());

        auto type = [](const char* name) {
            auto armor = std::make_shared<Quor::Data::Data_Armor>();
            armor->m_name = name;
            return armor;
        };
        Quor::Config_Inventory::Registries registries;
        // The closure owns both armour types through shared pointers, so each look-up of an id
        // returns the same object. An id other than 7 or 8 gives null.
        registries.armor = [helmet = type("头盔"), cloak = type("披风")](std::int64_t id) {
            return id == kHelmet ? helmet : id == kCloak ? cloak : nullptr;
        };
        Quor::Config_Inventory::SetRegistries(registries);
        helmet_.m_armorId = kHelmet;
        cloak_.m_armorId = kCloak;
        root_.m_name = "根";
        root_.m_icon = engine::SpriteRef(Quor::Data::Data_Armor::kIconAtlas, "根特性");
        actorSeams.combat.skillNames[&skill_] = "火球术";
        // This look-up names only an atlas and a sprite, not a package, so it has to come after
        // the test package has become the default.
        actorSeams.combat.skillIcons[&skill_] = Sprite("火球");
    }
    void TearDown() override {
        Quor::Config_Inventory::ResetRegistries();
        // The default must stop pointing at the test package here, because package_ is destroyed
        // with the fixture, after TearDown.
        engine::AssetPackage::SetDefault(previous_);
        ActorTest::TearDown();
    }

    std::shared_ptr<engine::Sprite> Sprite(const char* name) {
        return engine::SpriteRef(Quor::Data::Data_Armor::kIconAtlas, name).Get();
    }
    // Pieces and traits are set independently: the record's own armour slot and the slot inside
    // the trait handler are different fields. GoogleTest builds a new fixture for each row, so
    // what is written to trait_ here does not reach the next one.
    ExecuteInfo::Info Record(const IconCase& c) {
        ExecuteInfo::Info info(c.type);
        if (c.skill) info.m_data_skill = &skill_;
        // The fake combat layer recognises a normal attack by the address of the skill record, so
        // this mark has an effect only through a record that carries skill_.
        if (c.normalAtk) actorSeams.combat.normalAtkSkills.insert(&skill_);
        if (c.piece == Piece::WithIcon) info.m_slot_handler_armor = &helmet_;
        if (c.piece == Piece::WithoutIcon) info.m_slot_handler_armor = &cloak_;
        switch (c.trait) {
            case Trait::None:
                break;
            case Trait::FromArmorWithIcon:
                trait_.m_slot_handler_armor = &helmet_;
                break;
            case Trait::FromArmorWithoutIconWithRoot:
                trait_.m_slot_handler_armor = &cloak_;
                trait_.m_data_characteristic_root = &root_;
                break;
            case Trait::RootOnly:
                trait_.m_data_characteristic_root = &root_;
                break;
            case Trait::Bare:
                break;
        }
        // Bare changes nothing in the switch but still attaches the handler here, which is what
        // separates it from None.
        if (c.trait != Trait::None) info.m_characteristicHandler = &trait_;
        return info;
    }
    std::shared_ptr<engine::Sprite> Expected(Icon icon) {
        switch (icon) {
            case Icon::Skill:
                return Sprite("火球");
            case Icon::Armor:
                return Sprite("头盔");
            case Icon::Root:
                return Sprite("根特性");
            case Icon::None:
                break;
        }
        return nullptr;
    }

    Quor::Data_Check_Target skill_;  // any designer record serves as a skill record for the fake
    Quor::Data::Slot_Handler_Armor helmet_;
    Quor::Data::Slot_Handler_Armor cloak_;
    TestTrait root_;
    TestTraitHandler trait_;

  private:
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    // Not owned; it may be null if no default was set before.
    engine::AssetPackage* previous_ = nullptr;
};

TEST_P(ExecuteInfoTest, IconScaleAndLogFollowTheSourceOfTheRecord) {
    const IconCase& c = GetParam();
    const ExecuteInfo::Info info = Record(c);
    // Each look-up hands out its own copy of the sprite: they compare by name.
    auto nameOf = [](const std::shared_ptr<engine::Sprite>& sprite) {
        // A missing sprite gets a name of its own, so two nulls compare equal and a null against a
        // real sprite fails with readable text.
        return sprite != nullptr ? sprite->name() : std::string("no icon");
    };
    EXPECT_EQ(nameOf(info.Get_SourceIcon()), nameOf(Expected(c.icon)));
    const engine::Vector3 scale = info.Get_IconScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    EXPECT_FLOAT_EQ(scale.z, c.scale);
    engine::LogCapture log;
    info.Debug();
    // Stops the test before lines()[0] is read from an empty log, and also rejects a second line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Debug);
    // An empty source still keeps the punctuation, so the row ArmorWithoutPiece expects the text
    // to end in ": .".
    EXPECT_EQ(log.lines()[0].text, "execute type is " + Quor::Tools::EnumNames<Type>::ToString(c.type) +
                                       ": " + c.debugSource + ".");
}

INSTANTIATE_TEST_SUITE_P(
    ExecuteInfo, ExecuteInfoTest,
    ::testing::Values(IconCase{"NormalAtk", Type::FromNormalAtk, true, true, Piece::None, Trait::None,
                               Icon::Skill, 2.3f, "火球术"},
                      IconCase{"NormalAtkWithoutSkill", Type::FromNormalAtk, false, false, Piece::None,
                               Trait::None, Icon::None, 2.3f, ""},
                      IconCase{"CommonSkillBeforeItsArmour", Type::FromCommonSkill, true, false,
                               Piece::WithIcon, Trait::None, Icon::Skill, 1.4f, "火球术"},
                      IconCase{"HaloSkill", Type::FromHaloSkill, true, false, Piece::None, Trait::None,
                               Icon::Skill, 1.4f, "火球术"},
                      IconCase{"Armor", Type::FromArmor, true, false, Piece::WithIcon, Trait::None,
                               Icon::Armor, 1.4f, "头盔"},
                      IconCase{"ArmorWithoutPiece", Type::FromArmor, true, false, Piece::None, Trait::None,
                               Icon::None, 1.4f, ""},
                      IconCase{"TraitFromArmour", Type::FromCharacteristic, false, false, Piece::None,
                               Trait::FromArmorWithIcon, Icon::Armor, 1.4f, ""},
                      IconCase{"TraitFromArmourWithoutIconFallsToRoot", Type::FromCharacteristic, false,
                               false, Piece::None, Trait::FromArmorWithoutIconWithRoot, Icon::Root, 1.4f,
                               "根"},
                      IconCase{"TraitRootOnly", Type::FromCharacteristic, false, false, Piece::None,
                               Trait::RootOnly, Icon::Root, 1.4f, "根"},
                      IconCase{"TraitBare", Type::FromCharacteristic, false, false, Piece::None, Trait::Bare,
                               Icon::None, 1.4f, ""},
                      IconCase{"NoTrait", Type::FromCharacteristic, true, false, Piece::None, Trait::None,
                               Icon::None, 1.4f, ""},
                      IconCase{"TraitLogsTheRecordsArmourFirst", Type::FromCharacteristic, false, false,
                               Piece::WithIcon, Trait::RootOnly, Icon::Root, 1.4f, "头盔"},
                      IconCase{"GeneratedOfANormalAttack", Type::FromGenerater, true, true, Piece::None,
                               Trait::None, Icon::Skill, 2.3f, "火球术"},
                      IconCase{"GeneratedOfANormalAttackWithArmour", Type::FromGenerater, true, true,
                               Piece::WithIcon, Trait::None, Icon::Armor, 1.4f, "头盔"},
                      IconCase{"GeneratedOfASkill", Type::FromGenerater, true, false, Piece::None,
                               Trait::None, Icon::Skill, 1.4f, "火球术"},
                      IconCase{"GeneratedArmourWithoutIconFallsToSkill", Type::FromGenerater, true, true,
                               Piece::WithoutIcon, Trait::None, Icon::Skill, 1.4f, "披风"},
                      IconCase{"GeneratedWithoutSkill", Type::FromGenerater, false, false, Piece::None,
                               Trait::None, Icon::None, 1.4f, ""},
                      IconCase{"EventOfANormalAttack", Type::FromEvent, true, true, Piece::None, Trait::None,
                               Icon::Skill, 2.3f, "火球术"},
                      IconCase{"EventWithArmour", Type::FromEvent, true, false, Piece::WithIcon, Trait::None,
                               Icon::Armor, 1.4f, "头盔"}),
    quor::test::ByName());

class ExecuteInfoErrorTest : public actortest::ActorTest {};

TEST_F(ExecuteInfoErrorTest, RecordsWithoutASourceKindAreErrors) {
    // The values are cast from plain integers, and each accessor is checked separately because
    // each must throw for itself.
    for (int type : {0, 8, 9}) {
        const ExecuteInfo::Info info(static_cast<Type>(type));
        EXPECT_THROW(info.Get_SourceIcon(), Quor::Data::NotImplementedError) << type;
        EXPECT_THROW(info.Get_IconScale(), Quor::Data::NotImplementedError) << type;
        EXPECT_THROW(info.Debug(), Quor::Data::NotImplementedError) << type;
    }
}

}  // namespace
