/*
 * Turns type names and caught exceptions into readable text for the log entry of a failed
 * callback.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    // The demangler mallocs its result; on failure this is null, which free accepts.
    std::free(readable);
    return out;
}

void LogCallbackFailure(std::string_view callback, const Component& component) {
    std::string what;
    try {
        // Rethrows the exception being handled to learn its type; with none in flight, throw would
        // terminate the program.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    const GameObject* owner = component.gameObject();
    Log::Error(std::string(callback) + " of " + TypeName(typeid(component)) + " on \"" +
               (owner ? owner->name() : std::string("?")) + "\" failed: " + what);
}

}  // namespace engine
