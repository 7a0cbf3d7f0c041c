// The special operations that the special-operation step runs in list order once its chance has passed:
// direct changes to a unit (health, energy, death, removal, traits, extra monsters), cooldown refunds and
// recasts, a delayed list that an execute event of the target cancels, the removal of generated objects,
// and the removal or copying of states.
//
// Each kind is a shared read-only asset of the package; Operation is called by Data_Execute_SpecialOperation
// only, with the step itself as `data_execute`. An operation on an empty target does nothing (a single-target
// search dispatches also when it finds nobody). Operations that need parts of the game not built yet (the
// traits' handlers and group register, the spawning service) raise Data::NotImplementedError naming the
// part; designer data that does not fit raises the operation's stated error.
#pragma once

#include <string>

#include "actor/events/ExecuteInfo.h"
#include "data/records/SoDataBase.h"

namespace Quor {

class Controller_Base;
class Data_Execute_SpecialOperation;

class Data_SpecialOperation_Base : public Data::SoDataBase {
  public:
    virtual void Operation(Controller_Base& source, Controller_Base* target,
                           const Data_Execute_SpecialOperation& data_execute,
                           ExecuteInfo::Info& info) const = 0;

  protected:
    Data_SpecialOperation_Base() = default;
    // The record's text form in error messages: its kind and location.
    std::string TextForm() const;
    // "<Do> error,reason:operation type cannot match,the type is <n>."
    [[noreturn]] static void ThrowTypeCannotMatch(int type);
    // "<Operation> error,reason:<part> is not part of the game yet," and the record.
    [[noreturn]] void ThrowNotBuilt(const std::string& part) const;
};

}  // namespace Quor
