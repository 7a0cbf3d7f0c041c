/*
 * Loads the audio record from JSON, sending the two enum-keyed maps through a shared helper and
 * reading the volumes as plain fields.
 */
#include "data/records/Data_Config_Audio.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_Config_Audio::Read(engine::JsonReader& r) {
    DataReadHelper::EnumMap(r, "m_serializedDict_bgmClips", m_serializedDict_bgmClips);
    DataReadHelper::EnumMap(r, "m_serializedDict_battleClips", m_serializedDict_battleClips);
    r.Field("m_volume_bgm", m_volume_bgm);
    r.Field("m_volume_bgs", m_volume_bgs);
}

}  // namespace Quor::Data
