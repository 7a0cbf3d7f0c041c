// The state icons: the HUD icons of the player's and the boss's states, and the control and protective
// icons on a unit's body.
//
// - StateItem_Icon (with its kinds StateItem_Player and StateItem_Boss) is the battle HUD's form of the
//   combat layer's StateItem_Base: an icon with an outline in the colour of the state's polarity, a stack
//   count and a remaining time, placed last in the HUD's row of its owner and polarity. There is at most one
//   live icon per picture in the whole game (the register below); monsters and summoned units get none.
// - StateItem_Control: the icon of a control state on a unit's body. Index 0 is the main control, shown
//   under the body with a countdown and the body's cooldown ring; k ≥ 1 is the k-th of the row beside it.
// - StateItem_BodyRotate: the icon of a protective keyword (屏障, 净化, 抵御) circling the body.
// All are pooled (BundlePool, by class name: the templates "StateItem_Player", "StateItem_Boss",
// "StateItem_Control", "StateItem_BodyRotate"). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "actor/components/Enum_State.h"
#include "actor/seams/BodyIcon.h"
#include "actor/unit/ActorHandle.h"
#include "combat/states/StateHandler_Base.h"
#include "combat/states/StateItem_Base.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;

class Sprite;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quor {

class Controller_Base;
class StateHandler_OnlyTime;

class StateItem_Icon : public engine::Component, public StateItem_Base {
  public:
    // Outline colours by polarity: 增益 #16FEC5, 负面 #FF134B, 特殊 #FFC600.
    static constexpr engine::Color m_color_positive{22 / 255.0f, 254 / 255.0f, 197 / 255.0f, 1};
    static constexpr engine::Color m_color_negative{1, 19 / 255.0f, 75 / 255.0f, 1};
    static constexpr engine::Color m_color_special{1, 198 / 255.0f, 0, 1};
    // The shader the icon's own material draws with (it takes "_MainTex" and "_OutlineColor").
    static constexpr std::string_view OUTLINE_SHADER = "UI/Outline";

    // The icon of a state with a fixed picture, or null: null without a picture, while another icon shows
    // the same picture, or for an owner that is neither the player nor the boss. Otherwise the icon is
    // taken from its kind's pool, registered, placed last in its row (Get_Root of the state's polarity),
    // shown with the picture, the polarity's outline colour, scale 1 and empty texts. A polarity outside
    // 0..2 raises Data::NotImplementedError.
    static StateItem_Icon* Get_StateItem(StateHandler_Base& stateHandler,
                                         const std::shared_ptr<engine::Sprite>& sprite);
    // The same with the icon image scaled by `iconScale` × 1.5 (a state added by an execute, whose source
    // gives the picture and scale).
    static StateItem_Icon* Get_StateItem(StateHandler_Base& stateHandler,
                                         const std::shared_ptr<engine::Sprite>& sprite,
                                         engine::Vector3 iconScale);
    // The live icon showing `sprite`, or null.
    static StateItem_Icon* Registered(const engine::Sprite* sprite);
    // How many icons are live.
    static int RegisteredCount() { return static_cast<int>(m_dict_stateItem.size()); }
    // The outline colour of a polarity; another value raises Data::NotImplementedError.
    static engine::Color PropertyColor(StateHandler_Base::StateProperty stateProperty);

    // Finds "Image_Icon", "Text_Count" and "Text_Time" and gives the icon image its own outline material.
    void Awake() override;

    // ---- StateItem_Base ----
    // Returns the icon to its pool, then removes its picture from the register.
    void Dispose() override;
    // Empty for 0 or less, else the number.
    void set_Count(int count) override;
    // "∞" for 0 or less, else whole seconds ("f0").
    void set_DuringTimer(float seconds) override;

    // The HUD row of this kind for a polarity; another value raises Data::NotImplementedError.
    virtual engine::Transform* Get_Root(StateHandler_Base::StateProperty stateProperty) = 0;

    engine::RectTransform* m_recT = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_count = nullptr;
    engine::ui::Text* m_text_time = nullptr;
    std::shared_ptr<engine::Material> m_material_icon;

  protected:
    // The pool location of the kind ("StateItem_Player").
    virtual std::string_view PoolLocation() const = 0;

