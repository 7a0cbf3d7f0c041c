// The health and energy of a combat unit: the damage, healing, energy-damage and energy-recovery roads and
// the two clamping setters of Controller_Base.
//
// A road works on this unit (T) for an optional source (S). Its steps run in a fixed order: memories to 0,
// the not-positive test, the dodge gates, the trait links, the value changes, defence, the change itself,
// the floating number, statistics, memories to the applied amount, lifesteal and thorns, and last the
// execute events (none for FromEvent effects). A road on a unit that is not alive does nothing and applies
// 0, so a delayed hit on a dead or recycled unit neither hits its next life nor counts a second kill; a
// source that has left play on the way (or before) takes no part in its own steps any more. Death happens
// in one place: the health setter.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

using Info = ExecuteInfo::Info;
using ExecuteType = Info::ExecuteType;
using AtkRecInfo = ExecuteInfo::AtkRecInfo;
using InfoType = AtkRecInfo::InfoType;
using VC = ExecuteInfo::ValueChangeType;
using EX = ExecuteInfo::ExecuteEventType;
using ToPlayer = AnalysisHandler::AnalysisType_ToPlayer;
using FromPlayer = AnalysisHandler::AnalysisType_FromPlayer;
using FlyType = FlyHelper::FlyType;
using TextType = FlyHelper::TextType;

constexpr float kMaxValue = std::numeric_limits<float>::max();

float Rounded(float value) {
    return static_cast<float>(Data::MathHelper::RoundHalfToEven(value));
}

// The not-positive test of every road: a value that is not a positive number (0, below 0, not a number)
// has nothing to apply and becomes 0. A larger value than any float (+infinity) is held at the largest
// one, the bound the value changes keep every value within, so a link's share or defence of it stays a
// number: infinite damage kills and infinite healing fills.
bool NothingToApply(float& value) {
    if (!(value > 0)) {
        value = 0;
        return true;
    }
    value = std::min(value, kMaxValue);
    return false;
}

// After the links and value changes: a listener's change that left no number applies nothing either.
bool NotANumber(float& value) {
    if (!std::isnan(value)) return false;
    value = 0;
    return true;
}

}  // namespace

