/*
 * Registers the presentation types in four groups, each in a local helper that
 * RegisterFrameworkUiTypes calls in turn. Every entry pairs a class with its name in scene data,
 * and chained Method calls bind the operations that event lists may call. To make another
 * operation callable, add it to the chain of its class.
 */
#include "framework/register_ui_types.h"

#include "engine/assets/types.h"
#include "framework/effects/appearer.h"
#include "framework/effects/blinders.h"
#include "framework/effects/button_effect.h"
#include "framework/effects/hold_button_in_time.h"
#include "framework/effects/motion_effects.h"
#include "framework/effects/shine.h"
#include "framework/effects/speech_bubble.h"
#include "framework/effects/text_effects.h"
#include "framework/effects/ui_circular_layout_group.h"
#include "framework/effects/ui_move_effect.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/step_pitch.h"
#include "framework/ui/hud.h"
#include "framework/ui/ui_audio.h"
#include "framework/ui/ui_manager.h"
#include "framework/view/painter.h"
#include "framework/view/view_components.h"

namespace {

// The using-directive for Zorv lets this function name classes without a qualifier, so the code
// alone does not show which ones live in that namespace. The second string decides what is
// registered: UIManager and the two list assets go in without one.
void RegisterUi() {
  using engine::Types;
  using namespace Zorv;
  Types::Register<UIManager>("UIManager");
  Types::Register<HUD>("HUD", "Zorv");
  Types::Register<ScreenManager>("ScreenManager", "Zorv");
  Types::Register<PopupManager>("PopupManager", "Zorv")
      .Method("RemoveAll", &PopupManager::RemoveAll)
      .Method("Remove", &PopupManager::Remove);
  // Show and Hide are also bound for other classes, such as ElementUI and Appearer. Each chain
  // hangs on its own Register call, so the binding belongs to that class.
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

// SoundManager is registered under Zorv, while SoundData and StepPitch have no namespace string.
// SoundData binds no method.
void RegisterSound() {
  using engine::Types;
  Types::Register<Zorv::SoundManager>("SoundManager", "Zorv")
      .Method("PauseAll", &Zorv::SoundManager::PauseAll)
      .Method("ResumeAll", &Zorv::SoundManager::ResumeAll)
      .Method("SetStatusAllSound", &Zorv::SoundManager::SetStatusAllSound);
  Types::Register<SoundData>("SoundData");
  Types::Register<StepPitch>("StepPitch").Method("PlayStep", &StepPitch::PlayStep);
}

// There is no using-directive for Zorv here, so classes in that namespace are written out in full.
void RegisterEffects() {
  using engine::Types;
  Types::Register<UIMoveEffect>("UIMoveEffect")
      .Method("SpawnImagesTransform", &UIMoveEffect::SpawnImagesTransform);
  Types::Register<ButtonEffect>("ButtonEffect");
  Types::Register<ScrollMaterialUI>("ScrollMaterialUI");
  Types::Register<UICircularLayoutGroupUI>("UICircularLayoutGroupUI");
  Types::Register<Mover>("Mover");
  Types::Register<Pendulum>("Pendulum");
  Types::Register<PowerUpBack>("PowerUpBack");
  Types::Register<Pulsate>("Pulsate");
  Types::Register<Shine>("Shine")
      .Method("StartShine", &Shine::StartShine)
      .Method("StopShine", &Shine::StopShine);
  // Appearer is named without a qualifier yet registered under Zorv: do not derive the second
  // string from how the class is written in C++.
  Types::Register<Appearer>("Appearer", "Zorv")
      .Method("Show", &Appearer::Show)
      .Method("Hide", &Appearer::Hide)
      .Method("HideWithDelay", &Appearer::HideWithDelay);
  Types::Register<Zorv::Blinders>("Blinders", "Zorv")
      .Method("Open", &Zorv::Blinders::Open)
      .Method("Close", &Zorv::Blinders::Close);
  Types::Register<Zorv::HoldButtonInTime>("HoldButtonInTime", "Zorv");
  Types::Register<FlyingText>("FlyingText");
  Types::Register<StreakAnimation>("StreakAnimation");
  Types::Register<TextFading>("TextFading");
  Types::Register<Zorv::FillText>("FillText", "Zorv");
  Types::Register<Zorv::WobblingText>("WobblingText", "Zorv");
  // Only Hide is bound, so an event list cannot reach another method of the bubble by name through
  // this entry.
  Types::Register<Zorv::SpeechBubble>("SpeechBubble", "Zorv").Method("Hide", &Zorv::SpeechBubble::Hide);
  Types::Register<Zorv::SpeechBubbleMouth>("SpeechBubbleMouth", "Zorv")
      .Method("OpenMouth", &Zorv::SpeechBubbleMouth::OpenMouth);
}

// These entries carry no namespace string, so scene data names them by the plain class name.
// Trajectory is the only one here with callable methods.
void RegisterView() {
  using engine::Types;
  Types::Register<ResolutionScaler>("ResolutionScaler");
  Types::Register<Painter>("Painter");
  Types::Register<CanvasScaleHandler>("CanvasScaleHandler");
  Types::Register<BackgroundScroller>("BackgroundScroller");
  Types::Register<ScrollRectEx>("ScrollRectEx");
  Types::Register<Trajectory>("Trajectory")
      .Method("PrepareDots", &Trajectory::PrepareDots)
      .Method("Show", &Trajectory::Show)
      .Method("Hide", &Trajectory::Hide);
}

}  // namespace

// A new helper for a further group has to be called here, or its types stay unregistered.
void RegisterFrameworkUiTypes() {
  RegisterUi();
  RegisterSound();
  RegisterEffects();
  RegisterView();
}
