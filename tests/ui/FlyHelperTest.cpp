// Floating texts: the hosts, the toast's rise, the twelve looks, each kind's drift, the critical hit's
// growth, the pool of 50 with its take-over rule, the error cases, and a toast on a headless screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/RichTextLabel.h"
#include "engine/tween/Tweens.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/support/Scratch.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/text/FlyHelper.h"
#include "ui/text/FlyText.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::FlyHelper;
using Quor::FlyText;
using FlyType = FlyHelper::FlyType;
using TextType = FlyHelper::TextType;

// Written out by hand rather than worked out from FlyHelper::FLY_TIME, so a change to the flight
// time has to be made here too. The frame sums in the tests below all start from this number.
constexpr int kFlyFrames = 69;  // 1.15 s at 60 frames per second

// An actor's body on a battlefield panel: its root rectangle and radius.
class FakeActor : public FlyHelper::Target {
  public:
    // The body hangs under the battlefield, so its position is relative to that panel. The scene
    // owns the object and this class keeps a plain pointer, so the body stays in the scene after
    // the actor goes out of scope.
    FakeActor(engine::Transform* battlefield, engine::Vector2 position, float radius) : radius_(radius) {
        body_ = engine::GameObject::CreateUI("Body", battlefield)->rectTransform();
        body_->set_anchoredPosition(position);
    }
    engine::RectTransform* FlyTextBodyRoot() const override { return body_; }
    float FlyTextBodyRadius() const override { return radius_; }

  private:
    engine::RectTransform* body_;
    float radius_;
};

class FlyHelperTest : public UiFrameworkTest {
  protected:
    // These tests read objects, tweens and label settings but no pixels, so the Null backend is
    // enough. The screenshot fixture below overrides this with a backend that draws.
    void SetUp() override { Start(engine::BackendKind::Null); }

    // The order matters. The camera object exists before CameraHelper::Initial, and
    // FlyHelper::Initial comes after both because the world canvas is expected to hold
    // CameraHelper's camera. The battlefield is a separate UI root, so the actors' bodies never
    // count among the children of a text host.
    void Start(engine::BackendKind kind) {
        MakeEngine(540, 1200, kind);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(3);
        UseDefaultPackage();
        FlyHelper::Initial();
        battlefield_ = engine::GameObject::CreateUI("Battlefield")->transform();
    }

    // Every floating text made so far, idle or shown.
    std::vector<FlyText*> AllTexts() {
        // A text has one parent at a time: a host while it flies, the pool's holder while it is
        // idle. Walking the four hosts and the holder therefore finds each text once. The flag
        // `true` includes inactive objects, without which idle texts would be missed.
        std::vector<FlyText*> texts;
        for (engine::Transform* root :
             {FlyHelper::m_recT_overlay(), FlyHelper::m_recT_world_low(), FlyHelper::m_recT_world_mid(),
              FlyHelper::m_recT_world_high(), Quor::Tools::BundlePool::Holder()}) {
            std::vector<FlyText*> found;
            root->gameObject()->GetComponentsInChildren<FlyText>(found, true);
            texts.insert(texts.end(), found.begin(), found.end());
        }
        return texts;
    }
    // The text last put on a host.
    static FlyText* LastOn(engine::Transform* host) {
        // Relies on each new text becoming the last child of its host. Texts leave the host when
        // their flight ends, so call this right after Create; an empty host gives null.
        if (host->childCount() == 0) return nullptr;
        return host->GetChild(host->childCount() - 1)->gameObject()->GetComponent<FlyText>();
    }
    // The running tween of `text` that lasts `seconds`, with its end value.
    static std::shared_ptr<engine::tween::Tweener> TweenOf(FlyText* text, float seconds) {
        // The flight and the growth steps run on the same transform, so the duration tells them
        // apart. Tweens that are not a Tweener are skipped, and null means that no running tween
        // has this length. The shared pointer keeps the tween object alive for the caller even
        // after it has finished.
        for (const engine::tween::TweenPtr& t :
             engine::tween::TweenManager::Instance().TweensOf(text->m_transform)) {
            auto tweener = std::dynamic_pointer_cast<engine::tween::Tweener>(t);
            if (tweener && std::fabs(tweener->Duration() - seconds) < 1e-4f) return tweener;
        }
        return nullptr;
    }
    // Both halves are needed: a text that was only hidden, or only moved to the holder, has not
    // fully gone back to the pool.
    static bool Idle(FlyText* text) {
        return !text->gameObject()->activeSelf() &&
               text->m_transform->parent() == Quor::Tools::BundlePool::Holder();
    }

