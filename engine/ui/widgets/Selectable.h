// Selectable: the base of every control the player touches (button, toggle, slider, dropdown, input).
//
// It decides whether the control reacts (its own interactable flag AND every canvas group above it)
// and shows the control's state on its target graphic: normal, highlighted (pointer over it), pressed
// (pointer down on it) or disabled, by tinting the graphic's colour or by swapping the image's sprite.
// The colour and sprite the graphic has when the control is idle are its base: code that sets the
// graphic's colour or sprite while the control shows a state sets a new base. There is no keyboard
// or gamepad navigation; the navigation mode is kept for templates only. The object owns it.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/EventData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class Image;

enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

inline constexpr std::array<std::pair<Transition, std::string_view>, 3> kTransitionNames{{
    {Transition::None, "None"},
    {Transition::ColorTint, "ColorTint"},
    {Transition::SpriteSwap, "SpriteSwap"},
}};

enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

inline constexpr std::array<std::pair<NavigationMode, std::string_view>, 5> kNavigationModeNames{{
    {NavigationMode::None, "None"},
    {NavigationMode::Horizontal, "Horizontal"},
    {NavigationMode::Vertical, "Vertical"},
    {NavigationMode::Automatic, "Automatic"},
    {NavigationMode::Explicit, "Explicit"},
}};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    bool operator==(const Navigation&) const = default;
};

// Tints per state for the colour transition; each multiplies the graphic's base colour.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // kept for templates; tints apply at once
    bool operator==(const ColorBlock&) const = default;
};

// Sprites per state for the sprite-swap transition; an empty one shows the base sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Whether the control reacts now: interactable, and no canvas group above forbids interaction.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void set_transition(Transition t);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void set_targetGraphic(Graphic* graphic);
    // The target graphic when it is an Image (what the sprite swap changes), else null.
    Image* image() const;
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void set_spriteState(const SpriteState& state);
    Navigation navigation() const { return navigation_; }
    void set_navigation(Navigation n) { navigation_ = n; }

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // The camera through which this control's canvas is seen (null for overlay canvases, whose world
    // space is screen pixels); what pointer positions are converted with.
    const Camera* eventCamera() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    // Follows canvas groups that switch interaction on or off.
    void Update() override;

  protected:
    Selectable() = default;

    // Shows `state` on the target graphic (tint or sprite, by transition).
    virtual void DoStateTransition(SelectionState state);
    // Recomputes the state and shows it when it changed.
    void EvaluateAndTransitionToSelectionState();
    // Puts the target graphic back to its base colour and sprite.
    void RestoreBaseLook();

  private:
    void ApplyTint(Color tint);
    void ApplySprite(const std::shared_ptr<Sprite>& sprite);

    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;
    Navigation navigation_;
    Transition transition_ = Transition::ColorTint;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;

    // What the transition last showed and the look it started from.
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    bool tinted_ = false;
    Color baseColor_;
    Color appliedColor_;
    bool swapped_ = false;
    std::shared_ptr<Sprite> baseSprite_;
    std::shared_ptr<Sprite> appliedSprite_;
};

}  // namespace engine::ui
