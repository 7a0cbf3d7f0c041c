// The background music: the first track, switches with their fades, resume points per track, muting and
// the tracks of the audio record "CFG_音频".
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "data/records/Data_Config_Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace startuptest {
namespace {

using Bgm = Quor::AudioHandler::Bgm;
// Track numbers as the audio record uses them; kBattle has to match the record's member 战斗开始,
// which one test passes to Play.
constexpr Bgm kMenu = 0, kShop = 1, kBattle = 60, kBoss = 61;
// The time from a call of Play to the change of clip, which comes when the fade-out ends.
constexpr float kSwitch = Quor::AudioHandler::kFadeOutSeconds;
constexpr float kWholeSwitch = Quor::AudioHandler::kFadeOutSeconds + Quor::AudioHandler::kFadeInSeconds;
constexpr float kFrame = 1.f / 60;

class AudioHandlerTest : public StartupTest {
  protected:
    // The order matters: clips, settings and the tutorial flag must be in place before the
    // GameManager component is added, because waking it already starts the menu track.
    void SetUp() override {
        StartupTest::SetUp();
        UseGamePackage();
        for (Bgm bgm : {kMenu, kShop, kBattle, kBoss}) {
            // 44100 * 100 samples at 44100 per second make 100 seconds, long enough that no
            // position compared in these tests wraps round at the loop.
            clips_[bgm] = engine::AudioClip::CreateSilent("track " + std::to_string(bgm), 44100 * 100, 44100);
        }
        // Looks into clips_ at the time of the call, so a test can take a track away by erasing
        // its entry.
        music.clips = [this](Bgm bgm) {
            auto found = clips_.find(bgm);
            return found != clips_.end() ? found->second : nullptr;
        };
        music.settings = settings_;
        music.tutorialComplete = true;
        // The game root of a returning player wakes: the music's Initial plays the menu track.
        engine::LogCapture quiet;  // no canvases in this scene
        engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
        Frames(1);
    }

