// How the game root makes each of its services: the plain constructor, or a maker a later layer installs.
//
// `GameManager` creates every service on first access through ServiceFactory<T>::Make. A service whose
// real behaviour lives in a layer above this library (battle flow, saving) is declared here as a class
// with empty virtual operations; that layer derives from it and installs a maker at start-up, before the
// scene "Game" loads, so the root constructs the layer's class without knowing it. Without a maker the
// class itself is constructed. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Quor {

template <class Service>
class ServiceFactory final {
public:
    using Maker = std::function<std::unique_ptr<Service>()>;

    ServiceFactory() = delete;

    // Replaces the maker; an empty maker goes back to the plain constructor.
    static void Install(Maker maker) { MakerSlot() = std::move(maker); }
    static bool Installed() { return static_cast<bool>(MakerSlot()); }

    // A new service: from the installed maker, or Service's own default constructor.
    static std::unique_ptr<Service> Make() {
        if (const Maker& maker = MakerSlot()) {
            if (std::unique_ptr<Service> made = maker()) return made;
        }
        return std::make_unique<Service>();
    }

private:
    static Maker& MakerSlot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace Quor
