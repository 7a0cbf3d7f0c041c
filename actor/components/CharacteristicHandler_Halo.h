// A halo trait: an aura around the owner whose units receive the trait's executes by one of four rules.
//
// The aura's watch (HaloWatch) keeps the units of the chosen side inside a circle of the owner's body radius
// plus the trait's range, follows their disposal, deaths and health, and calls back when the executes are
// due; the timed kind runs them on every unit inside at once from the trait tick. The owner's disposal
// closes the watch without any leaving executes and drops every listener it put on other units; the
// trigger goes back to its pool then, or with the handler after the trait component's clearing. Made and
// owned by the trait component.
#pragma once

#include <memory>
#include <vector>

#include "actor/components/CharacteristicHandler_Base.h"
#include "actor/components/HaloWatch.h"

namespace Quor {

class Data_Characteristic_Halo;
class Data_Check_Target;

class CharacteristicHandler_Halo : public CharacteristicHandler_Base {
  public:
    explicit CharacteristicHandler_Halo(const Data_Characteristic_Halo& data);
    ~CharacteristicHandler_Halo() override;

    // The timed kind's clock set to one period and its tick subscribed; the watch configured and opened.
    void Initial() override;
    // Timed kind: the clock counts down by the frame's scaled time; at 0 or less one period is added back
    // and the executes run from the owner on every unit inside, aimed at the owner's position.
    void OnTick() override;
    void Dispose() override;

    const Data_Characteristic_Halo* m_data;
    // The aura's units and their listeners; closed once the trait has ended.
    std::unique_ptr<HaloWatch> m_watch;
    ExecuteInfo::Info m_info;
    float m_executeTimer = 0;
    float m_executeTime = 0;

  private:
    // Sets the executes to run (the first or second list), aims at the target and runs them on it.
    void RunOn(Controller_Base& target, bool second);

    std::shared_ptr<Data_Check_Target> m_filter;
    std::vector<Controller_Base*> m_scratch;
};

}  // namespace Quor
