/*
 * Registers the current boss for global access and scales its base values to the stage.
 */
#include "actor/kinds/Controller_Boss.h"

#include "data/rules/MathHelper.h"
#include "engine/core/Object.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {
namespace {

engine::Ref<Controller_Boss>& Held() {
    static engine::Ref<Controller_Boss> boss;
    return boss;
}

}  // namespace

Controller_Boss* Controller_Boss::Instance() {
    return Held().get();
}

void Controller_Boss::set_Instance(Controller_Boss* boss) {
    // A newer boss replaces the former one, and null empties the slot.
    Held() = boss;
}

// Attack and defence share one scaling rule, while health has its own.
void Controller_Boss::Load_Property() {
    const Data_Actor_Boss& data = RequireData("Controller_Boss");
    const int stage = BattleHelper::StageLevel();
    Load_Bases(Data::MathHelper::Get_BossHealth(data.m_health, stage),
               Data::MathHelper::Get_BossAtkDef(data.m_attack, stage),
               Data::MathHelper::Get_BossAtkDef(data.m_defence, stage));
}

void Controller_Boss::OnCreate() {
    Controller_Base::OnCreate();
    // Registered only after the base creation has finished.
    set_Instance(this);
}

}  // namespace Quor
