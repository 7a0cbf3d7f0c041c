// What a released keyword link does: the action of each of the seven link keys of the keyword-link text.
//
// EventText's links carry a key and up to two text parameters; Run turns them into a call: a web address
// goes to the platform's URL opener, a glossary term is looked up in "CFG_名词解释", and the five popup
// keys (and a glossary term that has an explanation) open the screens layer's popups (UiToScreens). The
// popups receive parsed ids; finding the skill, armour type or owned piece behind an id (and raising when
// there is none) is the popup's job, as the registries and the inventory live above this library. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quor {

class EventTextKeyword final {
  public:
    EventTextKeyword() = delete;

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
};

}  // namespace Quor