std::string Controller_Base::WholeNumberText(float value) {
    const double rounded = Data::MathHelper::RoundHalfToEven(value);
    if (rounded == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

std::pair<FlyHelper::FlyType, std::string> Controller_Base::DamageFlyText(const Controller_Base* source,
                                                                          InfoType infoType,
                                                                          float damageValue) {
    const AtkRecInfo hit(infoType, nullptr);
    const std::string number = WholeNumberText(damageValue);
    if (source != nullptr) {
        const bool player = source->_ActorType() == ActorType::LocalPlayer;
        if (hit.Has(InfoType::暴击的)) {
            return {player ? FlyType::造成暴击伤害_玩家 : FlyType::造成暴击伤害_其他角色, number + "!"};
        }
        return {player ? FlyType::造成伤害_玩家 : FlyType::造成伤害_其他角色, number};
    }
    if (hit.Has(InfoType::来自中毒的))
        return {FlyType::中毒飘字, AssetsHelper::Get_TextIconSprite("中毒") + number};
    if (hit.Has(InfoType::来自出血的))
        return {FlyType::出血飘字, AssetsHelper::Get_TextIconSprite("出血") + number};
    return {FlyType::造成伤害_其他角色, number};
}

// ---------------------------------------------------------------------------------------------------------
// Road helpers

void Controller_Base::RoadValueChange(VC code, Controller_Base* target, const Info& info, InfoType infoType,
                                      float& value) {
    ExecuteInfo::InvokeParams_ValueChange params(code, target, info);
    params.m_atkRecInfoType = infoType;
    m_actorHandler_event->ToValueChange(params, Data::MathHelper::RoundType::Origin, 1, kMaxValue, value,
                                        false);
}

void Controller_Base::RoadExecute(EX code, Controller_Base* target, const Info& info,
                                  std::optional<InfoType> infoType) {
    ExecuteInfo::InvokeParams_Execute params(code, target, info);
    params.m_atkRecInfoType = infoType;
    m_actorHandler_event->ToExecute(params);
}

void Controller_Base::RoadMemory(VC code, float value) {
    m_actorHandler_event->ToMemoryValue(code, value);
}

void Controller_Base::RoadMemories(const RoadCodes& codes, const RoadParties& parties, float value) {
    if (parties.self.IsAlive()) {
        RoadMemory(codes.own, value);
        if (parties.generated) RoadMemory(codes.ownGenerated, value);
    }
    if (Controller_Base* s = parties.source.Get()) {
        s->RoadMemory(codes.source, value);
        if (parties.generated) s->RoadMemory(codes.sourceGenerated, value);
    }
}

void Controller_Base::RoadValueChanges(const RoadCodes& codes, const RoadParties& parties, bool ownChanges,
                                       float& value) {
    if (ownChanges) {
        RoadValueChange(codes.own, parties.source.Get(), *parties.info, parties.flags, value);
        if (parties.generated)
            RoadValueChange(codes.ownGenerated, parties.source.Get(), *parties.info, parties.flags, value);
    }
    if (Controller_Base* s = parties.source.Get()) {
        s->RoadValueChange(codes.source, this, *parties.info, parties.flags, value);
        if (parties.generated)
            s->RoadValueChange(codes.sourceGenerated, this, *parties.info, parties.flags, value);
    }
}

void Controller_Base::Dodge(FlyHelper::TextType word, float& value) {
    FlyHelper::Create(FlyType::躲避效果, *this, word);
    value = 0;
}

bool Controller_Base::DodgedByKeywordOrBarrier(float& value) {
    if (m_actorHandler_state->HasKeyword(Enum_State::KeywordType::无敌)) {
        Dodge(TextType::无敌, value);
        return true;
    }
    if (ActorToCombat::Get().UseOnlyCountState(*this, Enum_State::OnlyCountType::屏障)) {
        Dodge(TextType::屏障, value);
        return true;
    }
    return false;
}

void Controller_Base::RoadExecutes(EX own, EX dealt, const RoadParties& parties) {
    if (parties.self.IsAlive()) RoadExecute(own, parties.source.Get(), *parties.info, parties.flags);
    if (Controller_Base* s = parties.source.Get()) s->RoadExecute(dealt, this, *parties.info, parties.flags);
}

// ---------------------------------------------------------------------------------------------------------
// The damage road

void Controller_Base::ToDamage_Health(AtkRecInfo atkRecInfo, Info& info, float& damageValue) {
    if (!m_alive) {
        damageValue = 0;
        return;
    }
    static constexpr RoadCodes kCodes{VC::自身生命受到的伤害值, VC::自身生命受到生成物的伤害值,
                                      VC::对目标生命造成的伤害值, VC::生成物对目标生命造成的伤害值};
    const RoadParties parties(this, atkRecInfo, info);
    const InfoType flags = atkRecInfo.m_infoType;

    // 1-2. Memories to 0; nothing to apply (not a positive number).
    RoadMemories(kCodes, parties, 0);
    if (NothingToApply(damageValue)) return;

    // 3. Dodge gates: invincible, a barrier layer, an immunity.
    if (DodgedByKeywordOrBarrier(damageValue)) return;
    if (m_actorHandler_immunity->Check(ActorHandler_Immunity::ImmunityType::伤害无效化, parties.source.Get(),
                                       info)) {
        return Dodge(TextType::免疫伤害, damageValue);
    }

    // 4. Trait links.
    if (info.m_executeType != ExecuteType::FromLink) {
        m_actorHandler_characteristic->Link(m_actorHandler_characteristic->m_list_damageLink, damageValue);
    }

    // 5. Value changes: this unit's unless true damage, then the source's.
    const bool trueDamage = atkRecInfo.Has(InfoType::真实伤害的);
    RoadValueChanges(kCodes, parties, !trueDamage, damageValue);
    if (NotANumber(damageValue)) return;

    // 6. Defence.
    if (!trueDamage) {
        const float d = damageValue;
        damageValue = std::max({d * (1 - m_defence_upLimit), d - Defence_Total(), 1.0f});
    }

    // 7. The change: a lethal hit runs the whole death here.
    set_CurrentHealth(m_currentHealth - damageValue);
    const bool killed = !parties.self.IsAlive();

    // 8-10. Floating number, statistics, memories (a killed unit keeps none of this life).
    const auto [flyType, text] = DamageFlyText(atkRecInfo.m_source, flags, damageValue);
    FlyHelper::Create(flyType, *this, text);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家生命受到的伤害值, *this, damageValue);
    if (Controller_Base* s = parties.source.Get()) {
        GameManager::AnalysisHandler().Write_FromPlayer(FromPlayer::玩家对目标造成的生命伤害值, *s, *this,
                                                        info, damageValue);
    }
    RoadMemories(kCodes, parties, damageValue);

    // 11. Lifesteal of the source.
    if (atkRecInfo.Has(InfoType::考虑吸血的)) {
        if (Controller_Base* s = parties.source.Get()) {
            if (std::optional<float> amount = ActorToCombat::Get().OnlyCountStateValue(
                    *s, Enum_State::OnlyCountType::吸血, damageValue)) {
                float heal = *amount;
                Info none;
                s->ToRecover_Health(AtkRecInfo(AtkRecInfo::DEFAULT_NO_SOURCE, nullptr), none, heal);
            }
        }
    }
    // 12. Thorns of this unit, back at the source.
    if (atkRecInfo.Has(InfoType::考虑反伤的) && parties.self.IsAlive()) {
        if (Controller_Base* s = parties.source.Get()) {
            if (std::optional<float> amount = ActorToCombat::Get().OnlyCountStateValue(
                    *this, Enum_State::OnlyCountType::反伤, damageValue)) {
                float thorns = *amount;
                Info none;
                s->ToDamage_Health(AtkRecInfo(AtkRecInfo::DEFAULT_NO_SOURCE, nullptr), none, thorns);
            }
        }
    }

    // 13-14. Execute events: the kill (only when this hit killed), the hit taken, the hit dealt.
    if (info.m_executeType == ExecuteType::FromEvent) return;
    if (killed) {
        if (Controller_Base* s = parties.source.Get()) {
            s->RoadExecute(EX::击杀目标时, this, info, flags);
            GameManager::AnalysisHandler().Write_FromPlayer(FromPlayer::玩家击杀的角色数量, *s, *this, info,
                                                            1);
        }
    }
    RoadExecutes(EX::自身生命受到伤害时, EX::对目标生命造成伤害时, parties);
}

// ---------------------------------------------------------------------------------------------------------
// The healing road

void Controller_Base::ToRecover_Health(AtkRecInfo atkRecInfo, Info& info, float& recoverValue) {
    if (!m_alive) {
        recoverValue = 0;
        return;
    }
    static constexpr RoadCodes kCodes{VC::自身生命得到的恢复值, VC::自身生命得到生成物的恢复值,
                                      VC::对目标生命释放的恢复值, VC::生成物对目标生命释放的恢复值};
    const RoadParties parties(this, atkRecInfo, info);

    RoadMemories(kCodes, parties, 0);
    if (NothingToApply(recoverValue)) return;
    if (m_actorHandler_immunity->Check(ActorHandler_Immunity::ImmunityType::恢复无效化, parties.source.Get(),
                                       info)) {
        return Dodge(TextType::免疫恢复, recoverValue);
    }
    if (info.m_executeType != ExecuteType::FromLink) {
        m_actorHandler_characteristic->Link(m_actorHandler_characteristic->m_list_recoverLink, recoverValue);
    }
    RoadValueChanges(kCodes, parties, true, recoverValue);
    if (NotANumber(recoverValue)) return;

    set_CurrentHealth(m_currentHealth + recoverValue);

    FlyHelper::Create(FlyType::恢复生命, *this, WholeNumberText(recoverValue));
    ActorToCombat::Get().CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType::加血, *this, info);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家生命得到的恢复值, *this, recoverValue);
    if (Controller_Base* s = parties.source.Get()) {
        GameManager::AnalysisHandler().Write_FromPlayer(FromPlayer::玩家对目标生命释放的恢复值, *s, *this,
                                                        info, recoverValue);
    }
    RoadMemories(kCodes, parties, recoverValue);

    if (info.m_executeType == ExecuteType::FromEvent) return;
    RoadExecutes(EX::自身生命得到恢复时, EX::对目标生命释放恢复时, parties);
}

