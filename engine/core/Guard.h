// Runs game callbacks so that one failing component is reported and the frame goes on.
//
// The frame loop, the pointer events and the other places that call into game components run each call
// through Guarded: an exception is logged as an error naming the callback, the component's class and its
// object, and the caller moves on to the next component. A throw never unwinds through the frame loop.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;

// The readable (demangled) name of a type.
std::string TypeName(const std::type_info& type);

// Logs the exception being handled (call it only inside a catch block) for `callback` of `component`.
void LogCallbackFailure(std::string_view callback, const Component& component);

// Runs `call`; an exception is logged for `callback` of `component`. True when the call returned normally.
template <class F>
bool Guarded(std::string_view callback, const Component& component, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCallbackFailure(callback, component);
        return false;
    }
}

}  // namespace engine
