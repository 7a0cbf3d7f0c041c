// The player's loadouts: what the player's unit takes into a battle (five skill slots, ten armour slots and a
// player level), and the rebuild of the player's unit from one of them.
//
// BattleHandler keeps three: the player's own build (BattleInfo_Main, which the build pages, editors and
// the inventory write into), the fixed loadout of the skill demonstration (BattleInfo_SkillTest, level 50)
// and the preset loadout of the tutorial (BattleInfo_Tutorial.h: level 1, stage 10, the player record's
// tutorial skills and orange armour, and the tutorial's script). Slot 0 holds the normal attack, slots 1 to
// 4 the skills; an id below 1 is an empty slot. Each filled skill slot holds a copy from the skill pool
// rewritten by the player's skill transfers; a copy goes back to the pool exactly once, when its slot is
// refreshed or the loadout goes.
//
// UpdateProperty_LocalPlayer rebuilds the player's unit from scratch: components cleared, terms reset, the
// pieces' random properties added, every armour effect of the worn pieces registered by its class (the
// event effects get their listeners here, see ArmorEffectListeners.h), totals recomputed, the five skill
// copies taken again, the area multiples and the three special operations (defence cap, dash charges,
// dash recharge). Nothing of an earlier rebuild survives it, so rebuilding twice gives the same totals. The
// effects that run an execute list once (spawn effects) run only for a live player in a running battle:
// outside battles (menus, the win page's level-up counts as inside) and at the player's last disposal they
// would act for no battle. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}  // namespace Data

class Controller_LocalPlayer;
class Data_Skill_Base;

class BattleInfo_Base {
  public:
    static constexpr int kSkillSlotCount = 5;
    static constexpr int kArmorSlotCount = 10;
    // The start value of the defence reduction cap before any armour special operation.
    static constexpr float kDefenceUpLimitStart = 0.7f;

    virtual ~BattleInfo_Base();
    BattleInfo_Base(const BattleInfo_Base&) = delete;
    BattleInfo_Base& operator=(const BattleInfo_Base&) = delete;

    virtual int PlayerLevel() const = 0;
    virtual void set_PlayerLevel(int value) = 0;

    // Puts `newSkillId` into skill slot `index` (0..4). Nothing when the slot holds it already; otherwise the
    // first other slot holding it becomes -1 (and the skill build screen's cell of that slot is emptied).
    // Only ids move: the slots' skill copies change at Update_DataSkill.
    void Update_SkillId(int index, std::int64_t newSkillId);
    // Gives slot `index`'s copy back to the skill pool and, for an id of at least 1, takes a new copy of the
    // player skill with that id, rewritten by the player's skill transfers.
    void Update_DataSkill(int index);
    // Rebuilds the player's unit (Controller_LocalPlayer::Instance) from this loadout (see above).
    void UpdateProperty_LocalPlayer();

    std::int64_t SkillId(int index) const { return m_array_skillId.at(static_cast<std::size_t>(index)); }
    // The slot's skill copy (null for an empty slot).
    const std::shared_ptr<Data_Skill_Base>& DataSkill(int index) const {
        return m_array_dataSkill.at(static_cast<std::size_t>(index));
    }
    std::int64_t ArmorSlotId(int index) const {
        return m_array_armorSlotId.at(static_cast<std::size_t>(index));
    }
    // The worn piece of armour slot `index` (null for an empty slot).
    const std::shared_ptr<Data::Slot_Handler_Armor>& SlotHandlerArmor(int index) const {
        return m_array_slotHandler_armor.at(static_cast<std::size_t>(index));
    }

    std::array<std::int64_t, kSkillSlotCount> m_array_skillId{};
    std::array<std::shared_ptr<Data_Skill_Base>, kSkillSlotCount> m_array_dataSkill{};
    std::array<std::int64_t, kArmorSlotCount> m_array_armorSlotId{};
    std::array<std::shared_ptr<Data::Slot_Handler_Armor>, kArmorSlotCount> m_array_slotHandler_armor{};

  protected:
    BattleInfo_Base() = default;

  private:
    void RegisterArmorEffects(Controller_LocalPlayer& player);
    void ApplySpecialOperations(Controller_LocalPlayer& player);
};

// The player's own build. Its level is the player's level: the local-data store copies it when it saves.
class BattleInfo_Main final : public BattleInfo_Base {
  public:
    BattleInfo_Main() = default;

    int PlayerLevel() const override { return m_playerLevel; }
    // Stores max(value, 1), shows the ban cover of each armour-build cell beyond the new level's unlocked
    // armour slots, then raises the game-wide player-level event (which rebuilds the player).
    void set_PlayerLevel(int value) override;

    // Stores the piece's slot id in armour slot `index` (0..9) when it differs from the stored one.
    void Update_ArmorSlotId(int index, std::int64_t newArmorSlotId);
    // Drops the slot's piece and, for an id above 0, looks it up among the inventory's pieces (an id the
    // inventory does not hold is a std::out_of_range).
    void Update_SlotHandlerArmor(int index);

    int m_playerLevel = 1;
};

// The skill demonstration's loadout: level 50, no armour, the skills the demonstration puts in.
class BattleInfo_SkillTest final : public BattleInfo_Base {
  public:
    BattleInfo_SkillTest() = default;

    int PlayerLevel() const override { return m_playerLevel; }
    void set_PlayerLevel(int value) override;

    int m_playerLevel = 50;
};

}  // namespace Quor
