/*
 * Shows short texts from an object pool that move for FLY_TIME and return to the pool when the
 * move completes. The Create operations make sure the hosts exist, take a FlyText, style it from
 * one table indexed by kind, put it under a layer and start its tweens. Initial fills the single
 * static state with the host objects, and the rectangle accessors read it on each call. Reuse
 * relies on the pool callback set up in Initial, which stops the tweens of a text's previous
 * flight.
 */
#include "ui/text/FlyHelper.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/RichTextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/RandomHelper.h"
#include "ui/framework/UIHelper.h"
#include "ui/seams/UiToBattle.h"
#include "ui/text/FlyText.h"

namespace Quor {
namespace {

using FlyType = FlyHelper::FlyType;
using TextType = FlyHelper::TextType;

// Picks the parent of a text: WorldLayerOf maps the last three to host rectangles and gives null
// for Overlay, whose texts go through the toast Create.
enum class Layer { Overlay, Low, Mid, High };

// The look of one kind: the colours as 8-bit RGBA, the font size, the outline width and the layer.
struct Look {
    std::uint32_t text;     // 0xRRGGBBAA
    std::uint32_t outline;  // 0xRRGGBBAA
    float fontSize;
    float outlineWidth;
    Layer layer;
};

constexpr float kSmaller = FlyHelper::OUTLINE_WIDTH_SMALLER;
constexpr float kBigger = FlyHelper::OUTLINE_WIDTH_BIGGER;

// Indexed by the kind's value.
constexpr std::array<Look, 12> kLooks{{
    {0xFF5252FFu, 0xFFE083C8u, 42, kSmaller, Layer::Overlay},  // 系统提示 (outline alpha 200)
    {0xFFF5E3FFu, 0x4C4C4CFFu, 48, kSmaller, Layer::Low},      // 造成伤害_玩家
    {0xFFF5E3FFu, 0x4C4C4CFFu, 40, kSmaller, Layer::Low},      // 造成伤害_其他角色
    {0xFF5252FFu, 0xFFE083FFu, 72, kBigger, Layer::Mid},       // 造成暴击伤害_玩家
    {0xFF5252FFu, 0xFFE083FFu, 60, kBigger, Layer::Mid},       // 造成暴击伤害_其他角色
    {0x5FFDFFFFu, 0x002073FFu, 40, kSmaller, Layer::Low},      // 消耗能量
    {0x78FFE4FFu, 0x128300FFu, 32, kSmaller, Layer::Low},      // 恢复生命
    {0x5FCCFFFFu, 0x002073FFu, 32, kSmaller, Layer::Low},      // 恢复能量
    {0x4DFFF9FFu, 0x00AAB9FFu, 48, kSmaller, Layer::High},     // 控制状态
    {0x4DFFF9FFu, 0x00AAB9FFu, 48, kSmaller, Layer::High},     // 躲避效果
    {0xBDFF20FFu, 0x000000FFu, 60, kSmaller, Layer::High},     // 中毒飘字
    {0xBE1200FFu, 0x000000FFu, 60, kSmaller, Layer::High},     // 出血飘字
}};

// Indexed by the word's value.
const std::array<std::string, 31>& Words() {
    // Built on the first call and kept for the run, so TextOf can return references to its
    // strings. The order must follow TextType; a missing word would still compile, shift the later
    // ones and leave an empty one at the end.
    static const std::array<std::string, 31> words{
        "眩晕",      "嘲讽",      "魅惑",      "缴械",      "沉默",      "禁锢",      "无敌!",
        "霸体!",     "屏障!",     "净化!",     "抵御!",     "免疫伤害!", "免疫恢复!", "免疫增益!",
        "免疫无敌!", "免疫霸体!", "免疫屏障!", "免疫抵御!", "免疫净化!", "免疫吸血!", "免疫反伤!",
        "免疫负面!", "免疫中毒!", "免疫出血!", "免疫控制!", "免疫眩晕!", "免疫嘲讽!", "免疫魅惑!",
        "免疫缴械!", "免疫沉默!", "免疫禁锢!"};
    return words;
}

// Red is the highest byte and alpha the lowest, and each cast keeps only the low 8 bits of the
// shifted value: 0xFFE083C8 gives 255, 224, 131, 200.
engine::Color FromRGBA(std::uint32_t rgba) {
    return engine::Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24),
                                    static_cast<std::uint8_t>(rgba >> 16),
                                    static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// FlyType is stored in an unsigned byte, so a cast can produce values up to 255; 12 and above have
// no row in kLooks.
bool IsKind(FlyType flyType) {
    return static_cast<std::size_t>(flyType) < kLooks.size();
}

// Throws for a value without a row, so a caller that wants a quiet answer, such as WorldLayerOf,
// must ask IsKind first.
const Look& LookOf(FlyType flyType) {
    if (!IsKind(flyType)) throw Data::NotImplementedError("");
    return kLooks[static_cast<std::size_t>(flyType)];
}

// The root, the toast canvas object and the three world layers. The world canvas itself is not
// kept; it is the parent of low, mid and high.
struct FlyHelperState {
    engine::Ref<engine::GameObject> helper;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::GameObject> low;
    engine::Ref<engine::GameObject> mid;
    engine::Ref<engine::GameObject> high;
};

FlyHelperState& State() {
    static FlyHelperState state;
    return state;
}

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.get();
    return go != nullptr ? go->rectTransform() : nullptr;
}

// A single missing host makes this false, and Initial then builds the full set again.
bool HostsAlive() {
    const FlyHelperState& s = State();
    return s.helper && s.overlay && s.low && s.mid && s.high;
}

const std::string& PoolLocation() {
    static const std::string location(FlyHelper::POOL_LOCATION);
    return location;
}

// A text from the pool, active, with its component's references in place (null when none could be made).
FlyText* TakeText() {
    engine::GameObject* go = Tools::BundlePool::Get(PoolLocation(), true);
    if (go == nullptr) return nullptr;
    auto* text = go->GetComponent<FlyText>();
    if (text == nullptr)
        throw std::logic_error("FlyHelper: the template \"FlyText\" has no FlyText component");
    // The Create operations use both references at once, so Awake is called by hand if either is
    // still unset. A label still missing afterwards means the template has none.
    if (text->m_transform == nullptr || text->m_textPro == nullptr) text->Awake();
    if (text->m_textPro == nullptr)
        throw std::logic_error("FlyHelper: the template \"FlyText\" has no RichTextLabel");
    return text;
}

// Sends the text back to the pool once its move has completed.
engine::tween::TweenCallback ReturnToPool(FlyText* text) {
    // Holds an engine reference instead of a raw pointer: if the object is gone when the move
    // completes, get() gives null and nothing is recycled.
    return [object = engine::Ref<engine::GameObject>(text->gameObject())] {
        if (engine::GameObject* go = object.get()) Tools::BundlePool::Recycle(PoolLocation(), go);
    };
}

// Sets all four properties each time, because a pooled text may still carry the look of the kind
// it showed before.
void ApplyLook(FlyText& text, FlyType flyType) {
    const Look& look = LookOf(flyType);
    text.m_textPro->set_color(FromRGBA(look.text));
    text.m_textPro->set_outlineColor(FromRGBA(look.outline));
    text.m_textPro->set_fontSize(look.fontSize);
    text.m_textPro->set_outlineWidth(look.outlineWidth);
}

// Combat texts appear only over actors the camera sees (outside "Game" every point counts as seen).
bool InView(float x, float y, float extraDistance) {
    if (GameManager::Instance() == nullptr) return true;
    return UiToBattle::Get().Check_IfInCameraView(x, y, extraDistance);
}

// The drift direction of a kind: inside the unit circle for state words, straight up for poison and
// bleeding, on the unit circle otherwise.
engine::Vector2 DriftOf(FlyType flyType) {
    switch (flyType) {
        case FlyType::控制状态:
        case FlyType::躲避效果:
            return engine::Random::insideUnitCircle();
        case FlyType::中毒飘字:
        case FlyType::出血飘字:
            return {0, 1.3f};
        default:
            return Tools::RandomHelper::OnUnitCircle();
    }
}

}  // namespace

