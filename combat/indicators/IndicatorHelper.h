// The four aim indicators the skill buttons and the skill demonstration show while the player aims, and
// what they show for a skill.
//
// Get_IndicatorParams picks the indicators and sizes for a skill from its area shape and, for a skill that
// generates, from how its generated object moves. Show and Hide size the indicators and set their alpha;
// placing them on the caster and turning them toward the finger is the callers' work. Each indicator is
// made from its template ("Indicator_Range", "Indicator_Sector" with its edge lines "Line1" and "Line2",
// "Indicator_Direct", "Indicator_Rectangle") on first read, under the world canvas's indicator panel (the
// range circle first, beneath the others), hidden, and kept for the run: indicators are hidden by alpha,
// never destroyed. Static; main thread only.
#pragma once

#include "combat/indicators/IndicatorParams.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace Quor {

class Controller_Base;
class Data_Generate;
class Data_Generater;
class Data_Indicator_Base;
class Data_Skill_Base;
class IndicatorHandler;

class IndicatorHelper final {
  public:
    using IndicatorType = IndicatorParams::IndicatorType;

    IndicatorHelper() = delete;

    static constexpr const char* LOCATION_RANGE = "Indicator_Range";
    static constexpr const char* LOCATION_SECTOR = "Indicator_Sector";
    static constexpr const char* LOCATION_DIRECT = "Indicator_Direct";
    static constexpr const char* LOCATION_RECTANGLE = "Indicator_Rectangle";
    // The sector shader's opening in degrees (360: a full circle).
    static constexpr const char* SHADER_ANGLE = "_Angle";

    // The indicators for `owner` casting `skill` with the area shape (none: only the range circle), the
    // skill's generate step data and generated-object data (both may be null). A shape of a kind outside
    // the four raises Data::NotImplementedError.
    static void Get_IndicatorParams(const Controller_Base& owner, const Data_Skill_Base& skill,
                                    const Data_Indicator_Base* data_indicator,
                                    const Data_Generate* data_generate, const Data_Generater* data_generater,
                                    IndicatorParams& params);
    // Shows and sizes the indicators of the params' type; Hide sets them back to alpha 0. A type outside
    // the table does nothing.
    static void Show(const IndicatorParams& params);
    static void Hide(const IndicatorParams& params);

    // The indicators, each made on first read (a missing template raises engine::AssetError).
    static IndicatorHandler* Indicator_Range();
    static IndicatorHandler* Indicator_Sector();
    static engine::RectTransform* Indicator_Sector_Line1();
    static engine::RectTransform* Indicator_Sector_Line2();
    static IndicatorHandler* Indicator_Direct();
    static IndicatorHandler* Indicator_Rectangle();

  private:
    static IndicatorHandler* Make(const char* location);
    static void SetAlpha(IndicatorHandler* indicator, float alpha);

    static inline engine::Ref<IndicatorHandler> m_indicator_range;
    static inline engine::Ref<IndicatorHandler> m_indicator_sector;
    static inline engine::Ref<engine::GameObject> m_indicator_sector_line1;
    static inline engine::Ref<engine::GameObject> m_indicator_sector_line2;
    static inline engine::Ref<IndicatorHandler> m_indicator_direct;
    static inline engine::Ref<IndicatorHandler> m_indicator_rectangle;
};

}  // namespace Quor
