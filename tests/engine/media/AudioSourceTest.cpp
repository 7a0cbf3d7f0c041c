// The music source on silent output: positions kept per track across switches with fades, loops,
// ends, mute and pause, one-shots, and the mixing of decoded samples into a device block.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/AudioClipAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;

// Checks music playback in two ways. The fixture tests step an AudioSource through engine frames
// of 1/60 s on silent output, so expected positions follow from counting frames: 45 frames are
// 0.75 s. The mixing tests build their own AudioSystem, set up voices in a scope that holds its
// lock, leave that scope and then pull blocks of samples by hand. The remaining tests feed
// hand-built WAV and Ogg bytes to the clip loading code and open a device through SDL's dummy
// driver.
constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public quor::test::EngineTest {
  protected:
    // Puts back the time scale, which the frozen-time test sets to 0, before the base class takes
    // its own state down.
    void TearDown() override {
        Time::set_timeScale(1);
        EngineTest::TearDown();
    }
    // Sources loop unless a test says otherwise, so tests about a clip reaching its end must turn
    // looping off themselves.
    AudioSource* MakeSource(const char* name = "[AudioSource Bgm]") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->set_loop(true);
        return s;
    }
    // The length is given in samples: 0.5 s becomes 24000 at 48000 Hz, and a fraction of a sample
    // is cut off.
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        return AudioClip::CreateSilent(name, static_cast<int64_t>(seconds * 48000), 48000);
    }
};

// The background-music switch as the game's music service runs it: fade out 0.75 s, then keep the
// position of the track that is actually on the source, load the new one at its kept position and
// fade back in over 2.5 s; all on unscaled time.
class MusicSwitch {
  public:
    MusicSwitch(AudioSource* source, float volume) : source_(source), volume_(volume) {}

    // The first call has nothing to fade out, so it loads and plays at full volume at once. Later
    // calls leave the old track on the source and queue the change as a sequence.
    void Play(int track, std::shared_ptr<AudioClip> clip) {
        clips_[track] = clip;
        if (!loaded_) {
            Load(track);
            source_->set_volume(volume_);
            source_->Play();
            return;
        }
        // Killing the running sequence also drops its pending callback; otherwise the replaced
        // switch would still load its track halfway through the new fade.
        if (sequence_) sequence_->Kill();
        sequence_ = tween::NewSequence();
        sequence_->Append(tween::DOFade(source_, 0, 0.75f)->SetEase(tween::Ease::InOutSine));
        // loaded_ is read when the callback runs, not when it is queued, so the position is filed
        // under the track really on the source. It must be read before Load, because set_clip puts
        // the time back to 0. The callback holds a plain `this`, so the switch has to be alive
        // while the sequence is updated.
        sequence_->InsertCallback(0.75f, [this, track] {
            kept_[*loaded_] = source_->time();
            Load(track);
            source_->Play();
        });
        // Inserted at the same 0.75 s as the callback, so the fade-in belongs to the new track and
        // the whole switch lasts 3.25 s.
        sequence_->Insert(0.75f, tween::DOFade(source_, volume_, 2.5f)->SetEase(tween::Ease::InOutSine));
        sequence_->SetUpdate(true);
    }
    // Empty for a track that has not yet been replaced on the source, which differs from a kept
    // position of 0.
    std::optional<float> Kept(int track) const {
        auto it = kept_.find(track);
        return it == kept_.end() ? std::nullopt : std::optional<float>(it->second);
    }

  private:
    // The clip goes first and the position second, since set_clip resets the time. The source is
    // left stopped, and the caller's Play then starts from the position set here.
    void Load(int track) {
        source_->set_clip(clips_[track]);
        if (auto it = kept_.find(track); it != kept_.end()) source_->set_time(it->second);
        loaded_ = track;
    }

    // Borrowed, not owned: the source must outlive the switch's use of it.
    AudioSource* source_;
    float volume_;
    std::map<int, std::shared_ptr<AudioClip>> clips_;
    std::map<int, float> kept_;
    // Empty until the first Play and changed only in Load, so during a fade-out it still names the
    // old track.
    std::optional<int> loaded_;
    tween::SequencePtr sequence_;
};

