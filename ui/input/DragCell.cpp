#include "ui/input/DragCell.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

float Along(engine::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetAlong(engine::Vector2& v, int axis, float value) {
    if (axis == 0)
        v.x = value;
    else
        v.y = value;
}

}  // namespace

int DragCell::AxisIndex() const {
    switch (m_direct) {
        case Direct::Horizontal:
            return 0;
        case Direct::Vertical:
            return 1;
    }
    throw Data::NotImplementedError("DragCell: the axis " + std::to_string(static_cast<int>(m_direct)) +
                                    " is not implemented");
}

engine::RectTransform* DragCell::Mask() const {
    engine::Transform* strip = m_recT ? m_recT : transform();
    engine::Transform* mask = strip->parent();
    if (!mask || !mask->isRect())
        throw std::logic_error("DragCell \"" + gameObject()->name() +
                               "\": the strip needs a mask rectangle as its parent");
    return mask;
}

void DragCell::Awake() {
    m_recT = transform();
    const int axis = AxisIndex();
    if (!m_layoutGroup) m_layoutGroup = GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
    engine::RectTransform* mask = Mask();
    m_maskPos = Along(mask->anchoredPosition(), axis);
    m_maskSize = Along(mask->rect().size(), axis);
    if (m_recT->childCount() == 0) throw std::runtime_error(std::string(kNoChildError));
    // The cells' sizes are the layout's once it has run.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(m_recT);
    m_cellSize = Along(m_recT->GetChild(0)->rect().size(), axis);

    // Padding that lets the first and the last cell reach the middle of the mask.
    if (m_layoutGroup) {
        const int padding = static_cast<int>((m_maskSize - m_cellSize) / 2 - m_maskPos);
        engine::ui::RectOffset offset = m_layoutGroup->padding();
        if (axis == 0) {
            offset.left = padding;
            offset.right = padding;
        } else {
            offset.top = padding;
            offset.bottom = padding;
        }
        m_layoutGroup->set_padding(offset);
    }
    Measure();
}

void DragCell::Measure() {
    const int axis = AxisIndex();
    engine::RectTransform* mask = Mask();
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(m_recT);
    m_maskPos = Along(mask->anchoredPosition(), axis);
    m_maskSize = Along(mask->rect().size(), axis);

    // The cells are the children the layout places (active ones), in sibling order.
    std::vector<engine::Transform*> cells;
    for (int i = 0; i < m_recT->childCount(); ++i) {
        engine::Transform* child = m_recT->GetChild(i);
        if (child->gameObject()->activeSelf()) cells.push_back(child);
    }
    if (cells.empty()) {
        m_array_center.clear();
        m_array_range.clear();
        throw std::runtime_error(std::string(kNoChildError));
    }

    // Where the strip must stand for each cell's centre to meet the mask's centre, measured through the
    // strip's own placement (its scale included), so every figure below is in the mask's units. The
    // placement is read with the strip at 0 along the axis, which keeps the result independent of
    // where the strip is now (even of a position that is not a number).
    const engine::Vector2 now = m_recT->anchoredPosition();
    engine::Vector2 atZero = now;
    SetAlong(atZero, axis, 0);
    m_recT->set_anchoredPosition(atZero);
    const engine::Matrix2D stripToMask = m_recT->localMatrix();
    m_recT->set_anchoredPosition(now);
    const float anchored = 0;
    const float maskCentre = Along(mask->rect().center(), axis);
    m_array_center.assign(cells.size(), 0.f);
    std::vector<float> d(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Vector2 inStrip = cells[i]->localMatrix().MultiplyPoint(cells[i]->rect().center());
        const float inMask = Along(stripToMask.MultiplyPoint(inStrip), axis);
        m_array_center[i] = anchored + (maskCentre - inMask);
        d[i] = m_array_center[i] - m_maskSize / 2;
    }

    // Each interval reaches halfway to the neighbouring cells, so neighbours share one bound and every
    // position between the first and the last cell selects one; the end cells reach as far outwards.
    m_array_range.assign(cells.size(), engine::Vector2{});
    if (cells.size() == 1) {
        const float spacing = m_layoutGroup ? m_layoutGroup->spacing() : 0.f;
        const float scale = std::fabs(axis == 0 ? m_recT->localScale().x : m_recT->localScale().y);
        const float half = (m_cellSize + spacing) * scale / 2;
        m_array_range[0] = {d[0] - half, d[0] + half};
        return;
    }
    std::vector<float> bounds(cells.size() + 1);
    for (size_t i = 1; i < cells.size(); ++i) bounds[i] = (d[i - 1] + d[i]) / 2;
    bounds[0] = 2 * d[0] - bounds[1];
    bounds[cells.size()] = 2 * d[cells.size() - 1] - bounds[cells.size() - 1];
    for (size_t i = 0; i < cells.size(); ++i)
        m_array_range[i] = {std::min(bounds[i], bounds[i + 1]), std::max(bounds[i], bounds[i + 1])};
}

