#pragma once
// The audio backend on SDL2_mixer: effects on their own voices, the music as two looped
// voices so that one fades out while the next fades in. The same code serves desktop
// and browser (SDL_mixer's built-in WAV and OGG decoders).

#include <cstddef>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

/// When the sounds are decoded: each at its Load (the desktop, before the first frame), or
/// later, a few at a time through DecodeSome, so that no frame waits for all of them (the
/// browser opens sound in the middle of play, at the first tap).
enum class Decoding { AtLoad, Spread };

/// Opens the audio device (SDL's audio subsystem is started here and stopped with the
/// backend). Null, after one warning line, when there is no device: the game plays on
/// silently.
std::unique_ptr<AudioBackend> OpenSdlAudio(Decoding decoding = Decoding::AtLoad);

/// Decodes sounds a Spread backend still holds undecoded until about budgetSeconds have
/// gone (one at least): the music asked to play first, which then starts, then the effects.
/// Music not asked for waits until it is. An effect started before its turn is decoded as
/// it starts. Returns how many sounds are still undecoded (0 for any other backend).
size_t DecodeSome(AudioBackend& backend, double budgetSeconds);

}  // namespace engine::sdl