    engine::Transform* battlefield_ = nullptr;
};

// ---- Hosts ----

TEST_F(FlyHelperTest, InitialMakesTheHostsOnceAndTheyOutliveSceneLoads) {
    engine::GameObject* helper = engine::GameObject::Find("[FlyText Helper]");
    ASSERT_NE(helper, nullptr);
    auto* overlay = FlyHelper::m_recT_overlay()->gameObject()->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->renderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(FlyHelper::m_recT_overlay()->gameObject()->name(), "[Canvas Overlay]");

    // The world canvas has no accessor of its own in these tests, so it is reached as the parent
    // of the low layer.
    engine::Transform* worldTransform = FlyHelper::m_recT_world_low()->parent();
    auto* world = worldTransform->gameObject()->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(worldTransform->gameObject()->name(), "[Canvas World]");
    EXPECT_EQ(world->renderMode(), engine::ui::RenderMode::WorldSpace);
    EXPECT_EQ(world->sortingOrder(), 10000);
    EXPECT_EQ(world->worldCamera(), Quor::CameraHelper::Camera());
    EXPECT_EQ(worldTransform->localPosition(), engine::Vector3(0, 0, 1));
    // Sibling order is drawing order, so these indices put Mid over Low and High over both.
    ASSERT_EQ(worldTransform->childCount(), 3);
    EXPECT_EQ(worldTransform->GetChild(0), FlyHelper::m_recT_world_low());
    EXPECT_EQ(worldTransform->GetChild(1), FlyHelper::m_recT_world_mid());
    EXPECT_EQ(worldTransform->GetChild(2), FlyHelper::m_recT_world_high());
    EXPECT_EQ(FlyHelper::m_recT_world_high()->gameObject()->name(), "High");

    // The second call must change nothing. The pointer taken at the start is compared only after
    // the load, so one check covers both the repeated call and the scene change.
    FlyHelper::Initial();
    engine::SceneManager::RegisterScene("FlyHelperTest.Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("FlyHelperTest.Empty");
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("[FlyText Helper]"), helper) << "one helper, kept across the load";
    EXPECT_NE(FlyHelper::m_recT_overlay(), nullptr);
}

// ---- Toasts ----

TEST_F(FlyHelperTest, ToastRisesFrom300To500InItsLookThenGoesBackToThePool) {
    FlyHelper::Create("背包已满");
    FlyText* toast = LastOn(FlyHelper::m_recT_overlay());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_textPro->text(), "背包已满");
    // Read before any frame has run, so the start height can be compared exactly.
    EXPECT_EQ(toast->m_transform->localPosition(), engine::Vector3(0, 300, 0));
    EXPECT_EQ(toast->m_transform->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(toast->m_textPro->fontSize(), 42);
    EXPECT_EQ(toast->m_textPro->color(), engine::Color::FromBytes(0xFF, 0x52, 0x52));
    // The toast's outline is slightly transparent, with alpha 200, while the outlines of the world
    // kinds are expected to be opaque.
    EXPECT_EQ(toast->m_textPro->outlineColor(), engine::Color::FromBytes(0xFF, 0xE0, 0x83, 200));
    EXPECT_FLOAT_EQ(toast->m_textPro->outlineWidth(), 0.22f);

    // The frames add up around the end of the flight: 34 here, then 33 make 67 (about 1.12 s,
    // still flying), then 3 make 70 (about 1.17 s, finished).
    Frames(kFlyFrames / 2);
    const float midway = toast->m_transform->localPosition().y;
    EXPECT_GT(midway, 300);
    EXPECT_LT(midway, 500);
    Frames(kFlyFrames - kFlyFrames / 2 - 2);
    EXPECT_TRUE(toast->gameObject()->activeSelf()) << "still on its way just before 1.15 s";
    Frames(3);
    EXPECT_TRUE(Idle(toast));
    // Going back to the pool leaves the last position in place, so the end of the rise can still
    // be read from the idle text.
    EXPECT_NEAR(toast->m_transform->localPosition().y, 500, 1e-3);
}