void DragCell::set_SelectIndex(int index) {
    const int axis = AxisIndex();
    Measure();
    const int last = static_cast<int>(m_array_center.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (target != index)
        engine::Log::Warning("DragCell \"" + gameObject()->name() + "\": no cell " + std::to_string(index) +
                             ", snapping to cell " + std::to_string(target));
    StopSnap();
    const float end = m_array_center[static_cast<size_t>(target)];
    engine::tween::TweenerPtr snap = axis == 0 ? engine::tween::DOAnchorPosX(m_recT, end, TWEEN_DURINGTIME)
                                               : engine::tween::DOAnchorPosY(m_recT, end, TWEEN_DURINGTIME);
    engine::Ref<DragCell> self(this);
    snap->OnComplete([self, target] {
        DragCell* cell = self.get();
        if (!cell) return;
        cell->m_selectIndex = target;
        if (cell->_onSelectComplete) cell->_onSelectComplete(target);
    });
    m_tweener = snap;
}

float DragCell::CurrentPos() const {
    const int axis = AxisIndex();
    engine::Transform* strip = m_recT ? m_recT : transform();
    return Along(strip->anchoredPosition(), axis) - m_maskSize / 2;
}

int DragCell::CheckRange(float position) const {
    AxisIndex();
    const int count = static_cast<int>(m_array_range.size());
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 range = m_array_range[static_cast<size_t>(i)];
        if (position >= range.x && position <= range.y) return i;
    }
    if (count == 0) return -1;
    const engine::Vector2 first = m_array_range.front();
    const engine::Vector2 last = m_array_range.back();
    // Later cells usually lie below the first (the strip moves towards negative offsets to show them);
    // a strip laid out the other way round is read the other way round.
    const bool descending = count == 1 || first.x >= last.y;
    if (descending) {
        if (position > first.y) return 0;
        if (position < last.x) return count - 1;
    } else {
        if (position < first.x) return 0;
        if (position > last.y) return count - 1;
    }
    return -1;
}

bool DragCell::PointerOnAxis(const engine::ui::PointerEventData& e, float& out) const {
    engine::Vector2 local;
    if (!UIHelper::ScreenPointToLocal(*Mask(), e.position, local)) return false;
    out = Along(local, AxisIndex());
    return true;
}

void DragCell::StopSnap() {
    if (m_tweener && m_tweener->IsActive()) m_tweener->Kill(false);
    m_tweener.reset();
}

void DragCell::OnBeginDrag(engine::ui::PointerEventData& e) {
    try {
        AxisIndex();
        StopSnap();
        float p = 0;
        dragging_ = PointerOnAxis(e, p);
        if (!dragging_) return;
        dragPointerId_ = e.pointerId;
        m_lastPos = p;
    } catch (const std::exception& ex) {
        dragging_ = false;
        engine::Log::Error(ex.what());
    }
}

void DragCell::OnDrag(engine::ui::PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointerId_) return;
    try {
        const int axis = AxisIndex();
        float p = 0;
        if (!PointerOnAxis(e, p)) return;
        engine::Vector2 position = m_recT->anchoredPosition();
        SetAlong(position, axis, Along(position, axis) + (p - m_lastPos));
        SetAlong(position, 1 - axis, 0);
        m_recT->set_anchoredPosition(position);
        m_lastPos = p;
    } catch (const std::exception& ex) {
        engine::Log::Error(ex.what());
    }
}

void DragCell::OnEndDrag(engine::ui::PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointerId_) return;
    dragging_ = false;
    try {
        SnapAfterDrag();
    } catch (const std::exception& ex) {
        engine::Log::Error(ex.what());
        // Back to the cell that stays selected, so the strip does not rest between cells. A glide cannot
        // start from a place that is not a number: the strip is put on the cell's centre first.
        try {
            if (!m_array_center.empty()) {
                const int axis = AxisIndex();
                engine::Vector2 position = m_recT->anchoredPosition();
                if (!std::isfinite(Along(position, axis))) {
                    const size_t cell = static_cast<size_t>(
                        std::clamp(m_selectIndex, 0, static_cast<int>(m_array_center.size()) - 1));
                    SetAlong(position, axis, m_array_center[cell]);
                    m_recT->set_anchoredPosition(position);
                }
                set_SelectIndex(m_selectIndex);
            }
        } catch (const std::exception& again) {
            engine::Log::Error(again.what());
        }
    }
}

void DragCell::SnapAfterDrag() {
    Measure();
    const int index = CheckRange(CurrentPos());
    if (index < 0) throw std::runtime_error(std::string(kCheckRangeError));
    set_SelectIndex(index);
}

void DragCell::RegisterTemplateType() {
    engine::ui::TemplateRegistry::Register<DragCell>("DragCell", [](auto& s, DragCell& c) {
        s.EnumProp(
            "m_direct", c, [](DragCell& d) { return d.m_direct; },
            [](DragCell& d, Direct v) { d.m_direct = v; }, kDragCellDirectNames);
        s.template RefProp<engine::ui::HorizontalOrVerticalLayoutGroup>(
            "m_layoutGroup", c, [](DragCell& d) { return d.m_layoutGroup; },
            [](DragCell& d, engine::ui::HorizontalOrVerticalLayoutGroup* g) { d.m_layoutGroup = g; });
    });
}

}  // namespace Quor
