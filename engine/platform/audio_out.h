// Audio out: where the sound layer's mixed sound goes. Implemented by the audio layer.
#pragma once

namespace engine {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // False when there is no sound card: the game plays on in silence.
  virtual bool available() const = 0;
};

}  // namespace engine
