/*
 * Keeps sounds in a table whose index serves as the id everywhere: in the name lookup, in the ring
 * of starts and in calls to the backend. Play and PlayMusic turn a name into an id, record it, and
 * only then turn to the backend, so the record is the same with or without one. Load and
 * SetBackend may come in either order, since both end in LoadAll, which waits until it has a
 * folder and a backend. Each volume, mute or focus change recomputes both gains and pushes them
 * out.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/time/Clocks.h"

namespace engine {

Audio::Audio(const Clocks& clocks) : clocks_(clocks) {}
Audio::~Audio() = default;

// Sorts only the indices in byName_; sounds_ itself must keep its order, because ids already
// handed out are positions in it.
void Audio::Define(std::string name, SoundKind kind, double minGap) {
  if (Find(name) >= 0) return;
  sounds_.push_back({std::move(name), kind, minGap});
  byName_.push_back(static_cast<int>(sounds_.size() - 1));
  std::sort(byName_.begin(), byName_.end(), [this](int a, int b) { return sounds_[a].name < sounds_[b].name; });
}

int Audio::Find(std::string_view name) const {
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [this](int i, std::string_view n) { return sounds_[i].name < n; });
  // lower_bound gives the first name not less than the one sought, so equality still has to be
  // checked.
  return it != byName_.end() && sounds_[*it].name == name ? *it : -1;
}

void Audio::Load(const std::filesystem::path& folder) {
  folder_ = folder;
  LoadAll();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  // The flags describe what the previous backend held; left set, LoadAll would skip those sounds
  // for the new one.
  for (Sound& s : sounds_) s.loaded = false;
  if (!backend_) return;
  LoadAll();
  ApplyGains();
  // Set late (the browser opens audio at the first tap): the scene's music starts now.
  if (musicId_ >= 0 && sounds_[musicId_].loaded) backend_->PlayMusic(musicId_, kCrossfade);
}

void Audio::LoadAll() {
  if (!backend_ || folder_.empty()) return;
  int missing = 0;
  std::string first;
  for (size_t i = 0; i < sounds_.size(); ++i) {
    Sound& s = sounds_[i];
    if (s.loaded) continue;
    std::error_code ec;
    std::filesystem::path file = folder_ / (s.name + ".ogg");
    // With neither file present the .wav path still goes to the backend, whose error text then
    // feeds the warning.
    if (!std::filesystem::is_regular_file(file, ec)) file = folder_ / (s.name + ".wav");
    std::string error;
    s.loaded = backend_->Load(static_cast<int>(i), file, s.kind, error);
    if (!s.loaded && missing++ == 0) first = s.name + ": " + error;
  }
  // One line, however many: a broken assets folder should not flood the terminal.
  if (missing > 0) log::Warning("sound: " + std::to_string(missing) + " sound(s) cannot be played (" + first + ")");
}

void Audio::Record(int id) {
  // When full, the oldest entry gives way: with first 0 and count 512 they become 1 and 511, and
  // the new id lands at (1 + 511) % 512 = 0.
  if (startedCount_ == kRecorded) {
    startedFirst_ = (startedFirst_ + 1) % kRecorded;
    --startedCount_;
  }
  started_[(startedFirst_ + startedCount_) % kRecorded] = static_cast<int16_t>(id);
  ++startedCount_;
}

void Audio::Play(std::string_view name) {
  const int id = Find(name);
  if (id < 0) return;
  Sound& s = sounds_[id];
  if (s.kind != SoundKind::Effect) return;
  const double now = clocks_.RealTime();
  // A dropped start leaves lastStart alone, so with a gap of 0.03 starts at 0, 0.02 and 0.04 play
  // the first and third.
  if (now - s.lastStart < s.minGap) return;
  s.lastStart = now;
  Record(id);
  if (backend_ && s.loaded) backend_->PlayEffect(id);
}

void Audio::PlayMusic(std::string_view name) {
  const int id = Find(name);
  if (id < 0 || sounds_[id].kind != SoundKind::Music || id == musicId_) return;
  musicId_ = id;
  Record(id);
  // An unloaded piece passes -1, as StopMusic does, so the backend isn't left on the previous
  // piece.
  if (backend_) backend_->PlayMusic(sounds_[id].loaded ? id : -1, kCrossfade);
}

void Audio::StopMusic() {
  if (musicId_ < 0) return;
  musicId_ = -1;
  if (backend_) backend_->PlayMusic(-1, kCrossfade);
}

std::string_view Audio::Music() const { return musicId_ < 0 ? std::string_view() : sounds_[musicId_].name; }

void Audio::SetEffectsVolume(float v) {
  effects_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGains();
}

void Audio::SetMusicVolume(float v) {
  music_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGains();
}

void Audio::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGains();
}

void Audio::SetMuteUnfocused(bool on) {
  muteUnfocused_ = on;
  ApplyGains();
}

void Audio::SetFocused(bool focused) {
  focused_ = focused;
  ApplyGains();
}

float Audio::EffectsGain() const { return muted_ || (muteUnfocused_ && !focused_) ? 0.0f : effects_; }
float Audio::MusicGain() const { return muted_ || (muteUnfocused_ && !focused_) ? 0.0f : music_; }

void Audio::ApplyGains() {
  if (backend_) backend_->SetGains(EffectsGain(), MusicGain());
}

std::vector<std::string> Audio::TakeStarted() {
  std::vector<std::string> names;
  names.reserve(startedCount_);
  for (size_t i = 0; i < startedCount_; ++i) names.push_back(sounds_[started_[(startedFirst_ + i) % kRecorded]].name);
  startedCount_ = 0;
  startedFirst_ = 0;
  return names;
}

}  // namespace engine
