// What a released keyword link does: the action of each of the seven link keys of the keyword-link text.
//
// EventText's links carry a key and up to two text parameters; Run turns them into a call: a web address
// goes to the platform's URL opener, a glossary term is looked up in "CFG_名词解释", and the five popup
// keys call the popup openers that the menu layer installs at start-up (SetPopups). The openers receive
// parsed ids; finding the skill, armour type or owned piece behind an id (and raising when there is none)
// is the opener's job, as the registries and the inventory live above this library. Without an installed
// opener a link logs a warning and shows nothing. Main thread only; the openers live until replaced.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/Enum_ItemQuality.h"

namespace Quor {

class EventTextKeyword final {
  public:
    // The popups a link can open, one opener per key (any may be left empty).
    struct Popups {
        // "玩家技能": the skill popup for the player skill `skillId`, returning to the screen `lastPanelType`
        // (a UH_Popup_Skill::LastPanelType value), with no source slot and no confirm action.
        std::function<void(std::int64_t skillId, std::int32_t lastPanelType)> skill;
        // "装备类型": the armour-type popup for `armorId` at `quality`, with no source slot, no confirm
        // action and its quality toggles inactive.
        std::function<void(std::int64_t armorId, Data::Enum_ItemQuality::Enum quality)> armorType;
        // "装备实体": the owned-armour popup for the inventory piece `slotId`, no source slot, no confirm.
        std::function<void(std::int64_t slotId)> armor;
        // "生成物": the generated-object popup for `name`, placed at the pointer.
        std::function<void(const std::string& name)> generater;
        // "召唤物": the summoned-actor popup for `name`, placed at the pointer.
        std::function<void(const std::string& name)> summoned;
        // "关键词": the glossary popup with `term` and its explanation, placed at the pointer.
        std::function<void(const std::string& term, const std::string& explanation)> keyword;
    };

    EventTextKeyword() = delete;

    // Replaces every opener (the menu layer calls this once at start-up; tests install recorders).
    static void SetPopups(Popups popups);
    static const Popups& popups();

    // True for the seven link keys (the five popups, "Url" and "关键词").
    static bool IsKnownKey(std::string_view key);

    // Runs the action of `key`. Throws std::invalid_argument for a key outside the table ("EventText
    // cannot match event key: " + key + "."), and for a missing or non-decimal numeric parameter or a
    // quality outside white to orange. A glossary term without explanation does nothing.
    static void Run(std::string_view key, const std::string& params1,
                    const std::optional<std::string>& params2);

    // A whole decimal number, optionally signed and surrounded by white space; throws std::invalid_argument
    // naming `what` for anything else (empty, other characters, out of the 64-bit range).
    static std::int64_t ParseDecimal(std::string_view text, std::string_view what);

  private:
    static Popups& Slot();
};

}  // namespace Quor
