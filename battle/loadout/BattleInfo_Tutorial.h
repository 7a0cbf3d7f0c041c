// The tutorial's loadout and its script.
//
// The loadout: made with the player record "CFG_角色" loaded, the ids of its tutorial skills (the slots'
// copies come from the skill pool at the first rebuild, never the authored records themselves) and one new
// orange piece of each tutorial armour type, owned by the player's unit and kept out of the inventory.
//
// The script: sixteen steps run one after another on the tutorial overlay (UItem::TutorialHelper). A step
// shows its dialog (with a hole over the part of the screen to use) and goes on either when the dialog is
// pressed, or when the game-wide tutorial-step event brings the step's own value (the player's first move,
// dash, dragged cast, double-click cast and auto toggle; the script's own monsters when they leave play; the
// tutorial's win). Each wait is one removable listener that ignores other values and removes itself when it
// fires. Step 14 starts the real challenge (timer and progress shown, the player kept from dying, spawning
// started); the win ends it: the quest store's TutorialComplete set before BattleHelper::Win writes the
// stores, the final dialog, and a press on it stops the battle.
//
// StopTutorial drops every wait, the overlay and the monster's listener; the battle's stop calls it for the
// running script (Running), so a tutorial left early leaves nothing that could run in a later battle. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actor/unit/ActorHandle.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "engine/core/Math.h"
#include "foundation/services/TutorialStep.h"

namespace Quor {

class BattleInfo_Tutorial final : public BattleInfo_Base {
  public:
    using TutorialStep = Quor::TutorialStep;

    // Where a step's dialog shows.
    enum class Overlay : std::uint8_t { None, Top, Bottom };
    // What moves a step on.
    enum class Advance : std::uint8_t {
        Press,   // a press on the dialog (the overlay closes itself)
        Event,   // the tutorial-step event with the step's value (a shown dialog is closed first)
        AtOnce,  // nothing: the step runs the next one itself
        Ending,  // the tutorial-step event with the step's value, then the ending
    };
    // One step of the script.
    struct StepScript {
        TutorialStep step;
        std::optional<float> timeScale;  // set when the step starts
        Overlay overlay;
        std::optional<engine::Rect> hole;  // normalised (x, y, width, height); none darkens everything
        std::string_view firstParagraph;
        std::string_view secondParagraph;  // empty: one paragraph
        Advance advance;
    };
    static constexpr int kStepCount = 16;
    // The monsters of steps 10 and 12 appear this far above the player.
    static constexpr float kMonsterDistance = 10;
    // The barrier stacks of the step-12 elite.
    static constexpr float kEliteBarrierStacks = 3;

    BattleInfo_Tutorial();
    ~BattleInfo_Tutorial() override;

    int PlayerLevel() const override { return m_playerLevel; }
    void set_PlayerLevel(int value) override;

    TutorialStep _TutorialStep() const { return m_tutorialStep; }
    // Jumps to `value` and runs it at once (waits of the step left behind are dropped first).
    void set_TutorialStep(TutorialStep value);
    // Runs the current step. A value outside the sixteen steps raises Data::NotImplementedError
    // "unknown tutorial step: {0}.".
    void DoTutorial();
    // Ends the script where it stands: the event wait and the monster's dispose listener removed, the
    // overlay closed. Harmless when nothing runs.
    void StopTutorial();

    // The loadout whose script has run since its last StopTutorial (null when none has).
    static BattleInfo_Tutorial* Running();

    // The step whose event the script waits for, if any.
    std::optional<TutorialStep> WaitingFor() const { return m_waitingFor; }
    // The unit placed by step 10 or 12 (empty before, and once it has left that life).
    const ActorHandle& TutorialMonster() const { return m_monster; }

    // The script, one row per step in step order.
    static const std::array<StepScript, kStepCount>& Script();
    // A dialog's text: the indent before the first paragraph, the line break and indent before the second.
    static std::string DialogText(std::string_view firstParagraph, std::string_view secondParagraph);
    // The final dialog after the win.
    static std::string EndingText();

    // The stage level of the tutorial battle; its setter only stores.
    int StageLevel = 10;
    int m_playerLevel = 1;
    TutorialStep m_tutorialStep = TutorialStep::问候语1;

  private:
    // The continuations: one step on, then run it.
    void NextStep();
    // Waits for the event value `step`; `closeOverlay` closes the overlay before going on; `ending` runs
    // the ending instead of the next step.
    void WaitFor(TutorialStep step, bool closeOverlay, bool ending);
    void DropWait();
    // Steps 10 and 12: the registry's first monster kind above the player, elite with the barrier trait for
    // step 12. False when the registry holds no monster kind.
    bool PlaceMonster(bool elite);
    void DropMonsterListener();
    void StartChallenge();
    void Ending();

    std::optional<TutorialStep> m_waitingFor;
    ActorHandle m_monster;
    // The overlay was shown since the last StopTutorial (the overlay is made on first use only).
    bool m_overlayUsed = false;
    // Counts StopTutorial and every jump: continuations and listeners of an older run do nothing.
    std::uint64_t m_run = 0;
    // Gone with the loadout; listeners that outlive it check it first.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace Quor
