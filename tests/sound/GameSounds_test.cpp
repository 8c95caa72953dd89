// The game's sounds as a player meets them, through the driver on the real scene: a
// level-up heard in the frame it happens, the mute key and the sliders kept as settings
// of the device (the settings table, not the saved game).

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/scenes/GameScenes.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace {

using Names = std::vector<std::string>;

bool has(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct GameSoundsTest : ::testing::Test {
  engine::World world;
  engine::HeadlessHost host{world, kit::kScreen};
  std::ostringstream out, err;
  engine::Driver driver{world, host, out, err};
  int line = 0;

  void SetUp() override {
    world.GetClocks().SetRealTime(0);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    world.GetRandom().Seed(11);
    RegisterGameScenes(world);
  }
  void Run(const std::string& command) { ASSERT_TRUE(driver.RunLine(command, ++line, "test")) << err.str(); }
  void Start(const std::string& stats) {
    world.Store().SetString("jsonStats", stats);
    world.LoadSceneNow("MainScene");
    Run("click StartButton");
    Run("frames 2");
  }
  std::string Setting(const char* key) { return world.Tables().Get("settings", key).value_or("(none)"); }
};

TEST_F(GameSoundsTest, ALevelUpIsHeardInTheFrameItHappens) {
  // Copper mines 1 exp a tick here; three ticks short of the next mining level.
  Start(R"({"descoberta":50,"miningExp":497,"lastUpdate":"20"})");
  Run("click ResearchBox");
  Run("frames 2");
  Run("click MiningSwitch");
  const Names started = world.GetAudio().TakeStarted();
  EXPECT_TRUE(has(started, "research")) << "the research";
  EXPECT_TRUE(has(started, "music-main"));
  const int32_t before = PlayerStats::stats->miningLvl;
  int levelFrame = -1, heardFrame = -1, ticks = 0;
  for (int frame = 0; frame < 100 && heardFrame < 0; ++frame) {  // ten seconds at 10 frames a second
    const int32_t was = PlayerStats::stats->miningLvl;
    Run("frames 1 0.1");
    if (PlayerStats::stats->miningLvl > was) levelFrame = frame;
    const Names now = world.GetAudio().TakeStarted();
    ticks += has(now, "mine-tick");
    if (has(now, "level-mining")) heardFrame = frame;
  }
  EXPECT_EQ(PlayerStats::stats->miningLvl, before + 1);
  EXPECT_GE(levelFrame, 0);
  EXPECT_EQ(heardFrame, levelFrame);
  EXPECT_GE(ticks, 3) << "each ore mined ticks";
}

TEST_F(GameSoundsTest, MuteKeyAndSlidersAreDeviceSettings) {
  Start(R"({"lastUpdate":"20"})");
  Run("key m");
  Run("frames 1");
  EXPECT_TRUE(world.GetAudio().Muted());
  EXPECT_EQ(Setting("muted"), "1");
  Run("click SettingsButton");
  Run("frames 1");
  Run("scroll SettingsHolder 900");  // the sound section is last
  Run("click MusicVolumeSlider");    // the middle of the track
  EXPECT_FLOAT_EQ(world.GetAudio().MusicVolume(), 0.5f);
  EXPECT_EQ(Setting("musicVolume"), "0.5");
  Run("press EffectsVolumeSlider");
  Run("drag -1000 0");  // past the left end
  Run("release EffectsVolumeSlider");
  EXPECT_EQ(world.GetAudio().EffectsVolume(), 0.0f);
  Run("frames 1");
  Run("expect-text EffectsVolumeValue 0%");
  Run("click MuteUnfocusedToggle");
  EXPECT_EQ(Setting("muteUnfocused"), "1");
  for (const auto& e : world.Store().Entries()) EXPECT_EQ(e.key.find("olume"), std::string::npos) << e.key;

  // The next scene (a start, or the way back from the dungeon) reads them again.
  Run("key m");
  EXPECT_EQ(Setting("muted"), "0");
  world.GetAudio().SetMuted(true);  // not stored: the scene's start reads the stored ones
  world.GetAudio().SetMusicVolume(1);
  Run("scene MainScene");
  Run("frames 1");
  EXPECT_FALSE(world.GetAudio().Muted()) << "M again unmuted, and that was kept";
  EXPECT_FLOAT_EQ(world.GetAudio().MusicVolume(), 0.5f);
  EXPECT_TRUE(world.GetAudio().MuteUnfocused());
}

TEST_F(GameSoundsTest, AStoredSettingThisBuildCannotReadCountsAsUnset) {
  world.Tables().Put("settings", "musicVolume", "loud");
  world.Tables().Put("settings", "effectsVolume", "7");
  world.LoadSceneNow("MainScene");
  Run("frames 1");
  EXPECT_FLOAT_EQ(world.GetAudio().MusicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(world.GetAudio().EffectsVolume(), 1.0f) << "out of range: clamped";
}

}  // namespace
