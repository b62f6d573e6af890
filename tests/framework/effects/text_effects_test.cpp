/*
 * Checks text effects mainly through the string, colour and scale of the label they drive: size
 * and colour tags, a popping streak, a running count, a label that flies away and a speech bubble
 * that reveals its message character by character. Tests set a component up on a label, start it
 * with one call and then advance the clock. For the bubble, a second fixture also counts its
 * vowel, word and completion events, and taps or keys reach it through the queued input state.
 */
#include "framework/effects/text_effects.h"

#include <memory>

#include "engine/ui/input.h"
#include "framework/effects/speech_bubble.h"
#include "framework/effects/text_utils.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

class TextEffectTest : public tests::UiTest {
 protected:
  TextEffectTest() {
    input = std::make_unique<engine::InputState>(t.world());
    StartUi(std::make_unique<ListUIPopupSO>());
  }
  ~TextEffectTest() override { input.reset(); }
  engine::Ref<engine::Text> Label(const std::string& name = "Label") {
    return engine::CreateUiObject(name, &hud->transform()).AddComponent<engine::Text>();
  }
  // Down and up are queued in separate steps, so a frame sees the press before the release
  // arrives.
  void Tap() {
    input->QueuePointer(engine::PointerAction::Down, {10, 10});
    t.Step();
    input->QueuePointer(engine::PointerAction::Up, {10, 10});
    t.Step();
  }

  std::unique_ptr<engine::InputState> input;
};

TEST(TextUtilsTest, TagsWrapTheTextAndColoursWriteTheirDigits) {
  EXPECT_EQ(TextUtils::TextWith("Hi", 40), "<size=40>Hi</size>");
  EXPECT_EQ(TextUtils::TextWith("Hi", "red"), "<color=red>Hi</color>");
  EXPECT_EQ(TextUtils::TextWith("Hi", "#00FF00", 12), "<size=12><color=#00FF00>Hi</color></size>");
  // Just the red, green and blue digits are written; the alpha of 0.2 is dropped.
  EXPECT_EQ(TextUtils::TextWith("Hi", engine::Color{1, 0, 0, 0.2f}), "<color=#FF0000>Hi</color>");
  // Channels are clamped to the range 0 to 1 first: 1.2 becomes FF and -1 becomes 00. The 0.5
  // gives 127.5 of 255, which rounds up to 128, or 80 in hex.
  EXPECT_EQ(TextUtils::TextWith("x", engine::Color{0.5f, 1.2f, -1, 1}, 9),
            "<size=9><color=#80FF00>x</color></size>");
}

TEST_F(TextEffectTest, AStreakShowsItsValuesAndANewerPopTakesOver) {
  engine::Ref<engine::Text> label = Label();
  engine::Ref<StreakAnimation> streak = label->gameObject().AddComponent<StreakAnimation>();
  streak->_text = label;
  streak->_rt = label->rectTransform();
  streak->SetValue(3, 2);
  EXPECT_EQ(label->text(), "\u00D7 3 + 2");
  t.RunFor(0.1);
  const float mid = label->transform().localScale().x;
  EXPECT_LT(mid, 1.5f);
  // A second value of 0 leaves out the plus part altogether. The call also interrupts the first
  // pop, whose scale at 0.1 s is kept in mid for comparison.
  streak->SetValue(3, 0);
  EXPECT_EQ(label->text(), "\u00D7 3");
  t.Step();
  EXPECT_GT(label->transform().localScale().x, mid) << "the second pop starts big again";
  // The third pop starts one step after the second. Ending exactly on 0.6 shows that no earlier
  // pop goes on changing the scale.
  streak->SetValue(3, 0);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.6f);
}

