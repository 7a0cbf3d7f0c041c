// A currency counter: the player's energy coins, gold or bounty points as short number text.
//
// The three counters of the home page, the shop, the quest list and the portrait screen are one class in
// three kinds, each made once by UItem from its own template ("UItem_Diamond", "UItem_Gold",
// "UItem_QuestScope", each with a text child "Text"). When made, the counter subscribes persistently to its
// currency's change event and raises that event once (every listener of it runs), so it is current at once;
// it stays subscribed for the whole run, also while no screen shows it. Screens borrow it with SetParent.
// UItem owns the counters; main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/tools/EnumNames.h"
#include "ui/shared/UItem_Widget.h"

namespace engine::ui {
class TextGraphic;
}

namespace Quor {

class UItem_Currency final : public UItem_Widget {
  public:
    enum class Kind : std::uint8_t { Diamond = 0, Gold = 1, QuestScope = 2 };
    friend constexpr auto QuorEnumMembers(Kind) {
        return std::array{QUOR_ENUM_MEMBER(Kind, Diamond), QUOR_ENUM_MEMBER(Kind, Gold),
                          QUOR_ENUM_MEMBER(Kind, QuestScope)};
    }

    // Makes the counter of `kind` from its template, subscribes and raises the change event once. Needs an
    // awake game root (its event hub); a kind outside the three is a not-implemented error.
    explicit UItem_Currency(Kind kind);

    // Puts the counter under `parent` (null: detached) at anchored position (0, 0, 0), without keeping its
    // world position.
    void SetParent(engine::Transform* parent);

    Kind kind() const { return m_kind; }
    // The text that shows the amount (null once the object is gone).
    engine::ui::TextGraphic* m_text() const { return m_text_.get(); }

    // The template location of a kind ("UItem_Gold").
    static const char* LocationOf(Kind kind);

  private:
    // Listener of the change event: the short number text of the stored amount. Without a loaded status
    // store the text stays as it is.
    void Refresh();

    Kind m_kind;
    engine::Ref<engine::ui::TextGraphic> m_text_;
};

}  // namespace Quor