void FlyHelper::Initial() {
    if (HostsAlive()) return;
    // Done before the pool is created below, since TakeText expects each pooled object to have the
    // FlyText component of its template.
    UIHelper::RegisterTemplateTypes();
    FlyHelperState& s = State();

    engine::GameObject* helper = engine::GameObject::Create("[FlyText Helper]");
    engine::GameObject::DontDestroyOnLoad(helper);
    s.helper = helper;

    engine::ui::Canvas* overlay = engine::ui::Canvas::Create("[Canvas Overlay]", helper->transform(),
                                                             engine::ui::RenderMode::ScreenSpaceOverlay);
    s.overlay = overlay->gameObject();

    engine::ui::Canvas* world =
        engine::ui::Canvas::Create("[Canvas World]", helper->transform(), engine::ui::RenderMode::WorldSpace,
                                   CameraHelper::Camera(), 10000);
    world->transform()->set_localPosition({0, 0, 1});
    // Later siblings draw above earlier ones: High above Mid above Low.
    s.low = engine::GameObject::CreateUI("Low", world->transform());
    s.mid = engine::GameObject::CreateUI("Mid", world->transform());
    s.high = engine::GameObject::CreateUI("High", world->transform());

    // A reused text starts over: its running move (and its pending return to the pool) and scale steps
    // are dropped without completing.
    Tools::BundlePool::Create_PoolChild(PoolLocation(), POOL_MAX_COUNT, {}, [](engine::GameObject* go) {
        // Passing false matters: completing the old move would run ReturnToPool and recycle the
        // text just as it is handed out again. Moves and scale steps are both started on the
        // transform, so one call stops both.
        engine::tween::DOKill(go->transform(), false);
    });
}

