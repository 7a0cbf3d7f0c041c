/*
 * Fills the designer record from JSON, one field after another, and derives two figures from it on
 * demand: a number parsed from the asset's name and half the longer side.
 */
#include "combat/generated/Data_Generater.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Quor {
namespace {

// A 2D vector written as {"x": .., "y": ..}; a missing component keeps its value.
struct Vector2Reading {
    engine::Vector2& target;
    void Read(engine::JsonReader& r) {
        r.Field("x", target.x);
        r.Field("y", target.y);
    }
};

}  // namespace

void Data_Generater::Read(engine::JsonReader& r) {
    r.Field("m_name", m_name);
    r.Field("m_describe", m_describe);
    Vector2Reading size{m_generaterSize};
    r.Field("m_generaterSize", size);
    r.Field("m_activeType", m_activeType);
    r.Field("m_time_activeDelay", m_time_activeDelay);
    r.Field("m_contactExecute", m_contactExecute);
    r.Field("m_time_execute", m_time_execute);
    r.Field("m_targetLayer", m_targetLayer);
    r.Field("m_lifeType_allow", m_lifeType_allow);
    r.Field("m_motionType_allow", m_motionType_allow);
    r.Field("m_container_execute", m_container_execute);
}

std::int32_t Data_Generater::ID() const {
    return IdOfName(name());
}

std::int32_t Data_Generater::IdOfName(std::string_view assetName) {
    std::string_view digits = assetName;
    // from_chars takes a minus sign but no plus, so a leading one is cut off first: "+12" gives
    // 12.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t id = 0;
    const char* end = digits.data() + digits.size();
    auto [last, error] = std::from_chars(digits.data(), end, id);
    // The whole text must be a number that fits: "12a" stops before the end and 2147483648 is out
    // of range, so both give 0.
    if (digits.empty() || error != std::errc{} || last != end) return 0;
    return id;
}

float Data_Generater::LongerEdge() const {
    return std::max(m_generaterSize.x, m_generaterSize.y) * 0.5f;
}

}  // namespace Quor
