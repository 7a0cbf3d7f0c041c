// The list cells with the game's own templates: each finds its parts, shows each kind of item, reports
// clicks, long presses and the 1 s hold, and a template that lacks a part fails with the cell and the part
// named. A grid of item cells is also drawn headless to a picture for a look by eye.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/items/Slot_Handler_Consumable.h"
#include "data/items/Slot_Handler_Goods.h"
#include "data/items/Slot_Handler_Material.h"
#include "data/records/DataTypes.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Goods.h"
#include "data/records/Data_Material.h"
#include "data/records/Data_Quest.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Scratch.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/cells/SlotHelper.h"
#include "ui/cells/Slot_Actor.h"
#include "ui/cells/Slot_Armor.h"
#include "ui/cells/Slot_Armor_Config.h"
#include "ui/cells/Slot_Characteristic.h"
#include "ui/cells/Slot_Consumable.h"
#include "ui/cells/Slot_Goods.h"
#include "ui/cells/Slot_Material.h"
#include "ui/cells/Slot_Quest.h"
#include "ui/cells/Slot_Skill.h"
#include "ui/cells/Slot_Skill_Config.h"
#include "ui/lists/InfiniteScroll_Grid.h"
#include "ui/seams/UiToActor.h"
#include "ui/seams/UiToCombat.h"
#include "ui/text/EventText.h"
#include "ui/text/FlyHelper.h"
#include "ui/text/FlyText.h"

namespace {

using Quor::Data::Enum_ItemQuality;
using quor::test::UiFrameworkTest;
using Quality = Enum_ItemQuality::Enum;
using Editor = Quor::UiToScreens::ConfigEditor;

// A designer record of no particular class: the actor, trait and skill cells only hand it to the seams.
class Record : public Quor::Data::SoDataBase {
  public:
    // The name is the only thing a test sets; the fakes below append it to a prefix, so an
    // expected text such as "角色A" shows which record reached which seam method.
    explicit Record(std::string name) { set_name(std::move(name)); }
};

// The actor and combat layers as the cells see them: names and levels the test sets.
class FakeUiToActor : public Quor::UiToActor {
  public:
    // Each fake method uses its own prefix: record "A" becomes "角色A" here and would become "特性A"
    // in the next one. A cell that asked the wrong method would therefore show the wrong text.
    RecordFacts ActorFacts(const Quor::Data::SoDataBase& r) override { return {nullptr, "角色" + r.name()}; }
    RecordFacts CharacteristicFacts(const Quor::Data::SoDataBase& r) override {
        return {nullptr, "特性" + r.name()};
    }
};
class FakeUiToCombat : public Quor::UiToCombat {
  public:
    // Both settings are read at the time of the call, so a test has to set them before it hands
    // the record to a cell.
    SkillFacts Skill(const Quor::Data::SoDataBase& r) override {
        SkillFacts facts;
        facts.name = "技能" + r.name();
        facts.unlockPlayerLevel = unlockLevel;
        facts.normalAtk = normalAtk;
        return facts;
    }
    int unlockLevel = 1;
    bool normalAtk = false;
};

// The screens as the cells see them: each request written into `calls`.
class CellScreens : public quor::test::FakeUiToScreens {
  public:
    // The enumerator's value is the index into `open`, so the three editors must keep the values 0
    // to 2. This query is not written into `calls`; the tests compare only the requests that
    // follow from its answer.
    bool ConfigEditorOpen(Editor editor) override { return open[static_cast<int>(editor)]; }
    // Closing or opening an editor is only logged and leaves `open` as it was. A test that moves
    // from one editor state to another has to change the flags itself.
    void CloseConfigEditor(Editor editor) override { calls.push_back("close " + Name(editor)); }
    void OpenConfigEditor(Editor editor) override { calls.push_back("open " + Name(editor)); }
    void SetConfigSkillIndex(int index) override { calls.push_back("index " + std::to_string(index)); }
    void SelectConfigArmorCell(Quor::Slot_Armor_Config&) override { calls.push_back("select armor cell"); }
    // One string carries the record's name, the panel number and whether a source rectangle was
    // given. With record "S", panel 4 and a source it reads "skill popup S 4 outlined"; with a
    // null source the last word is absent.
    void OpenSkillPopupFromCell(std::shared_ptr<const Quor::Data::SoDataBase> skill, std::int32_t panel,
                                engine::RectTransform* source) override {
        calls.push_back("skill popup " + skill->name() + " " + std::to_string(panel) +
                        (source != nullptr ? " outlined" : ""));
    }
    // The piece is named by its slot id, which the tests choose freely, and not by its armour id,
    // which is 101 for each piece they make.
    void OpenArmorPopupFromCell(std::shared_ptr<Quor::Data::Slot_Handler_Armor> piece,
                                engine::RectTransform* source) override {
        calls.push_back("armor popup " + std::to_string(piece->m_slotId) +
                        (source != nullptr ? " outlined" : ""));
    }
    void OpenGoodsPopup(Quor::Slot_Goods&) override { calls.push_back("goods popup"); }
    // A fixed currency, matching the 金币 icon that SlotGoodsTest expects in front of the prices.
    Quor::Data::Data_Config_Shop::ShopType CurrentShopType() override {
        return Quor::Data::Data_Config_Shop::ShopType::金币;
    }
    void RefreshQuestList() override { calls.push_back("refresh quests"); }
    void OpenMessagePopup(const std::string& title, const std::string& content) override {
        calls.push_back(title + " " + content);
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when an editor is added. The return after it covers values outside the enumeration.
    static std::string Name(Editor editor) {
        switch (editor) {
            case Editor::Armor:
                return "armor editor";
            case Editor::NormalAtk:
                return "normal attack editor";
            case Editor::Skill:
                return "skill editor";
        }
        return "";
    }

    // Indexed by the value of Editor; all closed until a test sets one.
    bool open[3] = {false, false, false};
    // Grows over the whole test in the order of the requests. Tests with several steps clear it
    // between them, so that each comparison covers one step.
    std::vector<std::string> calls;
};

// The canvas is 1080 × 2400 units on a 540 × 1200 screen: a unit is half a pixel.
constexpr engine::Vector2 kCentre{270, 600};

// Base of all the cell tests here. The seams are in place from construction, before SetUp makes
// the engine, so a cell can already reach the fakes when it is created.
class SlotCellTest : public UiFrameworkTest {
  protected:
    // The Null backend is enough for tests that read only the cells' state. The grid test calls
    // Start again with another backend because it needs pixels.
    void SetUp() override { Start(engine::BackendKind::Null); }
    void TearDown() override {
        // The registry's lookup captures this fixture, so it is taken out before the base tears
        // down and the fixture is destroyed. Left in place, it would read a dead `armor_` on the
        // next lookup.
        Quor::Config_Inventory::ResetRegistries();
        UiFrameworkTest::TearDown();
    }

