// SpeechBubble: shows messages letter by letter, highlights the parts written in parentheses, queues
// messages that arrive meanwhile, and lets a tap or key finish the reveal or go on to the next message.
// SpeechBubbleMouth flaps a mouth sprite open on every vowel that goes by.
//
//   bubble->Show("Tap the (red) car", false);
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/event_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/effects/appearer.h"

namespace Zorv {

class SpeechBubble : public engine::Component {
 public:
  engine::EventList onCompleted;
  engine::DelegateList<> onVocal;
  engine::DelegateList<> onWord;
  engine::Ref<engine::Text> textArea;
  engine::Color highlightColor{1, 0, 0, 1};
  float delayBetweenLetters = 0.02f;
  float delayBetweenWords = 0.05f;
  bool staticPlacing = true;
  engine::Ref<Appearer> appearer;
  bool isSpeechToEnable = false;
  float delaySpeechToEnable = 0;
  std::string message;
  std::vector<std::string> vocals{"a", "e", "i", "o", "u", "y"};

  void Show(const std::string& text, bool force);
  void Hide();
  bool done() const { return done_; }
  bool showing() const { return showing_; }
  size_t queued() const { return queue_.size(); }

  // What is shown after `pos` characters (of UTF-8 text, not bytes), and the same with the highlights
  // turned into colour tags.
  std::string GetMessagePart(const std::string& text, size_t pos) const;
  std::string ApplyColors(const std::string& text) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  void ShowNext(const std::string& text);
  void SkipOrHide();
  // A finished message makes way for the next one in the queue, or the bubble hides when there is none.
  void HideOrShowNext();
  void Skip();
  void CancelPrevious();
  engine::Routine RevealText();
  void CheckForVocal(std::string_view c);
  void CheckForWord(std::string_view c);
  void RevealDone();
  engine::Routine SpeakOnEnable();

  std::string hex;
  engine::RoutineId showHandle = 0;
  bool done_ = true;
  bool showing_ = false;
  std::deque<std::string> queue_;
};

class SpeechBubbleMouth : public engine::Component {
 public:
  engine::Ref<SpeechBubble> speechBubble;
  glm::vec3 closedScale{1};
  float openSpeed = 0.025f;
  float closeSpeed = 0.02f;
  float closeDelay = 0.05f;
  engine::Ref<engine::GameObject> hideOnOpen;
  glm::vec3 openScale{1};

  void OpenMouth();
  bool open() const { return spriteRenderer && spriteRenderer->enabled(); }

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  void CloseMouth();
  void AfterClose();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Zorv