// ---------------------------------------------------------------------------------------------------------
// The energy roads

void Controller_Base::ToDamage_Energy(AtkRecInfo atkRecInfo, Info& info, float& damageValue) {
    if (!m_alive) {
        damageValue = 0;
        return;
    }
    static constexpr RoadCodes kCodes{VC::自身能量受到的伤害值, VC::自身能量受到生成物的伤害值,
                                      VC::对目标能量造成的伤害值, VC::生成物对目标能量造成的伤害值};
    const RoadParties parties(this, atkRecInfo, info);

    RoadMemories(kCodes, parties, 0);
    if (NothingToApply(damageValue)) return;
    if (DodgedByKeywordOrBarrier(damageValue)) return;
    RoadValueChanges(kCodes, parties, true, damageValue);
    if (NotANumber(damageValue)) return;

    set_CurrentEnergy(m_currentEnergy - damageValue);

    FlyHelper::Create(FlyType::消耗能量, *this, WholeNumberText(damageValue));
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家能量受到的伤害值, *this, damageValue);
    if (Controller_Base* s = parties.source.Get()) {
        GameManager::AnalysisHandler().Write_FromPlayer(FromPlayer::玩家对目标造成的能量伤害值, *s, *this,
                                                        info, damageValue);
    }
    RoadMemories(kCodes, parties, damageValue);

    if (info.m_executeType == ExecuteType::FromEvent) return;
    RoadExecutes(EX::自身能量受到伤害时, EX::对目标能量造成伤害时, parties);
}