  private:
    // The register of the live icons by picture.
    static inline std::unordered_map<const engine::Sprite*, engine::Ref<StateItem_Icon>> m_dict_stateItem;
    std::shared_ptr<engine::Sprite> m_sprite;
};

// The player's icons: the HUD's rows m_trans_panel_stateItem_{positive,negative,special}_localPlayer.
class StateItem_Player final : public StateItem_Icon {
  public:
    engine::Transform* Get_Root(StateHandler_Base::StateProperty stateProperty) override;

  protected:
    std::string_view PoolLocation() const override { return "StateItem_Player"; }
};

// The boss's icons: the HUD's rows m_trans_panel_stateItem_{positive,negative,special}_boss.
class StateItem_Boss final : public StateItem_Icon {
  public:
    engine::Transform* Get_Root(StateHandler_Base::StateProperty stateProperty) override;

  protected:
    std::string_view PoolLocation() const override { return "StateItem_Boss"; }
};

// A control icon, handed to a unit's state component as a BodyIcon (ActorToBattle::Get_BodyIcon).
class StateItem_Control final : public engine::Component, public BodyIcon {
  public:
    // A control icon from its pool, active and unbound (index −1); an empty handle when none can be made.
    static BodyIconHandle Take();

    // Finds "Image_Icon" and "Text_Time".
    void Awake() override;
    void OnDestroy() override;

    // Binds the icon to `owner` and the keyword: the owner's timed state of the keyword's kind (none when
    // it has none) drives the countdown, the picture is the keyword's name in the atlas 战斗场景_UI and the
    // time text is emptied.
    void OnInit(Enum_State::KeywordType keywordType, Controller_Base& owner);
    // Placement: 0 the main control (under the body's m_trans_panel_control_main, centred, counting down on
    // the owner's state tick), k ≥ 1 the k-th of the body's m_trans_panel_control_others row (a demoted main
    // icon stops counting and keeps its last text, which the row does not show), −1 not placed. Setting the
    // value held does nothing.
    int Index() const { return m_index; }
    void set_Index(int value) override;
    // Unbinds: no owner and no state, index −1, and the icon drives no countdown any more.
    void Clear();
    // One state tick of the owner while main: the time text (one decimal, "f1") and the body's cooldown
    // ring fill (remaining / total) follow the timed state; nothing without one.
    void OnTick_MainControl();

    // ---- BodyIcon ----
    void Init(Enum_State::KeywordType keyword, Controller_Base& owner) override { OnInit(keyword, owner); }
    engine::RectTransform* Rect() override { return m_recT; }
    // Clear, then back to the pool "StateItem_Control".
    void GiveBack() override;

    Enum_State::KeywordType KeywordType() const { return m_keywordType; }
    void set_KeywordType(Enum_State::KeywordType value) { m_keywordType = value; }
    Controller_Base* Owner() const { return m_owner.Get(); }

    engine::RectTransform* m_recT = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_time = nullptr;
    StateHandler_OnlyTime* m_stateHandler_onlyTime = nullptr;
    int m_index = -1;

  private:
    void StartCountdown();
    void StopCountdown();

    ActorHandle m_owner;
    // The unit whose state tick the countdown listens to (kept apart from the owner, which Clear drops).
    ActorHandle m_countdownUnit;
    Enum_State::KeywordType m_keywordType{};
};

// A protective icon, handed to a unit's state component as a BodyIcon (ActorToBattle::Get_BodyIcon), which
// places and turns it.
class StateItem_BodyRotate final : public engine::Component, public BodyIcon {
  public:
    // A protective icon from its pool, active; an empty handle when none can be made.
    static BodyIconHandle Take();

    // The image on the widget itself.
    void Awake() override;
    // Keeps the keyword; the picture becomes the keyword's name in the atlas 战斗场景_角色.
    void OnInit(Enum_State::KeywordType keywordType);

    // ---- BodyIcon ----
    void Init(Enum_State::KeywordType keyword, Controller_Base&) override { OnInit(keyword); }
    engine::RectTransform* Rect() override { return m_recT; }
    // Back to the pool "StateItem_BodyRotate".
    void GiveBack() override;

    Enum_State::KeywordType KeywordType() const { return m_keywordType; }
    void set_KeywordType(Enum_State::KeywordType value) { m_keywordType = value; }

    engine::RectTransform* m_recT = nullptr;
    engine::ui::Image* m_image_icon = nullptr;

  private:
    Enum_State::KeywordType m_keywordType{};
};

}  // namespace Quor