TEST_F(TextEffectTest, AFillCountsInWholeNumbersNeverBelowZeroAndEndsOnTheTarget) {
  engine::Ref<engine::Text> label = Label();
  engine::Ref<Zorv::FillText> fill = label->gameObject().AddComponent<Zorv::FillText>();
  bool done = false;
  // The count from 5 to -3 passes zero on its way. While it runs the text must not show a minus
  // sign; only the final write puts the real target there.
  fill->FillFloatText(label, 5, -3, 0, 1, [&done] { done = true; });
  // These frames have to end before the 1 s count does, because the finished text starts with a
  // minus.
  for (int i = 0; i < 55; ++i) {
    t.Step();
    EXPECT_NE(label->text().front(), '-') << "at frame " << i;
  }
  t.RunFor(0.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(label->text(), "-3");
  // The whole numbers apply only while counting: the last write keeps the fraction of 12.5.
  fill->FillFloatText(label, 0, 12.5f, 0, 0.5f);
  t.RunFor(1);
  EXPECT_EQ(label->text(), "12.5");
  // This completion would set done to false, so finding it still true at the end proves that it
  // never ran.
  fill->FillFloatText(label, 0, 1500, 0.2f, 1, [&done] { done = false; });
  t.RunFor(0.5);
  fill->SetEnabled(false);
  t.RunFor(1);
  EXPECT_TRUE(done) << "disabling stops the count without its completion";
}

TEST_F(TextEffectTest, AFlyingLabelFadesAndGoesAfterItsDuration) {
  engine::Ref<engine::Text> label = Label("Bonus");
  engine::Ref<FlyingText> flying = label->gameObject().AddComponent<FlyingText>();
  flying->Init("+6", 1, 0.5f);
  EXPECT_EQ(label->text(), "+6");
  // Half of the 0.5 s duration has passed, so a steady fade has brought alpha to about one half.
  t.RunFor(0.25);
  EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
  t.RunFor(0.3);
  // The reference turns false once its component is destroyed, which is due by now at 0.55 s.
  EXPECT_FALSE(flying);
}

class SpeechTest : public TextEffectTest {
 protected:
  SpeechTest() {
    label = Label("Words");
    bubble = label->gameObject().AddComponent<Zorv::SpeechBubble>();
    bubble->textArea = label;
    bubble->onVocal.Add([this] { ++vowels; });
    bubble->onWord.Add([this] { ++words; });
    bubble->onCompleted.AddListener([this] { ++completed; });
  }
  engine::Ref<engine::Text> label;
  engine::Ref<Zorv::SpeechBubble> bubble;
  int vowels = 0;
  int words = 0;
  int completed = 0;
};

TEST_F(SpeechTest, HelloThereRevealsInElevenStepsWithItsVowelsAndOneWord) {
  bubble->Show("Hello there", false);
  t.RunFor(0.24, 1000);  // 10 letters of 0.02 s and a blank of 0.05 s make 0.25 s
  // The vowels are e and o in the first word and e twice in the second. The two words raise a
  // single onWord, checked below, so that event marks the break between words rather than each
  // word.
  EXPECT_EQ(vowels, 4);
  EXPECT_EQ(completed, 0);
  t.RunFor(0.02, 1000);
  EXPECT_EQ(words, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(bubble->done());
  EXPECT_EQ(label->text(), "Hello there<color=#00000000></color>");
}

TEST_F(SpeechTest, TheRevealStepsByCharactersNotBytes) {
  bubble->vocals.emplace_back("é");
  // In UTF-8 each é takes two bytes, so a cut by bytes could split one and leave broken text. Both
  // count as vowels only because é was added to vocals above.
  bubble->Show("été", false);
  EXPECT_EQ(label->text(), "é<color=#00000000>té</color>") << "the first step shows the whole é";
  t.RunFor(0.07, 1000);  // three letters of 0.02 s
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(vowels, 2);
  // The two characters are the opening bracket and é. The highlight is closed right after them,
  // and its own closing bracket is left out of the hidden rest.
  EXPECT_EQ(bubble->GetMessagePart("(é)t", 2), "(é)<color=#00000000>t</color>");
}

TEST_F(SpeechTest, TapsFinishTheRevealThenShowTheQueueThenHide) {
  bubble->Show("First message here", false);
  bubble->Show("Second", false);
  // The first message starts at once; a later one shown with false waits in the queue.
  EXPECT_EQ(bubble->queued(), 1u);
  Tap();
  EXPECT_TRUE(bubble->done());
  // A tap writes the bare message, whereas a reveal that runs to its end leaves an empty colour
  // tag behind it.
  EXPECT_EQ(label->text(), "First message here");
  Tap();
  EXPECT_FALSE(bubble->done());
  EXPECT_EQ(bubble->message, "Second");
  // Six letters of 0.02 s need 0.12 s, so the key finds a finished message and an empty queue, and
  // the bubble hides.
  t.RunFor(0.5);
  input->QueueKey(engine::Key::K, true);  // any key will do
  t.Step();
  EXPECT_FALSE(bubble->showing());
  bubble->Show("One", false);
  bubble->Show("Two", false);
  // Passing true replaces the running message at once and also discards the one waiting in the
  // queue.
  bubble->Show("Now", true);
  EXPECT_EQ(bubble->queued(), 0u);
  EXPECT_EQ(bubble->message, "Now");
}

TEST_F(SpeechTest, AHighlightShowsHalfRevealedAndClosed) {
  bubble->Awake();
  const std::string message = "Tap the (red) car";
  // Brackets count as characters, so 11 reaches the e of red. The cut falls inside the highlight,
  // so a bracket is added there and the original one is dropped from the rest, which leaves
  // ApplyColors a matched pair.
  EXPECT_EQ(bubble->GetMessagePart(message, 11), "Tap the (re)<color=#00000000>d car</color>");
  EXPECT_EQ(bubble->ApplyColors(bubble->GetMessagePart(message, 11)),
            "Tap the <color=#FF0000>re</color><color=#00000000>d car</color>");
  // With static placing the unrevealed rest stays in the text, fully transparent, and so keeps its
  // space. Without it only the revealed part is returned.
  bubble->staticPlacing = false;
  EXPECT_EQ(bubble->GetMessagePart(message, 4), "Tap ");
}

TEST_F(SpeechTest, OnlyLowerCaseVowelsOpenTheMouth) {
  engine::GameObject& face = *engine::GameObject::Create("Mouth");
  face.SetActive(false);
  face.AddComponent<engine::SpriteRenderer>();
  engine::Ref<Zorv::SpeechBubbleMouth> mouth = face.AddComponent<Zorv::SpeechBubbleMouth>();
  mouth->speechBubble = bubble;
  face.SetActive(true);
  EXPECT_FALSE(mouth->open());
  bubble->Show("A", false);
  EXPECT_FALSE(mouth->open());
  bubble->Show("a", true);
  // No step has run since Show: the first letter is revealed within the call, and its vowel opens
  // the mouth straight away.
  EXPECT_TRUE(mouth->open());
  t.RunFor(0.2);
  EXPECT_FALSE(mouth->open()) << "closed 0.07 s after the last vowel";
}

}  // namespace