TEST_F(AudioSourceTest, TrackSwitchKeepsAndRestoresEachTracksPosition) {
    auto* source = MakeSource();
    auto menu = Clip("主界面", 120), battle = Clip("战斗开始", 90);
    MusicSwitch music(source, 0.8f);

    music.Play(0, menu);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    Frames(120);
    EXPECT_NEAR(source->time(), 2.0f, 1e-3f);

    music.Play(60, battle);
    // 44 frames are 0.733 s, one frame short of the switch point; the 45th reaches 0.75 s and runs
    // the callback.
    Frames(44);
    EXPECT_EQ(source->clip(), menu) << "the old track fades out for 0.75 s first";
    EXPECT_LT(source->volume(), 0.05f);
    Frames(1);
    EXPECT_EQ(source->clip(), battle);
    ASSERT_TRUE(music.Kept(0).has_value());
    // 120 frames before the switch and 45 during the fade make 165 frames, or 2.75 s.
    EXPECT_NEAR(*music.Kept(0), 2.75f, 1e-3f) << "the menu track went on playing during the fade";
    EXPECT_NEAR(source->time(), 0.f, 1e-3f) << "a track never played starts at its beginning";

    Frames(150);  // the fade-in ends 2.5 s after the switch point
    EXPECT_NEAR(source->volume(), 0.8f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(source->time(), 3.0f, 1e-3f);

    music.Play(0, menu);
    Frames(45);
    EXPECT_EQ(source->clip(), menu);
    // The battle track ran 150 + 30 frames, then 45 more while fading out: 225 frames are 3.75 s.
    EXPECT_NEAR(*music.Kept(60), 3.75f, 1e-3f);
    EXPECT_NEAR(source->time(), 2.75f, 1e-3f) << "the menu track resumes where the battle started";
    Frames(60);
    EXPECT_NEAR(source->time(), 3.75f, 1e-3f);
}

TEST_F(AudioSourceTest, SecondSwitchWithinTheFadeKeepsThePositionUnderTheTrackThatPlayed) {
    auto* source = MakeSource();
    auto a = Clip("A", 60), b = Clip("B", 60), c = Clip("C", 60);
    MusicSwitch music(source, 1);
    music.Play(0, a);
    Frames(60);
    music.Play(1, b);
    Frames(20);
    music.Play(2, c);  // replaces the first switch before B was ever loaded
    Frames(45);
    EXPECT_EQ(source->clip(), c);
    EXPECT_FALSE(music.Kept(1).has_value()) << "B never played, so nothing is kept for it";
    ASSERT_TRUE(music.Kept(0).has_value());
    // The second switch starts a full 0.75 s fade of its own, so A plays 60 frames, then 20 under
    // the first switch and 45 under the second.
    EXPECT_NEAR(*music.Kept(0), 1.0f + 65 * kFrame, 1e-3f);
}

TEST_F(AudioSourceTest, MutedSourceKeepsMovingAndTheFadeRunsOnWhileTimeIsFrozen) {
    auto* source = MakeSource();
    source->set_clip(Clip("A", 10));
    source->set_volume(1);
    source->Play();
    source->set_mute(true);
    Time::set_timeScale(0);
    // SetUpdate(true) puts the fade on unscaled time; on scaled time it would stand still at
    // volume 1 with the scale at 0.
    tween::DOFade(source, 0.2f, 0.5f)->SetUpdate(true);
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f) << "music runs on unscaled time, muted or not";
    EXPECT_NEAR(source->volume(), 0.2f, 1e-4f);
    source->set_mute(false);
    EXPECT_FALSE(source->mute());
}

