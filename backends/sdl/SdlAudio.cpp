#include "backends/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunk = 1024;  // about 23 ms a buffer: a click is heard at once
constexpr int kVoices = 16;   // music takes the first two, reserved
constexpr int kMusicVoices = 2;

int mixVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

class SdlAudio : public AudioBackend {
 public:
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (const Sound& s : sounds_)
      if (s.chunk) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Load(int id, const std::filesystem::path& file, SoundKind kind, std::string& error) override {
    if (id < 0) return false;
    if (static_cast<size_t>(id) >= sounds_.size()) sounds_.resize(static_cast<size_t>(id) + 1);
    Sound& s = sounds_[static_cast<size_t>(id)];
    if (s.chunk) Mix_FreeChunk(s.chunk);
    // Decoded once, to the device's format: starting it later only points a voice at it.
    s.chunk = Mix_LoadWAV(file.string().c_str());
    s.kind = kind;
    if (!s.chunk) {
      error = Mix_GetError();
      return false;
    }
    Mix_VolumeChunk(s.chunk, mixVolume(kind == SoundKind::Music ? music_ : effects_));
    return true;
  }

  void PlayEffect(int id) override {
    Mix_Chunk* chunk = chunkOf(id);
    if (chunk) Mix_PlayChannel(-1, chunk, 0);  // -1: a free voice past the reserved ones, or none
  }

  void PlayMusic(int id, double fadeSeconds) override {
    const int ms = static_cast<int>(fadeSeconds * 1000);
    if (Mix_Playing(current_)) Mix_FadeOutChannel(current_, ms);
    Mix_Chunk* chunk = chunkOf(id);
    if (!chunk) return;
    current_ = 1 - current_;
    Mix_HaltChannel(current_);  // still fading out from a switch just before: cut short
    Mix_FadeInChannel(current_, chunk, -1, ms);
  }

  void SetGains(float effects, float music) override {
    effects_ = effects;
    music_ = music;
    for (const Sound& s : sounds_)
      if (s.chunk) Mix_VolumeChunk(s.chunk, mixVolume(s.kind == SoundKind::Music ? music_ : effects_));
  }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    SoundKind kind = SoundKind::Effect;
  };
  Mix_Chunk* chunkOf(int id) const {
    return id >= 0 && static_cast<size_t>(id) < sounds_.size() ? sounds_[static_cast<size_t>(id)].chunk : nullptr;
  }

  std::vector<Sound> sounds_;
  float effects_ = 1, music_ = 1;
  int current_ = 0;
};

// The device SDL opens for one driver (null: SDL's own choice); false with SDL's reason.
bool openWith(const char* driver, std::string& error) {
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // built in where the decoder is (the browser's stb one): nothing to load
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunk) == 0) return true;
  error = Mix_GetError();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// SDL's order of drivers, except that where the system has no sound card at all only
// the sound servers are tried: ALSA (and sndio over it) would print a page of errors
// before failing.
bool openDevice(std::string& error) {
  if (SDL_getenv("SDL_AUDIODRIVER")) return openWith(nullptr, error);
  std::error_code ec;
  const bool cards = std::filesystem::exists("/dev/snd", ec);
  error = "no audio driver";
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string name = SDL_GetAudioDriver(i);
    if (name == "disk" || name == "dummy") continue;  // SDL takes these only when asked
    if (!cards && (name == "alsa" || name == "sndio")) continue;
    if (openWith(name.c_str(), error)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio() {
  std::string error;
  if (!openDevice(error)) {
    log::Warning("sound: no audio device (" + error + "); the game plays on silently");
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  Mix_ReserveChannels(kMusicVoices);
  return std::make_unique<SdlAudio>();
}

}  // namespace engine::sdl
