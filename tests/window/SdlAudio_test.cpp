/*
 * Checks the audio backend's spread decoding on generated WAV files: Load registers a sound, and
 * the decoding is left for later. DecodeSome then works through what is pending within the limit
 * it is given and returns how many sounds are still undecoded. Playing a sound changes that order:
 * music asked for goes first and starts once decoded, while an effect is decoded on the spot. The
 * tests read the returned count together with SDL_mixer's playing channels.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a quiet tone, seconds long.
void writeTone(const fs::path& file, double seconds) {
  const int rate = 22050;
  // For 0.2 seconds this is 4410 frames, and at two bytes a sample 8820 bytes of data.
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(2 * M_PI * 440.0 * i / rate));
  const uint32_t bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so of the 44 header bytes 36 are counted.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Mix_Playing gives 1 for a busy channel and 0 for an idle one, so the sum can reach 2 while one
// piece fades into another.
int musicVoicesPlaying() { return Mix_Playing(0) + Mix_Playing(1); }  // the two reserved ones

// SDL's dummy audio driver: a real mixer with no sound card, anywhere.
class SpreadDecoding : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // files.
    dir = fs::temp_directory_path() / ("forjaria-sdl-audio-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    writeTone(dir / "tick.wav", 0.2);
    writeTone(dir / "calm.wav", 3.0);
    writeTone(dir / "dark.wav", 3.0);
    // Set before the backend opens, since SDL picks its audio driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = OpenSdlAudio(Decoding::Spread);
    ASSERT_NE(backend, nullptr) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(backend->Load(kTick, dir / "tick.wav", SoundKind::Effect, error)) << error;
    ASSERT_TRUE(backend->Load(kCalm, dir / "calm.wav", SoundKind::Music, error)) << error;
    ASSERT_TRUE(backend->Load(kDark, dir / "dark.wav", SoundKind::Music, error)) << error;
  }
  void TearDown() override {
    // The backend goes first, so it is finished with the files before they are deleted.
    backend.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static constexpr int kTick = 0, kCalm = 1, kDark = 2;
  fs::path dir;
  std::unique_ptr<AudioBackend> backend;
};

TEST_F(SpreadDecoding, LoadOnlyFindsTheFilesAndAMissingOneIsRefusedAtOnce) {
  EXPECT_EQ(DecodeSome(*backend, 10), 2u) << "nothing asked for: the effect is decoded, the music waits";
  std::string error;
  EXPECT_FALSE(backend->Load(3, dir / "gone.wav", SoundKind::Effect, error));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

TEST_F(SpreadDecoding, MusicAskedBeforeItIsDecodedStartsOnItsTurnAndTheOtherPieceWaits) {
  backend->PlayMusic(kCalm, 0.1);
  EXPECT_EQ(musicVoicesPlaying(), 0) << "not decoded yet: nothing plays";
  // One sound at least per call, and the music asked for comes first.
  EXPECT_EQ(DecodeSome(*backend, 0), 2u) << "the effect and the other piece are left";
  EXPECT_EQ(musicVoicesPlaying(), 1);
  EXPECT_EQ(DecodeSome(*backend, 10), 1u) << "the piece nobody asked for is not decoded";
  // Asked for, it is decoded at the next call and crossfades in.
  backend->PlayMusic(kDark, 0.1);
  EXPECT_EQ(DecodeSome(*backend, 0), 0u);
  // One or two: the first piece may still be fading out.
  EXPECT_GE(musicVoicesPlaying(), 1);
}

TEST_F(SpreadDecoding, AnEffectStartedBeforeItsTurnIsDecodedAndHeardAtOnce) {
  // A baseline over all channels, so the check below counts only what PlayEffect adds.
  const int before = Mix_Playing(-1);
  backend->PlayEffect(kTick);
  EXPECT_EQ(Mix_Playing(-1), before + 1);
  EXPECT_EQ(DecodeSome(*backend, 10), 2u) << "only the two pieces of music are left";
}

TEST_F(SpreadDecoding, MusicStoppedBeforeItsTurnNeverStarts) {
  backend->PlayMusic(kCalm, 0.1);
  // The -1 withdraws the request, so the decoding that follows has no music to start.
  backend->PlayMusic(-1, 0.1);
  DecodeSome(*backend, 10);
  EXPECT_EQ(musicVoicesPlaying(), 0);
}

}  // namespace
}  // namespace engine::sdl
