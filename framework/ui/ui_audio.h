// UIAudio: plays a popup's opening or closing clip at the main camera, on a source of its own that goes
// when the clip ends. It bypasses the sound service, so the player's sound switches do not silence it.
// Bound to a popup's event lists in data.
#pragma once

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Zorv {

class UIAudio : public engine::Component {
 public:
  engine::Asset<engine::AudioClip> _openingSound;
  engine::Asset<engine::AudioClip> _closingSound;

  void PlayOpeningSound(bool playAudio) { PlayClip(playAudio, _openingSound); }
  void PlayClosingSound(bool playAudio) { PlayClip(playAudio, _closingSound); }

  void Describe(engine::Fields& f) override;

 private:
  static void PlayClip(bool playAudio, const engine::Asset<engine::AudioClip>& clip);
};

// Plays a clip once at a point on a temporary source, which is destroyed when the clip has ended.
void PlayClipAtPoint(const engine::Asset<engine::AudioClip>& clip, const glm::vec3& position,
                     float volume = 1);

}  // namespace Zorv
