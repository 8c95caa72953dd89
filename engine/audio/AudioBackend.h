#pragma once
// What plays sounds for the engine's Audio: the SDL mixer on desktop and in the browser,
// nothing at all under the driver. Sounds are known by a small index given at loading.

#include <filesystem>
#include <string>

namespace engine {

/// An effect plays once over whatever else plays; music loops, one piece at a time.
enum class SoundKind { Effect, Music };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Decodes file once into memory as sound id (ids are 0, 1, 2, ... in loading order).
  /// False with a reason when it cannot be read; the sound then stays silent.
  virtual bool Load(int id, const std::filesystem::path& file, SoundKind kind, std::string& error) = 0;
  /// Starts effect id once at the effects gain. Allocates nothing; with every voice busy
  /// the effect is dropped.
  virtual void PlayEffect(int id) = 0;
  /// Fades the music in play out and music id (looped) in over fadeSeconds, at the same
  /// time; id -1 only fades out.
  virtual void PlayMusic(int id, double fadeSeconds) = 0;
  /// Gains in [0, 1] for effects and music, for the sounds in play too.
  virtual void SetGains(float effects, float music) = 0;
};

}  // namespace engine
