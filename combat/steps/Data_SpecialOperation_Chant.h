// Cooldown operations of the source's skills: refunds (the current skill, the others, a random one, the one
// with the longest remaining cooldown), a cast of random own skills, and the recast of the current skill.
//
// The recast (再次释放当前技能) chains: the first cast makes a chain record (its first target and the recasts
// allowed: unlimited with m_boolean, else m_int) that every recast of the chain shares. Each recast runs at
// the end of the frame on the source: it re-tests the chain's count and spends one, then finds the next
// target (the chain's first target, the skill's own first-target search or m_data_search_target, with the
// target just hit as context) and runs the skill's list on it, unless there is none, it is dead, or it is
// the target just hit while m_boolean2 is off. Because the count is re-tested when the recast runs, a list
// dispatch that reaches this operation on several targets in one frame never recasts more than the chain
// allows.
//
// The refunds and the random cast choose among the source's active skills (its SkillHandler_Common handlers
// in table order; normal attacks and halos never count) that pass m_skillFilter. A refund of amount a takes
// max(a, 0.1) seconds off the remaining cooldown with m_boolean, else a (limited to [0, 1]) of the full
// cooldown; the cooldown stops at 0. The random cast draws m_int skills (the same one may come again) and
// runs each up to m_int2 times on the first target its unit's skill holder finds for it, as a cast of that
// skill but leaving its cooldown, costs and uses alone; a run that casts nothing opens the cooldown gate of
// the armour effect that started it, if any. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/search/Data_Search_Target.h"
#include "combat/skills/SkillFilter.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class SkillHandler_Base;

class Data_SpecialOperation_Chant : public Data_SpecialOperation_Base {
  public:
    enum class OperationType : std::uint8_t {
        返还自身当前技能的冷却 = 0,
        返还自身其它技能的冷却 = 1,
        返还自身随机一个技能的冷却 = 2,
        自身随机释放一个技能 = 3,
        再次释放当前技能 = 4,
        返还自身冷却最长的技能的冷却 = 5,
    };
    friend constexpr auto QuorEnumMembers(OperationType) {
        using O = OperationType;
        return std::array{QUOR_ENUM_MEMBER(O, 返还自身当前技能的冷却),
                          QUOR_ENUM_MEMBER(O, 返还自身其它技能的冷却),
                          QUOR_ENUM_MEMBER(O, 返还自身随机一个技能的冷却),
                          QUOR_ENUM_MEMBER(O, 自身随机释放一个技能),
                          QUOR_ENUM_MEMBER(O, 再次释放当前技能),
                          QUOR_ENUM_MEMBER(O, 返还自身冷却最长的技能的冷却)};
    }
    enum class ContinueTargetType : std::uint8_t { 原目标 = 0, 原技能检索资源 = 1, 指定检索资源 = 2 };
    friend constexpr auto QuorEnumMembers(ContinueTargetType) {
        using T = ContinueTargetType;
        return std::array{QUOR_ENUM_MEMBER(T, 原目标), QUOR_ENUM_MEMBER(T, 原技能检索资源),
                          QUOR_ENUM_MEMBER(T, 指定检索资源)};
    }

    void Read(engine::JsonReader& reader) override;
    // The refunds of the current or the other skills without a skill in the record raise
    // std::invalid_argument "<Operation> error,reason:Data_Skill == null," and the record, and the recast
    // without one "<Operation> error,reason:skill is null," and the record; a next-target way outside the
    // three raises Data::NotImplementedError when the recast runs.
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_SpecialOperation& data_execute, ExecuteInfo::Info& info) const override;

    OperationType m_operationType = OperationType::返还自身当前技能的冷却;
    ContinueTargetType m_continueTargetType = ContinueTargetType::原目标;
    engine::AssetRef<Data_Search_Target> m_data_search_target;
    Data::Container_Formula m_container_formula;
    SkillFilter m_skillFilter;
    bool m_boolean = true;
    bool m_boolean2 = true;
    std::int32_t m_int = 0;
    std::int32_t m_int2 = 0;

  private:
    void Refund(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const;
    void RefundBy(SkillHandler_Base& skill, float amount) const;
    void CastRandom(Controller_Base& source, ExecuteInfo::Info& info) const;
    void Recast(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const;
};

}  // namespace Quor
