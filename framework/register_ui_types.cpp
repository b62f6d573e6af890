#include "framework/register_ui_types.h"

#include "engine/assets/types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "framework/effects/ui_move_effect.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/step_pitch.h"
#include "framework/ui/hud.h"
#include "framework/ui/ui_audio.h"
#include "framework/ui/ui_manager.h"

namespace {

void RegisterUi() {
  using engine::Types;
  using namespace Zorv;
  Types::Register<UIManager>("UIManager");
  Types::Register<HUD>("HUD", "Zorv");
  Types::Register<ScreenManager>("ScreenManager", "Zorv");
  Types::Register<PopupManager>("PopupManager", "Zorv")
      .Method("RemoveAll", &PopupManager::RemoveAll)
      .Method("Remove", &PopupManager::Remove);
  Types::Register<Popup>("Popup", "Zorv").Method("Show", &Popup::Show).Method("Hide", &Popup::Hide);
  Types::Register<UIScreen>("UIScreen", "Zorv");
  Types::Register<ElementUI>("ElementUI", "Zorv")
      .Method("Show", &ElementUI::Show)
      .Method("Hide", &ElementUI::Hide);
  Types::Register<UITransition>("UITransition", "Zorv");
  Types::Register<UIAudio>("UIAudio", "Zorv")
      .Method("PlayOpeningSound", &UIAudio::PlayOpeningSound)
      .Method("PlayClosingSound", &UIAudio::PlayClosingSound);
  Types::Register<ListUIPopupSO>("ListUIPopupSO");
  Types::Register<ListUIScreenSO>("ListUIScreenSO");
}

void RegisterSound() {
  using engine::Types;
  Types::Register<Zorv::SoundManager>("SoundManager", "Zorv")
      .Method("PauseAll", &Zorv::SoundManager::PauseAll)
      .Method("ResumeAll", &Zorv::SoundManager::ResumeAll)
      .Method("SetStatusAllSound", &Zorv::SoundManager::SetStatusAllSound);
  Types::Register<SoundData>("SoundData");
  Types::Register<StepPitch>("StepPitch").Method("PlayStep", &StepPitch::PlayStep);
}

void RegisterEffects() {
  using engine::Types;
  Types::Register<UIMoveEffect>("UIMoveEffect")
      .Method("SpawnImagesTransform", &UIMoveEffect::SpawnImagesTransform);
}

}  // namespace

void RegisterFrameworkUiTypes() {
  // Popups, screens and effects are made of the engine's UI and render types.
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  RegisterUi();
  RegisterSound();
  RegisterEffects();
}
