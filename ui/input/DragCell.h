// DragCell: a strip of cells that the player drags inside a mask and that snaps to one cell.
//
// The component sits on the strip, a child of its mask rectangle, whose horizontal or vertical layout
// group lines up the cells. A drag moves the strip with the finger; on release the strip glides in
// 0.3 s to the cell whose interval holds its position and then reports that cell's index. The battle
// preparation screen picks the battle area with it. Centres and intervals are measured from the laid-out
// cells themselves (their places, sizes and the strip's scale), so a strip scaled by the screen
// adaptation still snaps to the cell it selects. The strip's object owns the component.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/EventData.h"

namespace engine::ui {
class HorizontalOrVerticalLayoutGroup;
}

namespace Quor {

class DragCell : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
  public:
    enum class Direct { Horizontal = 0, Vertical = 1 };

    // Seconds of one snap.
    static constexpr float TWEEN_DURINGTIME = 0.3f;

    // The messages of the two errors the strip raises.
    static constexpr std::string_view kNoChildError = "DragCell no child!";
    static constexpr std::string_view kCheckRangeError =
        "DragCell error,reason: check range can't find correct child";

    // The selected cell: changes only when a snap completes.
    int SelectIndex() const { return m_selectIndex; }
    // Starts the snap to cell `index` (kept within the cells): the strip's anchored position along the
    // axis glides to the cell's centre position in TWEEN_DURINGTIME with the default ease; when it
    // arrives the index is stored and _onSelectComplete(index) runs. A snap still running is stopped
    // where it is first. Throws NotImplementedError for an axis outside Direct, and kNoChildError when
    // the strip has lost all its cells.
    void set_SelectIndex(int index);

    // The strip's anchored position along the axis minus half the mask size.
    float CurrentPos() const;
    // The first cell whose interval holds `position` (bounds included); otherwise 0 when `position`
    // lies beyond the first cell's outer bound, the last cell beyond the last cell's outer bound, or −1.
    int CheckRange(float position) const;

    // Begin drag stops a running snap where it is (the index stays); drag moves the strip with the
    // finger along the axis and puts its other coordinate at 0; end drag snaps to CheckRange(CurrentPos).
    // A player's drag never throws: errors are written to the engine log and the strip goes back to the
    // selected cell when it can.
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // Reads the mask, checks the cells (kNoChildError), centres the first and last cell by the layout's
    // padding at both ends of the axis and measures the cells.
    void Awake() override;

    // Makes templates able to carry the component as "DragCell" with the fields "m_direct"
    // ("Horizontal" or "Vertical") and "m_layoutGroup" (path of the strip's layout group).
    static void RegisterTemplateType();

  private:
    // 0 for Horizontal, 1 for Vertical; NotImplementedError for any other axis.
    int AxisIndex() const;
    engine::RectTransform* Mask() const;
    // Lays the strip out now and recomputes m_array_center and m_array_range from the cells' places.
    void Measure();
    // The pointer in the mask's space, along the axis; false when it cannot be mapped.
    bool PointerOnAxis(const engine::ui::PointerEventData& e, float& out) const;
    void StopSnap();
    // The end-of-drag step, which may throw; OnEndDrag catches.
    void SnapAfterDrag();

  public:
    // ---- Set in the template ----
    Direct m_direct = Direct::Horizontal;
    engine::ui::HorizontalOrVerticalLayoutGroup* m_layoutGroup = nullptr;

    // ---- Set by the screen ----
    std::function<void(int)> _onSelectComplete;

    // ---- Measured ----
    // Per cell: the interval of CurrentPos values that selects it (x lower bound, y upper bound).
    std::vector<engine::Vector2> m_array_range;
    // Per cell: the strip's anchored position along the axis that centres the cell in the mask.
    std::vector<float> m_array_center;
    engine::tween::TweenPtr m_tweener;
    engine::RectTransform* m_recT = nullptr;
    float m_maskPos = 0;
    float m_maskSize = 0;
    float m_cellSize = 0;
    // The pointer along the axis at the last drag step, in the mask's units.
    float m_lastPos = 0;
    int m_selectIndex = 0;

  private:
    // The finger whose drag moves the strip (others are ignored until it lifts).
    bool dragging_ = false;
    int dragPointerId_ = 0;
};

inline constexpr std::array<std::pair<DragCell::Direct, std::string_view>, 2> kDragCellDirectNames{{
    {DragCell::Direct::Horizontal, "Horizontal"},
    {DragCell::Direct::Vertical, "Vertical"},
}};

}  // namespace Quor
