// Starting a sound allocates nothing: the game starts them in its frames, and ten
// deposits tick every second.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/sound/GameSounds.h"

namespace {

// Replaces the global operator new with one that counts its calls, then starts 2000 effects and
// 2000 pieces of music on a backend that does nothing and expects the count to stand still, so
// what is measured is the engine's own work per start.
std::atomic<long> allocations{0};

class Silent : public engine::AudioBackend {
 public:
  bool Load(int, const std::filesystem::path&, engine::SoundKind, std::string&) override { return true; }
  void PlayEffect(int) override {}
  void PlayMusic(int, double) override {}
  void SetGains(float, float) override {}
};

TEST(StartAllocates, NothingForEffectsMusicOrAFullRecord) {
  engine::World world;
  game_sounds::Define(world);
  engine::Audio& audio = world.GetAudio();
  audio.SetBackend(std::make_unique<Silent>());
  world.GetClocks().SetRealTime(0);
  // Read after the world, the sound definitions and the backend are made, since making those
  // allocates too.
  const long before = allocations.load();
  for (int i = 0; i < 2000; ++i) {  // more than the record holds
    world.GetClocks().SetRealTime(i * 3.0);
    audio.Play(i % 2 ? "mine-tick" : "level-mining");
    audio.PlayMusic(i % 2 ? game_sounds::kMainMusic : game_sounds::kDungeonMusic);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(audio.TakeStarted().size(), engine::Audio::kRecorded);
}

}  // namespace

void* operator new(std::size_t n) {
  // malloc(0) may return null, which the next line would take for running out of memory, so a
  // request for nothing asks for one byte.
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
