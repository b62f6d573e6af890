/*
 * Turns a message into timed text steps and lets presses cut them short. Show either queues a text
 * or passes it to ShowNext, which starts the RevealText routine; both the end of that routine and
 * Skip finish through RevealDone. A press then takes the next queued text or hides the bubble. The
 * done_ and showing_ flags and the queue decide each of these choices. The mouth component only
 * listens to onVocal and works on its own timers.
 */
#include "framework/effects/speech_bubble.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "framework/effects/text_utils.h"

namespace Zorv {

void SpeechBubble::Describe(engine::Fields& f) {
  f("onCompleted", onCompleted)("textArea", textArea)("highlightColor", highlightColor);
  f("delayBetweenLetters", delayBetweenLetters)("delayBetweenWords", delayBetweenWords);
  f("staticPlacing", staticPlacing)("appearer", appearer)("isSpeechToEnable", isSpeechToEnable);
  f("delaySpeechToEnable", delaySpeechToEnable)("message", message)("vocals", vocals);
}

// Worked out once, so a highlightColor changed after Awake does not reach the tags.
void SpeechBubble::Awake() { hex = TextUtils::HexRgb(highlightColor); }

std::string SpeechBubble::ApplyColors(const std::string& text) const {
  std::string out;
  for (char c : text) {
    if (c == '(') {
      out += "<color=#" + hex + ">";
    } else if (c == ')') {
      out += "</color>";
    } else {
      out += c;
    }
  }
  return out;
}

std::string SpeechBubble::GetMessagePart(const std::string& text, size_t pos) const {
  const size_t split = TextUtils::CharactersBytes(text, pos);
  std::string shown = text.substr(0, split);
  // Closes a highlight cut in the middle: 10 characters of "Tap the (red) car" give "Tap the (r",
  // which becomes "Tap the (r)". Parentheses count as characters, so each takes a reveal step of
  // its own.
  if (std::count(shown.begin(), shown.end(), '(') > std::count(shown.begin(), shown.end(), ')')) shown += ")";
  if (!staticPlacing) return shown;
  std::string rest = text.substr(split);
  // The unrevealed rest is laid out in transparent text, so words keep their final places. Its
  // parentheses must go, or ApplyColors would turn them into tags that make hidden text visible.
  std::erase_if(rest, [](char c) { return c == '(' || c == ')'; });
  return shown + "<color=#00000000>" + rest + "</color>";
}

void SpeechBubble::Show(const std::string& text, bool force) {
  if (force) {
    queue_.clear();
    ShowNext(text);
  } else if ((!done_ && showing_) || !queue_.empty()) {
    queue_.push_back(text);
  } else {
    ShowNext(text);
  }
}

void SpeechBubble::Hide() {
  showing_ = false;
  if (appearer) appearer->Hide();
}

void SpeechBubble::ShowNext(const std::string& text) {
  done_ = false;
  CancelPrevious();
  message = text;
  engine::Routine reveal = RevealText();
  showHandle = StartRoutine(std::move(reveal));
  // The appearer plays only when the bubble was hidden; a following message reuses the open
  // bubble.
  if (!showing_) {
    if (appearer) appearer->Show();
    showing_ = true;
  }
}

void SpeechBubble::CancelPrevious() {
  if (showHandle) StopRoutine(showHandle);
  showHandle = 0;
}

// Vowels are compared exactly: an upper-case one does not count.
void SpeechBubble::CheckForVocal(std::string_view c) {
  // Entries are compared as whole UTF-8 characters, so an accented vowel can be listed too.
  if (std::find(vocals.begin(), vocals.end(), c) != vocals.end()) onVocal.Invoke();
}

void SpeechBubble::CheckForWord(std::string_view c) {
  if (c == " ") onWord.Invoke();
}

void SpeechBubble::RevealDone() {
  done_ = true;
  onCompleted.Invoke();
}

// One step per character; `begin` and `end` are the bytes of the one just revealed.
engine::Routine SpeechBubble::RevealText() {
  for (size_t pos = 1, begin = 0;; ++pos) {
    const size_t end = TextUtils::CharactersBytes(message, pos);
    // The byte count stops growing once pos passes the last character. An empty message ends here
    // on the first pass, with the text area untouched.
    if (end == begin) {
      RevealDone();
      co_return;
    }
    if (textArea) textArea->SetText(ApplyColors(GetMessagePart(message, pos)));
    const std::string c = message.substr(begin, end - begin);
    begin = end;
    CheckForVocal(c);
    CheckForWord(c);
    co_await engine::Wait(c == " " ? delayBetweenWords : delayBetweenLetters);
  }
}

namespace {
// Any key, mouse button or touch that went down in this frame.
bool AnyPress() {
  for (int button = 0; button < engine::InputState::kButtons; ++button) {
    if (engine::Input::GetMouseButtonDown(button)) return true;
  }
  for (int key = 1; key < static_cast<int>(engine::Key::Count); ++key) {
    if (engine::Input::GetKeyDown(static_cast<engine::Key>(key))) return true;
  }
  return false;
}
}  // namespace

void SpeechBubble::Update() {
  if (AnyPress()) SkipOrHide();
}

void SpeechBubble::SkipOrHide() {
  if (done_) {
    HideOrShowNext();
  } else {
    Skip();
  }
}

void SpeechBubble::HideOrShowNext() {
  if (queue_.empty()) {
    Hide();
    return;
  }
  std::string next = std::move(queue_.front());
  queue_.pop_front();
  ShowNext(next);
}

void SpeechBubble::Skip() {
  // Must come first: a reveal left running would overwrite the full text with a part of it and
  // invoke onCompleted a second time.
  CancelPrevious();
  if (textArea) textArea->SetText(ApplyColors(message));
  RevealDone();
}

void SpeechBubble::OnEnable() {
  if (!isSpeechToEnable) return;
  // Clears the old text, which would otherwise stay visible through the delay.
  if (textArea) textArea->SetText("");
  engine::Routine speak = SpeakOnEnable();
  StartRoutine(std::move(speak));
}

engine::Routine SpeechBubble::SpeakOnEnable() {
  co_await engine::Wait(delaySpeechToEnable);
  Show(message, true);
}

void SpeechBubbleMouth::Describe(engine::Fields& f) {
  f("speechBubble", speechBubble)("closedScale", closedScale)("openSpeed", openSpeed)("closeSpeed",
                                                                                      closeSpeed);
  f("closeDelay", closeDelay)("hideOnOpen", hideOnOpen);
}

void SpeechBubbleMouth::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  openScale = transform().localScale();
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  transform().SetLocalScale(closedScale);
  if (speechBubble) speechBubble->onVocal.Add(engine::Delegate<void()>(this, &SpeechBubbleMouth::OpenMouth));
}

void SpeechBubbleMouth::OpenMouth() {
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  // Restarts the closing timers on each vowel. At the default 0.05 delay, vowels 0.02 seconds
  // apart keep the mouth open until 0.05 after the last one, plus closeSpeed.
  CancelInvoke(&SpeechBubbleMouth::CloseMouth);
  CancelInvoke(&SpeechBubbleMouth::AfterClose);
  Invoke(&SpeechBubbleMouth::CloseMouth, closeDelay);
  if (hideOnOpen) hideOnOpen->SetActive(false);
}

void SpeechBubbleMouth::CloseMouth() {
  CancelInvoke(&SpeechBubbleMouth::AfterClose);
  Invoke(&SpeechBubbleMouth::AfterClose, closeSpeed);
}

void SpeechBubbleMouth::AfterClose() {
  // Undoes OpenMouth: the sprite goes off and the object it replaced comes back.
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  if (hideOnOpen) hideOnOpen->SetActive(true);
}

}  // namespace Zorv
