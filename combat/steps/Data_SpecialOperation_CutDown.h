// A delayed execute list that an execute event of the target cancels: after m_commonValue_time seconds (for
// the record's armour piece, no skill) the list runs for (source, target) with the target's position as aim
// point, unless the target raised m_eventType first. The wait is a keyed routine on the target, filed in
// its event hub's cut-down table under the event code; a delay of 0 or less runs the list at once and cannot
// be cancelled. When the wait ends, a source or target whose life has ended meanwhile runs nothing. Nothing
// for an empty target. A shared read-only asset of the package.
#pragma once

#include "combat/execute/Container_Execute.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "data/armor_effects/Enum_EventType_Execute.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_SpecialOperation_CutDown : public Data_SpecialOperation_Base {
  public:
    void Read(engine::JsonReader& reader) override;
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_SpecialOperation& data_execute, ExecuteInfo::Info& info) const override;

    Data::Enum_EventType_Execute::Enum m_eventType{};
    Tools::ValueHelper::CommonValue m_commonValue_time;
    Container_Execute m_container_execute;
};

}  // namespace Quor
