/*
 * Loads a material's fields and turns its type into a name and stack limit, and its quality into a
 * frame sprite. The static helpers need no loaded record.
 */
#include "data/records/Data_Material.h"

namespace Quor::Data {

void Data_Material::Read(engine::JsonReader& r) {
    r.Field("m_materialType", m_materialType);
    r.Field("m_quality", m_quality);
    r.Field("m_describe", m_describe);
    r.Field("m_icon", m_icon);
}

std::string Data_Material::Name() const {
    return NameOf(m_materialType);
}

std::string Data_Material::NameOf(Enum_MaterialType::MaterialType materialType) {
    using M = Enum_MaterialType::MaterialType;
    // The names are written out because the stones show a full-width colon where the enum member
    // has an underscore. A new type needs its own case here.
    switch (materialType) {
        case M::金币:
            return "金币";
        case M::能源币:
            return "能源币";
        case M::高能碎片:
            return "高能碎片";
        case M::提取器:
            return "提取器";
        case M::改造石_生命值:
            return "改造石：生命值";
        case M::改造石_攻击力:
            return "改造石：攻击力";
        case M::改造石_防御力:
            return "改造石：防御力";
        case M::改造石_暴击率:
            return "改造石：暴击率";
        case M::改造石_暴击增幅:
            return "改造石：暴击增幅";
        case M::改造石_攻击速度:
            return "改造石：攻击速度";
        case M::改造石_移动速度:
            return "改造石：移动速度";
        case M::改造石_冷却缩减:
            return "改造石：冷却缩减";
        case M::改造石_吟唱缩减:
            return "改造石：吟唱缩减";
        case M::改造石_韧性:
            return "改造石：韧性";
    }
    // Reached by a code without a case, such as 1015; the consumables throw here instead.
    return {};
}

engine::SpriteRef Data_Material::SlotIcon() const {
    return SlotIconOf(m_quality);
}

engine::SpriteRef Data_Material::SlotIconOf(Enum_ItemQuality::Enum quality) {
    // 紫色 gives "方形_紫色"; a quality outside the table leaves the bare prefix "方形_".
    return engine::SpriteRef(kSlotAtlas, "方形_" + std::string(Enum_ItemQuality::Name(quality)));
}

int Data_Material::Get_SlotMaxCount(Enum_MaterialType::MaterialType materialType) {
    // Code 1005 gives 1 and code 1001 gives 9999; an unknown code also gets 9999.
    return Enum_MaterialType::IsTransformStone(materialType) ? kStoneSlotMaxCount : kSlotMaxCount;
}

}  // namespace Quor::Data