void FlyHelper::Create(const std::string& content) {
    Initial();
    FlyText* text = TakeText();
    if (text == nullptr) return;
    engine::Transform* transform = text->m_transform;
    transform->SetParent(m_recT_overlay(), false);
    transform->SetAsLastSibling();
    // A text last used in the world has a scale of about 0.01 with z 0 and would be far too small
    // on the overlay.
    transform->set_localScale({1, 1, 1});
    // The toast rises from y 300 to y 500, 200 units in 1.15 seconds.
    transform->set_localPosition(TOAST_START);
    engine::tween::DOLocalMove(transform, TOAST_END, FLY_TIME)->OnComplete(ReturnToPool(text));
    text->m_textPro->set_text(content);
    ApplyLook(*text, FlyType::系统提示);
}

// The view test comes before the kind check, so a bad kind throws only when the target is in view
// and is ignored otherwise.
void FlyHelper::Create(FlyType flyType, const Target& target, const std::string& content) {
    engine::RectTransform* body = target.FlyTextBodyRoot();
    const float radius = target.FlyTextBodyRadius();
    const engine::Vector2 bodyPosition = body->anchoredPosition();
    if (!InView(bodyPosition.x, bodyPosition.y, radius)) return;
    // Refused before a text is taken, so the throw cannot leave a pooled text out with no move to
    // bring it back.
    if (flyType == FlyType::系统提示 || !IsKind(flyType)) throw Data::NotImplementedError("");

    Initial();
    FlyText* text = TakeText();
    if (text == nullptr) return;
    text->m_textPro->set_text(content);
    ApplyLook(*text, flyType);
    engine::Transform* transform = text->m_transform;
    transform->SetParent(WorldLayerOf(flyType), false);
    // Puts the newest text above the older ones of its layer.
    transform->SetAsLastSibling();

    // Drifts up or sideways, never down, by one body radius (1.3 for poison and bleeding).
    const engine::Vector2 drift = DriftOf(flyType);
    transform->set_localPosition(body->localPosition());
    // The absolute value turns a downward drift upward. With the body at (200, 50) and radius 40,
    // a drift of (0.6, -0.8) ends at (224, 82), and the fixed poison drift (0, 1.3) ends at (200,
    // 102).
    const engine::Vector3 end{bodyPosition.x + drift.x * radius, bodyPosition.y + std::fabs(drift.y) * radius,
                              0};
    engine::tween::DOLocalMove(transform, end, FLY_TIME)->OnComplete(ReturnToPool(text));

    // Set for each kind, because a reused text may still hold the 0.0144 of a critical hit or the
    // 1 of a toast.
    transform->set_localScale({m_worldScale_normal.x, m_worldScale_normal.y, 0});
    // The scale goes from 0.01 to 0.012 and then 0.0144, a factor of 1.2 each time. The second
    // step starts from the first one's completion so that they don't both drive the scale at once.
    // Together they take 0.92 seconds, less than the 1.15 of the move, so the growth ends before
    // the text is recycled.
    if (flyType == FlyType::造成暴击伤害_玩家 || flyType == FlyType::造成暴击伤害_其他角色) {
        // Grows, then pulls back briefly before the last growth.
        engine::tween::DOScale(transform, {m_worldScale_big.x, m_worldScale_big.y, 0}, CRITICAL_GROW_TIME)
            ->SetEase(engine::tween::Ease::OutQuart)
            ->OnComplete([transform] {
                engine::tween::DOScale(transform, {m_worldScale_veryBig.x, m_worldScale_veryBig.y, 0},
                                       CRITICAL_GROW_TIME)
                    ->SetEase(engine::tween::Ease::InBack);
            });
    }
}

