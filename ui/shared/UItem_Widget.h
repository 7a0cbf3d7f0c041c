// The common ground of the shared widgets: one object from its template, its parts by name, its placement.
//
// Each shared widget (tutorial overlay, search bar, counters) is a plain object that UItem makes once and
// keeps; it instantiates its template "UItem_<Name>" synchronously, finds its parts by child name (a missing
// part is an error while the widget is made) and is moved under a screen's panel when the screen borrows it.
// The widget refers to its object tree in the scene and destroys it when the widget itself goes (UItem's
// Reset). Listeners it hands to game-wide events and controls carry a life token, so a listener that outlives
// the widget does nothing. Main thread only.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quor {

class UItem_Widget {
  public:
    virtual ~UItem_Widget();
    UItem_Widget(const UItem_Widget&) = delete;
    UItem_Widget& operator=(const UItem_Widget&) = delete;

    // The widget's root rectangle; null once its object is gone (an engine that shut down).
    engine::RectTransform* m_recT() const;
    // Whether the widget's object still exists.
    bool IsAlive() const { return m_recT() != nullptr; }
    // The template the widget was made from.
    const std::string& location() const { return m_location; }

  protected:
    // Instantiates the template at `location` (named after it). A template that gives no object or whose
    // root is not a rectangle is an error.
    explicit UItem_Widget(std::string location);

    // The object at `path` below the root; a missing one is a std::logic_error naming template and path.
    engine::Transform* FindChild(std::string_view path) const;
    // The component T on the object at `path` ("" for the root); missing object or component is a
    // std::logic_error.
    template <class T>
    T* FindPart(std::string_view path) const {
        engine::Transform* at = path.empty() ? m_recT() : FindChild(path);
        T* part = at->gameObject()->GetComponent<T>();
        if (part == nullptr) ThrowMissing(path, true);
        return part;
    }

    // Puts the widget under `parent` without keeping its world position, at anchored position (0, 0, 0).
    // A null parent detaches it (it becomes a root object of its scene and is drawn by no canvas).
    void PlaceUnder(engine::Transform* parent);

    // Shared by every listener the widget hands out; expired once the widget is gone.
    std::weak_ptr<const bool> lifeToken() const { return m_lifeToken; }

  private:
    [[noreturn]] void ThrowMissing(std::string_view path, bool component) const;

    std::string m_location;
    engine::Ref<engine::GameObject> m_root;
    std::shared_ptr<const bool> m_lifeToken = std::make_shared<const bool>(true);
};

}  // namespace Quor
