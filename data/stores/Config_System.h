// The settings store "system.cfg": custom pictures, joystick placement, automatic armour breaking, music and
// sounds.
//
// One of the five save stores, made and loaded first by ConfigHelper and kept for the whole run. Its eleven
// values sit in private fields behind plain setters that store the value and mark the store (no limits, no
// events); loading and the defaults write the fields directly, so a start alone never writes the file. After
// every load, music that was switched off is switched on again with both volumes taken from the audio record
// "CFG_音频". The settings popup, the picture screen, the music service, the joystick and the reward handling
// read and set these values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "data/stores/Config_Base.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Config_System final : public Config_Base {
  public:
    // Where the movement joystick sits.
    enum class JoystickType : std::uint8_t { Free = 0, Left = 1, Center = 2, Right = 3 };

    friend constexpr auto QuorEnumMembers(JoystickType) {
        return std::array{QUOR_ENUM_MEMBER(JoystickType, Free), QUOR_ENUM_MEMBER(JoystickType, Left),
                          QUOR_ENUM_MEMBER(JoystickType, Center), QUOR_ENUM_MEMBER(JoystickType, Right)};
    }

    static inline const std::string FAILED_TOAST = "System config load failed!";

    Config_System() = default;

    // File paths of the player's own home background and character portrait pictures.
    const std::string& PicturePath_Home() const { return m_picturePath_home; }
    void SetPicturePath_Home(std::string value);
    const std::string& PicturePath_CharacterPortrait() const { return m_picturePath_characterPortrait; }
    void SetPicturePath_CharacterPortrait(std::string value);
    JoystickType _JoystickType() const { return m_joystickType; }
    void Set_JoystickType(JoystickType value);
    // Break new reward pieces of quality 4 (purple) down to 1 (white) into shards at once.
    bool ArmorBreakQ4() const { return m_armorBreakQ4; }
    void SetArmorBreakQ4(bool value);
    bool ArmorBreakQ3() const { return m_armorBreakQ3; }
    void SetArmorBreakQ3(bool value);
    bool ArmorBreakQ2() const { return m_armorBreakQ2; }
    void SetArmorBreakQ2(bool value);
    bool ArmorBreakQ1() const { return m_armorBreakQ1; }
    void SetArmorBreakQ1(bool value);
    // Background music and battle sounds: switches and volumes.
    bool BgmActive() const { return m_bgmActive; }
    void SetBgmActive(bool value);
    bool BgsActive() const { return m_bgsActive; }
    void SetBgsActive(bool value);
    float BgmValue() const { return m_bgmValue; }
    void SetBgmValue(float value);
    float BgsValue() const { return m_bgsValue; }
    void SetBgsValue(float value);

    std::string FileName() const override { return "system.cfg"; }
    void Save() override;
    // Copies the file's values into the fields (or sets the defaults), then switches music back on if
    // it was off. Never marks the store.
    void Load() override;

    // The file's members, in order: the eleven properties.
    template <class V>
    void Fields(V& v) {
        v.Property(
            "PicturePath_Home", [this] { return m_picturePath_home; },
            [this](std::string value) { SetPicturePath_Home(std::move(value)); });
        v.Property(
            "PicturePath_CharacterPortrait", [this] { return m_picturePath_characterPortrait; },
            [this](std::string value) { SetPicturePath_CharacterPortrait(std::move(value)); });
        v.Property(
            "_JoystickType", [this] { return m_joystickType; },
            [this](JoystickType value) { Set_JoystickType(value); });
        v.Property(
            "ArmorBreakQ4", [this] { return m_armorBreakQ4; },
            [this](bool value) { SetArmorBreakQ4(value); });
        v.Property(
            "ArmorBreakQ3", [this] { return m_armorBreakQ3; },
            [this](bool value) { SetArmorBreakQ3(value); });
        v.Property(
            "ArmorBreakQ2", [this] { return m_armorBreakQ2; },
            [this](bool value) { SetArmorBreakQ2(value); });
        v.Property(
            "ArmorBreakQ1", [this] { return m_armorBreakQ1; },
            [this](bool value) { SetArmorBreakQ1(value); });
        v.Property(
            "BgmActive", [this] { return m_bgmActive; }, [this](bool value) { SetBgmActive(value); });
        v.Property(
            "BgsActive", [this] { return m_bgsActive; }, [this](bool value) { SetBgsActive(value); });
        v.Property(
            "BgmValue", [this] { return m_bgmValue; }, [this](float value) { SetBgmValue(value); });
        v.Property(
            "BgsValue", [this] { return m_bgsValue; }, [this](float value) { SetBgsValue(value); });
    }

  protected:
    // The table's defaults, straight into the fields; the volumes come from "CFG_音频".
    void InitialDatas() override;
    void ClearDatas() override;

  private:
    // Music switched off by the player is on again after every start, with the configured volumes.
    void ForceMusicOn();

    std::string m_picturePath_home;
    std::string m_picturePath_characterPortrait;
    JoystickType m_joystickType = JoystickType::Free;
    bool m_armorBreakQ4 = false;
    bool m_armorBreakQ3 = false;
    bool m_armorBreakQ2 = false;
    bool m_armorBreakQ1 = false;
    bool m_bgmActive = true;
    bool m_bgsActive = true;
    float m_bgmValue = 0.75f;
    float m_bgsValue = 0.75f;
};

}  // namespace Quor
