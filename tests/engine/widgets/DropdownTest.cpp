// Dropdowns: the caption, notifying against silent value setters, the list a tap opens (items copied
// from the template, blocker behind it), picking, closing outside, the subclass hooks and bad templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace widgettest {
namespace {

// Extends the dropdown as the game's property dropdown does: takes the list's scroll view when the
// list is made, and does its own work after the base click.
class HookedDropdown : public Dropdown {
  public:
    ScrollRect* listScroll = nullptr;
    bool expandedAfterBaseClick = false;
    int clicks = 0;

    void OnPointerClick(PointerEventData& e) override {
        Dropdown::OnPointerClick(e);
        ++clicks;
        expandedAfterBaseClick = IsExpanded();
    }

  protected:
    GameObject* CreateDropdownList(GameObject* templateObject) override {
        GameObject* list = Dropdown::CreateDropdownList(templateObject);
        listScroll = list->GetComponent<ScrollRect>();
        return list;
    }
};

class DropdownTest : public WidgetTest {
  protected:
    // A 300 x 60 dropdown at (100, y) with a caption and a 300-tall template hanging below it:
    // Template (scroll view) > Viewport > Content (56 tall) > Item (40 tall, centred) > Item Label.
    template <class D = Dropdown>
    D* Build(float y, int optionCount = 5) {
        GameObject* go = Panel("Dropdown", root(), {100, y, 300, 60});
        GameObject* label = Box("Label", go->transform(), {});
        label->transform()->StretchToParent();
        caption_ = label->AddComponent<Text>();

        GameObject* templ = Panel("Template", go->transform(), {});
        Transform* t = templ->transform();
        t->set_anchorMin({0, 0});
        t->set_anchorMax({1, 0});
        t->set_pivot({0.5f, 1});
        t->set_anchoredPosition({0, -2});
        t->set_sizeDelta({0, 300});
        GameObject* viewport = Box("Viewport", t, {});
        viewport->transform()->StretchToParent();
        GameObject* content = Box("Content", viewport->transform(), {});
        Transform* c = content->transform();
        c->set_anchorMin({0, 1});
        c->set_anchorMax({1, 1});
        c->set_pivot({0.5f, 1});
        c->set_anchoredPosition({0, 0});
        c->set_sizeDelta({0, 56});
        GameObject* item = Panel("Item", c, {});
        Transform* it = item->transform();
        it->set_anchorMin({0, 0.5f});
        it->set_anchorMax({1, 0.5f});
        it->set_pivot({0.5f, 0.5f});
        it->set_anchoredPosition({0, 0});
        it->set_sizeDelta({0, 40});
        item->AddComponent<Toggle>();
        GameObject* itemLabel = Box("Item Label", it, {});
        itemLabel->transform()->StretchToParent();
        auto* itemText = itemLabel->AddComponent<Text>();
        auto* scroll = templ->AddComponent<ScrollRect>();
        scroll->set_viewport(viewport->transform());
        scroll->set_content(c);

        D* d = go->AddComponent<D>();
        d->set_template(t);
        d->set_captionText(caption_);
        d->set_itemText(itemText);
        std::vector<std::string> texts;
        for (int i = 0; i < optionCount; ++i) texts.push_back("选项" + std::to_string(i));
        d->AddOptions(texts);
        d->onValueChanged().AddListener(heard_());
        templ->SetActive(false);
        Frames(1);
        return d;
    }
    Vector2 ScreenOf(GameObject* obj) { return *engine_->ScreenPositionOf(*obj); }
    GameObject* Item(Dropdown* d, int i) {
        GameObject* list = d->dropdownList();
        Transform* content = list->transform()->Find("Viewport/Content");
        return content->GetChild(i + 1)->gameObject();  // child 0 is the inactive item template
    }