    // May run a second time within one test, after SetUp. It then replaces `armor_` with a fresh
    // record, so changes to that record and raw pointers taken from it belong after the last call.
    void Start(engine::BackendKind kind) {
        UseGameRoot();
        MakeEngine(540, 1200, kind);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(3);
        Quor::Data::RegisterDataTypes();
        UseDefaultPackage();
        Quor::FlyHelper::Initial();
        armor_ = std::make_shared<Quor::Data::Data_Armor>();
        armor_->set_name("101");
        armor_->m_name = "烈焰护手";
        Quor::Config_Inventory::Registries registries;
        // The lookup reads `armor_` through the fixture at each call, so it follows a later Start
        // and any change of the record's name. Ids other than 101 give null.
        registries.armor = [this](std::int64_t id) -> std::shared_ptr<const Quor::Data::Data_Armor> {
            return id == 101 ? armor_ : nullptr;
        };
        Quor::Config_Inventory::SetRegistries(registries);
    }

    // A cell of class T from its template, placed at the canvas centre.
    template <class T>
    T* Make(const std::string& location) {
        // The result is null when the template cannot be instantiated or has no T on its root.
        // Each cell lands under `mid_` at the same spot, so cells made one after another overlap
        // and a tap there meets the one drawn on top.
        engine::GameObject* object = Quor::BundleHelper::Instantiate_Sync(location);
        if (object == nullptr) return nullptr;
        object->transform()->SetParent(mid_->transform(), false);
        return object->GetComponent<T>();
    }
    // Only the slot id, quality and lock differ between pieces. The armour id is always 101, the
    // one id the registry knows, so the name a cell shows comes from `armor_`.
    std::shared_ptr<Quor::Data::Slot_Handler_Armor> Piece(std::int64_t slotId, Quality quality, bool locked) {
        auto piece = std::make_shared<Quor::Data::Slot_Handler_Armor>();
        piece->m_slotId = slotId;
        piece->m_armorId = 101;
        piece->m_quality = quality;
        piece->m_isLocked = locked;
        return piece;
    }
    // The purchase limit of 3 and the pack size of 5 are fixed and come back in the expected
    // texts: with `left` at 2 the cell shows "剩余2/3" and a goods count of "5".
    static Quor::Data::Slot_Handler_Goods Offer(Quor::Data::Data_Goods::GoodsType type, float discount,
                                                std::int32_t price, std::int32_t left) {
        Quor::Data::Data_Goods goods;
        goods.m_goodsType = type;
        goods.m_price = price;
        goods.m_purchaseCount = 3;
        goods.m_goodsCount = 5;
        return Quor::Data::Slot_Handler_Goods(goods, discount, left);
    }
    // The text of the newest toast, or "" when none was shown.
    static std::string LastToast() {
        // Walks the overlay from its last child to its first, since later toasts stand further
        // back in the list. Children without a FlyText and inactive ones are skipped, so a toast
        // that has already been hidden is not returned.
        engine::RectTransform* overlay = Quor::FlyHelper::m_recT_overlay();
        for (int i = overlay->childCount() - 1; i >= 0; --i) {
            auto* text = overlay->GetChild(i)->gameObject()->GetComponent<Quor::FlyText>();
            if (text != nullptr && text->gameObject()->activeSelf()) return text->m_textPro->text();
        }
        return "";
    }
    // Reads the object's own flag and ignores its parents: a part counts as shown even when a
    // panel above it is switched off.
    static bool Shown(engine::GameObject* object) { return object->activeSelf(); }
    static bool Shown(engine::Component* part) { return part->gameObject()->activeSelf(); }

    // The record behind armour id 101. Renaming it changes what a cell finds for each piece made
    // by Piece.
    std::shared_ptr<Quor::Data::Data_Armor> armor_;
    CellScreens screens_;
    FakeUiToActor actors_;
    FakeUiToCombat combat_;

