// The one form of a call from a layer to a later one: an interface of named operations, installed once.
//
// A layer that needs something of a layer built on top of it declares what it needs as an interface in its
// own `seams/` folder, named `<Caller>To<Callee>` and derived from Seam<itself>; the later layer implements
// it in its `seams/` folder, and the application installs one implementation of every interface at start-up
// (app/setup/GameSetup.cpp). Call sites read `FoundationToData::Get().LoadAllStores()`. Calls inside one
// library, and calls down to a lower layer, are plain direct calls and never go through a seam.
//
// Nothing is quietly assumed: Get() on an interface that nothing installed throws std::logic_error naming the
// interface, and the start-up checks that every interface is installed before the first scene loads. Tests
// install fakes, for one scope with ScopedSeam. The installer keeps the implementation alive while it is
// installed. Main thread only.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quor {

// Base of every seam interface (CRTP): `class FoundationToData : public Seam<FoundationToData>`, with a
// `static constexpr std::string_view kName` naming the interface.
template <class Interface>
class Seam {
  public:
    // Installs `impl` (null uninstalls). The caller keeps it alive until it is replaced or uninstalled.
    static void Install(Interface* impl) { Slot() = impl; }
    // The installed implementation; std::logic_error naming the interface when none is installed.
    static Interface& Get() {
        Interface* impl = Slot();
        if (impl == nullptr) {
            throw std::logic_error(std::string(Interface::kName) +
                                   ": no implementation is installed (the start-up installs one of every "
                                   "interface before the first scene)");
        }
        return *impl;
    }
    static bool Installed() { return Slot() != nullptr; }
    // The installed implementation or null; for whoever must put it back later.
    static Interface* Current() { return Slot(); }

  protected:
    Seam() = default;
    ~Seam() = default;
    Seam(const Seam&) = default;
    Seam& operator=(const Seam&) = default;

  private:
    static Interface*& Slot() {
        static Interface* impl = nullptr;
        return impl;
    }
};

// Installs an implementation for the life of a scope and puts back whatever was installed before (tests).
template <class Interface>
class ScopedSeam {
  public:
    explicit ScopedSeam(Interface* impl) : m_previous(Interface::Current()) { Interface::Install(impl); }
    ~ScopedSeam() { Interface::Install(m_previous); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

  private:
    Interface* m_previous;
};

}  // namespace Quor