TEST_F(FlyHelperTest, LaterToastStartsAtTheSamePlaceAboveTheEarlierOne) {
    FlyHelper::Create("第一条");
    FlyText* first = LastOn(FlyHelper::m_recT_overlay());
    // Lets the first toast climb a little, so the second one's start at 300 shows that a new toast
    // does not continue from where the earlier one is.
    Frames(10);
    FlyHelper::Create("第二条");
    FlyText* second = LastOn(FlyHelper::m_recT_overlay());
    ASSERT_NE(first, second);
    EXPECT_EQ(second->m_transform->localPosition(), engine::Vector3(0, 300, 0));
    EXPECT_GT(second->m_transform->GetSiblingIndex(), first->m_transform->GetSiblingIndex());
}

// ---- World texts ----

struct LookCase {
    FlyType type;
    uint32_t text, outline;  // 0xRRGGBB, alpha 255
    float fontSize, outlineWidth;
    int layer;  // 0 Low, 1 Mid, 2 High
};

engine::Color Rgb(uint32_t rgb) {
    // Each cast keeps the lowest byte only. For 0xFFF5E3 the shifts by 16, 8 and 0 give 0xFF, 0xF5
    // and 0xE3.
    return engine::Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                    static_cast<uint8_t>(rgb));
}

TEST_F(FlyHelperTest, EachWorldKindHasItsColoursSizeOutlineAndLayer) {
    // Eleven rows for the eleven world kinds; the toast kind is tested on its own above. Critical
    // hits are 1.5 times the size of plain ones (72 to 48, 60 to 40), and the player's numbers are
    // 1.2 times those of other actors.
    const LookCase cases[] = {
        {FlyType::造成伤害_玩家, 0xFFF5E3, 0x4C4C4C, 48, 0.22f, 0},
        {FlyType::造成伤害_其他角色, 0xFFF5E3, 0x4C4C4C, 40, 0.22f, 0},
        {FlyType::造成暴击伤害_玩家, 0xFF5252, 0xFFE083, 72, 0.3f, 1},
        {FlyType::造成暴击伤害_其他角色, 0xFF5252, 0xFFE083, 60, 0.3f, 1},
        {FlyType::消耗能量, 0x5FFDFF, 0x002073, 40, 0.22f, 0},
        {FlyType::恢复生命, 0x78FFE4, 0x128300, 32, 0.22f, 0},
        {FlyType::恢复能量, 0x5FCCFF, 0x002073, 32, 0.22f, 0},
        {FlyType::控制状态, 0x4DFFF9, 0x00AAB9, 48, 0.22f, 2},
        {FlyType::躲避效果, 0x4DFFF9, 0x00AAB9, 48, 0.22f, 2},
        {FlyType::中毒飘字, 0xBDFF20, 0x000000, 60, 0.22f, 2},
        {FlyType::出血飘字, 0xBE1200, 0x000000, 60, 0.22f, 2},
    };
    engine::Transform* layers[] = {FlyHelper::m_recT_world_low(), FlyHelper::m_recT_world_mid(),
                                   FlyHelper::m_recT_world_high()};
    FakeActor actor(battlefield_, {120, -40}, 50);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(std::string(Quor::Tools::EnumNames<FlyType>::NameOf(c.type)));
        // No frame runs between the rows, so the earlier texts stay on their hosts and LastOn has
        // to pick out the new one. It also means that the scale below is read before a critical
        // hit starts to grow.
        FlyHelper::Create(c.type, actor, "123");
        FlyText* text = LastOn(layers[c.layer]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_textPro->text(), "123");
        EXPECT_EQ(text->m_textPro->color(), Rgb(c.text));
        EXPECT_EQ(text->m_textPro->outlineColor(), Rgb(c.outline));
        EXPECT_EQ(text->m_textPro->fontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(text->m_textPro->outlineWidth(), c.outlineWidth);
        EXPECT_EQ(text->m_transform->localScale(), engine::Vector3(0.01f, 0.01f, 0));
        // The public tables must agree with what the label really received, so both are held
        // against the same row.
        EXPECT_EQ(FlyHelper::Dict_TextColor().at(c.type), Rgb(c.text));
        EXPECT_EQ(FlyHelper::Dict_OutlineColor().at(c.type), Rgb(c.outline));
    }
    // The eleven kinds above plus the toast kind.
    EXPECT_EQ(FlyHelper::Dict_TextColor().size(), 12u);
}

// How far and where a kind's text drifts, over many draws.
struct DriftCase {
    FlyType type;
    enum Rule { OnCircle, InsideCircle, StraightUp } rule;
};

