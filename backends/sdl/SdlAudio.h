#pragma once
// The audio backend on SDL2_mixer: effects on their own voices, the music as two looped
// voices so that one fades out while the next fades in. The same code serves desktop
// and browser (SDL_mixer's built-in WAV and OGG decoders).

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

/// Opens the audio device (SDL's audio subsystem is started here and stopped with the
/// backend). Null, after one warning line, when there is no device: the game plays on
/// silently.
std::unique_ptr<AudioBackend> OpenSdlAudio();

}  // namespace engine::sdl
