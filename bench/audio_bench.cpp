// The sound's cost. "mix": SDL_mixer mixing the game's music with effects over it, on SDL's
// disk driver with no pacing (SDL_DISKAUDIODELAY=0, into /dev/null), so its thread mixes as
// fast as it can: the time to mix one second of sound is the share of a core that playing
// takes (counter core_share). "start": what starting an effect costs the game's frame
// (the name looked up, merged or recorded, handed to the backend), with the allocations
// it makes (counter allocs_per_start, which must be 0).

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#include "backends/sdl/SdlAudio.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/sound/GameSounds.h"

// GCC takes the counting operator new below, which allocates with malloc, for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gMixedBytes{0};

void countMixed(void*, Uint8*, int len) { gMixedBytes += len; }

// Plays nothing: what the game's side of a start costs.
class NullBackend : public engine::AudioBackend {
 public:
  bool Load(int, const std::filesystem::path&, engine::SoundKind, std::string&) override { return true; }
  void PlayEffect(int) override {}
  void PlayMusic(int, double) override {}
  void SetGains(float, float) override {}
};

const char* const kEffects[] = {"level-mining",  "welcome-back", "island-sink", "research",
                                "monster-death", "refine",       "forge",       "special"};

// range(0): how many effects (started again every 0.1 s of sound, as their gaps let them)
// play over the music.
void BM_Mix(benchmark::State& state) {
  const int effects = static_cast<int>(state.range(0));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  engine::World world;
  game_sounds::Define(world);
  engine::Audio& audio = world.GetAudio();
  audio.SetBackend(engine::sdl::OpenSdlAudio());
  if (!audio.HasBackend()) {
    state.SkipWithError("no audio device");
    return;
  }
  audio.SetMusicVolume(0.6f);
  audio.SetEffectsVolume(0.8f);
  audio.PlayMusic(game_sounds::kMainMusic);
  Mix_SetPostMix(countMixed, nullptr);
  const int64_t second = 44100 * 4;  // bytes of one second: 16-bit stereo
  double mixSeconds = 0, soundSeconds = 0;
  for (auto _ : state) {
    const int64_t from = gMixedBytes.load();
    const auto t0 = std::chrono::steady_clock::now();
    int64_t nextStart = from;
    while (gMixedBytes.load() - from < second) {
      if (gMixedBytes.load() >= nextStart) {
        // The merge gaps count in sound time here, not in the much shorter wall time.
        world.GetClocks().SetRealTime(static_cast<double>(gMixedBytes.load()) / static_cast<double>(second));
        for (int i = 0; i < effects; ++i) audio.Play(kEffects[i % 8]);
        nextStart += second / 10;
      }
      std::this_thread::yield();
    }
    mixSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    soundSeconds += static_cast<double>(gMixedBytes.load() - from) / static_cast<double>(second);
  }
  Mix_SetPostMix(nullptr, nullptr);
  audio.SetBackend(nullptr);
  state.counters["core_share"] = mixSeconds / soundSeconds;
}
BENCHMARK(BM_Mix)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartEffect(benchmark::State& state) {
  engine::World world;
  game_sounds::Define(world);
  engine::Audio& audio = world.GetAudio();
  audio.SetBackend(std::make_unique<NullBackend>());
  world.GetClocks().SetRealTime(0);
  const int64_t before = gAllocations.load();
  int64_t starts = 0;
  for (auto _ : state) {
    world.GetClocks().SetRealTime(static_cast<double>(starts));  // a second apart: never merged
    audio.Play(kEffects[starts % 8]);
    ++starts;  // the record, once full, forgets its oldest in place
  }
  state.counters["allocs_per_start"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(starts);
}
BENCHMARK(BM_StartEffect);

}  // namespace

// Counts the program's allocations (for allocs_per_start).
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
