// A save store made for the tests: every kind of member the save files hold, and a load that can fail
// halfway.
//
// Config_Fixture follows the protocol of the real stores: public plain fields, one property over a private
// value, a Load that copies values from the scratch object through the store's setter and refuses unknown
// slot ids (as a store refuses ids unknown to the data registries), and defaults that differ from the
// constructor's values, so tests can tell them apart. Counters record the protocol's calls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/stores/ConfigJson.h"
#include "data/stores/Config_Base.h"
#include "foundation/tools/EnumNames.h"

namespace savetest {

enum class FixtureProp : int { 攻击力 = 0, 生命值 = 1, 暴击率 = 2, Unnamed = 7 };

// Unnamed (7) has no entry on purpose: its keys fall back to decimal text.
constexpr auto QuorEnumMembers(FixtureProp) {
    return std::array{QUOR_ENUM_MEMBER(FixtureProp, 攻击力), QUOR_ENUM_MEMBER(FixtureProp, 生命值),
                      QUOR_ENUM_MEMBER(FixtureProp, 暴击率)};
}

struct FixtureSlot {
    std::int64_t m_slotId = 0;
    FixtureProp m_prop = FixtureProp::攻击力;
    float m_value = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("m_slotId", m_slotId);
        v.Field("m_prop", m_prop);
        v.Field("m_value", m_value);
    }
    bool operator==(const FixtureSlot&) const = default;
};

class Config_Fixture : public Quor::Config_Base {
  public:
    static constexpr std::int64_t Max_Gold = 999'999'999'999;
    static inline const std::string FAILED_TOAST = "Fixture config load failed!";

    // Public fields, in the order of the file.
    std::int64_t s_dataTicks = -1;
    float s_timer = -1;
    std::int32_t s_level = 1;
    double m_ratio = 0.5;
    bool m_flag = false;
    std::string m_name;
    FixtureProp m_mainProp = FixtureProp::攻击力;
    std::vector<std::int64_t> m_list_id;
    std::map<std::int64_t, FixtureProp> m_dict_unlocked;
    std::map<FixtureProp, float> m_dict_prop;
    std::optional<std::int32_t> m_optional;
    std::optional<std::pair<FixtureProp, float>> m_optional_pair;
    std::vector<FixtureSlot> m_list_slot;

    // Counters of the protocol, not saved.
    int initialCalls = 0;
    int clearCalls = 0;

    std::int64_t Gold() const { return m_gold; }
    void SetGold(std::int64_t value) {
        m_gold = std::clamp<std::int64_t>(value, 0, Max_Gold);
        MarkChanged();
    }
    // A read-only property: written, never read.
    std::string Summary() const { return "Lv" + std::to_string(s_level); }

    template <class V>
    void Fields(V& v) {
        v.Field("s_dataTicks", s_dataTicks);
        v.Field("s_timer", s_timer);
        v.Field("s_level", s_level);
        v.Field("m_ratio", m_ratio);
        v.Field("m_flag", m_flag);
        v.Field("m_name", m_name);
        v.Field("m_mainProp", m_mainProp);
        v.Field("m_list_id", m_list_id);
        v.Field("m_dict_unlocked", m_dict_unlocked);
        v.Field("m_dict_prop", m_dict_prop);
        v.Field("m_optional", m_optional);
        v.Field("m_optional_pair", m_optional_pair);
        v.Field("m_list_slot", m_list_slot);
        v.Property(
            "Gold", [this] { return Gold(); }, [this](std::int64_t value) { SetGold(value); });
        v.Property("Summary", [this] { return Summary(); });
    }

    std::string FileName() const override { return "fixture.cfg"; }
    void Save() override { SerializeObject(*this); }
    void Load() override {
        LoadFromFile<Config_Fixture>(FAILED_TOAST, [this](Config_Fixture& file) {
            s_dataTicks = file.s_dataTicks;
            s_timer = file.s_timer;
            s_level = file.s_level;
            m_ratio = file.m_ratio;
            m_flag = file.m_flag;
            m_name = file.m_name;
            m_mainProp = file.m_mainProp;
            m_list_id = file.m_list_id;
            m_dict_unlocked = file.m_dict_unlocked;
            m_dict_prop = file.m_dict_prop;
            m_optional = file.m_optional;
            m_optional_pair = file.m_optional_pair;
            SetGold(file.Gold());
            // Slots go in one by one, as play adds them; an unknown id stops the load halfway.
            for (const auto& slot : file.m_list_slot) {
                if (slot.m_slotId < 0)
                    throw std::runtime_error("<Load_Slot> error,reason:no slot of id " +
                                             std::to_string(slot.m_slotId));
                m_list_slot.push_back(slot);
            }
        });
    }

    // Test access to the protected file operations.
    bool ReadFile(std::unique_ptr<Config_Fixture>& out) const { return DeserializeObject(out); }

  protected:
    void InitialDatas() override {
        ++initialCalls;
        m_name = "新玩家";
        m_list_id = {1};
        SetGold(100);
    }
    void ClearDatas() override {
        ++clearCalls;
        Config_Fixture fresh;
        s_dataTicks = fresh.s_dataTicks;
        s_timer = fresh.s_timer;
        s_level = fresh.s_level;
        m_ratio = fresh.m_ratio;
        m_flag = fresh.m_flag;
        m_name = fresh.m_name;
        m_mainProp = fresh.m_mainProp;
        m_list_id.clear();
        m_dict_unlocked.clear();
        m_dict_prop.clear();
        m_optional.reset();
        m_optional_pair.reset();
        m_list_slot.clear();
        m_gold = fresh.m_gold;
    }

  private:
    std::int64_t m_gold = 0;
};

}  // namespace savetest
