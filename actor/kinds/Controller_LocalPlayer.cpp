#include "actor/kinds/Controller_LocalPlayer.h"

#include <stdexcept>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace Quor {
namespace {

engine::Ref<Controller_LocalPlayer>& Held() {
    static engine::Ref<Controller_LocalPlayer> player;
    return player;
}

const Data::Data_Config_PlayerActor& Record() {
    return Data::Data_Config_PlayerActor::Instance();
}

float Level() {
    return static_cast<float>(std::max(1, ActorToBattle::Get().PlayerLevel()));
}

float TenthLevels() {
    return static_cast<float>(std::max(1, ActorToBattle::Get().PlayerLevel()) / 10);
}

}  // namespace

Controller_LocalPlayer* Controller_LocalPlayer::Existing() {
    return Held().get();
}

Controller_LocalPlayer* Controller_LocalPlayer::Instance() {
    if (Controller_LocalPlayer* held = Held().get()) return held;
    engine::GameObject* object = BundleHelper::Instantiate_Sync(kLocation);
    Controller_LocalPlayer* player =
        object != nullptr ? object->GetComponent<Controller_LocalPlayer>() : nullptr;
    if (player == nullptr) {
        throw std::logic_error("Controller_LocalPlayer.Instance: the template \"" + std::string(kLocation) +
                               "\" holds no Controller_LocalPlayer");
    }
    player->EnsureCreated();
    Held() = player;
    if (GameManager::Instance() != nullptr) {
        player->RootTransform()->SetParent(GameManager::RootHandler().Trans_Temp(), false);
    }
    return player;
}

std::shared_ptr<engine::Sprite> Controller_LocalPlayer::HeadIcon() const {
    return ActorToBattle::Get().PlayerHeadIcon();
}

float Controller_LocalPlayer::MaxHealth_Base() const {
    return Record().m_health + (90 * Level() - 90) + 9 * TenthLevels();
}

float Controller_LocalPlayer::Attack_Base() const {
    return Record().m_attack + (9 * Level() - 9) + 0.9f * TenthLevels();
}

float Controller_LocalPlayer::Defence_Base() const {
    return Record().m_defence + (9 * Level() - 9) + 0.9f * TenthLevels();
}

float Controller_LocalPlayer::Crit_Base() const {
    return Record().m_crit;
}
float Controller_LocalPlayer::CritPower_Base() const {
    return Record().m_critPower;
}
float Controller_LocalPlayer::AttackSpeed_Base() const {
    return Record().m_attackSpeed;
}
float Controller_LocalPlayer::MotionSpeed_Base() const {
    return Record().m_motionSpeed;
}
float Controller_LocalPlayer::CDReduction_Base() const {
    return Record().m_cdReduction;
}
float Controller_LocalPlayer::ChantReduction_Base() const {
    return Record().m_chantReduction;
}
float Controller_LocalPlayer::Toughness_Base() const {
    return Record().m_toughness;
}

void Controller_LocalPlayer::Load_Property() {
    ActorToBattle::Get().UpdateProperty_LocalPlayer();
}

// Slot by slot: an empty slot's button gets the empty behaviour; a skill gets its handler, bound to the
// slot's button (which then joins the battle tick), and an active skill also a one-item combo at the end
// of the queue, so the state machine walks the player's skills in slot order between the player's own
// inputs. The handlers borrow the loadout's copies: the loadout gives them back when it refreshes its
// slots (the property rebuild after each battle clears the handlers first).
void Controller_LocalPlayer::Load_Skill() {
    EnsureCreated();
    ActorHandler_Skill* holder = m_actorHandler_skill.get();
    if (holder == nullptr) return;
    ActorToBattle& battle = ActorToBattle::Get();
    for (int index = 0; index < ActorToBattle::kSkillSlotCount; ++index) {
        std::shared_ptr<Data::SoDataBase> data_skill = battle.LocalPlayerSkillCopy(index);
        Slot_Battle* slot_battle = battle.SkillButton(index);
        if (!data_skill) {
            if (slot_battle != nullptr) battle.Bind_EmptySkillButton(*slot_battle);
            continue;
        }
        holder->Create_SkillHandler(data_skill, slot_battle, true);
        holder->EnqueueSkillCombo(ActorToCombat::Get().MakePlayerSkillCombo(data_skill));
    }
}
// The player's own traits come from its armour through the property rebuild; here only the battle-wide
// group traits that accept it.
void Controller_LocalPlayer::Load_Characteristic() {
    Pool_Characteristic::Get_WhenSpawn(*this);
}

void Controller_LocalPlayer::Active(engine::Vector2 position) {
    EnsureCreated();
    m_actorHandler_motion->m_motionSpeedBase = Record().m_speed_motion_base;
    Controller_Base::Active(position);
    if (ActorBody* body = m_actorBody.get()) body->set_Radius(Record().m_radius);
}

}  // namespace Quor