TEST_F(FlyHelperTest, EachKindDriftsUpOrSidewaysByItsRuleNeverDown) {
    const DriftCase cases[] = {
        {FlyType::造成伤害_玩家, DriftCase::OnCircle},
        {FlyType::造成伤害_其他角色, DriftCase::OnCircle},
        {FlyType::造成暴击伤害_玩家, DriftCase::OnCircle},
        {FlyType::造成暴击伤害_其他角色, DriftCase::OnCircle},
        {FlyType::消耗能量, DriftCase::OnCircle},
        {FlyType::恢复生命, DriftCase::OnCircle},
        {FlyType::恢复能量, DriftCase::OnCircle},
        {FlyType::控制状态, DriftCase::InsideCircle},
        {FlyType::躲避效果, DriftCase::InsideCircle},
        {FlyType::中毒飘字, DriftCase::StraightUp},
        {FlyType::出血飘字, DriftCase::StraightUp},
    };
    const float radius = 80;
    const engine::Vector2 at{-150, 220};
    FakeActor actor(battlefield_, at, radius);
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(std::string(Quor::Tools::EnumNames<FlyType>::NameOf(c.type)));
        // Start values outside the expected results: 2 is longer than any allowed drift, so the
        // first draw replaces it, and 0 is shorter than or equal to any.
        float shortest = 2, longest = 0;
        // Forty draws at one frame each are all in the air together. That stays below the pool's
        // 50, so no draw takes over the text of another.
        for (int draw = 0; draw < 40; ++draw) {
            FlyHelper::Create(c.type, actor, "9");
            FlyText* text = LastOn(FlyHelper::WorldLayerOf(c.type));
            ASSERT_NE(text, nullptr);
            const engine::Vector3 start = text->m_transform->localPosition();
            const engine::Vector3 body = actor.FlyTextBodyRoot()->localPosition();
            EXPECT_NEAR(start.x, body.x, 1e-3);
            EXPECT_NEAR(start.y, body.y, 1e-3);
            // The start has to be read before this frame, because the tween moves the text from
            // here on.
            Frames(1);
            auto move = TweenOf(text, FlyHelper::FLY_TIME);
            ASSERT_NE(move, nullptr);
            const auto& end = move->endValue();
            // Measured from the body's centre in units of its radius, so the circle has length 1
            // whatever the radius. A straight rise ends at y = 220 + 1.3 × 80 = 324, which gives
            // dy = 104 / 80 = 1.3.
            const float dx = (end[0] - at.x) / radius, dy = (end[1] - at.y) / radius;
            EXPECT_GE(dy, 0.f) << "never below the body";
            EXPECT_EQ(end[2], 0.f);
            const float length = std::sqrt(dx * dx + dy * dy);
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
            if (c.rule == DriftCase::StraightUp) {
                EXPECT_FLOAT_EQ(dx, 0.f);
                EXPECT_NEAR(dy, 1.3f, 1e-5f);
            }
        }
        // The shortest and the longest draw both being 1 means that every draw lies on the circle.
        if (c.rule == DriftCase::OnCircle) {
            EXPECT_NEAR(shortest, 1, 1e-4);
            EXPECT_NEAR(longest, 1, 1e-4);
        } else if (c.rule == DriftCase::InsideCircle) {
            EXPECT_LE(longest, 1 + 1e-5);
            EXPECT_LT(shortest, 0.9f) << "points inside the circle, not only on it";
        }
        // Seventy frames bring the last draw home as well. Without this wait, the next kind's
        // forty texts would join those still flying and go past the pool's limit.
        Frames(kFlyFrames + 1);
    }
}

