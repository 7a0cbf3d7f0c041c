// The designer data of a forced movement: which kind (a dash or teleport of the source, a pull or knock-back
// of the target), how far a pull or knock-back goes and from where it is measured, and what a dash does to
// the actors it touches and to the dasher when it ends.
//
// The motion execute step of the combat layer reads the kind and the distance fields to start the movement;
// the unit's motion component (ActorHandler_Motion) keeps the record while the movement runs and reads the
// contact fields and the two execute lists. The execute lists are the combat layer's Container_Execute, run
// through ActorToCombat::ExecuteAuto. A shared read-only asset of the package; a new one holds two empty
// lists.
#pragma once

#include <array>
#include <cstdint>

#include "actor/records/Data_Check_Target.h"
#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Motion : public Data::SoDataBase {
  public:
    enum class Type : std::uint8_t { 冲刺 = 0, 拉近 = 1, 击退 = 2, 传送 = 3 };
    friend constexpr auto QuorEnumMembers(Type) {
        return std::array{QUOR_ENUM_MEMBER(Type, 冲刺), QUOR_ENUM_MEMBER(Type, 拉近),
                          QUOR_ENUM_MEMBER(Type, 击退), QUOR_ENUM_MEMBER(Type, 传送)};
    }

    void Read(engine::JsonReader& reader) override;

    Type m_type = Type::冲刺;
    // Pull and knock-back of a run started by a generated object are measured from that object.
    bool m_forcedMovement_generaterIsCenter = false;
    // Pull and knock-back move by the chosen distance instead of to an edge gap of that distance.
    bool m_forcedMovement_absolute = false;
    // The chosen distance of pull and knock-back (the skill's range unless the designer says otherwise).
    Tools::ValueHelper::CommonValue m_commonValue_forcedMovement;
    // A dash carries a contact trigger that runs m_container_execute on each actor it touches.
    bool m_contactActive = false;
    // A touch ends the dash (when m_data_check_target_continue, if set, gives
    // m_boolean_checkTarget_continue).
    bool m_contactStopDash = false;
    bool m_boolean_checkTarget_continue = true;
    engine::AssetRef<Data_Check_Target> m_data_check_target_continue;
    // Only touched actors for which this filter gives m_boolean_checkTarget_execute are hit (none: all).
    bool m_boolean_checkTarget_execute = true;
    engine::AssetRef<Data_Check_Target> m_data_check_target_execute;
    Data::InlineObject m_container_execute;   // the combat layer's Container_Execute: each contact of a dash
    Data::InlineObject m_container_execute2;  // the combat layer's Container_Execute: the dasher, at the end
};

}  // namespace Quor
