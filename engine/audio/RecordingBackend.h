#pragma once
// A backend that plays nothing and keeps what it was asked, for tests of what reaches the
// mixer (gains, crossfades) without an audio device.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingBackend : public AudioBackend {
 public:
  struct Calls {
    std::vector<int> loaded;   ///< ids whose file exists
    std::vector<int> effects;  ///< PlayEffect ids in order
    std::vector<int> music;    ///< PlayMusic ids in order (-1: fade out)
    float effectsGain = -1, musicGain = -1;
  };
  /// calls must outlive the backend (the Audio owns the backend).
  explicit RecordingBackend(Calls& calls) : calls_(calls) {}
  bool Load(int id, const std::filesystem::path& file, SoundKind, std::string& error) override {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      error = "no file " + file.string();
      return false;
    }
    calls_.loaded.push_back(id);
    return true;
  }
  void PlayEffect(int id) override { calls_.effects.push_back(id); }
  void PlayMusic(int id, double) override { calls_.music.push_back(id); }
  void SetGains(float effects, float music) override {
    calls_.effectsGain = effects;
    calls_.musicGain = music;
  }

 private:
  Calls& calls_;
};

}  // namespace engine
