/*
 * Holds one slot per shared widget in a single static and fills a slot only when its accessor is
 * called. The accessors share Obtain, which returns the kept widget while its object lives and
 * otherwise builds another; they differ only in slot and maker. Reset empties the slots, after
 * which the accessors start afresh.
 */
#include "ui/shared/UItem.h"

#include <memory>

namespace Quor {
namespace {

struct Widgets {
    std::unique_ptr<UItem_TutorialHelper> m_tutorialHelper;
    std::unique_ptr<UItem_SearchBar> m_searchBar;
    std::unique_ptr<UItem_Currency> m_diamond;
    std::unique_ptr<UItem_Currency> m_gold;
    std::unique_ptr<UItem_Currency> m_questScope;
    std::unique_ptr<UItem_CasualPoint> m_casualPoint;
    std::unique_ptr<UItem_CasualPoint2> m_casualPoint2;
};

// The static is constructed on the first call, so no slot exists before something asks for a
// widget or resets them.
Widgets& State() {
    static Widgets widgets;
    return widgets;
}

// The widget in `slot`, made by `make` when there is none or its object has gone. A widget that fails
// while it is made leaves the slot empty, so the next read tries again.
template <class W, class Make>
W& Obtain(std::unique_ptr<W>& slot, Make make) {
    if (!slot || !slot->IsAlive()) {
        // Clearing first destroys the old wrapper before its replacement is built; assigning alone
        // would leave the dead one in the slot if make throws.
        slot.reset();
        slot = make();
    }
    // The reference holds only until the slot is rebuilt or Reset, so call the accessor again
    // rather than keeping it.
    return *slot;
}

}  // namespace

UItem_TutorialHelper& UItem::TutorialHelper() {
    return Obtain(State().m_tutorialHelper, [] { return std::make_unique<UItem_TutorialHelper>(); });
}

UItem_SearchBar& UItem::SearchBar() {
    return Obtain(State().m_searchBar, [] { return std::make_unique<UItem_SearchBar>(); });
}

UItem_Currency& UItem::Diamond() {
    return Obtain(State().m_diamond,
                  [] { return std::make_unique<UItem_Currency>(UItem_Currency::Kind::Diamond); });
}

UItem_Currency& UItem::Gold() {
    return Obtain(State().m_gold,
                  [] { return std::make_unique<UItem_Currency>(UItem_Currency::Kind::Gold); });
}

UItem_Currency& UItem::QuestScope() {
    return Obtain(State().m_questScope,
                  [] { return std::make_unique<UItem_Currency>(UItem_Currency::Kind::QuestScope); });
}

UItem_CasualPoint& UItem::CasualPoint() {
    return Obtain(State().m_casualPoint, [] { return std::make_unique<UItem_CasualPoint>(); });
}

UItem_CasualPoint2& UItem::CasualPoint2() {
    return Obtain(State().m_casualPoint2, [] { return std::make_unique<UItem_CasualPoint2>(); });
}

void UItem::Reset() {
    Widgets& widgets = State();
    widgets.m_tutorialHelper.reset();
    widgets.m_searchBar.reset();
    widgets.m_diamond.reset();
    widgets.m_gold.reset();
    widgets.m_questScope.reset();
    widgets.m_casualPoint.reset();
    widgets.m_casualPoint2.reset();
}

}  // namespace Quor
