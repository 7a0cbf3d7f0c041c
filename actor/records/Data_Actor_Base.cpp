/*
 * Loads a unit's base fields, finds its picture by m_name, and derives its number from the asset's
 * own name, not from m_name.
 */
#include "actor/records/Data_Actor_Base.h"

#include <charconv>

#include "foundation/assets/AssetsHelper.h"

namespace Quor {

void Data_Actor_Base::Read(engine::JsonReader& r) {
    r.Field("m_name", m_name);
    r.Field("m_aiType_personality", m_aiType_personality);
    r.Field("m_container_ability", m_container_ability);
}

std::shared_ptr<engine::Sprite> Data_Actor_Base::Icon() const {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_角色, m_name);
}

std::int32_t Data_Actor_Base::ID() const {
    return IdOfName(name());
}

std::int32_t Data_Actor_Base::IdOfName(std::string_view assetName) {
    std::string_view digits = assetName;
    // std::from_chars takes a leading minus but no plus, so one '+' is dropped: "+12" gives 12.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t id = 0;
    const char* end = digits.data() + digits.size();
    auto [last, error] = std::from_chars(digits.data(), end, id);
    // Trailing characters and 32-bit overflow also give 0, so "12a", "3000000000" and "0" cannot
    // be told apart.
    if (digits.empty() || error != std::errc{} || last != end) return 0;
    return id;
}

}  // namespace Quor
