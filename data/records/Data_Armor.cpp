/*
 * Turns a loaded armour type into what its callers ask for: an id, a sprite reference, an unlock
 * quality, a description and a list of effect containers. Read fills the members, and the other
 * methods derive their results from them without changing them. Get_Describe picks texts by mode
 * and passes them through FillQualityTokens, which takes its numbers from Get_QualityValue. Id
 * comes from the asset name, not from m_name, and is the key for the inventory lookup.
 */
#include "data/records/Data_Armor.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "data/records/DataReadHelper.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "engine/text/Format.h"
#include "foundation/tools/StringHelper.h"

namespace Quor::Data {
namespace {

// Bracket, G, group digit, operator, power digit, bracket: the fixed length limits group and power
// to one digit each.
constexpr std::size_t kTokenLength = 6;  // <G1*2>

int TokenDigit(char digit, const char* what, std::string_view token) {
    if (digit < '0' || digit > '9') {
        throw std::invalid_argument("<Get_Describe> error,reason:the " + std::string(what) +
                                    " of the token is not a digit,the token is " + std::string(token) + ".");
    }
    return digit - '0';
}

}  // namespace

void Data_Armor::Read(engine::JsonReader& r) {
    r.Field("m_name", m_name);
    r.Field("m_unlockStageLevel", m_unlockStageLevel);
    DataReadHelper::FixedArray(r, "m_array_allQualityValue", m_array_allQualityValue);
    r.Field("m_container_armorEffect_allQuality", m_container_armorEffect_allQuality);
    r.Field("m_highestOverrideAllQuality", m_highestOverrideAllQuality);
    r.Field("m_effectDescribeType", m_effectDescribeType);
    r.Field("m_container_armorEffect_highest", m_container_armorEffect_highest);
}

engine::SpriteRef Data_Armor::Icon() const {
    return engine::SpriteRef(kIconAtlas, m_name);
}

std::int64_t Data_Armor::Id() const {
    return IdOfName(name());
}

std::int64_t Data_Armor::IdOfName(std::string_view assetName) {
    std::string_view digits = assetName;
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t id = 0;
    const char* end = digits.data() + digits.size();
    auto [last, error] = std::from_chars(digits.data(), end, id);
    // The whole name must be consumed: "12a", an empty name and a number beyond 64 bits all give
    // 0, the same result as the name "0".
    if (digits.empty() || error != std::errc{} || last != end) return 0;
    return id;
}

bool Data_Armor::TryGetUnlockQuality(Enum_ItemQuality::Enum& quality) const {
    // Set before the lookups so that both early returns leave white in the output.
    quality = Enum_ItemQuality::Enum::白色;
    const auto* inventory = ConfigHelper::Get<Config_Inventory>(ConfigHelper::Store::Inventory);
    if (inventory == nullptr) return false;
    const std::optional<Enum_ItemQuality::Enum> unlocked = inventory->UnlockQuality(Id());
    if (!unlocked) return false;
    quality = *unlocked;
    return true;
}

float Data_Armor::Get_QualityValue(int group, Enum_ItemQuality::Enum quality) const {
    const int q = static_cast<int>(quality);
    if (group < 0 || group >= kGroupCount || q < 0 || q >= Enum_ItemQuality::kCount) {
        throw std::out_of_range("<Get_QualityValue> error,reason:quality value group " +
                                std::to_string(group) + " or quality " + std::to_string(q) +
                                " is out of range,the armor is " + (m_name.empty() ? name() : m_name) + ".");
    }
    // Group 2 with orange (4) gives 2 × 5 + 4 = 14, the last entry of the table.
    return m_array_allQualityValue[static_cast<std::size_t>(group * Enum_ItemQuality::kCount + q)];
}

std::string Data_Armor::FillQualityTokens(std::string text, Enum_ItemQuality::Enum quality) const {
    constexpr std::size_t kNone = std::string::npos;
    std::size_t closing = kNone;  // position of the closing bracket seen last
    // Going from right to left keeps the positions still to visit valid when a replacement changes
    // the length of the text.
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == '>') {
            closing = i;
            continue;
        }
        if (c != '<') continue;
        // The distance test comes first, so the reads up to text[i + 4] stay inside the string
        // even for a bracket near its end.
        if (closing != kNone && closing == i + kTokenLength - 1 && text[i + 1] == 'G') {
            const std::string_view token(text.data() + i, kTokenLength);
            const int group = TokenDigit(text[i + 2], "group", token);
            const char op = text[i + 3];
            const int power = TokenDigit(text[i + 4], "power", token);
            float factor = 0.0f;
            if (op == '*') {
                factor = static_cast<float>(std::pow(10.0, power));
            } else if (op == '/') {
                // Widening 0.1f keeps the float's rounding error in the factor. Power 0 gives 1
                // with either operator.
                factor = static_cast<float>(std::pow(static_cast<double>(0.1f), power));
            } else {
                throw NotImplementedError(
                    "<Get_Describe> error,reason:token operator cannot match,the token is " +
                    std::string(token) + ".");
            }
            // Tokens count groups from 1, the table from 0: with 0.25 stored in the first group,
            // G1*2 becomes 0.25 × 100 = 25. Group 0 turns into -1, which Get_QualityValue refuses.
            const float value = Get_QualityValue(group - 1, quality) * factor;
            text.replace(i, kTokenLength, engine::text::FormatNumber(value));
        }
        // An opening bracket uses up the closing one whether or not it was a token, so a bracket
        // further left cannot pair with it.
        closing = kNone;
    }
    return text;
}

std::string Data_Armor::Get_Describe(Enum_ItemQuality::Enum quality) const {
    using Mode = EffectDescribeType;
    constexpr Enum_ItemQuality::Enum kOrange = Enum_ItemQuality::Enum::橙色;
    Tools::StringHelper::Builder builder = Tools::StringHelper::Get();
    switch (m_effectDescribeType) {
        case Mode::显示橙装介绍:
            *builder += FillQualityTokens(m_container_armorEffect_allQuality.m_describe, quality);
            if (quality == kOrange) {
                *builder += "\r\n";
                *builder += FillQualityTokens(m_container_armorEffect_highest.m_describe, kOrange);
            }
            break;
        case Mode::橙装介绍覆盖全品质介绍:
            if (quality == kOrange) {
                *builder += FillQualityTokens(m_container_armorEffect_highest.m_describe, kOrange);
            } else {
                *builder += FillQualityTokens(m_container_armorEffect_allQuality.m_describe, quality);
            }
            break;
        case Mode::不显示橙装介绍:
            *builder += FillQualityTokens(m_container_armorEffect_allQuality.m_describe, quality);
            break;
    }
    return Tools::StringHelper::ToString(std::move(builder));
}

// The pointers refer to members of this object and must not outlive it. For an orange piece the
// choice follows m_highestOverrideAllQuality and not m_effectDescribeType, so changing the
// description mode leaves the applied effects as they are.
std::vector<const Container_ArmorEffect*> Data_Armor::AppliedEffects(Enum_ItemQuality::Enum quality) const {
    const bool orange = quality == Enum_ItemQuality::Enum::橙色;
    std::vector<const Container_ArmorEffect*> containers;
    if (!(orange && m_highestOverrideAllQuality)) containers.push_back(&m_container_armorEffect_allQuality);
    if (orange) containers.push_back(&m_container_armorEffect_highest);
    return containers;
}

}  // namespace Quor::Data