    Quor::AudioHandler& audio() { return Quor::GameManager::AudioHandler(); }
    engine::AudioSource& source() { return *audio().source(); }
    // Tells which track the source really holds by comparing clip pointers. During a fade-out this
    // differs from currentBgm(), which already names the requested track. 255 means that none of
    // the four is loaded.
    Bgm Loaded() {
        for (auto& [bgm, clip] : clips_) {
            if (source().clip() == clip) return bgm;
        }
        return 255;
    }
    // Adding 0.5 rounds to the nearest frame, so 0.2 s is 12 frames; plain truncation could lose
    // one when the product falls just below a whole number.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    std::map<Bgm, std::shared_ptr<engine::AudioClip>> clips_;
    // Music on, at a volume of 0.6. This is the level that every completed fade must return to.
    Quor::AudioHandler::Settings settings_{true, 0.6f};
};

TEST_F(AudioHandlerTest, TheGameRootStartsTheMenuTrackAtOnceWithTheSettings) {
    EXPECT_EQ(audio().currentBgm(), kMenu);
    EXPECT_EQ(Loaded(), kMenu);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_FLOAT_EQ(source().volume(), 0.6f);
    EXPECT_TRUE(audio().BgmActive());
    EXPECT_FALSE(audio().switching());
    // The one music source: looping, 2D, under the game root's object.
    EXPECT_TRUE(source().loop());
    EXPECT_FALSE(source().playOnAwake());
    EXPECT_FLOAT_EQ(source().spatialBlend(), 0.f);
    EXPECT_EQ(source().gameObject()->name(), "[AudioSource Bgm]");
    EXPECT_EQ(source().transform()->parent(), Quor::GameManager::Instance()->transform());
}

TEST_F(AudioHandlerTest, ASwitchFadesOutChangesTheClipAtThreeQuartersOfASecondAndFadesBackIn) {
    audio().Play(Quor::Data::Data_Config_Audio::Bgm::战斗开始);
    EXPECT_EQ(audio().currentBgm(), kBattle);
    EXPECT_TRUE(audio().switching());
    // A tenth of a second before the clip changes. A linear fade would still be at 0.6 * 0.1 /
    // 0.75 = 0.08, so the limit of 0.05 also asks for a curve that has dropped further by then.
    Seconds(kSwitch - 0.1f);
    EXPECT_EQ(Loaded(), kMenu);  // still the old track, nearly silent
    EXPECT_LT(source().volume(), 0.05f);
    // Now 0.1 s past the change: the new clip is loaded but has hardly begun to fade in.
    Seconds(0.2f);
    EXPECT_EQ(Loaded(), kBattle);
    EXPECT_LT(source().volume(), 0.05f);
    Seconds(1.25f);
    EXPECT_GT(source().volume(), 0.2f);
    EXPECT_LT(source().volume(), 0.6f);
    Seconds(kWholeSwitch);
    EXPECT_FALSE(audio().switching());
    EXPECT_FLOAT_EQ(source().volume(), 0.6f);
}

TEST_F(AudioHandlerTest, MenusBattleMenusResumesTheMenuTrackWhereTheBattleTookOver) {
    Seconds(10);
    const float menuBefore = source().time();
    audio().Play(kBattle);
    Seconds(kWholeSwitch + 5);
    ASSERT_TRUE(audio().savedTime(kMenu).has_value());
    // Left at the clip change, 0.75 s after the call.
    EXPECT_NEAR(*audio().savedTime(kMenu), menuBefore + kSwitch, 2 * kFrame);
    const float battleAt = source().time();
    // The battle track starts at the clip change, not at the call, so the fade-out is taken off
    // the elapsed time.
    EXPECT_NEAR(battleAt, kWholeSwitch + 5 - kSwitch, 3 * kFrame);

    audio().Play(kMenu);
    Seconds(kSwitch + 2 * kFrame);
    EXPECT_EQ(Loaded(), kMenu);
    EXPECT_NEAR(source().time(), menuBefore + kSwitch, 4 * kFrame);
    // The battle track played on while it faded out, so its saved place lies one fade-out after
    // battleAt.
    EXPECT_NEAR(*audio().savedTime(kBattle), battleAt + kSwitch, 4 * kFrame);
}

TEST_F(AudioHandlerTest, OfTwoSwitchesWithinTheFadeOnlyTheSecondCompletesAndTheAudibleTrackKeepsItsPlace) {
    Seconds(4);
    audio().Play(kShop);
    // Shorter than the fade-out, so the second call arrives before the shop's clip would be
    // loaded.
    Seconds(0.3f);
    audio().Play(kBattle);
    bool shopEverLoaded = false;
    // Looks at each of 300 frames (5 s), since a shop clip loaded only briefly would be missed by
    // a check at the end.
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        shopEverLoaded = shopEverLoaded || Loaded() == kShop;
    }
    EXPECT_FALSE(shopEverLoaded);
    EXPECT_EQ(Loaded(), kBattle);
    EXPECT_EQ(audio().currentBgm(), kBattle);
    // The menu track played until the second switch changed the clip; its place is filed under it, and the
    // shop, which never played, has none.
    ASSERT_TRUE(audio().savedTime(kMenu).has_value());
    // The second call starts a full fade-out of its own: 4 + 0.3 + 0.75 = 5.05 s.
    EXPECT_NEAR(*audio().savedTime(kMenu), 4 + 0.3f + kSwitch, 3 * kFrame);
    EXPECT_FALSE(audio().savedTime(kShop).has_value());
    EXPECT_FLOAT_EQ(source().volume(), 0.6f);
}

