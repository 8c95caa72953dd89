#pragma once
// The sound settings of this device (music and effects volume, mute, mute while the
// window has no focus): kept in the store's settings table beside the banner's, not in
// the saved game, so that deleting or importing a game leaves them be.

namespace engine {
class World;
}

namespace sound_settings {

/// Reads the stored settings into world's audio.
void Apply(engine::World& world);
/// Each sets the audio and stores the setting. Volumes are in [0, 1].
void SetMusicVolume(engine::World& world, float volume);
void SetEffectsVolume(engine::World& world, float volume);
void SetMuted(engine::World& world, bool muted);
void SetMuteUnfocused(engine::World& world, bool on);

}  // namespace sound_settings
