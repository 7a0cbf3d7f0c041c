// The single shared widgets: the tutorial overlay, the search bar, and the currency and casual-point
// counters.
//
// Several screens show the same widget in turn. Each widget is one object, made from its template
// "UItem_<Name>" on the first read of its accessor and kept for the rest of the run; a screen borrows it
// by moving it under its own panel (SetParent) when it opens. The counters keep themselves current through
// the game-wide value events, so they need an awake game root when they are made. UItem owns the widgets;
// a widget whose object has gone (the engine was replaced) is made anew on the next read. Static state;
// main thread only.
#pragma once

#include "ui/shared/UItem_CasualPoint.h"
#include "ui/shared/UItem_CasualPoint2.h"
#include "ui/shared/UItem_Currency.h"
#include "ui/shared/UItem_SearchBar.h"
#include "ui/shared/UItem_TutorialHelper.h"

namespace Quor {

class UItem final {
  public:
    UItem() = delete;

    // The tutorial overlay (hidden until Active).
    static UItem_TutorialHelper& TutorialHelper();
    // The collapsible search bar.
    static UItem_SearchBar& SearchBar();
    // Energy coins, gold and bounty points.
    static UItem_Currency& Diamond();
    static UItem_Currency& Gold();
    static UItem_Currency& QuestScope();
    // Casual points out of 10000 with the countdown to the next point (home page).
    static UItem_CasualPoint& CasualPoint();
    // Casual points as a plain number (battle preparation).
    static UItem_CasualPoint2& CasualPoint2();

    // Forgets every widget and destroys its objects, so the next read makes a new one (tests, a new run).
    static void Reset();
};

}  // namespace Quor
