/*
 * Registers the two audio components under their type names; only AudioSource lists methods, the
 * four playback controls that take no arguments.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/assets/types.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes() {
  Types::Register<AudioSource>("AudioSource")
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
  Types::Register<AudioListener>("AudioListener");
}

}  // namespace engine