TEST_F(FlyHelperTest, CriticalHitGrowsInTwoStepsAndReturnsAfterItsFlight) {
    FakeActor actor(battlefield_, {0, 0}, 60);
    FlyHelper::Create(FlyType::造成暴击伤害_玩家, actor, "9999");
    FlyText* text = LastOn(FlyHelper::m_recT_world_mid());
    ASSERT_NE(text, nullptr);
    Frames(1);
    auto grow = TweenOf(text, FlyHelper::CRITICAL_GROW_TIME);
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(grow->ease(), engine::tween::Ease::OutQuart);
    // Each step multiplies the scale by 1.2: 0.01 grows to 0.012, then to 0.0144.
    EXPECT_FLOAT_EQ(grow->endValue()[0], 0.012f);
    EXPECT_EQ(grow->endValue()[2], 0.f);

    Frames(28);  // just past 0.46 s: the first step is done, the pull-back step runs
    // Both steps last equally long, so this finds the second one only because the first is no
    // longer among the running tweens. `grow` still holds the first object, so the two pointers
    // can be compared reliably.
    auto pull = TweenOf(text, FlyHelper::CRITICAL_GROW_TIME);
    ASSERT_NE(pull, nullptr);
    EXPECT_NE(pull, grow);
    EXPECT_EQ(pull->ease(), engine::tween::Ease::InBack);
    EXPECT_FLOAT_EQ(pull->endValue()[0], 0.0144f);

    Frames(28);  // past 0.92 s
    EXPECT_NEAR(text->m_transform->localScale().x, 0.0144f, 1e-6);
    EXPECT_EQ(text->m_transform->localScale().z, 0.f);
    EXPECT_FALSE(Idle(text));
    // 1 + 28 + 28 frames have passed, and these 13 make 70, one more than the flight needs.
    Frames(kFlyFrames - 56);
    EXPECT_TRUE(Idle(text));
}

TEST_F(FlyHelperTest, PlainHitKeepsItsNormalScale) {
    FakeActor actor(battlefield_, {0, 0}, 60);
    FlyHelper::Create(FlyType::造成伤害_玩家, actor, "12");
    FlyText* text = LastOn(FlyHelper::m_recT_world_low());
    // Forty frames are about 0.67 s: long enough for a critical hit to have grown visibly, and
    // short enough that this text is still flying.
    Frames(40);
    EXPECT_EQ(text->m_transform->localScale(), engine::Vector3(0.01f, 0.01f, 0));
}

TEST_F(FlyHelperTest, WordsComeFromTheTextTable) {
    struct WordCase {
        TextType type;
        const char* word;
    };
    const WordCase cases[] = {{TextType::眩晕, "眩晕"},          {TextType::禁锢, "禁锢"},
                              {TextType::无敌, "无敌!"},         {TextType::抵御, "抵御!"},
                              {TextType::免疫伤害, "免疫伤害!"}, {TextType::免疫吸血, "免疫吸血!"},
                              {TextType::免疫禁锢, "免疫禁锢!"}};
    for (const WordCase& c : cases) EXPECT_EQ(FlyHelper::TextOf(c.type), c.word);
    // Covers the values 0 to 30. The words below 6 name a state and have no exclamation mark;
    // those from 6 on end with one.
    for (int v = 0; v <= 30; ++v) {
        const std::string& word = FlyHelper::TextOf(static_cast<TextType>(v));
        EXPECT_EQ(word.back() == '!', v >= 6) << "value " << v;
    }

    FakeActor actor(battlefield_, {0, 0}, 60);
    FlyHelper::Create(FlyType::控制状态, actor, TextType::嘲讽);
    EXPECT_EQ(LastOn(FlyHelper::m_recT_world_high())->m_textPro->text(), "嘲讽");
}

TEST_F(FlyHelperTest, OutOfViewActorsGetNothingAndBadKindsFail) {
    // In the scene "Game" the battle camera's view test decides what is in view: the camera's reach,
    // widened by the body's radius.
    UseGameRoot();
    // The actors are placed one unit to either side of the limit. With a radius of 60, reach + 61
    // is just out of view and reach + 59 just inside.
    const float reach = Quor::CameraHelper::Camera()->halfDiagonal();
    ASSERT_GT(reach, 0);
    FakeActor actor(battlefield_, {reach + 61, 0}, 60);
    FlyHelper::Create(FlyType::造成伤害_玩家, actor, "1");
    FlyHelper::Create(FlyType::系统提示, actor, "x");  // off screen: silent, even for the toast kind
    EXPECT_TRUE(AllTexts().empty());

    // The word is checked before the view.
    EXPECT_THROW(FlyHelper::Create(FlyType::控制状态, actor, static_cast<TextType>(31)),
                 Quor::Data::NotImplementedError);

    // Stands in the middle of the view, so the calls get past the view test and reach the check of
    // the kind. The same toast kind was silently ignored for the actor out of view.
    FakeActor visible(battlefield_, {0, 0}, 60);
    EXPECT_THROW(FlyHelper::Create(FlyType::系统提示, visible, "x"), Quor::Data::NotImplementedError);
    EXPECT_THROW(FlyHelper::Create(static_cast<FlyType>(12), visible, "x"), Quor::Data::NotImplementedError);
    // AllTexts counts idle texts too, so even a text that was taken and handed straight back would
    // show up here.
    EXPECT_TRUE(AllTexts().empty()) << "a refused kind takes no text from the pool";

    FakeActor atTheEdge(battlefield_, {reach + 59, 0}, 60);
    FlyHelper::Create(FlyType::造成伤害_玩家, atTheEdge, "2");
    EXPECT_EQ(AllTexts().size(), 1u) << "the body's radius reaches into the view";
}

