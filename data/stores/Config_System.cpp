/*
 * Holds the player's settings in plain fields that are filled in three ways: by the setters, from
 * the file and from the defaults. Only the setters mark the store; Load, InitialDatas, ClearDatas
 * and ForceMusicOn write the fields directly. A new setting therefore has to be added to the
 * file's member list and to each of the three functions that treat the whole set: Load,
 * InitialDatas and ClearDatas.
 */
#include "data/stores/Config_System.h"

#include <string>

#include "data/records/Data_Config_Audio.h"
#include "engine/core/Log.h"

namespace Quor {

void Config_System::SetPicturePath_Home(std::string value) {
    m_picturePath_home = std::move(value);
    MarkChanged();
}

void Config_System::SetPicturePath_CharacterPortrait(std::string value) {
    m_picturePath_characterPortrait = std::move(value);
    MarkChanged();
}

// The value is stored unchecked; the range test is made only in Load, for values that come from
// the file.
void Config_System::Set_JoystickType(JoystickType value) {
    m_joystickType = value;
    MarkChanged();
}

void Config_System::SetArmorBreakQ4(bool value) {
    m_armorBreakQ4 = value;
    MarkChanged();
}

void Config_System::SetArmorBreakQ3(bool value) {
    m_armorBreakQ3 = value;
    MarkChanged();
}

void Config_System::SetArmorBreakQ2(bool value) {
    m_armorBreakQ2 = value;
    MarkChanged();
}

void Config_System::SetArmorBreakQ1(bool value) {
    m_armorBreakQ1 = value;
    MarkChanged();
}

void Config_System::SetBgmActive(bool value) {
    m_bgmActive = value;
    MarkChanged();
}

void Config_System::SetBgsActive(bool value) {
    m_bgsActive = value;
    MarkChanged();
}

void Config_System::SetBgmValue(float value) {
    m_bgmValue = value;
    MarkChanged();
}

void Config_System::SetBgsValue(float value) {
    m_bgsValue = value;
    MarkChanged();
}

void Config_System::Save() {
    SerializeObject(*this);
}

void Config_System::Load() {
    // The file's values arrive in a separate object and are copied field by field, which bypasses
    // this store's setters and their change mark.
    LoadFromFile<Config_System>(FAILED_TOAST, [this](const Config_System& file) {
        m_picturePath_home = file.m_picturePath_home;
        m_picturePath_characterPortrait = file.m_picturePath_characterPortrait;
        m_joystickType = file.m_joystickType;
        // The type is unsigned, so one comparison covers the whole range: 0 to 3 are kept, while 4
        // or 255 becomes Free.
        if (static_cast<std::uint8_t>(m_joystickType) > static_cast<std::uint8_t>(JoystickType::Right)) {
            // The joystick code would meet a placement it has no case for; the free joystick serves.
            engine::Log::Warning("<Config_System.Load> unknown joystick type " +
                                 std::to_string(static_cast<int>(m_joystickType)) + " in " + FileName() +
                                 "; the free joystick is used");
            m_joystickType = JoystickType::Free;
        }
        m_armorBreakQ4 = file.m_armorBreakQ4;
        m_armorBreakQ3 = file.m_armorBreakQ3;
        m_armorBreakQ2 = file.m_armorBreakQ2;
        m_armorBreakQ1 = file.m_armorBreakQ1;
        m_bgmActive = file.m_bgmActive;
        m_bgsActive = file.m_bgsActive;
        m_bgmValue = file.m_bgmValue;
        m_bgsValue = file.m_bgsValue;
    });
    // Standing outside the callback, this also runs after the defaults were set; they have music
    // on, so it then returns at once.
    ForceMusicOn();
}

void Config_System::ForceMusicOn() {
    // The music switch alone decides. Music off with sounds at 0.2 gives both switches on and both
    // volumes from the audio record; music on with sounds off stays exactly as saved.
    if (m_bgmActive) return;
    const Data::Data_Config_Audio& audio = Data::Data_Config_Audio::Instance();
    m_bgmActive = true;
    m_bgsActive = true;
    m_bgmValue = audio.m_volume_bgm;
    m_bgsValue = audio.m_volume_bgs;
}

void Config_System::InitialDatas() {
    const Data::Data_Config_Audio& audio = Data::Data_Config_Audio::Instance();
    m_picturePath_home.clear();
    m_picturePath_characterPortrait.clear();
    m_joystickType = JoystickType::Free;
    m_armorBreakQ4 = false;
    m_armorBreakQ3 = false;
    m_armorBreakQ2 = false;
    m_armorBreakQ1 = false;
    m_bgmActive = true;
    m_bgsActive = true;
    m_bgmValue = audio.m_volume_bgm;
    m_bgsValue = audio.m_volume_bgs;
}

void Config_System::ClearDatas() {
    // A default-constructed object supplies the values written in the class, such as 0.75 for both
    // volumes, so clearing does not need the audio record that InitialDatas reads.
    const Config_System fresh;
    m_picturePath_home.clear();
    m_picturePath_characterPortrait.clear();
    m_joystickType = fresh.m_joystickType;
    m_armorBreakQ4 = fresh.m_armorBreakQ4;
    m_armorBreakQ3 = fresh.m_armorBreakQ3;
    m_armorBreakQ2 = fresh.m_armorBreakQ2;
    m_armorBreakQ1 = fresh.m_armorBreakQ1;
    m_bgmActive = fresh.m_bgmActive;
    m_bgsActive = fresh.m_bgsActive;
    m_bgmValue = fresh.m_bgmValue;
    m_bgsValue = fresh.m_bgsValue;
}

}  // namespace Quor
