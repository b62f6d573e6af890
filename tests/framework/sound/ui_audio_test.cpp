// Clips played outside the sound service: a popup's opening and closing clips, and a pitch that rises.
#include "framework/ui/ui_audio.h"

#include "framework/sound/step_pitch.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

using engine::AudioEventKind;

class ClipTest : public tests::UiTest {
 protected:
  ClipTest() { click = t.assets().Load<engine::AudioClip>("Sounds/ui_click"); }
  engine::Asset<engine::AudioClip> click;
};

TEST_F(ClipTest, APopupClipPlaysOnlyWhenAskedAndSetAndItsSourceGoesAfterIt) {
  ASSERT_TRUE(click);
  engine::Ref<Zorv::UIAudio> audio = Add<Zorv::UIAudio>("Popup");
  // Asked for, but no clip is set yet. The later call with false has a clip but is not asked for,
  // and both must stay silent.
  audio->PlayOpeningSound(true);
  audio->_openingSound = click;
  audio->PlayOpeningSound(false);
  t.Step();
  EXPECT_TRUE(t.sounds().events().empty());
  // Taken before playing, so the temporary object that carries the source shows up as one more and
  // is seen to go once the clip's length has passed.
  const size_t objects = t.world().objectCount();
  audio->PlayOpeningSound(true);
  t.Step();
  EXPECT_EQ(t.sounds().Clips(AudioEventKind::Play), std::vector<std::string>{"ui_click"});
  EXPECT_EQ(t.world().objectCount(), objects + 1);
  t.RunFor(click->length() + 0.5);
  EXPECT_EQ(t.world().objectCount(), objects) << "the temporary source is gone";
}

TEST_F(ClipTest, StepPitchRisesInEqualStepsAndThenFallsSilent) {
  engine::Ref<StepPitch> steps = Add<StepPitch>("Steps");
  steps->_audioSource = steps->gameObject().AddComponent<engine::AudioSource>();
  steps->_clip = click;
  // Four steps start at 0.5 and rise by 0.125 each, ending at 0.875; the fifth call in the loop
  // plays nothing.
  steps->Initialize(4);
  std::vector<float> pitches;
  for (int i = 0; i < 5; ++i) {
    // PlayStep returns nothing to check, so a call counts as heard only when the number of Play
    // events grows.
    const size_t before = t.sounds().Clips(AudioEventKind::Play).size();
    steps->PlayStep();
    if (t.sounds().Clips(AudioEventKind::Play).size() > before)
      pitches.push_back(steps->_audioSource->pitch());
  }
  EXPECT_EQ(pitches, (std::vector<float>{0.5f, 0.625f, 0.75f, 0.875f}));
  // Even with zero steps one sound is heard: the two calls below add a single Play event between
  // them.
  steps->Initialize(0);
  const size_t before = t.sounds().Clips(AudioEventKind::Play).size();
  steps->PlayStep();
  steps->PlayStep();
  EXPECT_EQ(t.sounds().Clips(AudioEventKind::Play).size(), before + 1);
}

}  // namespace
