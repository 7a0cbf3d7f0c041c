// A unit's generated-object transfers: the player's armour effects that rewrite the unit's generated
// objects (their size, how long they live, how they move), and the life and motion figures the generate
// step hands its new objects.
//
// The player's loadout rebuild registers each generated-object transfer effect of the worn pieces: a size
// effect folds its formula onto the running size factor, life and motion effects are kept in registration
// order. Get_LifeInfo and Get_MotionInfo start from the generate record's figures, apply each rewrite the
// object data allows (its allowed life and motion types, as bit sets), and pass the result through the
// unit's value pipeline (401, 402, 403). Life and motion types are the combat layer's Data_Generate.LifeType
// (生效次数 1, 存活时间 2) and Data_Generate.MotionType (静止并指定位置 1, 静止并随机位置 2, 直线 4, 公转 8)
// flag bytes. Monsters never register any. A plain object owned by its unit for the unit's whole life.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Quor {

namespace Data {
class Data_ArmorEffect_GeneraterTransfer;
class Slot_Handler_Armor;
}  // namespace Data

class Controller_Base;

class ActorHandler_GeneraterTransfer {
  public:
    // The object data's bounds of a time to live, and the time an object counted by uses is given.
    static constexpr float LIFE_TIME_MIN = 0.1f;
    static constexpr float LIFE_TIME_MAX = 30.0f;
    static constexpr float LIFE_TIME_COUNT = 10.0f;
    // The count of an object that lives for a time: unlimited uses.
    static constexpr float LIFE_COUNT_UNLIMITED = 2147483648.0f;
    static constexpr std::uint8_t LIFE_TYPE_COUNT = 1;     // 生效次数
    static constexpr std::uint8_t LIFE_TYPE_TIME = 2;      // 存活时间
    static constexpr std::uint8_t MOTION_TYPE_RANDOM = 2;  // 静止并随机位置
    static constexpr std::uint8_t MOTION_TYPE_LINE = 4;    // 直线
    static constexpr std::uint8_t MOTION_TYPE_ORBIT = 8;   // 公转

    struct LifeInfo {
        std::uint8_t m_lifeType = 0;
        float m_lifeCount = 0;
        float m_lifeTime = 0;
    };
    struct MotionInfo {
        std::uint8_t m_motionType = 0;
        float m_speed = 0;
        float m_radius = 0;
    };
    using Entry = std::pair<const Data::Slot_Handler_Armor*, const Data::Data_ArmorEffect_GeneraterTransfer*>;

    explicit ActorHandler_GeneraterTransfer(Controller_Base* owner) : m_owner(owner) {}

    // 转换体积 folds the effect's formula onto the size factor (at least 0.1); 转换生命类型 and 转换运动方式
    // append the pair to their list. Other kinds are ignored.
    void Register(const Data::Slot_Handler_Armor* slot_handler_armor,
                  const Data::Data_ArmorEffect_GeneraterTransfer* data_armorEffect_generaterTransfer);
    // `data` holds the generate record's type, count and time; `lifeType_allow` the types the object data
    // allows. The final type's figure goes through value-change 401 (count: ceiling, [1, max]) or 402 (time:
    // [0.1, 30]) with `target` (may be null) as payload target; both are remembered.
    void Get_LifeInfo(Controller_Base* target, const LifeInfo& data, std::uint8_t lifeType_allow,
                      LifeInfo& transferInfo);
    // `data` holds the generate record's type, speed and radius (the skill's range already in it when the
    // record says so); `skillRange` is the running skill's range (none without a skill: a rewrite that reads
    // it then raises std::invalid_argument). With a target the speed goes through value-change 403
    // ([0.1, max], remembered). The radius handed out includes the unit's body radius.
    void Get_MotionInfo(Controller_Base* target, std::optional<float> skillRange, const MotionInfo& data,
                        std::uint8_t motionType_allow, MotionInfo& transferInfo);
    // Both lists emptied, the size factor back to 1.
    void ClearData();

    // The factor each side of the unit's generated objects is scaled by (the size factor is an area factor).
    float ScaleMultiple_Generater() const;

    Controller_Base* m_owner;
    std::vector<Entry> m_list_lifeTransfer;
    std::vector<Entry> m_list_motionTransfer;
    float m_scaleMultiple_generater = 1;
};

}  // namespace Quor
