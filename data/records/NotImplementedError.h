// The error a data rule raises for a value it has no case for (an enum member outside its table).
//
// Switches over designer enums (armour properties, qualities, symbols, event categories) end in this error
// when a value falls outside the members they handle; it signals data that does not fit and is not caught
// by the rules themselves. A plain std::logic_error subclass, so callers that only care about "some data
// error" can catch the standard base.
#pragma once

#include <stdexcept>
#include <string>

namespace Quor::Data {

class NotImplementedError : public std::logic_error {
  public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace Quor::Data
