// An armour type: its name and icon, its table of quality values, its effects and their description text.
//
// Every armour piece the player owns names one armour type by id (the asset's name read as a number). The
// type's fifteen quality values (three groups of five qualities) feed the description tokens, formulas and
// designer numbers; its two effect containers (every quality, orange only) list the effect records that a
// worn piece applies. A designer data asset, shared and read-only during play; the armour registry keys the
// types by Id. Whether the player has unlocked a type is the inventory store's to say.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/armor_effects/Container_ArmorEffect.h"
#include "data/records/Enum_ItemQuality.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SpriteRef.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_Armor : public SoDataBase {
  public:
    // How the description combines the every-quality text and the orange text.
    enum class EffectDescribeType : std::uint8_t {
        不显示橙装介绍 = 0,
        显示橙装介绍 = 1,
        橙装介绍覆盖全品质介绍 = 2
    };

    friend constexpr auto QuorEnumMembers(EffectDescribeType) {
        return std::array{QUOR_ENUM_MEMBER(EffectDescribeType, 不显示橙装介绍),
                          QUOR_ENUM_MEMBER(EffectDescribeType, 显示橙装介绍),
                          QUOR_ENUM_MEMBER(EffectDescribeType, 橙装介绍覆盖全品质介绍)};
    }

    // Quality-value groups and the size of the table (group × 5 + quality).
    static constexpr int kGroupCount = 3;
    static constexpr int kQualityValueCount = kGroupCount * Enum_ItemQuality::kCount;
    // The atlas of the armour icons (AssetsHelper's 装备图标).
    static constexpr const char* kIconAtlas = "Atlas_ArmorIcon";

    Data_Armor() = default;
    void Read(engine::JsonReader& reader) override;

    // The sprite named `m_name` in the armour icon atlas.
    engine::SpriteRef Icon() const;
    // The asset name read as a 64-bit integer; 0 when it is not a number.
    std::int64_t Id() const;
    // The same rule for any asset name.
    static std::int64_t IdOfName(std::string_view assetName);

    // Whether the published inventory's table of unlocked types holds this id, with the quality stored
    // there (white when not). False for every type while no inventory is loaded.
    bool TryGetUnlockQuality(Enum_ItemQuality::Enum& quality) const;

    // `m_array_allQualityValue[group × 5 + quality]`. A group outside 0 to 2 or a quality outside white to
    // orange is refused with std::out_of_range, never read outside the fifteen values.
    float Get_QualityValue(int group, Enum_ItemQuality::Enum quality) const;

    // The description of a piece of `quality`, by `m_effectDescribeType`, tokens filled (CR LF between the
    // every-quality and the orange text in mode 显示橙装介绍).
    std::string Get_Describe(Enum_ItemQuality::Enum quality) const;
    // `text` with every value token <Gg*p> / <Gg/p> replaced by quality value (g − 1, quality) × 10^p (or
    // × 0.1^p) in its general number text. Scanned from the last character to the first; an opening bracket
    // is a token only when the closing bracket seen last lies five characters to its right and a G follows
    // it; any other bracket stays. An operator other than * and / raises NotImplementedError; a group or
    // power that is not a digit is a data error (std::invalid_argument).
    std::string FillQualityTokens(std::string text, Enum_ItemQuality::Enum quality) const;

    // The effect containers a worn piece of `quality` applies, in order: the every-quality one unless the
    // piece is orange and `m_highestOverrideAllQuality` is set; then, for an orange piece, the orange one.
    std::vector<const Container_ArmorEffect*> AppliedEffects(Enum_ItemQuality::Enum quality) const;

    std::string m_name;                   // display name; also the icon's sprite name
    std::int32_t m_unlockStageLevel = 1;  // kept in the data; read by nothing
    std::array<float, kQualityValueCount> m_array_allQualityValue{};
    Container_ArmorEffect m_container_armorEffect_allQuality;
    bool m_highestOverrideAllQuality = false;  // an orange piece uses only the orange effects
    EffectDescribeType m_effectDescribeType = EffectDescribeType::不显示橙装介绍;
    Container_ArmorEffect m_container_armorEffect_highest;
};

}  // namespace Quor::Data
