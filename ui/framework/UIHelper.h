// The handler registry (one screen or popup handler per class), the screen-adaptation factor and UI placement
// helpers.
//
// Every screen and popup is reached through GetHandler<T>(): the first request builds T's panel and
// keeps the handler for the rest of the run; later requests return the same object. The registry owns
// the handlers. The adaptation factor v = screen height × 1080 / (screen width × 2400) is computed once,
// on first use, together with the empty registry; AdaptiveHelper and the widgets read it. Static state
// for the whole run; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Transform.h"
#include "foundation/tools/EnumNames.h"
#include "ui/framework/UIHandler_Base.h"

namespace Quor {

class UIHelper final {
  public:
    // Where a rectangle is anchored in its parent (point anchors also set the pivot).
    enum class AnchorType : std::uint8_t {
        StretchFull = 0,
        LeftTop = 1,
        LeftCenter = 2,
        LeftBottom = 3,
        CenterTop = 4,
        Center = 5,
        CenterBottom = 6,
        RightTop = 7,
        RightCenter = 8,
        RightBottom = 9,
    };
    friend constexpr auto QuorEnumMembers(AnchorType) {
        return std::array{
            QUOR_ENUM_MEMBER(AnchorType, StretchFull),  QUOR_ENUM_MEMBER(AnchorType, LeftTop),
            QUOR_ENUM_MEMBER(AnchorType, LeftCenter),   QUOR_ENUM_MEMBER(AnchorType, LeftBottom),
            QUOR_ENUM_MEMBER(AnchorType, CenterTop),    QUOR_ENUM_MEMBER(AnchorType, Center),
            QUOR_ENUM_MEMBER(AnchorType, CenterBottom), QUOR_ENUM_MEMBER(AnchorType, RightTop),
            QUOR_ENUM_MEMBER(AnchorType, RightCenter),  QUOR_ENUM_MEMBER(AnchorType, RightBottom)};
    }

    UIHelper() = delete;

    // ---- Handler registry ----
    // The one handler of class T: made with its parameterless constructor and its panel built (closed)
    // on the first request, then the same object on every later one. A panel that fails to build leaves
    // nothing registered (the next request tries again). Asking for T while T's own panel is being
    // built is a programming error (std::logic_error).
    template <class T>
    static T& GetHandler() {
        static_assert(std::is_base_of_v<UIHandler_Base, T>,
                      "GetHandler needs a screen or popup handler class");
        static_assert(std::is_default_constructible_v<T>,
                      "a handler class needs a parameterless constructor");
        const std::type_index key(typeid(T));
        if (UIHandler_Base* found = Find(key)) return static_cast<T&>(*found);
        auto made = std::make_unique<T>();
        T& handler = *made;
        Register(key, std::move(made));
        return handler;
    }
    // Handlers made so far.
    static int HandlerCount();

    // ---- Screen adaptation ----
    // The factor v of this run's screen, computed on first use.
    static float m_adaptiveVolume();
    // v for a screen of `screenWidth` × `screenHeight` pixels: both products as 32-bit integers, divided
    // as single-precision floats. 1 for a screen without a size.
    static float AdaptiveVolumeFor(int screenWidth, int screenHeight);

    // ---- Placement ----
    // Anchors `recT` by the table of AnchorType. A value outside it is a not-implemented error naming it.
    static void SetAnchor(engine::RectTransform* recT, AnchorType anchorType);
    // Puts `child` under `parent` without keeping its world position, zeroes its position (the anchored
    // 3D position of a rectangle, the local position of a plain transform) and sets its scale to 1.
    static void SetParentAndNormalized(engine::Transform* child, engine::Transform* parent);
    // The screen point in `rect`'s local space, seen through the event camera of the canvas `rect` lies
    // on (none for an overlay canvas), so pointer travel becomes layout units on any screen size. False
    // when the point cannot be mapped.
    static bool ScreenPointToLocal(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                   engine::Vector2& localPoint);

    // ---- Set-up ----
    // Registers the template types of this layer (AdaptiveHelper, FlyText) and of the engine's texts
    // and controls, once; the panel and floating-text builders call it before they instantiate.
    static void RegisterTemplateTypes();
    // Forgets every handler and the factor, so the next use starts a new run (tests and tools that
    // replace the engine; the game never calls it).
    static void Release();

  private:
    static UIHandler_Base* Find(const std::type_index& key);
    // Builds the panel of `handler` and keeps it under `key` (nothing kept when the build throws).
    static void Register(const std::type_index& key, std::unique_ptr<UIHandler_Base> handler);
};

}  // namespace Quor
