// Floating texts: toasts in the middle of the screen and combat texts that drift away from actors.
//
// Toasts are the game's only way to tell the player of refusals, warnings and failures; combat texts show
// damage, healing, energy and state words above actors on the battlefield. Every text is a FlyText from
// the object pool of the location "FlyText" (at most 50; when all are out, the one handed out last is
// taken over). Initial, called once by the start-up scene, makes the hosts "[FlyText Helper]" with a
// screen-overlay canvas for toasts and a world-space canvas with the layers "Low", "Mid" and "High";
// they outlive scene loads. Static state for the whole run; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class FlyHelper final {
  public:
    // The kind of a floating text, which fixes its look and motion.
    enum class FlyType : std::uint8_t {
        系统提示 = 0,
        造成伤害_玩家 = 1,
        造成伤害_其他角色 = 2,
        造成暴击伤害_玩家 = 3,
        造成暴击伤害_其他角色 = 4,
        消耗能量 = 5,
        恢复生命 = 6,
        恢复能量 = 7,
        控制状态 = 8,
        躲避效果 = 9,
        中毒飘字 = 10,
        出血飘字 = 11,
    };
    friend constexpr auto QuorEnumMembers(FlyType) {
        return std::array{QUOR_ENUM_MEMBER(FlyType, 系统提示),
                          QUOR_ENUM_MEMBER(FlyType, 造成伤害_玩家),
                          QUOR_ENUM_MEMBER(FlyType, 造成伤害_其他角色),
                          QUOR_ENUM_MEMBER(FlyType, 造成暴击伤害_玩家),
                          QUOR_ENUM_MEMBER(FlyType, 造成暴击伤害_其他角色),
                          QUOR_ENUM_MEMBER(FlyType, 消耗能量),
                          QUOR_ENUM_MEMBER(FlyType, 恢复生命),
                          QUOR_ENUM_MEMBER(FlyType, 恢复能量),
                          QUOR_ENUM_MEMBER(FlyType, 控制状态),
                          QUOR_ENUM_MEMBER(FlyType, 躲避效果),
                          QUOR_ENUM_MEMBER(FlyType, 中毒飘字),
                          QUOR_ENUM_MEMBER(FlyType, 出血飘字)};
    }

    // The fixed words of control states (0-5, no exclamation mark) and of the other states and immunities.
    enum class TextType : std::uint8_t {
        眩晕 = 0,
        嘲讽 = 1,
        魅惑 = 2,
        缴械 = 3,
        沉默 = 4,
        禁锢 = 5,
        无敌 = 6,
        霸体 = 7,
        屏障 = 8,
        净化 = 9,
        抵御 = 10,
        免疫伤害 = 11,
        免疫恢复 = 12,
        免疫增益 = 13,
        免疫无敌 = 14,
        免疫霸体 = 15,
        免疫屏障 = 16,
        免疫抵御 = 17,
        免疫净化 = 18,
        免疫吸血 = 19,
        免疫反伤 = 20,
        免疫负面 = 21,
        免疫中毒 = 22,
        免疫出血 = 23,
        免疫控制 = 24,
        免疫眩晕 = 25,
        免疫嘲讽 = 26,
        免疫魅惑 = 27,
        免疫缴械 = 28,
        免疫沉默 = 29,
        免疫禁锢 = 30,
    };
    friend constexpr auto QuorEnumMembers(TextType) {
        return std::array{QUOR_ENUM_MEMBER(TextType, 眩晕),     QUOR_ENUM_MEMBER(TextType, 嘲讽),
                          QUOR_ENUM_MEMBER(TextType, 魅惑),     QUOR_ENUM_MEMBER(TextType, 缴械),
                          QUOR_ENUM_MEMBER(TextType, 沉默),     QUOR_ENUM_MEMBER(TextType, 禁锢),
                          QUOR_ENUM_MEMBER(TextType, 无敌),     QUOR_ENUM_MEMBER(TextType, 霸体),
                          QUOR_ENUM_MEMBER(TextType, 屏障),     QUOR_ENUM_MEMBER(TextType, 净化),
                          QUOR_ENUM_MEMBER(TextType, 抵御),     QUOR_ENUM_MEMBER(TextType, 免疫伤害),
                          QUOR_ENUM_MEMBER(TextType, 免疫恢复), QUOR_ENUM_MEMBER(TextType, 免疫增益),
                          QUOR_ENUM_MEMBER(TextType, 免疫无敌), QUOR_ENUM_MEMBER(TextType, 免疫霸体),
                          QUOR_ENUM_MEMBER(TextType, 免疫屏障), QUOR_ENUM_MEMBER(TextType, 免疫抵御),
                          QUOR_ENUM_MEMBER(TextType, 免疫净化), QUOR_ENUM_MEMBER(TextType, 免疫吸血),
                          QUOR_ENUM_MEMBER(TextType, 免疫反伤), QUOR_ENUM_MEMBER(TextType, 免疫负面),
                          QUOR_ENUM_MEMBER(TextType, 免疫中毒), QUOR_ENUM_MEMBER(TextType, 免疫出血),
                          QUOR_ENUM_MEMBER(TextType, 免疫控制), QUOR_ENUM_MEMBER(TextType, 免疫眩晕),
                          QUOR_ENUM_MEMBER(TextType, 免疫嘲讽), QUOR_ENUM_MEMBER(TextType, 免疫魅惑),
                          QUOR_ENUM_MEMBER(TextType, 免疫缴械), QUOR_ENUM_MEMBER(TextType, 免疫沉默),
                          QUOR_ENUM_MEMBER(TextType, 免疫禁锢)};
    }

    // The actor a combat text floats away from: the root rectangle of its body on the battlefield canvas
    // and its body radius in UI units. The combat unit implements it.
    class Target {
      public:
        virtual ~Target() = default;
        virtual engine::RectTransform* FlyTextBodyRoot() const = 0;
        virtual float FlyTextBodyRadius() const = 0;
    };

    static constexpr float OUTLINE_WIDTH_SMALLER = 0.22f;
    static constexpr float OUTLINE_WIDTH_BIGGER = 0.3f;
    // Seconds a text travels before it goes back to the pool.
    static constexpr float FLY_TIME = 1.15f;
    // Seconds of each of the two growth steps of critical hits.
    static constexpr float CRITICAL_GROW_TIME = 0.46f;
    static constexpr int POOL_MAX_COUNT = 50;
    static constexpr std::string_view POOL_LOCATION = "FlyText";
    // Local scales of world texts (z is 0 with them).
    static constexpr engine::Vector2 m_worldScale_normal{0.01f, 0.01f};
    static constexpr engine::Vector2 m_worldScale_big{0.012f, 0.012f};
    static constexpr engine::Vector2 m_worldScale_veryBig{0.0144f, 0.0144f};
    // Where a toast starts and ends on the overlay canvas.
    static constexpr engine::Vector3 TOAST_START{0, 300, 0};
    static constexpr engine::Vector3 TOAST_END{0, 500, 0};

    FlyHelper() = delete;

    // Makes the hosts and registers the pool. Does nothing while the hosts exist; the Create operations
    // call it themselves when they are missing (a new engine).
    static void Initial();

    // A toast with the text `content`.
    static void Create(const std::string& content);
    // `content` floating away from `target` in the look of `flyType`. Nothing when the body is out of
    // view: the battle camera's test (UiToBattle::Check_IfInCameraView with the body's radius); outside
    // the scene "Game" every point counts as in view. A kind outside 1-11 (the toast kind
    // 0 included) is a not-implemented error.
    static void Create(FlyType flyType, const Target& target, const std::string& content);
    // As above with the word of `textType`; a value of 31 or more is a not-implemented error, checked
    // before anything else.
    static void Create(FlyType flyType, const Target& target, TextType textType);

    // ---- Looks ----
    static const std::map<FlyType, engine::Color>& Dict_TextColor();
    static const std::map<FlyType, engine::Color>& Dict_OutlineColor();
    static float FontSizeOf(FlyType flyType);
    static float OutlineWidthOf(FlyType flyType);
    // The word of a state or immunity ("眩晕", "免疫伤害!"); a value of 31 or more is a not-implemented
    // error.
    static const std::string& TextOf(TextType textType);

    // ---- Hosts (null before Initial) ----
    static engine::RectTransform* m_recT_overlay();
    static engine::RectTransform* m_recT_world_low();
    static engine::RectTransform* m_recT_world_mid();
    static engine::RectTransform* m_recT_world_high();
    // The world layer of a kind (Low, Mid or High); null for the toast kind and values outside the table.
    static engine::RectTransform* WorldLayerOf(FlyType flyType);
};

}  // namespace Quor
