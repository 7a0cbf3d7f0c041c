/*
 * Works out a monster's three scaled bases and switches its flag, icon and radius between the
 * common and the elite state. TransformToElite builds on the radius that Active has set, so in
 * each life it has to run after Active.
 */
#include "actor/kinds/Controller_Monster.h"

#include <stdexcept>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {

ActorHelper::ActorIdentity Controller_Monster::Identity() const {
    return m_elite ? ActorHelper::ActorIdentity::精英级 : ActorHelper::ActorIdentity::普通级;
}

void Controller_Monster::Load_Property() {
    // Throws before any base is stored, so a monster without a record keeps its former bases.
    const Data_Actor_Monster& data = RequireData("Controller_Monster");
    const int stage = BattleHelper::StageLevel();
    Load_Bases(Data::MathHelper::Get_MonsterHealth(data.m_health, stage),
               Data::MathHelper::Get_MonsterAtkDef(data.m_attack, stage),
               Data::MathHelper::Get_MonsterAtkDef(data.m_defence, stage));
}

void Controller_Monster::Active(engine::Vector2 position) {
    // A reused object may still carry the flag and icon of its former life.
    m_elite = false;
    if (ActorBody* body = m_actorBody.get()) body->Set_EliteIcon(nullptr);
    Controller_FromData::Active(position);
}

void Controller_Monster::TransformToElite(const Data_Characteristic_Base* data_characteristic) {
    m_elite = data_characteristic != nullptr;
    if (data_characteristic == nullptr) return;
    m_actorHandler_characteristic->m_characteristicHandler_show =
        m_actorHandler_characteristic->CreateHandler(this, data_characteristic, nullptr, nullptr);
    ActorBody* body = m_actorBody.get();
    if (body == nullptr) return;
    body->Set_EliteIcon(data_characteristic->m_icon.Get());
    // Scales the present radius, so a second call in one life compounds: 0.5 becomes 0.6, then
    // 0.72.
    body->set_Radius(body->Radius() * 1.2f);
}

}  // namespace Quor
