// UiToBattle until the battle layer lands: there is no main loadout to change.
#pragma once

#include "ui/seams/UiToBattle.h"

namespace quorapp {

class UiToBattleStandIn final : public Quor::UiToBattle {
  public:
    void UpdateMainSkillId(int index, std::int64_t skillId) override;
};

}  // namespace quorapp