// ---- Pool ----

TEST_F(FlyHelperTest, FiftyTextsAtMostAndTheFiftyFirstTakesOverTheLastShown) {
    // All fifty are made without a frame in between, so none has returned and the pool is full
    // when the loop ends.
    for (int i = 1; i <= 50; ++i) FlyHelper::Create("toast " + std::to_string(i));
    ASSERT_EQ(AllTexts().size(), 50u);
    FlyText* fiftieth = LastOn(FlyHelper::m_recT_overlay());
    ASSERT_EQ(fiftieth->m_textPro->text(), "toast 50");

    // Puts the toasts 30 frames into their flight, so that their return and that of the taken-over
    // text fall at clearly different times.
    Frames(30);
    FakeActor actor(battlefield_, {10, 20}, 40);
    FlyHelper::Create(FlyType::中毒飘字, actor, "-7");
    EXPECT_EQ(AllTexts().size(), 50u) << "no 51st object";
    FlyText* taken = LastOn(FlyHelper::m_recT_world_high());
    ASSERT_EQ(taken, fiftieth) << "the text handed out last jumps to the new actor";
    EXPECT_EQ(taken->m_textPro->text(), "-7");
    EXPECT_EQ(taken->m_transform->localScale(), engine::Vector3(0.01f, 0.01f, 0));

    // The toasts' flight ends; the taken-over text lost its old return and keeps flying.
    Frames(kFlyFrames - 30 + 2);
    // The toasts are now 71 frames old and back in the pool. The taken-over text is only 41 frames
    // into its new flight of 69, and the 30 frames further down bring it to 71.
    int idle = 0;
    for (FlyText* text : AllTexts()) idle += Idle(text) ? 1 : 0;
    EXPECT_EQ(idle, 49);
    EXPECT_FALSE(Idle(taken));
    Frames(30);
    EXPECT_TRUE(Idle(taken));

    // Idle texts are reused before anything new is made.
    FlyHelper::Create("again");
    EXPECT_EQ(AllTexts().size(), 50u);
}

// ---- On screen ----

class FlyHelperScreenshotTest : public FlyHelperTest {
  protected:
    // The test reads pixels, so it needs a backend that really draws; the rest of the setup is
    // shared.
    void SetUp() override { Start(engine::BackendKind::Headless); }
};

TEST_F(FlyHelperScreenshotTest, ToastShowsChineseTextAboveTheMiddleInItsColour) {
    FlyHelper::Create("请勾选同意《用户协议》后登录");
    Frames(2);
    engine::PixelBuffer image;
    ASSERT_TRUE(engine_->Screenshot(image));
    // Saved before the pixels are checked, so the picture is there to look at when a check fails.
    // No check reads the file.
    engine_->SaveScreenshot(quor::test::ScratchFile("ui-toast.png"));

    // 540 × 1200 pixels for 1080 × 2400 units: the toast's line, 42 units (21 pixels) tall, sits about 150
    // pixels above the middle, that is near row 450 counted from the top.
    int inBand = 0, elsewhere = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red is the lowest byte. The toast's colour has r = 255 and g = b = 82, inside the
            // limits below, while its outline colour has g = 224 and is not counted.
            const uint32_t p = image.GetPixel(x, y);  // 0xAABBGGRR
            const int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                      b = static_cast<int>((p >> 16) & 0xFF);
            // #FF5252, allowing for the edges of glyphs blending into the outline and the background.
            const bool toastRed = r > 230 && g > 50 && g < 115 && b > 50 && b < 115;
            if (!toastRed) continue;
            (y > 420 && y < 480 ? inBand : elsewhere)++;
        }
    }
    EXPECT_GT(inBand, 150) << "the toast's glyphs in its colour";
    // Also catches an image that is upside down: the line would then sit near row 750 and be
    // counted here.
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