void FlyHelper::Create(FlyType flyType, const Target& target, TextType textType) {
    const std::string& word = TextOf(textType);
    Create(flyType, target, word);
}

// Filled from kLooks on the first call, so the colours handed out here match those ApplyLook sets.
// The toast kind is included.
const std::map<FlyType, engine::Color>& FlyHelper::Dict_TextColor() {
    static const std::map<FlyType, engine::Color> dict = [] {
        std::map<FlyType, engine::Color> colors;
        for (std::size_t i = 0; i < kLooks.size(); ++i)
            colors.emplace(static_cast<FlyType>(i), FromRGBA(kLooks[i].text));
        return colors;
    }();
    return dict;
}

const std::map<FlyType, engine::Color>& FlyHelper::Dict_OutlineColor() {
    static const std::map<FlyType, engine::Color> dict = [] {
        std::map<FlyType, engine::Color> colors;
        for (std::size_t i = 0; i < kLooks.size(); ++i) {
            colors.emplace(static_cast<FlyType>(i), FromRGBA(kLooks[i].outline));
        }
        return colors;
    }();
    return dict;
}

// Also answers for the toast kind (42); a value of 12 or more throws through LookOf.
float FlyHelper::FontSizeOf(FlyType flyType) {
    return LookOf(flyType).fontSize;
}

float FlyHelper::OutlineWidthOf(FlyType flyType) {
    return LookOf(flyType).outlineWidth;
}

const std::string& FlyHelper::TextOf(TextType textType) {
    const auto index = static_cast<std::size_t>(textType);
    if (index >= Words().size()) throw Data::NotImplementedError("");
    return Words()[index];
}

// Looked up on each call, so it follows a host set that Initial has rebuilt; a pointer kept by the
// caller would not.
engine::RectTransform* FlyHelper::m_recT_overlay() {
    return RectOf(State().overlay);
}
engine::RectTransform* FlyHelper::m_recT_world_low() {
    return RectOf(State().low);
}
engine::RectTransform* FlyHelper::m_recT_world_mid() {
    return RectOf(State().mid);
}
engine::RectTransform* FlyHelper::m_recT_world_high() {
    return RectOf(State().high);
}

engine::RectTransform* FlyHelper::WorldLayerOf(FlyType flyType) {
    // Tested first because LookOf would throw, while this method promises null for values outside
    // the table.
    if (!IsKind(flyType)) return nullptr;
    switch (LookOf(flyType).layer) {
        case Layer::Low:
            return m_recT_world_low();
        case Layer::Mid:
            return m_recT_world_mid();
        case Layer::High:
            return m_recT_world_high();
        case Layer::Overlay:
            return nullptr;
    }
    return nullptr;
}

}  // namespace Quor
