/*
 * Turns a link key and its text parameters into one call on the screens layer or the platform's
 * URL opener. Run looks the key up in a constant table of plain functions and calls the match. The
 * functions that need numbers parse and check them before they open anything, so a bad parameter
 * throws with no popup opened. Nothing is kept between calls.
 */
#include "ui/text/EventTextKeyword.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "data/records/Data_Config_Explain.h"
#include "engine/core/Paths.h"
#include "ui/seams/UiToScreens.h"
#include "ui/text/EventText.h"

namespace Quor {

namespace {

using Params2 = std::optional<std::string>;
using Action = void (*)(const std::string& params1, const Params2& params2);

// Strips the space character and codes 9 to 13 (tab to carriage return), whatever the locale. The
// result is a view into the caller's text, and a blank text gives an empty view, which
// ParseDecimal rejects.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The reference points into the caller's optional and lives only as long as it does. A parameter
// that is present but empty passes here and fails later in ParseDecimal.
const std::string& Required(const Params2& params2, std::string_view what) {
    if (!params2) throw std::invalid_argument("EventText: the link lacks its " + std::string(what));
    return *params2;
}

void OpenSkill(const std::string& params1, const Params2& params2) {
    std::int64_t id = EventTextKeyword::ParseDecimal(params1, "skill id");
    std::int64_t panel = EventTextKeyword::ParseDecimal(Required(params2, "return screen"), "return screen");
    // ParseDecimal gives 64 bits and the popup takes 32. Without this check the cast below would
    // wrap, so 4294967297 would open as screen 1.
    if (panel < INT32_MIN || panel > INT32_MAX)
        throw std::invalid_argument("EventText: the return screen is out of range");
    UiToScreens::Get().OpenSkillPopup(id, static_cast<std::int32_t>(panel));
}

void OpenArmorType(const std::string& params1, const Params2& params2) {
    std::int64_t id = EventTextKeyword::ParseDecimal(params1, "armour type id");
    std::int64_t quality = EventTextKeyword::ParseDecimal(Required(params2, "quality"), "quality");
    // Must come before the cast to the enum, which would accept a number that names no quality.
    // kCount is one past the last accepted value.
    if (quality < 0 || quality >= Data::Enum_ItemQuality::kCount)
        throw std::invalid_argument("EventText: the quality " + std::to_string(quality) +
                                    " is not white to orange");
    UiToScreens::Get().OpenArmorTypePopup(id, static_cast<Data::Enum_ItemQuality::Enum>(quality));
}

void OpenUrl(const std::string& params1, const Params2&) {
    engine::Application::OpenURL(params1);
}

void OpenGenerater(const std::string& params1, const Params2&) {
    UiToScreens::Get().OpenGeneraterPopup(params1);
}

void OpenArmor(const std::string& params1, const Params2&) {
    std::int64_t slotId = EventTextKeyword::ParseDecimal(params1, "armour slot id");
    UiToScreens::Get().OpenArmorPopup(slotId);
}

void OpenSummoned(const std::string& params1, const Params2&) {
    UiToScreens::Get().OpenSummonedPopup(params1);
}

void OpenKeyword(const std::string& params1, const Params2&) {
    std::optional<std::string> explanation = Data::Data_Config_Explain::Instance().TryGetExplain(params1);
    if (!explanation) return;
    UiToScreens::Get().OpenKeywordPopup(params1, *explanation);
}

struct KeyAction {
    std::string_view key;
    Action action;
};

// Both IsKnownKey and Run read this table, so a new key needs only a row here and a larger array
// size. A size larger than the number of rows still compiles and leaves entries with a null
// action.
constexpr std::array<KeyAction, 7> kActions{{
    {EventText::Key_玩家技能, &OpenSkill},
    {EventText::Key_装备类型, &OpenArmorType},
    {EventText::Key_Url, &OpenUrl},
    {EventText::Key_生成物, &OpenGenerater},
    {EventText::Key_装备实体, &OpenArmor},
    {EventText::Key_召唤物, &OpenSummoned},
    {EventText::Key_关键词, &OpenKeyword},
}};

const KeyAction* Find(std::string_view key) {
    for (const KeyAction& entry : kActions) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

}  // namespace

bool EventTextKeyword::IsKnownKey(std::string_view key) {
    return Find(key) != nullptr;
}

void EventTextKeyword::Run(std::string_view key, const std::string& params1,
                           const std::optional<std::string>& params2) {
    const KeyAction* entry = Find(key);
    if (!entry) throw std::invalid_argument("EventText cannot match event key: " + std::string(key) + ".");
    entry->action(params1, params2);
}

// Trims, drops one leading plus, then demands that from_chars use up the whole rest: " +12 "
// becomes "+12", then "12", then 12.
std::int64_t EventTextKeyword::ParseDecimal(std::string_view text, std::string_view what) {
    std::string_view digits = Trim(text);
    bool plus = !digits.empty() && digits.front() == '+';
    // from_chars takes a leading minus but no plus, so the plus is removed by hand.
    if (plus) digits.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // "+-5" needs its own test, because "-5" is left after the plus is gone and would parse. "12a"
    // fails as parsing stops before the end, and a value beyond 64 bits fails through the error
    // code.
    if (digits.empty() || (plus && digits.front() == '-') || error != std::errc() || stop != end)
        throw std::invalid_argument("EventText: the " + std::string(what) + " \"" + std::string(text) +
                                    "\" is not a whole decimal number");
    return value;
}

}  // namespace Quor