    Text* caption_ = nullptr;
    Recorder<int> heard_;
};

TEST_F(DropdownTest, TheValueSettersNotifyOrNotAndTheCaptionFollowsBoth) {
    Dropdown* d = Build(800);
    EXPECT_EQ(caption_->text(), "选项0");
    d->set_value(2);
    d->set_value(2);
    EXPECT_EQ(caption_->text(), "选项2");
    d->SetValueWithoutNotify(4);
    EXPECT_EQ(caption_->text(), "选项4");
    d->set_value(99);  // kept to the last option
    d->set_value(-3);
    EXPECT_EQ(heard_.values, (std::vector<int>{2, 0}));
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(caption_->text(), "");
    d->set_value(1);  // no options: nothing to choose
    EXPECT_EQ(d->value(), 0);
}

TEST_F(DropdownTest, ATapOpensOneItemPerOptionOnTopWithTheChosenOneOn) {
    Dropdown* d = Build(800);
    d->SetValueWithoutNotify(1);
    Tap({250, 830});
    ASSERT_TRUE(d->IsExpanded());
    GameObject* list = d->dropdownList();
    EXPECT_EQ(list->transform()->parent(), root());
    EXPECT_EQ(list->transform()->GetSiblingIndex(), root()->childCount() - 1);
    EXPECT_EQ(root()->GetChild(root()->childCount() - 2)->gameObject()->name(), "Blocker");
    for (int i = 0; i < 5; ++i) {
        GameObject* item = Item(d, i);
        EXPECT_EQ(item->name(), "Item " + std::to_string(i) + ": 选项" + std::to_string(i));
        EXPECT_EQ(item->GetComponentInChildren<Text>()->text(), "选项" + std::to_string(i));
        EXPECT_EQ(item->GetComponent<Toggle>()->isOn(), i == 1);
    }
    // Items stack from the top inside the template's margins; the list shrinks to its content.
    Transform* content = list->transform()->Find("Viewport/Content");
    EXPECT_FLOAT_EQ(content->rect().height, 5 * 40 + 16);
    EXPECT_FLOAT_EQ(list->transform()->rect().height, 216);
    auto corners = list->transform()->GetWorldCorners();  // as wide as the dropdown, right below it
    EXPECT_NEAR(corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[2].x, 400, 1e-3f);
    EXPECT_NEAR(corners[2].y, 798, 1e-3f);
    EXPECT_NEAR(ScreenOf(Item(d, 0)).y, 800 - 2 - 8 - 20, 1e-3f);
    EXPECT_NEAR(ScreenOf(Item(d, 3)).y, 800 - 2 - 8 - 20 - 120, 1e-3f);
    EXPECT_FALSE(d->templateRect()->gameObject()->activeSelf());
}

TEST_F(DropdownTest, PickingAnItemSetsTheValueOnceAndClosesTheList) {
    Dropdown* d = Build(800);
    Tap({250, 830});
    Tap(ScreenOf(Item(d, 3)));
    EXPECT_EQ(d->value(), 3);
    EXPECT_EQ(heard_.values, (std::vector<int>{3}));
    EXPECT_EQ(caption_->text(), "选项3");
    EXPECT_FALSE(d->IsExpanded());
    Frames(1);
    EXPECT_EQ(root()->Find("Dropdown List"), nullptr);
    EXPECT_EQ(root()->Find("Blocker"), nullptr);

    // Picking the chosen item again closes without telling anyone.
    Tap({250, 830});
    Tap(ScreenOf(Item(d, 3)));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(heard_.values, (std::vector<int>{3}));
}

TEST_F(DropdownTest, ATapOutsideTheListClosesItWithoutAChange) {
    Dropdown* d = Build(800);
    int behind = 0;
    // A button elsewhere on the screen does not get the tap that closes the list.
    GameObject* other = Panel("Other", root(), {100, 100, 100, 100});
    other->transform()->SetAsFirstSibling();
    other->AddComponent<Button>()->onClick().AddListener([&] { ++behind; });
    Tap({250, 830});
    ASSERT_TRUE(d->IsExpanded());
    Tap({150, 150});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(heard_.values.empty());
    Frames(1);
    Tap({150, 150});
    EXPECT_EQ(behind, 1);
}

TEST_F(DropdownTest, SubclassesSeeTheNewListAndExtendTheTap) {
    auto* d = Build<HookedDropdown>(800);
    Tap({250, 830});
    ASSERT_NE(d->listScroll, nullptr);
    EXPECT_TRUE(d->listScroll->gameObject()->transform()->IsChildOf(d->dropdownList()->transform()));
    EXPECT_TRUE(d->expandedAfterBaseClick);
    EXPECT_EQ(d->clicks, 1);
    d->Hide();
    EXPECT_FALSE(d->IsExpanded());
}

TEST_F(DropdownTest, AListThatWouldLeaveTheScreenOpensUpwards) {
    Dropdown* d = Build(100);  // 300 below y = 100 would leave the canvas
    Tap({250, 130});
    ASSERT_TRUE(d->IsExpanded());
    auto corners = d->dropdownList()->transform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 160 + 2, 1e-3f);  // starts just above the dropdown's top edge
}

TEST_F(DropdownTest, ATemplateWithoutAnItemToggleIsRefusedWithAMessage) {
    Dropdown* d = Build(800);
    GameObject::Destroy(
        d->templateRect()->Find("Viewport/Content/Item")->gameObject()->GetComponent<Toggle>());
    Frames(1);
    d->set_template(d->templateRect());  // check it again
    LogCapture log;
    d->Show();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_TRUE(log.Contains("Toggle"));
}

TEST_F(DropdownTest, DisablingTheDropdownClosesItsList) {
    Dropdown* d = Build(800);
    Tap({250, 830});
    ASSERT_TRUE(d->IsExpanded());
    d->gameObject()->SetActive(false);
    EXPECT_FALSE(d->IsExpanded());
    Frames(1);
    EXPECT_EQ(root()->Find("Dropdown List"), nullptr);
}

}  // namespace
}  // namespace widgettest