  private:
    // The seams are declared after the fakes on purpose. Members are destroyed in reverse order,
    // so the seams go first and never point to a fake that is already gone.
    Quor::ScopedSeam<Quor::UiToScreens> m_screens{&screens_};
    Quor::ScopedSeam<Quor::UiToActor> m_actors{&actors_};
    Quor::ScopedSeam<Quor::UiToCombat> m_combat{&combat_};
};

// ---- Parts ----

struct PartsCase {
    // Doubles as the location handed to Instantiate_Sync, so it has to match the template's name
    // exactly.
    const char* name;
    std::function<bool(engine::GameObject*)> found;  // the cell is there with every part it needs
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct. It has to stay in the namespace of the type it prints; the same goes for the
// other PrintTo functions below.
void PrintTo(const PartsCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns a check on one cell class into a check on a GameObject, so that cells of unrelated classes
// fit in one table. The inner function is captured by value because the returned one outlives this
// call. An object without a T fails before `parts` is run.
template <class T>
std::function<bool(engine::GameObject*)> Has(std::function<bool(T&)> parts) {
    return [parts](engine::GameObject* o) {
        T* cell = o->GetComponent<T>();
        return cell != nullptr && parts(*cell);
    };
}

const PartsCase kPartsCases[] = {
    {"Slot_Actor",
     Has<Quor::Slot_Actor>([](auto& c) { return c.m_button_slot && c.m_image_icon && c.m_text_name; })},
    {"Slot_Armor", Has<Quor::Slot_Armor>([](auto& c) {
         // The && chain stops at the first missing part, so the press time is read only once the
         // pointer handler is known to exist. The comparison checks that the handler really
         // carries the cell's own constant.
         return c.m_group_all && c.m_image_slot && c.m_image_icon && c.m_go_panel_override &&
                c.m_button_override && c.m_image_locked && c.m_text_name && c.m_pointerHandler &&
                c.m_pointerHandler->m_longPressTime == Quor::Slot_Armor::LONG_PRESS_TIME;
     })},
    {"Slot_Armor_Config", Has<Quor::Slot_Armor_Config>([](auto& c) {
         return c.m_recT && c.m_image_slot && c.m_image_icon && c.m_go_panel_ban && c.m_button_ban &&
                c.m_text_name && c.m_trans_panel_removeButton && c.m_pointerHandler;
     })},
    {"Slot_Characteristic",
     Has<Quor::Slot_Characteristic>([](auto& c) { return c.m_button_icon && c.m_text_name; })},
    {"Slot_Consumable", Has<Quor::Slot_Consumable>([](auto& c) {
         return c.m_button_slot && c.m_image_icon && c.m_text_name && c.m_text_number;
     })},
    {"Slot_Goods", Has<Quor::Slot_Goods>([](auto& c) {
         return c.m_button_buy && c.m_image_slot && c.m_image_icon && c.m_go_panel_goodsCount &&
                c.m_text_goodsCount && c.m_text_name && c.m_text_buyCount && c.m_go_panel_discount &&
                c.m_text_discount && c.m_go_panel_originalPrice && c.m_text_originalPrice &&
                c.m_go_panel_discountedPrice && c.m_text_discountedPrice_discountedPrice &&
                c.m_text_discountedPrice_originalPrice && c.m_go_panel_soldOut;
     })},
    {"Slot_Material", Has<Quor::Slot_Material>([](auto& c) {
         return c.m_button_slot && c.m_image_icon && c.m_text_name && c.m_text_number;
     })},
    {"Slot_Quest", Has<Quor::Slot_Quest>([](auto& c) {
         return c.m_image_slot && c.m_image_status && c.m_button_reward && c.m_text_reward &&
                c.m_eventText_describe;
     })},
    {"Slot_Skill", Has<Quor::Slot_Skill>([](auto& c) {
         return c.m_button_slot && c.m_image_icon && c.m_text_name && c.m_image_unlocked &&
                c.m_text_unlockPlayerLevel;
     })},
    {"Slot_Skill_Config", Has<Quor::Slot_Skill_Config>([](auto& c) {
         return c.m_image_slot && c.m_image_icon && c.m_text_name && c.m_trans_removeButton &&
                c.m_pointerHandler &&
                c.m_pointerHandler->m_longPressTime == Quor::Slot_Skill_Config::INFO_OPEN_TIME;
     })},
};

// SlotCellTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class SlotCellPartsTest : public SlotCellTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SlotCellPartsTest, TheCellOfEachTemplateFindsEveryPart) {
    engine::GameObject* object = Quor::BundleHelper::Instantiate_Sync(GetParam().name);
    // Has to be an ASSERT: `found` dereferences the object at once.
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(GetParam().found(object));
}

// ByName() supplies the test name suffixes. GoogleTest requires them to be unique within the suite
// and made of letters, digits and underscores, so the names in the table have to keep to that.
INSTANTIATE_TEST_SUITE_P(Templates, SlotCellPartsTest, ::testing::ValuesIn(kPartsCases),
                         quor::test::ByName());

// A template that lacks a part fails where the cell is made, naming the cell and the part.
struct MissingCase {
    const char* name;
    std::vector<std::string> children;  // what the broken template has
    // Adds the cell's component. Each row needs its own function because the component's type must
    // be known at compile time.
    std::function<void(engine::GameObject*)> add;
    // Text the exception has to contain. Where it is a part's name the quotes belong to it, so a
    // longer name that merely contains the part's name does not match.
    const char* missing;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

// The actor row has both other parts, so the button alone is missing. The goods row has no
// children and fails on "Button_Buy". The armour row fails on its root, which has no CanvasGroup,
// although a child exists. In the quest row all the named children exist but carry no Image, which
// shows that a part needs the right component and not only the right name.
const MissingCase kMissingCases[] = {
    {"ActorWithoutButton",
     {"Image_Icon", "Text_Name"},
     [](auto* o) { o->template AddComponent<Quor::Slot_Actor>(); },
     "\"Button_Slot\""},
    {"GoodsWithoutChildren",
     {},
     [](auto* o) { o->template AddComponent<Quor::Slot_Goods>(); },
     "\"Button_Buy\""},
    {"ArmorWithoutCanvasGroup",
     {"Image_Slot"},
     [](auto* o) { o->template AddComponent<Quor::Slot_Armor>(); },
     "the expected component on its root"},
    {"QuestWithoutItsImages",
     {"Image_Slot", "Image_Status", "Button_Reward"},
     [](auto* o) { o->template AddComponent<Quor::Slot_Quest>(); },
     "\"Image_Slot\""},
};

class SlotCellMissingTest : public SlotCellTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SlotCellMissingTest, AMissingPartIsAnErrorNamingCellAndPart) {
    const MissingCase& c = GetParam();
    // The name given here is the one the error has to quote, because the cell is identified by its
    // object's name and not by its class.
    engine::GameObject* broken = engine::GameObject::CreateUI("Broken", mid_->transform());
    // The children come before the component, since the cell looks for its parts while it is being
    // added; children created later would be reported as missing too.
    for (const std::string& child : c.children) engine::GameObject::CreateUI(child, broken->transform());
    try {
        c.add(broken);
        // Reached when nothing was thrown. FAIL records the failure and returns from the test, so
        // the catch below does not turn it into a pass.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // Only logic errors are accepted. Any other exception type leaves the test body and is
        // reported by GoogleTest as a failure.
        const std::string what = e.what();
        EXPECT_NE(what.find("\"Broken\""), std::string::npos) << what;
        EXPECT_NE(what.find(c.missing), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, SlotCellMissingTest, ::testing::ValuesIn(kMissingCases),
                         quor::test::ByName());

// ---- What each cell shows ----

TEST_F(SlotCellTest, StacksShowNameAndCountAndRunTheirClick) {
    // The material type is left at its default, for which the cell is expected to show the name
    // 金币.
    auto gold = std::make_shared<Quor::Data::Data_Material>();
    gold->m_quality = Quality::紫色;
    auto stack = std::make_shared<Quor::Data::Slot_Handler_Material>(gold, 1234);
    auto* material = Make<Quor::Slot_Material>("Slot_Material");
    int clicks = 0;
    material->SetData(stack, [&clicks] { ++clicks; });
    EXPECT_EQ(material->m_text_name->text(), "金币");
    EXPECT_EQ(material->m_text_number->text(), "1234");
    EXPECT_EQ(material->m_slot_handler_material(), stack);
    // One frame runs between making a cell and touching it, as in each test here that sends
    // pointer input to a cell.
    Frames(1);
    // The offset is in screen pixels: 40 of them are 80 canvas units. Tap sends the press through
    // the pointer path, so it also checks that the button can be hit, which a direct Invoke would
    // not.
    Tap(kCentre + engine::Vector2{0, 40});  // on the frame, above the centre
    EXPECT_EQ(clicks, 1);
    stack.reset();  // the store drops the stack: the cell no longer holds it
    EXPECT_EQ(material->m_slot_handler_material(), nullptr);

    // A transform stone wears the frame of its own quality, not its material's.
    auto stoneData = std::make_shared<Quor::Data::Data_Material>();
    // The record is orange and the stack green. They differ on purpose: with equal qualities the
    // frame could not tell which of the two the cell had read.
    stoneData->m_materialType = Quor::Data::Enum_MaterialType::MaterialType::改造石_韧性;
    stoneData->m_quality = Quality::橙色;
    auto stone = std::make_shared<Quor::Data::Slot_Handler_Material>(stoneData, 1);
    stone->m_quality = Quality::绿色;
    // The same cell is filled a second time, now without a click action, after its first stack has
    // gone.
    material->SetData(stone, nullptr);
    ASSERT_NE(material->m_image_slot->sprite(), nullptr);
    // rfind with position 0 can match only at the start, so this is a starts-with test. The
    // sprite's name may carry more after the part given here.
    EXPECT_EQ(material->m_image_slot->sprite()->name().rfind("方形_绿色", 0), 0u);

    auto potion = std::make_shared<Quor::Data::Data_Consumable>();
    auto consumables = std::make_shared<Quor::Data::Slot_Handler_Consumable>(potion, 7);
    auto* consumable = Make<Quor::Slot_Consumable>("Slot_Consumable");
    consumable->SetData(consumables, nullptr);
    EXPECT_EQ(consumable->m_text_name->text(), "获取金币");
    EXPECT_EQ(consumable->m_text_number->text(), "7");
    consumable->m_button_slot->onClick().Invoke();  // no click action: nothing happens
}

// The package's own materials and consumables: each cell shows its record's icon in the icon's colours, and
// the material frame of its quality.
TEST_F(SlotCellTest, PackageStacksShowTheIconsOfTheirRecords) {
    // A sprite taken from an atlas is a copy named after the atlas entry.
    auto Named = [](const std::shared_ptr<engine::Sprite>& sprite, const std::string& name) {
        // A null sprite gives false, so a missing picture is reported as a failed expectation
        // instead of crashing the loop.
        return sprite != nullptr && sprite->name().rfind(name, 0) == 0;
    };
    // The number is part of the record's asset name, "材料_1001" to "材料_1014". The trace adds it to
    // each failure message, which otherwise would not tell which record was at fault.
    for (int type = 1001; type <= 1014; ++type) {
        SCOPED_TRACE("material " + std::to_string(type));
        auto data = Quor::BundleHelper::Load_Sync<Quor::Data::Data_Material>("材料_" + std::to_string(type));
        ASSERT_NE(data, nullptr);
        auto* cell = Make<Quor::Slot_Material>("Slot_Material");
        // Nothing else owns this stack and the cell does not keep it alive, so it is gone when the
        // statement ends. The checks below rely only on what SetData has already put into the
        // images.
        cell->SetData(std::make_shared<Quor::Data::Slot_Handler_Material>(data, 3), nullptr);
        EXPECT_TRUE(Shown(cell->m_image_icon));
        EXPECT_TRUE(Named(cell->m_image_icon->sprite(), data->m_icon.spriteName()));
        EXPECT_TRUE(Named(cell->m_image_slot->sprite(), data->SlotIcon().spriteName()));
    }
    for (int type = 1001; type <= 1009; ++type) {
        SCOPED_TRACE("consumable " + std::to_string(type));
        auto data =
            Quor::BundleHelper::Load_Sync<Quor::Data::Data_Consumable>("消耗品_" + std::to_string(type));
        ASSERT_NE(data, nullptr);
        auto* cell = Make<Quor::Slot_Consumable>("Slot_Consumable");
        cell->SetData(std::make_shared<Quor::Data::Slot_Handler_Consumable>(data, 3), nullptr);
        EXPECT_TRUE(Shown(cell->m_image_icon));
        EXPECT_TRUE(Named(cell->m_image_icon->sprite(), data->m_icon.spriteName()));
    }
}

TEST_F(SlotCellTest, ActorTraitAndSkillCellsShowWhatTheirLayersTell) {
    auto* actor = Make<Quor::Slot_Actor>("Slot_Actor");
    int clicks = 0;
    // Both cells in this test count into the same variable, so the expected values run on: 1 after
    // the actor's click and 2 after the trait's.
    actor->SetData(std::make_shared<Record>("A"), [&clicks] { ++clicks; });
    EXPECT_EQ(actor->m_text_name->text(), "角色A");
    actor->m_button_slot->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    auto* trait = Make<Quor::Slot_Characteristic>("Slot_Characteristic");
    trait->SetData(std::make_shared<Record>("T"), [&clicks] { ++clicks; });
    EXPECT_EQ(trait->m_text_name->text(), "特性T");
    trait->m_button_icon->onClick().Invoke();
    EXPECT_EQ(clicks, 2);
}

struct SkillLockCase {
    const char* name;
    int unlockLevel;
    // Does not lift the lock: the two rows with level 10 differ only in this flag and both expect
    // the mask.
    bool normalAtk;
    bool locked;
};
void PrintTo(const SkillLockCase& c, std::ostream* os) {
    *os << c.name;
}
class SlotSkillLockTest : public SlotCellTest, public ::testing::WithParamInterface<SkillLockCase> {};

TEST_P(SlotSkillLockTest, TheLockMaskShowsWhileThePlayerIsBelowTheUnlockLevel) {
    const SkillLockCase& c = GetParam();
    // Set before SetData, which is when the cell asks for the skill's facts.
    combat_.unlockLevel = c.unlockLevel;
    combat_.normalAtk = c.normalAtk;
    auto* skill = Make<Quor::Slot_Skill>("Slot_Skill");
    skill->SetData(std::make_shared<Record>("S"), nullptr);
    EXPECT_EQ(skill->m_text_name->text(), "技能S");
    // Despite its name, m_image_unlocked is the mask of a locked skill: it is expected to be
    // visible exactly when the case says locked.
    EXPECT_EQ(Shown(skill->m_image_unlocked), c.locked);
    // The level is written even when the mask is hidden: the level 1 case expects the text "1".
    EXPECT_EQ(skill->m_text_unlockPlayerLevel->text(), std::to_string(c.unlockLevel));
}

// Without a local-data store the player counts as level 1.
const SkillLockCase kSkillLockCases[] = {
    {"LevelOneSkill", 1, false, false},
    {"LevelTenSkill", 10, false, true},
    {"LevelTenNormalAttack", 10, true, true},
};
// With the player at level 1, an unlock level of 1 is met (1 < 1 is false) and the mask stays
// hidden, while an unlock level of 10 is not (1 < 10) and the mask shows.
INSTANTIATE_TEST_SUITE_P(Levels, SlotSkillLockTest, ::testing::ValuesIn(kSkillLockCases),
                         quor::test::ByName());

// One cell goes through a piece, an armour type and nothing, in that order, so each step also
// checks that the traces of the step before are cleared.
TEST_F(SlotCellTest, ArmourCellShowsPieceTypeOrNothing) {
    auto* cell = Make<Quor::Slot_Armor>("Slot_Armor");
    // The piece is locked, so that the lock badge is on and the next step can show it going away.
    auto piece = Piece(7, Quality::蓝色, true);
    cell->SetData(piece, false);
    EXPECT_EQ(cell->m_group_all->alpha(), 1);
    EXPECT_TRUE(cell->m_group_all->blocksRaycasts());
    EXPECT_EQ(cell->m_text_name->text(), "烈焰护手");
    EXPECT_TRUE(Shown(cell->m_image_locked));
    EXPECT_FALSE(Shown(cell->m_go_panel_override));
    EXPECT_EQ(cell->m_slot_handler_armor(), piece);

    cell->SetData(armor_.get());  // a type never unlocked (no inventory): white frame and the lock cover
    // Showing a type must drop the piece set before; otherwise the cell would still answer with
    // piece 7 while displaying something else.
    EXPECT_EQ(cell->m_slot_handler_armor(), nullptr);
    EXPECT_EQ(cell->m_data_armor(), armor_.get());
    EXPECT_FALSE(Shown(cell->m_image_locked));
    EXPECT_TRUE(Shown(cell->m_go_panel_override));
    cell->m_button_override->onClick().Invoke();
    EXPECT_EQ(LastToast(), "未解锁：烈焰护手");

    // An empty piece hides the cell through its canvas group: alpha 0 takes it out of sight, and
    // blocksRaycasts has to go off with it, since transparency alone does not stop touches.
    cell->SetData(std::shared_ptr<Quor::Data::Slot_Handler_Armor>{}, false);
    EXPECT_EQ(cell->m_group_all->alpha(), 0);
    EXPECT_FALSE(cell->m_group_all->blocksRaycasts()) << "a hidden cell cannot be touched";
    EXPECT_FALSE(Shown(cell->m_image_locked));
    EXPECT_FALSE(Shown(cell->m_go_panel_override));
}

TEST_F(SlotCellTest, APieceThatCannotBePickedToastsOnATapOfItsCover) {
    auto* cell = Make<Quor::Slot_Armor>("Slot_Armor");
    auto piece = Piece(8, Quality::白色, false);
    // The second argument marks the piece as one that cannot be picked. It raises the same cover
    // panel as a type that is not unlocked, but the toast differs: "不可选中" here against "未解锁"
    // there.
    cell->SetData(piece, true);
    EXPECT_TRUE(Shown(cell->m_go_panel_override));
    Frames(1);
    // A real tap instead of an Invoke, so the cover has to be the part that receives the touch at
    // this point.
    Tap(kCentre + engine::Vector2{0, 40});
    EXPECT_EQ(LastToast(), "不可选中：烈焰护手");
}

struct GoodsCase {
    const char* name;
    // Factor on the full price: 1.0 means no discount, and 0.5 on a price of 1000 gives 500 with
    // the label "50% OFF".
    float discount;
    std::int32_t price;
    // Purchases still open out of the 3 set in Offer; 0 brings up the sold-out panel.
    std::int32_t left;
    const char* discountText;  // "" when the discount panel is hidden
    const char* price_;        // the full-price panel's text, or the discounted price
    const char* fullPrice;     // beside the discounted price
};
void PrintTo(const GoodsCase& c, std::ostream* os) {
    *os << c.name;
}
class SlotGoodsTest : public SlotCellTest, public ::testing::WithParamInterface<GoodsCase> {};

TEST_P(SlotGoodsTest, AnOfferShowsPurchasesLeftAndItsPrice) {
    const GoodsCase& c = GetParam();
    auto offer = Offer(Quor::Data::Data_Goods::GoodsType::提取器, c.discount, c.price, c.left);
    auto* cell = Make<Quor::Slot_Goods>("Slot_Goods");
    // The cell is given the address of a local, so the offer has to live until the last use of the
    // cell, which is the click at the end of the test.
    cell->SetData(&offer);
    // The expected icon markup in front of the price to pay. The full price beside a discounted
    // one is compared without it.
    const std::string coin = Quor::AssetsHelper::Get_TextIconSprite("金币");
    EXPECT_EQ(cell->m_text_name->text(), "提取器");
    EXPECT_TRUE(Shown(cell->m_go_panel_goodsCount));
    EXPECT_EQ(cell->m_text_goodsCount->text(), "5");
    EXPECT_EQ(cell->m_text_buyCount->text(), "剩余" + std::to_string(c.left) + "/3");
    EXPECT_EQ(Shown(cell->m_go_panel_soldOut), c.left == 0);
    // An empty label in the table stands for an offer without a discount. It selects which of the
    // two price panels has to be visible; the other must be hidden.
    const bool discounted = std::string(c.discountText) != "";
    EXPECT_EQ(Shown(cell->m_go_panel_discount), discounted);
    EXPECT_EQ(Shown(cell->m_go_panel_originalPrice), !discounted);
    EXPECT_EQ(Shown(cell->m_go_panel_discountedPrice), discounted);
    if (discounted) {
        EXPECT_EQ(cell->m_text_discount->text(), c.discountText);
        EXPECT_EQ(cell->m_text_discountedPrice_discountedPrice->text(), coin + c.price_);
        EXPECT_EQ(cell->m_text_discountedPrice_originalPrice->text(), c.fullPrice);
    } else {
        EXPECT_EQ(cell->m_text_originalPrice->text(), coin + c.price_);
    }
    // The popup is expected for a sold-out offer as well: the SoldOut case, with 0 purchases left,
    // runs this same check.
    cell->m_button_buy->onClick().Invoke();
    EXPECT_EQ(screens_.calls, std::vector<std::string>{"goods popup"});
}

// The float 0.57f is slightly less than 0.57, so its exact product with 100 lies just under 57.
// Cutting off the fraction of that product would give 56; the third case expects 57 both in the
// label and as the price.
const GoodsCase kGoodsCases[] = {
    {"FullPrice", 1.0f, 1000, 2, "", "1000", ""},
    {"HalfPrice", 0.5f, 1000, 3, "50% OFF", "500", "1000"},
    {"FactorBelowItsDecimal", 0.57f, 100, 1, "57% OFF", "57", "100"},
    {"SoldOut", 1.0f, 80, 0, "", "80", ""},
};
INSTANTIATE_TEST_SUITE_P(Offers, SlotGoodsTest, ::testing::ValuesIn(kGoodsCases), quor::test::ByName());

TEST_F(SlotCellTest, QuestCellShowsItsStateAndAStaleCellDoesNothing) {
    Quor::Data::Data_Quest data;
    data.m_questId = 12;
    data.m_questType = Quor::Data::Data_Quest::QuestType::通关;
    data.m_value1 = 3;
    Quor::QuestProgress progress(data, nullptr);
    // The cell is filled twice, before and after the quest is marked complete, and the button's
    // text has to change from viewing the reward to claiming it.
    auto* cell = Make<Quor::Slot_Quest>("Slot_Quest");
    cell->SetData(progress);
    EXPECT_EQ(cell->QuestId(), 12);
    EXPECT_EQ(cell->m_text_reward->text(), "查看奖励");
    // Only the opening of the sentence is checked, so the rest of the description may change
    // without breaking the test.
    EXPECT_NE(cell->m_eventText_describe->allString().find("成功通关第"), std::string::npos);
    progress.SetComplete(true);
    cell->SetData(progress);
    EXPECT_EQ(cell->m_text_reward->text(), "领取奖励");

    // No quest store holds quest 12: the button neither hands anything in nor opens anything.
    engine::LogCapture log;
    cell->m_button_reward->onClick().Invoke();
    // A refresh of the quest list or a message popup would each have left an entry here.
    EXPECT_TRUE(screens_.calls.empty());
}

// ---- Armour build cells ----

TEST_F(SlotCellTest, ArmourBuildCellsToastTheLevelThatUnlocksTheirPlace) {
    // The cells get no data and are otherwise alike, so only their order among the row's children
    // tells a cell its place. The row holds nothing else, which makes index i in `cells` equal to
    // place i.
    engine::GameObject* row = engine::GameObject::CreateUI("Row", mid_->transform());
    std::vector<Quor::Slot_Armor_Config*> cells;
    // Ten places, 0 to 9, have an unlock level; the eleventh cell exists only to stand at place
    // 10.
    for (int i = 0; i < 11; ++i) {
        cells.push_back(Make<Quor::Slot_Armor_Config>("Slot_Armor_Config"));
        cells.back()->transform()->SetParent(row->transform(), false);
    }
    // Place 2 unlocks at level 10 and place 9 at level 80. Place 10 has no level, and asking for
    // it throws instead of showing a toast.
    cells[2]->m_button_ban->onClick().Invoke();
    EXPECT_EQ(LastToast(), "未解锁，解锁等级：10级");
    cells[9]->OnClick_Ban();
    EXPECT_EQ(LastToast(), "未解锁，解锁等级：80级");
    EXPECT_THROW(cells[10]->OnClick_Ban(), Quor::Data::NotImplementedError);
}

TEST_F(SlotCellTest, ArmourBuildCellShowsItsPieceOrTheEmptyFrame) {
    auto* cell = Make<Quor::Slot_Armor_Config>("Slot_Armor_Config");
    cell->SetData(Piece(3, Quality::橙色, false));
    EXPECT_TRUE(Shown(cell->m_image_icon));
    EXPECT_EQ(cell->m_text_name->text(), "烈焰护手");
    // The same cell is emptied after it was filled, so the icon and the name have to be switched
    // off and not merely left unset.
    cell->SetData(nullptr);
    EXPECT_FALSE(Shown(cell->m_image_icon));
    EXPECT_FALSE(Shown(cell->m_text_name));
}

TEST_F(SlotCellTest, ALongPressOnAFilledBuildCellOpensTheArmourPopup) {
    auto* cell = Make<Quor::Slot_Armor_Config>("Slot_Armor_Config");
    auto piece = Piece(4, Quality::紫色, false);
    cell->SetData(piece);
    Frames(1);
    // The pointer stays down while the frames run; the popup has to come from the length of the
    // press, with no click needed.
    Down(kCentre + engine::Vector2{0, 40});
    Frames(40);  // 0.6 s and more
    Up(kCentre + engine::Vector2{0, 40});
    EXPECT_EQ(screens_.calls, std::vector<std::string>{"armor popup 4 outlined"});

    screens_.calls.clear();
    // With the armour editor open the long press first selects the cell, then opens the popup
    // without a source, so "outlined" is gone from the entry. With the editor closed, as above,
    // nothing is selected and the cell passes its rectangle.
    screens_.open[static_cast<int>(Editor::Armor)] = true;
    // Called directly, since the timing of the press has been checked above and only the choice
    // made inside the handler matters here.
    cell->OnLongPress();
    EXPECT_EQ(screens_.calls, (std::vector<std::string>{"select armor cell", "armor popup 4"}));

    screens_.calls.clear();
    cell->SetData(nullptr);
    cell->OnLongPress();
    EXPECT_TRUE(screens_.calls.empty()) << "an empty cell opens nothing";
}

// ---- Skill build cells ----

class SlotSkillConfigTest : public SlotCellTest {
  protected:
    void SetUp() override {
        // The base has to run first: it makes the engine and `mid_`, under which the row is
        // created.
        SlotCellTest::SetUp();
        row_ = engine::GameObject::CreateUI("Row", mid_->transform());
        for (int i = 0; i < 5; ++i) {
            cells_.push_back(Make<Quor::Slot_Skill_Config>("Slot_Skill_Config"));
            cells_.back()->transform()->SetParent(row_->transform(), false);
        }
    }
    engine::GameObject* row_ = nullptr;
    // cells_[i] is child i of the row, so the index is also the cell's place; place 0 is treated
    // differently from the others when clicked.
    std::vector<Quor::Slot_Skill_Config*> cells_;
};

TEST_F(SlotSkillConfigTest, HoldingAFilledCellForOneSecondOpensTheSkillPopupOnce) {
    Quor::Slot_Skill_Config* cell = cells_[4];  // the last sibling is drawn on top at the centre
    // The 4 is the panel number that comes back in "skill popup S 4" and not the cell's place;
    // that both are 4 is a coincidence of this test. The test keeps no pointer to the record, yet
    // its name is needed when the hold ends, so the cell must keep it alive.
    cell->SetData(4, std::make_shared<Record>("S"));
    EXPECT_TRUE(Shown(cell->m_text_name));
    Frames(1);
    Down(kCentre + engine::Vector2{0, 40});
    // After 30 frames the hold is running but not over. After 40 more, 70 in all, it has passed
    // one second: the popup is open and the timer has stopped.
    Frames(30);
    EXPECT_TRUE(cell->m_infoTimerActive());
    EXPECT_TRUE(screens_.calls.empty());
    Frames(40);
    EXPECT_FALSE(cell->m_infoTimerActive());
    EXPECT_EQ(screens_.calls, std::vector<std::string>{"skill popup S 4 outlined"});
    // The pointer is still down. Another 70 frames would be enough for a second popup if the timer
    // started again by itself.
    Frames(70);
    EXPECT_EQ(screens_.calls.size(), 1u) << "once per hold";

    // Leaving the cell before the second is up opens nothing.
    Up(kCentre + engine::Vector2{0, 40});
    // The release before this ends the first hold, so the next press starts a new one, and the
    // cleared list shows only what that press causes.
    screens_.calls.clear();
    Down(kCentre + engine::Vector2{0, 40});
    Frames(30);
    // Moves 360 pixels up from the point of the press and off the cell. Together with the 30
    // frames before, the next 60 exceed the hold time, so an empty list proves that leaving
    // stopped the timer.
    Move(kCentre + engine::Vector2{0, 400});
    Frames(60);
    Up(kCentre + engine::Vector2{0, 400});
    EXPECT_TRUE(screens_.calls.empty());
}

TEST_F(SlotSkillConfigTest, ClickingACellOpensTheEditorOfItsPlace) {
    screens_.open[static_cast<int>(Editor::Skill)] = true;
    // Place 0 belongs to the normal attack. The editor that is open is closed before the right one
    // is opened, and no index is sent for this place.
    cells_[0]->OnClick();
    EXPECT_EQ(screens_.calls, (std::vector<std::string>{"close skill editor", "open normal attack editor"}));

    screens_.calls.clear();
    // The flag is reset by hand, as the fake does not follow the close request logged above.
    screens_.open[static_cast<int>(Editor::Skill)] = false;
    screens_.open[static_cast<int>(Editor::NormalAtk)] = true;
    // Any place but 0 should lead to the skill editor; for place 3 the index is sent last, once
    // the editor has been opened.
    cells_[3]->OnClick();
    EXPECT_EQ(screens_.calls,
              (std::vector<std::string>{"close normal attack editor", "open skill editor", "index 3"}));
}

TEST_F(SlotSkillConfigTest, OnTheCharacterScreenTheNameIsHiddenAndAnEmptyCellKeepsAnotherCellsButton) {
    // With this panel type the icon shows but the name does not; the hold test uses panel 4, where
    // the name is visible.
    cells_[1]->SetData(Quor::Slot_Skill_Config::LAST_PANEL_TYPE_UH_ACTOR, std::make_shared<Record>("S"));
    EXPECT_TRUE(Shown(cells_[1]->m_image_icon));
    EXPECT_FALSE(Shown(cells_[1]->m_text_name));

    // The editor moved the skill from cell 2 to cell 1 and shows the remove button on cell 1; cell 2 then
    // shows empty and must leave that button alone.
    Quor::SlotHelper::Add_ConfigRemoveButton_Skill(cells_[1]->m_trans_removeButton);
    // Emptying a cell may hide the shared remove button only if the button sits on that cell. Here
    // it sits on cell 1, so it has to survive; emptying cell 1 afterwards has to hide it.
    cells_[2]->SetData(4, nullptr);
    EXPECT_FALSE(Shown(cells_[2]->m_image_icon));
    EXPECT_FALSE(Shown(cells_[2]->m_text_name));
    EXPECT_TRUE(Quor::SlotHelper::m_recT_configRemoveButton_skill()->gameObject()->activeSelf());
    cells_[1]->SetData(4, nullptr);
    EXPECT_FALSE(Quor::SlotHelper::m_recT_configRemoveButton_skill()->gameObject()->activeSelf());
}

// ---- A grid of item cells, drawn ----

TEST_F(SlotCellTest, ItemCellsInARecyclingGridDrawnToAPicture) {
    // SetUp has already started the Null backend; this second start switches to one that can
    // produce a picture. It comes first because it also replaces the armour record that is renamed
    // below.
    Start(engine::BackendKind::Headless);
    // Has to precede the instantiation, where the template refers to the grid by its type name.
    Quor::InfiniteScroll_Grid::RegisterTemplateType();
    using nlohmann::json;
    const json scroll = {{"type", "ScrollRect"},   {"content", "Viewport/Content"},
                         {"viewport", "Viewport"}, {"horizontal", false},
                         {"vertical", true},       {"movementType", "Clamped"}};
    // The sizes fill the list's width of 1000 exactly with four columns: 40 + 4 × 200 + 3 × 40 +
    // 40 = 1000. The 30 cells then need eight rows, 30 + 8 × 250 + 7 × 40 + 30 = 2340 units
    // against a height of 1500, so the content is longer than the view.
    const json form = {
        {"type", "InfiniteScroll_Grid"},
        {"m_scrollRect", ""},
        {"m_padding",
         {{"m_up", 30}, {"m_down", 30}, {"m_left", 40}, {"m_right", 40}, {"m_spaceX", 40}, {"m_spaceY", 40}}},
        {"m_prefabSize", {200, 250}}};
    // The anchors span the parent and sizeDelta is zero, so the viewport takes the list's full
    // size. RectMask2D cuts off the cells that reach beyond it.
    const json viewport = {
        {"name", "Viewport"},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
        {"components", json::array({json{{"type", "Image"}, {"color", {0.08, 0.09, 0.13, 1}}},
                                    json{{"type", "RectMask2D"}}})},
        {"children", json::array({json{{"name", "Content"}}})}};
    const json list = {{"name", "List"},
                       {"rect", {{"sizeDelta", {1000, 1500}}}},
                       {"components", json::array({scroll, form})},
                       {"children", json::array({viewport})}};
    engine::GameObject* root = engine::ui::Template::Instantiate(list, mid_->transform(), "List");
    auto* grid = root->GetComponent<Quor::InfiniteScroll_Grid>();
    ASSERT_NE(grid, nullptr);

    armor_->m_name = "星辉护符";  // a type the package's armour icons draw
    std::vector<std::shared_ptr<Quor::Data::Slot_Handler_Armor>> pieces;
    // Slot ids 20 to 24 with the qualities 0 to 4, one each; only the middle one is locked, so the
    // badge can be compared with its neighbours in the picture.
    for (int q = 0; q < 5; ++q) pieces.push_back(Piece(20 + q, static_cast<Quality>(q), q == 2));
    // The package's materials and consumables, as the inventory lists them.
    std::vector<std::shared_ptr<Quor::Data::Slot_Handler_Material>> stacks;
    for (int type : {1003, 1004, 1005, 1006, 1008, 1010, 1012, 1014}) {
        auto data = Quor::BundleHelper::Load_Sync<Quor::Data::Data_Material>("材料_" + std::to_string(type));
        ASSERT_NE(data, nullptr) << type;
        // Only 1003 gets a large count, which puts a four-digit number into the picture.
        stacks.push_back(std::make_shared<Quor::Data::Slot_Handler_Material>(data, type == 1003 ? 2400 : 1));
        // The remainder spreads the stones over all five qualities: 1005 and 1010 give 0, 1006
        // gives 1, 1012 gives 2, 1008 gives 3 and 1014 gives 4.
        if (type >= 1005) stacks.back()->m_quality = static_cast<Quality>(type % 5);  // stones of any star
    }
    std::vector<std::shared_ptr<Quor::Data::Slot_Handler_Consumable>> consumables;
    for (int type = 1001; type <= 1009; ++type) {
        auto data =
            Quor::BundleHelper::Load_Sync<Quor::Data::Data_Consumable>("消耗品_" + std::to_string(type));
        ASSERT_NE(data, nullptr) << type;
        // The count is the record's number less 1000, so 1001 shows 1 and 1009 shows 9, and each
        // cell in the picture can be matched to its record.
        consumables.push_back(std::make_shared<Quor::Data::Slot_Handler_Consumable>(data, type - 1000));
    }
    const int count = 30;
    engine::Transform* owner = engine::GameObject::CreateUI("Owner")->transform();
    // The callbacks refer to the local lists above, so these have to outlive each frame in which
    // the grid may fill a cell.
    grid->Open<Quor::Slot_Base>(
        count,
        [&]() -> Quor::Slot_Base* {
            // Armour, material and consumable cells in turn, as the inventory mixes them.
            static int made = 0;
            static const char* const kinds[] = {"Slot_Armor", "Slot_Material", "Slot_Consumable"};
            // The kind follows the order in which cells are made: armour, material, consumable,
            // then armour again. The counter is static and runs on if the test is repeated in one
            // process, so a repeat may begin with another kind.
            engine::GameObject* cell = Quor::Tools::BundlePool::Get(kinds[made++ % 3], true);
            return cell != nullptr ? cell->GetComponent<Quor::Slot_Base>() : nullptr;
        },
        [owner](Quor::Slot_Base* cell) { cell->transform()->SetParent(owner, false); },
        [&](engine::RectTransform* cell, int index) {
            // A recycled cell keeps the kind it was made with while its index changes, so the data
            // is chosen by the component found and not by the index. The index only picks the
            // entry, wrapped to each list's length: 8 means pieces[3], stacks[0] or
            // consumables[8].
            if (auto* armour = cell->gameObject()->GetComponent<Quor::Slot_Armor>()) {
                armour->SetData(pieces[static_cast<std::size_t>(index) % pieces.size()], index == 7);
            } else if (auto* material = cell->gameObject()->GetComponent<Quor::Slot_Material>()) {
                material->SetData(stacks[static_cast<std::size_t>(index) % stacks.size()], nullptr);
            } else if (auto* consumable = cell->gameObject()->GetComponent<Quor::Slot_Consumable>()) {
                consumable->SetData(consumables[static_cast<std::size_t>(index) % consumables.size()],
                                    nullptr);
            }
        });
    // The grid gets a few frames to place and fill its cells before the picture is taken.
    Frames(3);
    // Only guards against an empty picture; how the cells look is left to the eye.
    EXPECT_GT(root->transform()->Find("Viewport/Content")->childCount(), 0);
    const std::filesystem::path shot = quor::test::ScratchRoot() / "slot_cells_grid.png";
    std::string error;
    // An ASSERT, so that the path is printed only when the picture has really been written.
    ASSERT_TRUE(engine_->SaveScreenshot(shot.string(), &error)) << error;
    std::cout << "[ picture  ] " << shot.string() << "\n";
}

}  // namespace
