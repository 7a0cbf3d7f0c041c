// A unit's side of the state system: its six state managers, the keyword states in force, the unit that
// taunts it, whether it is under control, and its rotating keyword icons.
//
// The six managers (stack, timed, note, property, value-change event, execute event) are combat objects:
// this layer holds each one only as a `Manager`, an abstract holder it can clear, and the combat layer makes
// them through ActorToCombat::MakeStateManager, in that order, at the component's first use (not in the
// unit's wake-up, so a unit's template can be instantiated where no combat layer is installed, as the
// template tool does), and reaches their insides itself (a family the combat layer does not make yet leaves
// its slot empty). So the actor layer never includes a combat class, and clearing and counting always walk
// all six slots. The state handlers of the combat layer set and clear one keyword bit when their state begins
// and ends; the bans, the damage gates and the target filters read `m_keywordType`. The taunting unit is held
// in the life it taunted in, so a taunter that has left play reads as none. The component is a plain object
// owned by its unit for the unit's whole life.
//
// The icons on the body are the battle layer's pooled widgets, taken through ActorToBattle::Get_BodyIcon and
// held as BodyIconHandles from the moment they are taken until they are given back, exactly once: when their
// keyword leaves, or at ClearData. The keywords are kept even where the battle layer hands out no icons, so
// the control rules never depend on the widgets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/components/Enum_State.h"
#include "actor/seams/BodyIcon.h"
#include "actor/unit/ActorHandle.h"

namespace Quor {

class Controller_Base;

class ActorHandler_State {
  public:
    // The six state families, in the order their managers are made and cleared.
    enum class Family : std::uint8_t {
        OnlyCount,
        OnlyTime,
        Note,
        Property,
        Event_ValueChange,
        Event_Execute
    };
    static constexpr int kFamilyCount = 6;

    // One state manager as this layer holds it.
    class Manager {
      public:
        virtual ~Manager() = default;
        // Ends every state of the manager (their end events, flags and icons undone), then empties it.
        virtual void Clear() = 0;
        // Ends each active state of the manager that `stateType` selects by polarity (增益, 负面; a special
        // state never) and, for the stack and timed families, whose kind is in their filter; true when one
        // ended. A family without such states ends nothing.
        virtual bool RemoveSelected(Enum_State::StateType, std::uint8_t /*onlyCountFilter*/,
                                    std::uint8_t /*onlyTimeFilter*/) {
            return false;
        }
        // How many states RemoveSelected would end, and the ending of the `index`-th of them alone (in the
        // same order; false when there is no such state).
        virtual int CountSelected(Enum_State::StateType, std::uint8_t /*onlyCountFilter*/,
                                  std::uint8_t /*onlyTimeFilter*/) const {
            return 0;
        }
        virtual bool RemoveSelectedAt(Enum_State::StateType, std::uint8_t /*onlyCountFilter*/,
                                      std::uint8_t /*onlyTimeFilter*/, int /*index*/) {
            return false;
        }
    };

    explicit ActorHandler_State(Controller_Base* owner) : m_owner(owner) {}
    ~ActorHandler_State();
    ActorHandler_State(const ActorHandler_State&) = delete;
    ActorHandler_State& operator=(const ActorHandler_State&) = delete;

    bool HasKeyword(Enum_State::KeywordType keyword) const {
        return (static_cast<unsigned>(m_keywordType) & static_cast<unsigned>(keyword)) != 0;
    }
    void AddKeyword(Enum_State::KeywordType keyword) { m_keywordType = m_keywordType | keyword; }
    void RemoveKeyword(Enum_State::KeywordType keyword) {
        m_keywordType = static_cast<Enum_State::KeywordType>(static_cast<unsigned>(m_keywordType) &
                                                             ~static_cast<unsigned>(keyword));
    }

    // Under a control state: false while 霸体 is set, else whether the unit holds any control state.
    bool InControl() const;

    // The manager of a family, or null while the combat layer makes none of that family. The first call
    // makes all six (ActorToCombat::MakeStateManager), in family order.
    Manager* StateManager(Family family) const;

    // The rotating keyword icons around the body, for 屏障, 净化 and 抵御, in the order they were added. An
    // added icon goes last under the body's m_trans_panel_bodyRotate; while any is held, OnTick_BodyRotate
    // listens (removably) on the owner's state tick. Another keyword raises Data::NotImplementedError
    // "Keyword type is error,the type is <member>.". Removing gives back the first icon of the keyword (a
    // keyword not held changes nothing); the others are spaced again at once.
    void AddStateItem_BodyRotate(Enum_State::KeywordType keyword);
    void RemoveStateItem_BodyRotate(Enum_State::KeywordType keyword);
    // The keywords of the rotating icons, in order.
    std::vector<Enum_State::KeywordType> BodyRotateItems() const;
    // The angle every rotating icon circle shares, in degrees [0, 360). The battle start puts
    // OnTick_StateItem_BodyRotate on the battle tick as a removable listener, so the angle turns by 60
    // degrees per second of scaled time while a battle runs and stands still under a time scale of 0.
    static void OnTick_StateItem_BodyRotate();
    static float BodyRotateAngle() { return s_bodyRotate_eulerAngles; }
    // The rotating icons' radius, in the rotate panel's units (the body is laid out for a diameter of 1).
    static constexpr float kBodyRotateRadius = 0.65f;
    // Places the n rotating icons: icon i at kBodyRotateRadius × the up vector turned counter-clockwise by
    // the shared angle + i × (360 / n, in whole degrees).
    void OnTick_BodyRotate();

