/*
 * Plays a clip on a temporary object placed at the main camera and schedules that object's
 * destruction. The object belongs to no popup, so the sound can outlast the panel that started it.
 */
#include "framework/ui/ui_audio.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace Zorv {

void UIAudio::Describe(engine::Fields& f) {
  f("_openingSound", _openingSound)("_closingSound", _closingSound);
}

void UIAudio::PlayClip(bool playAudio, const engine::Asset<engine::AudioClip>& clip) {
  if (!playAudio || !clip) return;
  engine::Ref<engine::Camera> camera = engine::Camera::main();
  // Without a main camera the clip plays at the world origin.
  PlayClipAtPoint(clip, camera ? camera->transform().position() : glm::vec3(0));
}

void PlayClipAtPoint(const engine::Asset<engine::AudioClip>& clip, const glm::vec3& position, float volume) {
  if (!clip) return;
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("One shot audio");
  go->transform().SetPosition(position);
  engine::Ref<engine::AudioSource> source = go->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
  // The source counts time unscaled, so the clean-up does too.
  engine::GameObject* owner = go.get();
  // The extra 0.05 s keeps the object past the end of the clip: one of 1.2 s is destroyed after
  // 1.25 s.
  engine::tween::DelayedCall(static_cast<float>(clip->length()) + 0.05f,
                             engine::Delegate<void()>::Bind(*owner, [owner] { engine::Destroy(owner); }))
      .SetUpdate(true);
}

}  // namespace Zorv