TEST_F(AudioSourceTest, LoopWrapsAndAOneTimeClipEndsAtZero) {
    auto* source = MakeSource();
    source->set_clip(Clip("loop", 1));
    source->Play();
    // 75 frames are 1.25 s, which in a looping clip of 1 s leaves 0.25 s.
    Frames(75);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);

    source->set_loop(false);
    source->set_time(0.5f);
    // From 0.5 s, 29 frames lead to 0.983 s, still inside the clip; the next one reaches the end,
    // which stops the source and rewinds it to 0.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

// One position handed to set_time on a playing clip of two seconds, with the position read back at
// once and whether the source still plays one frame later.
struct SetTimeCase {
    bool loop;
    float set;
    float expected;
    bool playingAfterAFrame;
};
std::string SetTimeName(const SetTimeCase& c) {
    return std::string(c.loop ? "Looping" : "OneTime") + "SetTo" + quor::test::NumberName(c.set);
}
// GoogleTest finds PrintTo by argument type and uses it to describe the case in failure messages.
void PrintTo(const SetTimeCase& c, std::ostream* os) {
    *os << (c.loop ? "looping" : "one-time") << " clip set to " << c.set << " s";
}

class AudioSourceSetTimeTest : public AudioSourceTest, public ::testing::WithParamInterface<SetTimeCase> {};

TEST_P(AudioSourceSetTimeTest, PositionsOutsideTheClipAreMadeSafe) {
    const SetTimeCase& c = GetParam();
    auto* source = MakeSource();
    source->set_loop(c.loop);
    source->set_clip(Clip("two seconds", 2));
    source->Play();
    source->set_time(c.set);
    // Read before any frame runs, so set_time itself has to correct the position; whether the clip
    // has ended is checked only after a frame.
    EXPECT_NEAR(source->time(), c.expected, 1e-4f);
    Frames(1);
    EXPECT_EQ(source->isPlaying(), c.playingAfterAFrame);
}

// The wrapped value is the remainder by the clip length: 5.5 - 2 * 2 = 1.5. Without looping, the
// same 5.5 lies past the end, so the position reads 0 and playback stops.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceSetTimeTest,
                         ::testing::Values(SetTimeCase{true, -3.f, 0.f, true},       // before the start
                                           SetTimeCase{true, 5.5f, 1.5f, true},      // a loop wraps round
                                           SetTimeCase{false, 5.5f, 0.f, false},     // a one-time clip ends
                                           SetTimeCase{false, 1.25f, 1.25f, true}),  // inside: as given
                         quor::test::NameBy(SetTimeName));

