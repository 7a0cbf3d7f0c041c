/*
 * Scales the listed parts of a panel by the factor v from UIHelper, and tells the template system
 * how the three lists are read and written. Reading a position entry takes two steps: its flags
 * are stored at once, its rectangle later, by a callback handed to ResolveLater. Adaptive then
 * walks the lists and passes each element to a static step. Positions and font sizes are
 * multiplied in place, so a second run would compound the factor, while the scale step gives the
 * same result each time.
 */
#include "ui/framework/AdaptiveHelper.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "data/rules/MathHelper.h"
#include "engine/core/GameObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

// round(size × v) with halves to even, the product taken in single precision.
float ScaledFontSize(float size) {
    // The product is rounded to float before it is widened, so the halves test sees the
    // single-precision value: 34 at v = 0.75 is 25.5 and becomes 26.
    const float product = size * UIHelper::m_adaptiveVolume();
    return static_cast<float>(Data::MathHelper::RoundHalfToEven(static_cast<double>(product)));
}

void ReadPositions(engine::ui::TemplateReader& s, AdaptiveHelper& helper) {
    constexpr const char* key = "m_list_position";
    const nlohmann::json* list = s.Raw(key);
    // A template without the key is accepted and leaves the list as it was.
    if (list == nullptr) return;
    if (!list->is_array())
        s.Fail(key, "expected a list of {\"recT\": path, \"openX\": bool, \"openY\": bool}");
    // The list gets its full length before the loop because the callbacks write by index. Until
    // they have run, the helper must stay alive and the list must not get shorter.
    helper.m_list_position.assign(list->size(), {});
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        const std::string at = "item " + std::to_string(i) + ": ";
        if (!item.is_object() || !item.contains("recT") || !item["recT"].is_string()) {
            s.Fail(key, at + "expected an object with \"recT\" (an object path)");
        }
        for (const char* flag : {"openX", "openY"}) {
            if (item.contains(flag) && !item[flag].is_boolean())
                s.Fail(key, at + "\"" + flag + "\" must be true or false");
        }
        // Unknown keys are reported so that a misspelt flag such as "openx" is not silently read
        // as false.
        for (auto it = item.begin(); it != item.end(); ++it) {
            if (it.key() != "recT" && it.key() != "openX" && it.key() != "openY") {
                s.Fail(key, at + "unknown field \"" + it.key() + "\"");
            }
        }
        // A flag that is left out counts as false; an entry with neither flag is valid and moves
        // nothing.
        helper.m_list_position[i].m_openX = item.value("openX", false);
        helper.m_list_position[i].m_openY = item.value("openY", false);
        // Built now and captured by value, because the callback can run after this loop's locals
        // are gone.
        const std::string where = s.Where(key) + "[" + std::to_string(i) + "]";
        s.ResolveLater(key, item["recT"].get<std::string>(), [&helper, i, where](engine::GameObject* go) {
            if (!go->transform()->isRect()) {
                throw engine::ui::TemplateError(where + ": the object \"" + go->name() +
                                                "\" is not a rectangle");
            }
            helper.m_list_position[i].m_recT = go->rectTransform();
        });
    }
}

void WritePositions(engine::ui::TemplateWriter& s, AdaptiveHelper& helper) {
    nlohmann::json list = nlohmann::json::array();
    for (const AdaptiveHelper::AdaptivePosition& entry : helper.m_list_position) {
        // An entry without a rectangle hands null to PathOf instead of reading through m_recT.
        // Both flags are written even when false.
        list.push_back({{"recT", s.PathOf(entry.m_recT != nullptr ? entry.m_recT->gameObject() : nullptr)},
                        {"openX", entry.m_openX},
                        {"openY", entry.m_openY}});
    }
    s.SetRaw("m_list_position", std::move(list));
}

}  // namespace

void AdaptiveHelper::Adaptive() {
    for (engine::Transform* transform : m_list_scale) ToScale(transform);
    for (const AdaptivePosition& entry : m_list_position)
        ToPosition(entry.m_recT, entry.m_openX, entry.m_openY);
    for (engine::ui::TextGraphic* text : m_list_fontSize) ToFontSize(text);
}

void AdaptiveHelper::ToScale(engine::Transform* transform) {
    const float v = UIHelper::m_adaptiveVolume();
    transform->set_localScale({v, v, 1});
}

void AdaptiveHelper::ToPosition(engine::RectTransform* rectangle, bool x, bool y) {
    const float v = UIHelper::m_adaptiveVolume();
    engine::Vector2 position = rectangle->anchoredPosition();
    // With v = 0.75 and only x chosen, (200, -400) becomes (150, -400).
    if (x) position.x *= v;
    if (y) position.y *= v;
    rectangle->set_anchoredPosition(position);
}

void AdaptiveHelper::ToFontSize(engine::ui::TextGraphic* text) {
    // The two text classes share no size accessor here: one takes a float, the other an int. Null
    // or another kind of text matches neither cast and is left unchanged.
    if (auto* label = dynamic_cast<engine::ui::RichTextLabel*>(text)) {
        label->set_fontSize(ScaledFontSize(label->fontSize()));
    } else if (auto* plain = dynamic_cast<engine::ui::Text*>(text)) {
        plain->set_fontSize(static_cast<int>(ScaledFontSize(static_cast<float>(plain->fontSize()))));
    }
}

void AdaptiveHelper::RegisterTemplateType() {
    using engine::Transform;
    using engine::ui::TextGraphic;
    engine::ui::TemplateRegistry::Register<AdaptiveHelper>("AdaptiveHelper", [](auto& s, AdaptiveHelper& a) {
        s.template RefListProp<Transform>(
            "m_list_scale", a, [](AdaptiveHelper& h) { return h.m_list_scale; },
            [](AdaptiveHelper& h, std::vector<Transform*> list) { h.m_list_scale = std::move(list); });
        // The lambda is instantiated separately for reading and writing; `if constexpr` drops the
        // branch whose function does not accept that type of `s`.
        if constexpr (std::decay_t<decltype(s)>::kReading) {
            ReadPositions(s, a);
        } else {
            WritePositions(s, a);
        }
        s.template RefListProp<TextGraphic>(
            "m_list_fontSize", a, [](AdaptiveHelper& h) { return h.m_list_fontSize; },
            [](AdaptiveHelper& h, std::vector<TextGraphic*> list) { h.m_list_fontSize = std::move(list); });
    });
}

}  // namespace Quor
