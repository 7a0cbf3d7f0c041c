// The execute step of forced movement: a dash or teleport of the source, a pull or knock-back of the target.
//
// Do gates the movement (a banned source neither dashes nor teleports; a pull or knock-back needs a live
// target that no grappling hook holds), turns a dash into a teleport or back by the source's dash transfer,
// and starts it on the mover's motion component: a dash always runs its full maximum distance toward the
// target (or toward the run's aim point without one), a teleport goes to the aim point, and a pull or
// knock-back moves the target by the length StepGeometry gives for the payload's distance (measured from
// the generated object that ran the step, by its place and outer distance, when the payload says so). Runs
// once per target. A shared read-only asset of the package.
#pragma once

#include <optional>

#include "actor/records/Data_Motion.h"
#include "combat/execute/Data_Execute_Base.h"
#include "engine/assets/AssetRef.h"
#include "ui/text/FlyHelper.h"

namespace Quor {

class Data_Execute_Motion : public Data_Execute_Base {
  public:
    // What a dash's offset is multiplied by, so the motion component caps it at its maximum distance.
    static constexpr float DASH_OFFSET_SCALE = 2147483648.0f;

    void Read(engine::JsonReader& reader) override;
    // Without payload data: std::invalid_argument "<Do> error,reason:Data_Motion == null." and the step.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    // The word shown over a target that a grappling hook holds when a pull or knock-back reaches it: 无敌
    // when it is invincible, else 霸体 with super armour, else none.
    static std::optional<FlyHelper::TextType> HookDodgeWord(const Controller_Base& target);

    engine::AssetRef<Data_Motion> m_data_motion;
};

}  // namespace Quor
