#include "backends/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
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
  explicit SdlAudio(Decoding decoding) : decoding_(decoding) {}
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
    s.chunk = nullptr;
    s.kind = kind;
    s.file = file.string();
    if (decoding_ == Decoding::Spread) {
      // Only found now; decoded on its turn in DecodeSome.
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return true;
      s.file.clear();
      error = "no such file";
      return false;
    }
    return decode(s, error);
  }

  void PlayEffect(int id) override {
    Sound* s = soundOf(id);
    if (!s) return;
    if (!s->file.empty()) decodeLate(*s);            // an effect is small: decoded as it starts
    if (s->chunk) Mix_PlayChannel(-1, s->chunk, 0);  // -1: a free voice past the reserved ones, or none
  }

  void PlayMusic(int id, double fadeSeconds) override {
    const int ms = static_cast<int>(fadeSeconds * 1000);
    if (Mix_Playing(current_)) Mix_FadeOutChannel(current_, ms);
    wanted_ = -1;
    Sound* s = soundOf(id);
    if (!s) return;
    if (!s->file.empty()) {  // a piece of music takes a while to decode: it starts on its turn
      wanted_ = id;
      wantedFadeMs_ = ms;
      return;
    }
    startMusic(*s, ms);
  }

  void SetGains(float effects, float music) override {
    effects_ = effects;
    music_ = music;
    for (const Sound& s : sounds_)
      if (s.chunk) Mix_VolumeChunk(s.chunk, mixVolume(s.kind == SoundKind::Music ? music_ : effects_));
  }

  size_t DecodeSome(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    for (bool first = true; first || Clock::now() < end; first = false) {
      Sound* next = soundOf(wanted_);
      if (!next || next->file.empty()) next = nextEffect();
      if (!next) break;
      decodeLate(*next);
      if (next == soundOf(wanted_)) {
        wanted_ = -1;
        startMusic(*next, wantedFadeMs_);
      }
    }
    size_t left = 0;
    for (const Sound& s : sounds_) left += s.file.empty() ? 0 : 1;
    return left;
  }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    SoundKind kind = SoundKind::Effect;
    std::string file;  // still to decode (Spread)
  };
  Sound* soundOf(int id) {
    return id >= 0 && static_cast<size_t>(id) < sounds_.size() ? &sounds_[static_cast<size_t>(id)] : nullptr;
  }
  // Music is decoded only once asked for: a piece takes tens of milliseconds, better spent
  // at the scene switch that asks for it than in the middle of play.
  Sound* nextEffect() {
    for (Sound& s : sounds_)
      if (!s.file.empty() && s.kind == SoundKind::Effect) return &s;
    return nullptr;
  }

  // Decoded once, to the device's format: starting it later only points a voice at it.
  bool decode(Sound& s, std::string& error) {
    s.chunk = Mix_LoadWAV(s.file.c_str());
    if (!s.chunk) error = Mix_GetError();
    s.file.clear();
    if (!s.chunk) return false;
    Mix_VolumeChunk(s.chunk, mixVolume(s.kind == SoundKind::Music ? music_ : effects_));
    return true;
  }

  void startMusic(const Sound& s, int ms) {
    if (!s.chunk) return;
    current_ = 1 - current_;
    Mix_HaltChannel(current_);  // still fading out from a switch just before: cut short
    Mix_FadeInChannel(current_, s.chunk, -1, ms);
  }

  // A sound found at Load that cannot be decoded after all is silent: one line says so
  // for the first of them, as Load's own warning does.
  void decodeLate(Sound& s) {
    const std::string file = s.file;
    std::string error;
    if (decode(s, error) || warned_) return;
    warned_ = true;
    log::Warning("sound: " + file + " cannot be played (" + error + ")");
  }

  Decoding decoding_;
  std::vector<Sound> sounds_;
  float effects_ = 1, music_ = 1;
  int current_ = 0;
  int wanted_ = -1;  // music asked for before it was decoded
  int wantedFadeMs_ = 0;
  bool warned_ = false;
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

std::unique_ptr<AudioBackend> OpenSdlAudio(Decoding decoding) {
  std::string error;
  if (!openDevice(error)) {
    log::Warning("sound: no audio device (" + error + "); the game plays on silently");
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  Mix_ReserveChannels(kMusicVoices);
  return std::make_unique<SdlAudio>(decoding);
}

size_t DecodeSome(AudioBackend& backend, double budgetSeconds) {
  auto* sdl = dynamic_cast<SdlAudio*>(&backend);
  return sdl ? sdl->DecodeSome(budgetSeconds) : 0;
}

}  // namespace engine::sdl
