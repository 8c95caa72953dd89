#pragma once
// The game's sound: effects started by name, one music loop crossfaded to another, the
// volumes and mute, and a record of what was started (the driver's `sounds`). Without a
// backend (headless, or no audio device) everything works the same and nothing is heard.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Clocks;

class Audio {
 public:
  /// Seconds a music switch takes: the old piece fades out while the new one fades in.
  static constexpr double kCrossfade = 1.5;

  explicit Audio(const Clocks& clocks);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Names a sound (its file is <name>.wav or <name>.ogg). Starts of the same effect less
  /// than minGap seconds of real time apart are merged into the first. Names given again
  /// keep their first definition. Define every sound before Load.
  void Define(std::string name, SoundKind kind, double minGap = 0.03);
  /// Decodes every defined sound found in folder through the backend, once (later calls,
  /// and a backend set later, load what is not loaded yet). A missing file is one
  /// warning; the sound is then still recorded but silent.
  void Load(const std::filesystem::path& folder);
  /// The backend that plays (null: silent). The defined sounds are loaded into it from
  /// the folder given to Load, and the music in play starts in it.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  bool HasBackend() const { return backend_ != nullptr; }

  /// Starts effect name (a defined one; others are ignored). Allocates nothing.
  void Play(std::string_view name);
  /// Crossfades to music name (looped); the same piece again changes nothing.
  void PlayMusic(std::string_view name);
  /// Fades the music out.
  void StopMusic();
  /// The music in play, empty when none.
  std::string_view Music() const;

  /// Volumes in [0, 1] (others are clamped); mute silences both and keeps them.
  void SetEffectsVolume(float v);
  void SetMusicVolume(float v);
  void SetMuted(bool muted);
  float EffectsVolume() const { return effects_; }
  float MusicVolume() const { return music_; }
  bool Muted() const { return muted_; }
  /// Silent while the window has no focus, when asked to be.
  void SetMuteUnfocused(bool on);
  bool MuteUnfocused() const { return muteUnfocused_; }
  void SetFocused(bool focused);
  /// What is heard now: 0 when muted (or unfocused with that option), else the volume.
  float EffectsGain() const;
  float MusicGain() const;

  /// The names started (effects and music) since the last call, in order. At most the
  /// last kRecorded are kept.
  std::vector<std::string> TakeStarted();
  static constexpr size_t kRecorded = 512;

 private:
  struct Sound {
    std::string name;
    SoundKind kind;
    double minGap;
    double lastStart = -1e9;
    bool loaded = false;
  };
  int Find(std::string_view name) const;
  void Record(int id);
  void LoadAll();
  void ApplyGains();

  const Clocks& clocks_;
  std::unique_ptr<AudioBackend> backend_;
  std::filesystem::path folder_;
  std::vector<Sound> sounds_;
  std::vector<int> byName_;  // indices of sounds_, sorted by name
  int musicId_ = -1;
  float effects_ = 1, music_ = 1;
  bool muted_ = false, muteUnfocused_ = false, focused_ = true;
  std::array<int16_t, kRecorded> started_{};
  size_t startedCount_ = 0;  // entries in use
  size_t startedFirst_ = 0;  // ring position of the oldest
};

}  // namespace engine
