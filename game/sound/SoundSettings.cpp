/*
 * Keeps the audio and the stored settings in step. Apply goes from the table to the audio and
 * writes nothing, so a setting never changed keeps following the defaults below. The setters go
 * the other way, changing the audio at once and then storing the value as text under the same key
 * that Apply reads.
 */
#include "game/sound/SoundSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/scene/World.h"

namespace sound_settings {
namespace {

constexpr const char* kTable = "settings";  // the banner's table
constexpr const char* kMusic = "musicVolume";
constexpr const char* kEffects = "effectsVolume";
constexpr const char* kMuted = "muted";
constexpr const char* kMuteUnfocused = "muteUnfocused";
constexpr float kDefaultMusic = 0.6f;
constexpr float kDefaultEffects = 0.8f;

// A value this build cannot read counts as unset.
float volume(engine::World& world, const char* key, float fallback) {
  const std::optional<std::string> text = world.Tables().Get(kTable, key);
  if (!text) return fallback;
  float v = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // The whole text must be a finite number: "0.5x" gives the fallback, while "1.7" is readable and
  // is clamped to 1.
  if (ec != std::errc() || end != text->data() + text->size() || !std::isfinite(v)) return fallback;
  return std::clamp(v, 0.0f, 1.0f);
}

// Only the exact text "1" means on; an absent key or any other text reads as off.
bool flag(engine::World& world, const char* key) { return world.Tables().Get(kTable, key).value_or("0") == "1"; }

void putVolume(engine::World& world, const char* key, float v) {
  char buf[32];
  // Writes the shortest text that from_chars reads back as the same float, with a point as the
  // decimal sign whatever the locale, so volume can parse it.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::clamp(v, 0.0f, 1.0f));
  if (ec == std::errc()) world.Tables().Put(kTable, key, std::string(buf, end));
}

}  // namespace

void Apply(engine::World& world) {
  engine::Audio& audio = world.GetAudio();
  audio.SetMusicVolume(volume(world, kMusic, kDefaultMusic));
  audio.SetEffectsVolume(volume(world, kEffects, kDefaultEffects));
  audio.SetMuted(flag(world, kMuted));
  audio.SetMuteUnfocused(flag(world, kMuteUnfocused));
}

void SetMusicVolume(engine::World& world, float v) {
  world.GetAudio().SetMusicVolume(v);
  putVolume(world, kMusic, v);
}

void SetEffectsVolume(engine::World& world, float v) {
  world.GetAudio().SetEffectsVolume(v);
  putVolume(world, kEffects, v);
}

void SetMuted(engine::World& world, bool muted) {
  world.GetAudio().SetMuted(muted);
  world.Tables().Put(kTable, kMuted, muted ? "1" : "0");
}

void SetMuteUnfocused(engine::World& world, bool on) {
  world.GetAudio().SetMuteUnfocused(on);
  world.Tables().Put(kTable, kMuteUnfocused, on ? "1" : "0");
}

}  // namespace sound_settings