void Controller_Base::ToRecover_Energy(AtkRecInfo atkRecInfo, Info& info, float& recoverValue) {
    if (!m_alive) {
        recoverValue = 0;
        return;
    }
    static constexpr RoadCodes kCodes{VC::自身能量得到的恢复值, VC::自身能量得到生成物的恢复值,
                                      VC::对目标能量释放的恢复值, VC::生成物对目标能量释放的恢复值};
    const RoadParties parties(this, atkRecInfo, info);

    RoadMemories(kCodes, parties, 0);
    if (NothingToApply(recoverValue)) return;
    RoadValueChanges(kCodes, parties, true, recoverValue);
    if (NotANumber(recoverValue)) return;

    set_CurrentEnergy(m_currentEnergy + recoverValue);

    FlyHelper::Create(FlyType::恢复能量, *this, WholeNumberText(recoverValue));
    ActorToCombat::Get().CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType::加蓝, *this, info);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家能量得到的恢复值, *this, recoverValue);
    if (Controller_Base* s = parties.source.Get()) {
        GameManager::AnalysisHandler().Write_FromPlayer(FromPlayer::玩家对目标能量释放的恢复值, *s, *this,
                                                        info, recoverValue);
    }
    RoadMemories(kCodes, parties, recoverValue);

    if (info.m_executeType == ExecuteType::FromEvent) return;
    RoadExecutes(EX::自身能量得到恢复时, EX::对目标能量释放恢复时, parties);
}

// ---------------------------------------------------------------------------------------------------------
// The setters

void Controller_Base::set_CurrentHealth(float value) {
    // Not a number is no health: the set changes nothing.
    if (Has_ForceBan(ForceBanType::训练场锁生命值) || !m_alive || std::isnan(value)) return;
    const ActorHandle self(this);
    // A live maximum from armour may fall to 0 or below; health is held within at least 1 so a unit is
    // never left alive below 0.
    const float max = std::max(MaxHealth_Total(), 1.0f);
    m_currentHealth = Rounded(std::clamp(value, 0.0f, max));

    float locked = 0;
    if (m_currentHealth > 0 && m_actorHandler_stateLock->TryGetValue(PropertyType::剩余生命值, locked)) {
        m_currentHealth = std::min(locked, max);
    }
    if (value > max) {
        const float overflow = value - max;
        RoadMemory(VC::自身生命的溢出值, overflow);
        GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家生命溢出值, *this, overflow);
        RoadExecute(EX::自身生命溢出时, this, Info::m_nullInfo, std::nullopt);
        // An overflow listener may have ended this life already.
        if (!self.IsAlive()) return;
    }
    if (Has_ForceBan(ForceBanType::免死亡)) m_currentHealth = std::max(m_currentHealth, 1.0f);
    m_actorHandler_event->_onHealthChanged.Invoke();
    if (m_currentHealth <= 0 && self.IsAlive()) m_actorHandler_event->ToDeath();
}

void Controller_Base::set_CurrentEnergy(float value) {
    if (Has_ForceBan(ForceBanType::训练场锁能量值) || !m_alive || std::isnan(value)) return;
    float locked = 0;
    if (m_actorHandler_stateLock->TryGetValue(PropertyType::剩余能量值, locked)) {
        m_currentEnergy = locked;
        return;
    }
    const ActorHandle self(this);
    const float max = MaxEnergy();
    m_currentEnergy = Rounded(std::clamp(value, 0.0f, std::max(max, 0.0f)));
    if (value > max) {
        const float overflow = value - max;
        RoadMemory(VC::自身能量的溢出值, overflow);
        GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家能量溢出值, *this, overflow);
        RoadExecute(EX::自身能量溢出时, this, Info::m_nullInfo, std::nullopt);
        if (!self.IsAlive()) return;
    }
    m_actorHandler_event->_onEnergyChanged.Invoke();
}

}  // namespace Quor
