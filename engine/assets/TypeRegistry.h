// Maps class names used in data JSON ("$type") to factories of the C++ classes behind them.
//
// Game code registers each designer data class once at start-up (TypeRegistry::Global().Register<
// Data_Skill_Common>("Data_Skill_Common")); the data reader creates objects by name and checks them
// against the expected base class with dynamic_cast. Tests can use a registry of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataObject.h"

namespace engine {

class TypeRegistry {
  public:
    using Factory = std::function<std::unique_ptr<DataObject>()>;

    // The registry used by the asset package unless it is given another one.
    static TypeRegistry& Global();

    // Registers a concrete class under `name`. Registering the same class again is harmless; giving
    // the name to a different class, or a second name to a class, is a programming error (logic_error).
    template <class T>
    void Register(const std::string& name) {
        static_assert(std::is_base_of_v<DataObject, T>, "registered data classes derive from DataObject");
        static_assert(!std::is_abstract_v<T>, "use RegisterAbstract for abstract base classes");
        Add(name, typeid(T), [] { return std::unique_ptr<DataObject>(std::make_unique<T>()); });
    }
    // Registers only the name of a base class that is never created itself (used in messages).
    template <class T>
    void RegisterAbstract(const std::string& name) {
        static_assert(std::is_base_of_v<DataObject, T>, "registered data classes derive from DataObject");
        Add(name, typeid(T), nullptr);
    }

    // True when `name` can be created.
    bool CanCreate(std::string_view name) const;
    // A new object of the class called `name`; null when no concrete class has that name.
    std::unique_ptr<DataObject> Create(std::string_view name) const;
    // The registered name of a class, or its C++ name when it was never registered.
    std::string NameOf(const std::type_info& type) const;
    template <class T>
    std::string NameOf() const {
        return NameOf(typeid(T));
    }
    std::vector<std::string> names() const;

  private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    void Add(const std::string& name, std::type_index type, Factory factory);

    std::map<std::string, Entry, std::less<>> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
};

}  // namespace engine