    // Ends the selected states: with 关键词 the stack then the timed states whose kinds are in the filters,
    // with 非关键词 the property then the two event families' states, each only when its polarity is selected
    // (see Manager::RemoveSelected). True when anything ended; ended states stay in their tables, inactive.
    bool Remove_All(Enum_State::StateType stateType, Enum_State::OnlyCountType stateType_onlyCount,
                    Enum_State::OnlyTimeType stateType_onlyTime);
    // Gathers the states Remove_All would end and ends one of them, chosen uniformly at random; true when
    // one ended.
    bool Remove_Random(Enum_State::StateType stateType, Enum_State::OnlyCountType stateType_onlyCount,
                       Enum_State::OnlyTimeType stateType_onlyTime);

    // The control icons, for 眩晕, 嘲讽, 魅惑, 缴械, 沉默 and 禁锢: sorted by keyword value, except that a
    // charm added while a taunt is in force goes just before the first taunt; index 0 is the main control.
    // Each icon is bound to the owner and told its place; after an addition or a removal every icon from
    // that position on is told its place again, in order, so the row beside the main icon follows the list.
    // The body's control panel shows while any is held. Another keyword raises as for the rotating icons;
    // removing gives back the first icon of the keyword (a keyword not held changes nothing).
    void AddStateItem_Control(Enum_State::KeywordType keyword);
    void RemoveStateItem_Control(Enum_State::KeywordType keyword);
    // The keywords of the control icons, in order.
    std::vector<Enum_State::KeywordType> ControlItems() const;
    int ControlCount() const { return static_cast<int>(m_list_stateItem_control.size()); }
    // Controlled, not under super armour, and taunted or charmed.
    bool InChaosControl() const;
    // Whether one control keyword is in force: false under 霸体 or without control icons; with both taunt and
    // charm held, only the one whose icon comes first. Another keyword raises as for the icons.
    bool Check_InControl(Enum_State::KeywordType keyword) const;

    // The taunter while it is alive in the life it taunted in (the taunt state keeps it and ends when that
    // unit is disposed), else none.
    Controller_Base* TauntSource() const { return m_tauntSource.Get(); }
    // The charmer while it is alive in the life it charmed in, else none.
    Controller_Base* CharmSource() const { return m_charmSource.Get(); }
    // Setting the unit held does nothing. Otherwise a former charmer returns the owner to its own initial
    // team, and a new one (not none) moves it to the charmer's current team unless 霸体 is set.
    void set_CharmSource(Controller_Base* source);

    // Clears the six managers in family order (ActorToCombat::ClearStateManagers; their ending states give
    // their icons back), then zeroes the keyword flags, gives back every icon still held (rotating, then
    // control), hides the control panel, drops the taunter and the charmer, and removes every removable
    // listener of the owner's state tick.
    void ClearData();

    Controller_Base* m_owner;
    Enum_State::KeywordType m_keywordType{};
    // The unit whose taunt holds this one (set by the taunt state), or none.
    ActorHandle m_tauntSource;

  private:
    static inline float s_bodyRotate_eulerAngles = 0;
    mutable std::array<std::unique_ptr<Manager>, kFamilyCount> m_stateManagers;
    mutable bool m_managersMade = false;
    // One icon on the body: its keyword and its hand-out (empty where the battle layer gave none).
    struct IconItem {
        Enum_State::KeywordType keyword;
        BodyIconHandle icon;
    };
    // The first icon of the keyword in `items` (one of the two lists), or its end.
    template <class Items>
    static auto FindIcon(Items& items, Enum_State::KeywordType keyword) {
        return std::find_if(items.begin(), items.end(),
                            [keyword](const IconItem& item) { return item.keyword == keyword; });
    }
    // Tells the control icons from `from` on their places, in order.
    void Reindex_Control(std::size_t from);
    void Subscribe_BodyRotate(bool on);

    std::vector<IconItem> m_list_stateItem_bodyRotate;
    std::vector<IconItem> m_list_stateItem_control;
    bool m_bodyRotateListening = false;
    ActorHandle m_charmSource;
    bool m_hasCharmSource = false;
};

}  // namespace Quor