// Play depends on the state it finds: a stopped source starts at the position set before, a
// playing one goes back to 0. MusicSwitch relies on the first case to resume a track.
TEST_F(AudioSourceTest, SetClipStopsAndPlayStartsAtTheSetPosition) {
    auto* source = MakeSource();
    source->set_clip(Clip("A", 10));
    source->Play();
    Frames(30);
    source->set_clip(Clip("B", 10));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    source->set_time(4);
    source->Play();
    Frames(6);
    EXPECT_NEAR(source->time(), 4.1f, 1e-3f);
    source->Play();  // playing already: from the start
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, PauseAndDeactivationHoldThePosition) {
    auto* source = MakeSource();
    source->set_clip(Clip("A", 10));
    source->Play();
    Frames(60);
    source->Pause();
    Frames(60);
    EXPECT_NEAR(source->time(), 1.f, 1e-3f);
    source->UnPause();
    Frames(30);
    EXPECT_NEAR(source->time(), 1.5f, 1e-3f);

    // Deactivation stops isPlaying but holds the position at 1.5 s, and reactivation resumes with
    // no frame in between. Stop, unlike Pause, gives the position up.
    source->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.5f, 1e-3f);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
    auto* source = MakeSource();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->set_clip(Clip("A", 1));
    source->gameObject()->SetActive(false);
    // A Play on an inactive source is dropped rather than remembered, so activating the object
    // afterwards does not start the clip.
    source->Play();
    source->PlayOneShot(Clip("hit", 1));
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwnAndGoWithTheirSource) {
    auto system = AudioSystem::Instance();
    auto* source = MakeSource();
    // Counted after the source exists, so the base includes the source's own voice; that is why
    // destroying it ends at base - 1, with the long one-shot gone too.
    const size_t base = system->voiceCount();
    source->PlayOneShot(Clip("hit", 0.5f), 0.5f);
    source->PlayOneShot(Clip("hit", 0.5f));
    EXPECT_EQ(system->voiceCount(), base + 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots do not make the clip play";
    // 0.5 s is 30 frames; one more leaves room for the ended voices to be removed.
    Frames(31);
    EXPECT_EQ(system->voiceCount(), base) << "ended one-shots are dropped";

    source->PlayOneShot(Clip("long", 10));
    GameObject::Destroy(source->gameObject());
    Frames(1);
    EXPECT_EQ(system->voiceCount(), base - 1) << "a destroyed source takes its voices along";
}

TEST_F(AudioSourceTest, FadeOfADestroyedSourceIsDroppedSafely) {
    auto* source = MakeSource();
    tween::DOFade(source, 0, 1);
    Frames(10);
    EXPECT_TRUE(tween::IsTweening(source));
    GameObject::Destroy(source->gameObject());
    // 10 + 70 frames run past the fade's full 60, so the tween would have had its remaining steps
    // and its end after the source was gone.
    Frames(70);  // must not touch the freed source
    SUCCEED();
}

// ---- Mixing into a device block ----

AudioClip::Format S16Mono() {
    // At 1000 Hz a frame is one millisecond, and mono 16-bit makes it two bytes, which keeps the
    // expected blocks easy to work out.
    return {1000, AUDIO_S16SYS, 1};
}

// Copies the values in the machine's own byte order, which is what AUDIO_S16SYS means.
std::vector<uint8_t> Samples(const std::vector<int16_t>& values) {
    std::vector<uint8_t> bytes(values.size() * 2);
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// Mix takes a length in bytes, so 7 frames ask for 14. The factor 2 holds only for a system in the
// S16Mono format.
std::vector<int16_t> MixBlock(AudioSystem& system, int frames) {
    std::vector<int16_t> block(static_cast<size_t>(frames), 0);
    system.Mix(reinterpret_cast<uint8_t*>(block.data()), frames * 2);
    return block;
}

TEST(AudioMixTest, LoopingVoiceWrapsInsideABlockAndOneTimeVoiceStops) {
    AudioSystem system(S16Mono());
    auto clip = AudioClip::FromSamples("ramp", S16Mono(), Samples({100, 200, 300}));
    auto looping = system.AddVoice();
    auto once = system.AddVoice();
    {
        auto lock = system.Lock();
        looping->clip = clip;
        looping->loop = true;
        looping->state = AudioVoice::State::Playing;
        once->clip = clip;
        once->state = AudioVoice::State::Playing;
        // At full volume this voice would add itself to the first three samples and turn 100, 200,
        // 300 into 200, 400, 600.
        once->volume = 0;  // silent, yet its position moves and it ends
    }
    EXPECT_EQ(MixBlock(system, 7), (std::vector<int16_t>{100, 200, 300, 100, 200, 300, 100}));
    auto lock = system.Lock();
    // 7 frames over a clip of 3 are two rounds and one sample, so the cursor stands at 1.
    EXPECT_EQ(looping->cursor, 1);
    EXPECT_EQ(once->state, AudioVoice::State::Stopped);
    EXPECT_EQ(once->cursor, 0);
}

TEST(AudioMixTest, VolumeAndMuteScaleTheSamplesAndVoicesAddUp) {
    AudioSystem system(S16Mono());
    auto clip = AudioClip::FromSamples("flat", S16Mono(), Samples({1000, 1000, 1000, 1000}));
    auto half = system.AddVoice();
    auto muted = system.AddVoice();
    {
        auto lock = system.Lock();
        for (auto* v : {half.get(), muted.get()}) {
            v->clip = clip;
            v->loop = true;
            v->state = AudioVoice::State::Playing;
        }
        half->volume = 0.5f;
        muted->muted = true;
    }
    auto block = MixBlock(system, 4);
    // 1000 at half volume is 500, with the muted voice adding nothing; the tolerance allows for
    // inexact volume scaling.
    for (int16_t s : block) EXPECT_NEAR(s, 500, 8);
    {
        auto lock = system.Lock();
        EXPECT_EQ(muted->cursor, 0) << "4 frames of a 4-frame loop: back at the start";
        muted->muted = false;
    }
    block = MixBlock(system, 2);
    // Once unmuted, the second voice adds its full 1000 to the 500 of the first.
    for (int16_t s : block) EXPECT_NEAR(s, 1500, 8);
}

TEST(AudioMixTest, SilentClipKeepsTimeOnADevice) {
    AudioSystem system(S16Mono());
    auto voice = system.AddVoice();
    {
        auto lock = system.Lock();
        // The cursor counts the clip's own frames, not the device's: 500 device frames at 1000 Hz
        // move it by 500 * 2000 / 1000 = 1000, a quarter of this clip.
        voice->clip = AudioClip::CreateSilent("no samples", 4000, 2000);
        voice->state = AudioVoice::State::Playing;
    }
    auto block = MixBlock(system, 500);  // 0.5 s at the device's 1000 Hz
    EXPECT_EQ(block, std::vector<int16_t>(500, 0));
    auto lock = system.Lock();
    EXPECT_DOUBLE_EQ(voice->cursor, 1000) << "0.5 s at the clip's own 2000 Hz";
}

// ---- Lengths read from encoded files (silent output) ----

void PutLE(std::vector<uint8_t>& b, uint64_t v, int bytes) {
    // Shifting puts the lowest byte first whatever the machine's byte order: 44100 (0xAC44) in
    // four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A silent 16-bit stereo WAV file of `frames` frames at 44.1 kHz.
std::vector<uint8_t> Wav(uint32_t frames) {
    // Two channels of two bytes make 4 bytes a frame, so 22050 frames take 88200 bytes.
    const uint32_t data = frames * 4;
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // chunk header give 36, plus the samples.
    PutLE(wav, 36 + data, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
    // Format chunk in file order: its size, PCM, channels, sample rate, bytes per second, bytes
    // per frame and bits per sample.
    for (auto [v, n] : {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}})
        PutLE(wav, v, n);
    for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
    PutLE(wav, data, 4);
    wav.resize(wav.size() + data, 0);
    return wav;
}

std::vector<uint8_t> OggPage(uint32_t serial, uint64_t granule, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> p = {'O', 'g', 'g', 'S', 0, 0};
    PutLE(p, granule, 8);
    PutLE(p, serial, 4);
    PutLE(p, 0, 4);  // sequence
    PutLE(p, 0, 4);  // checksum (not read)
    // One segment, whose length is the next byte. The body must stay below 255 bytes: 255 would
    // mean that the packet continues, and larger sizes would be cut off by the cast.
    p.push_back(1);
    p.push_back(static_cast<uint8_t>(body.size()));
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

TEST(AudioClipTest, LengthIsReadFromWavAndOggHeaders) {
    // A 16-bit stereo WAV of 22050 frames at 44.1 kHz: half a second.
    std::vector<uint8_t> wav = Wav(22050);
    auto w = AudioClip::DescribeEncoded("wav", wav);
    EXPECT_EQ(w->frequency(), 44100);
    EXPECT_EQ(w->samples(), 22050);
    EXPECT_FLOAT_EQ(w->length(), 0.5f);

    // Start of a Vorbis identification header: packet type, "vorbis", a four-byte version and two
    // channels. The sample rate follows, and zeros fill it to its 30 bytes.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    PutLE(id, 48000, 4);
    id.resize(30, 0);
    std::vector<uint8_t> ogg = OggPage(7, 0, id);
    auto middle = OggPage(7, 96000, std::vector<uint8_t>(40, 0));
    auto last = OggPage(7, 144000, std::vector<uint8_t>(40, 0));
    // Placed last with another serial number: if its granule position counted, the length would
    // come out near 20.8 s instead of 144000 / 48000 = 3.
    auto otherStream = OggPage(9, 999999, std::vector<uint8_t>(10, 0));
    for (auto* page : {&middle, &last, &otherStream}) ogg.insert(ogg.end(), page->begin(), page->end());
    auto o = AudioClip::DescribeEncoded("ogg", ogg);
    EXPECT_EQ(o->frequency(), 48000);
    EXPECT_EQ(o->channels(), 2);
    EXPECT_FLOAT_EQ(o->length(), 3.f) << "the last page of the clip's own stream counts";

    // Unrecognised bytes still give a clip object, with length 0 standing for unknown.
    auto unknown = AudioClip::DescribeEncoded("noise", std::vector<uint8_t>(64, 0x5a));
    EXPECT_EQ(unknown->length(), 0.f);
}

TEST_F(AudioSourceTest, PackageAudioIsDecodedOncePerAsset) {
    auto system = AudioSystem::Instance();
    auto asset = std::make_shared<AudioClipAsset>("BGM_主界面.wav", Wav(44100));
    asset->set_name("BGM_主界面");
    auto clip = system->LoadClip(asset);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "BGM_主界面");
    EXPECT_FLOAT_EQ(clip->length(), 1.f);
    EXPECT_EQ(system->LoadClip(asset), clip);
    // Same bytes in a different asset object: the clip is shared per asset, not by comparing
    // content.
    auto other = std::make_shared<AudioClipAsset>("other.wav", Wav(44100));
    EXPECT_NE(system->LoadClip(other), clip);
    EXPECT_FALSE(system->LoadClip(std::shared_ptr<AudioClipAsset>()));
}

TEST(AudioDeviceTest, DeviceDecodesIntoItsFormatAndOnlyOneOpensAtATime) {
    // SDL's dummy driver stands in for a sound card here.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer getenv returned; afterwards that
    // pointer is only tested for null.
    const std::string restore = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem system(nullptr, AudioSystem::Output::Device);
    // The variable is put back right after the constructor has read it, ahead of the skip below,
    // which leaves the test early.
    if (previous)
        ::setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    if (system.output() != AudioSystem::Output::Device) GTEST_SKIP() << "no audio driver could be opened";
    const AudioClip::Format f = system.format();
    EXPECT_GT(f.frequency, 0);
    EXPECT_GT(f.bytesPerFrame(), 0);

    std::vector<uint8_t> wav = Wav(4410);
    auto clip = system.LoadClip("tick", wav);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->hasSamples());
    // The WAV is 44.1 kHz stereo, but the decoded clip takes the device's format. Conversion may
    // change the frame count slightly, hence the tolerance on 4410 / 44100 = 0.1 s.
    EXPECT_EQ(clip->format(), f);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-3f);

    LogCapture log;
    EXPECT_FALSE(system.LoadClip("junk", std::vector<uint8_t>(32, 1))) << "undecodable bytes give no clip";
    // The first system is still in scope and holds the device while this one is built.
    AudioSystem second(nullptr, AudioSystem::Output::Device);
    EXPECT_EQ(second.output(), AudioSystem::Output::Silent) << "a second device falls back to silence";
}

TEST_F(AudioSourceTest, ClipOfUnknownLengthNeverEnds) {
    auto* source = MakeSource();
    source->set_loop(false);
    source->set_clip(AudioClip::DescribeEncoded("noise", std::vector<uint8_t>(64, 0x5a)));
    source->Play();
    // Looping is off, so a length of 0 taken literally would end the clip on the first frame; two
    // seconds later it must still be playing.
    Frames(120);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f) << "without a rate there is no position to report";
}

TEST_F(AudioSourceTest, EngineOnANullBackendPlaysSilently) {
    EXPECT_EQ(AudioSystem::Instance()->output(), AudioSystem::Output::Silent);
    EXPECT_EQ(AudioSystem::Instance(), AudioSystem::Instance()) << "one system per engine";
}

}  // namespace