TEST_F(AudioHandlerTest, PlayingTheCurrentTrackAgainDipsAndComesBackAtTheSamePlace) {
    Seconds(6);
    audio().Play(kMenu);
    Seconds(kSwitch + 2 * kFrame);
    EXPECT_EQ(Loaded(), kMenu);
    // The track passes through the same save and restore as any switch, so it goes on at about
    // 6.75 s instead of starting over.
    EXPECT_NEAR(source().time(), 6 + kSwitch, 4 * kFrame);
    EXPECT_LT(source().volume(), 0.05f);
    Seconds(kWholeSwitch);
    EXPECT_FLOAT_EQ(source().volume(), 0.6f);
}

TEST_F(AudioHandlerTest, MutingDuringASwitchKeepsItRunningSilentlyAndUnmutingPlaysTheCurrentTrack) {
    audio().Play(kBoss);
    Seconds(0.2f);
    audio().set_BgmActive(false);
    EXPECT_FALSE(audio().BgmActive());
    Seconds(kWholeSwitch);
    EXPECT_EQ(Loaded(), kBoss);
    EXPECT_TRUE(source().mute());
    // Muting is a flag beside the volume, so the fade still ends at the set level and unmuting
    // needs no new fade.
    EXPECT_FLOAT_EQ(source().volume(), 0.6f);
    const float at = source().time();
    Seconds(1);
    EXPECT_NEAR(source().time(), at + 1, 2 * kFrame);  // the muted music moves on
    audio().set_BgmActive(true);
    EXPECT_FALSE(source().mute());
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(AudioHandlerTest, StopForgetsTheCurrentTracksPlaceAndTheNextPlayStartsAtOnce) {
    Seconds(3);
    audio().Stop_Bgm();
    EXPECT_FALSE(audio().currentBgm().has_value());
    EXPECT_FALSE(source().isPlaying());
    // The stopped track has a saved place of 0, unlike a track that never played, which has no
    // value at all.
    EXPECT_FLOAT_EQ(*audio().savedTime(kMenu), 0.f);
    audio().Play(kMenu);
    // With nothing playing there is nothing to fade out, so Play starts the clip without a switch.
    EXPECT_FALSE(audio().switching());
    EXPECT_TRUE(source().isPlaying());
    EXPECT_FLOAT_EQ(source().time(), 0.f);
}

TEST_F(AudioHandlerTest, VolumeSettingReachesTheSource) {
    audio().set_BgmValue(0.25f);
    EXPECT_FLOAT_EQ(audio().BgmValue(), 0.25f);
    EXPECT_FLOAT_EQ(source().volume(), 0.25f);
}

TEST_F(AudioHandlerTest, ATrackWithoutAClipIsAnErrorAndChangesNothing) {
    // The lookup now returns null for the shop. Play has to find that out before it changes any
    // state, or currentBgm() would name a track that can't be played.
    clips_.erase(kShop);
    EXPECT_THROW(audio().Play(kShop), std::out_of_range);
    EXPECT_EQ(audio().currentBgm(), kMenu);
    EXPECT_FALSE(audio().switching());
}

// The app's own lookup: every track of "CFG_音频" names a clip of the package that can be played.
class AudioRecordTest : public StartupTest {};

TEST_F(AudioRecordTest, EveryTrackOfTheAudioRecordHasAShortLoopInThePackage) {
    // No clip lookup is installed here, unlike in AudioHandlerTest, so the clips come from the
    // package itself.
    UseGamePackage();
    engine::LogCapture quiet;
    engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
    Quor::AudioHandler& audio = Quor::GameManager::AudioHandler();
    for (Bgm bgm : {kMenu, kShop, kBattle, kBoss}) {
        audio.Play(bgm);
        // The two extra frames make up for the truncating cast and let the switch finish before
        // the clip is examined.
        Frames(static_cast<int>(kWholeSwitch * 60) + 2);
        ASSERT_NE(audio.source()->clip(), nullptr) << int(bgm);
        EXPECT_GT(audio.source()->clip()->length(), 4.f) << int(bgm);
        EXPECT_LT(audio.source()->clip()->length(), 7.f) << int(bgm);
        EXPECT_TRUE(audio.source()->isPlaying());
    }
}

}  // namespace
}  // namespace startuptest
