// The engine's sound: names to ids, merged starts, the record of what was started, gains
// with mute and focus, and the music's crossfades as the backend sees them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

using engine::Audio;
using engine::RecordingBackend;
using engine::SoundKind;
using Names = std::vector<std::string>;

struct AudioTest : ::testing::Test {
  engine::World world;
  Audio& audio = world.GetAudio();
  void SetUp() override {
    world.GetClocks().SetRealTime(0);
    audio.Define("click", SoundKind::Effect);
    audio.Define("tick", SoundKind::Effect, 0.5);
    audio.Define("music-a", SoundKind::Music);
    audio.Define("music-b", SoundKind::Music);
  }
  // A folder with a file for each name given.
  std::filesystem::path Folder(const Names& names) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("forjaria-audio-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& n : names) std::ofstream(dir / (n + ".wav")) << "RIFF";
    dirs.push_back(dir);
    return dir;
  }
  void TearDown() override {
    for (const auto& d : dirs) std::filesystem::remove_all(d);
  }
  std::vector<std::filesystem::path> dirs;
};

TEST_F(AudioTest, RecordsStartsInOrderAndForgetsThemWhenTaken) {
  audio.Play("click");
  audio.PlayMusic("music-a");
  audio.Play("nothing-of-that-name");
  audio.Play("music-b");  // music is not an effect
  EXPECT_EQ(audio.TakeStarted(), (Names{"click", "music-a"}));
  EXPECT_EQ(audio.TakeStarted(), Names{});
}

TEST_F(AudioTest, StartsCloserThanTheGapMergeIntoTheFirst) {
  for (int frame = 0; frame < 30; ++frame) {  // half a second of frames, ten deposits each
    for (int deposit = 0; deposit < 10; ++deposit) audio.Play("tick");
    world.Step(1.0 / 60);
  }
  world.Step(0.05);
  audio.Play("tick");
  EXPECT_EQ(audio.TakeStarted(), (Names{"tick", "tick"}));
  audio.Play("click");
  audio.Play("click");  // same moment: merged by the default gap too
  EXPECT_EQ(audio.TakeStarted(), Names{"click"});
}

TEST_F(AudioTest, TheRecordKeepsTheLatestWhenFull) {
  for (size_t i = 0; i < Audio::kRecorded + 5; ++i) {
    audio.PlayMusic(i % 2 ? "music-b" : "music-a");
  }
  const Names got = audio.TakeStarted();
  ASSERT_EQ(got.size(), Audio::kRecorded);
  EXPECT_EQ(got.back(), (Audio::kRecorded + 4) % 2 ? "music-b" : "music-a");
}

TEST_F(AudioTest, GainsFollowVolumesMuteAndFocus) {
  RecordingBackend::Calls calls;
  audio.SetBackend(std::make_unique<RecordingBackend>(calls));
  audio.SetMusicVolume(0.5f);
  audio.SetEffectsVolume(2.0f);  // clamped
  EXPECT_FLOAT_EQ(calls.musicGain, 0.5f);
  EXPECT_FLOAT_EQ(calls.effectsGain, 1.0f);
  audio.SetMuted(true);
  EXPECT_EQ(calls.musicGain, 0.0f);
  EXPECT_EQ(calls.effectsGain, 0.0f);
  audio.SetMuted(false);
  world.Send(engine::AppEvent::FocusLost);
  EXPECT_FLOAT_EQ(calls.musicGain, 0.5f) << "focus matters only when asked";
  audio.SetMuteUnfocused(true);
  EXPECT_EQ(calls.musicGain, 0.0f);
  world.Send(engine::AppEvent::FocusGained);
  EXPECT_FLOAT_EQ(calls.musicGain, 0.5f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f) << "mute keeps the volume";
}

TEST_F(AudioTest, TheBackendPlaysLoadedSoundsAndCrossfadesMusic) {
  audio.Load(Folder({"click", "music-a", "music-b"}));
  RecordingBackend::Calls calls;
  engine::log::ClearLines();
  audio.SetBackend(std::make_unique<RecordingBackend>(calls));
  EXPECT_EQ(calls.loaded, (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(engine::log::Contains("1 sound(s) cannot be played (tick")) << "one line for what is missing";
  audio.Play("click");
  audio.Play("tick");  // recorded, but it has no file
  audio.PlayMusic("music-a");
  audio.PlayMusic("music-a");  // already playing: no new fade
  audio.PlayMusic("music-b");
  audio.StopMusic();
  EXPECT_EQ(calls.effects, std::vector<int>{0});
  EXPECT_EQ(calls.music, (std::vector<int>{2, 3, -1}));
  EXPECT_EQ(audio.TakeStarted(), (Names{"click", "tick", "music-a", "music-b"}));
}

TEST_F(AudioTest, ABackendSetLateStartsTheMusicInPlay) {
  // The browser opens audio at the first tap, after the scene chose its music.
  audio.Load(Folder({"music-a"}));
  audio.PlayMusic("music-a");
  RecordingBackend::Calls calls;
  audio.SetBackend(std::make_unique<RecordingBackend>(calls));
  EXPECT_EQ(calls.music, std::vector<int>{2});
  EXPECT_EQ(audio.Music(), "music-a");
}

}  // namespace
