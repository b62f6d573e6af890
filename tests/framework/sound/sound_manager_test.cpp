/*
 * Drives the sound manager with a real pool, the game's own sound list and a sound device that
 * records its events. Playing a sound takes an AudioSource from the pool and adds a record to
 * musicInfos; once the sound has finished, the record goes and the source returns to the pool. The
 * tests therefore compare three views of the same sound: the records, the number of sources out
 * and the device's events.
 */
#include "framework/sound/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

using Zorv::SoundType;

class SoundTest : public tests::UiTest {
 protected:
  SoundTest() {
    Add<Zorv::PoolManager>("Pools");
    engine::GameObject& go = *engine::GameObject::Create("Sound");
    // The object stays inactive until soundDataSO is set, so the list is in place when activation
    // brings the component to life.
    go.SetActive(false);
    sound = go.AddComponent<Zorv::SoundManager>();
    sound->soundDataSO = t.assets().LoadData<SoundData>("Data/Sounds");
    go.SetActive(true);
    Add<Main>("Main");
    t.Step();
  }
  // Counts sources taken and not yet returned. The pool found is used without a check, so call
  // this only after a sound has been played.
  size_t SourcesOut() { return Main::Pool()->FindPool("AudioSource", *sound->soundObject)->CountUsedItems(); }

  engine::Ref<Zorv::SoundManager> sound;
};

TEST_F(SoundTest, TheSoundListHoldsTheTwelveIdsOfTheGameWithLoadableClips) {
  ASSERT_TRUE(sound->soundDataSO);
  const auto& infos = sound->soundDataSO->ListSoundInfos();
  ASSERT_EQ(infos.size(), 12u);
  for (const Zorv::SoundInfo& info : infos) {
    EXPECT_TRUE(info.audioClip) << info.id;
    EXPECT_EQ(info.audioClip->name(), info.id);
  }
  EXPECT_EQ(infos[0].id, "music_ingame");
  EXPECT_EQ(infos[0].type, SoundType::Music) << "Stop(Music) must end the loop before a level starts another";
}

TEST_F(SoundTest, AnUnknownIdIsOneErrorLineAndPlaysNothing) {
  sound->Play("x", false);
  EXPECT_EQ(t.log().Count("[Sound] There is no Sound Info with the given id: x"), 1u);
  EXPECT_TRUE(sound->musicInfos.empty());
  EXPECT_TRUE(t.sounds().events().empty());
}

TEST_F(SoundTest, FinishedSoundsGoBackToThePoolAndTheirSourceIsReused) {
  sound->Play("ui_click", false);
  ASSERT_EQ(sound->musicInfos.size(), 1u);
  // Kept to show, after the click has ended, that the next sound is given this very source and not
  // a new one.
  engine::Ref<engine::AudioSource> first = sound->musicInfos[0].audioSource;
  EXPECT_EQ(first->gameObject().name(), "ui_click");
  t.RunFor(3);
  EXPECT_TRUE(sound->musicInfos.empty());
  EXPECT_EQ(SourcesOut(), 0u);
  sound->Play("coin_add", false);
  EXPECT_EQ(sound->musicInfos[0].audioSource, first);
}

TEST_F(SoundTest, TheEffectsSwitchPausesEffectsAndLetsMusicStart) {
  sound->Play("ui_click", false);
  sound->SetStatusSoundType(SoundType::SoundEffect, false);
  EXPECT_TRUE(sound->musicInfos[0].isPaused);
  // With effects off this leaves no record, so the two counted below are the paused click and the
  // music.
  sound->Play("coin_add", false);
  sound->Play("music_ingame", true);
  ASSERT_EQ(sound->musicInfos.size(), 2u);
  EXPECT_EQ(sound->musicInfos[1].soundInfo.id, "music_ingame");
  t.RunFor(2);
  EXPECT_EQ(sound->musicInfos.size(), 2u) << "paused and looping sounds stay recorded";
  sound->SetStatusSoundType(SoundType::SoundEffect, true);
  EXPECT_FALSE(sound->musicInfos[0].isPaused);
  EXPECT_TRUE(sound->musicInfos[0].audioSource->isPlaying());
}

TEST_F(SoundTest, AllSoundOffStartsNothingAndStopMusicEndsEveryLoop) {
  sound->SetStatusAllSound(false);
  sound->Play("music_ingame", true);
  EXPECT_TRUE(sound->musicInfos.empty());
  sound->SetStatusAllSound(true);
  sound->Play("music_ingame", true);
  sound->Play("music_ingame", true);
  // The last argument is a delay of half a second. After 0.3 seconds the click is still waiting,
  // and with the two music loops it makes three records.
  sound->Play("ui_click", false, 0.5f);
  t.RunFor(0.3);
  EXPECT_EQ(sound->musicInfos.size(), 3u) << "a delayed sound stays recorded while it waits";
  sound->Stop(SoundType::Music);
  // Both loops end in one call; what remains is the waiting click, which still holds its source.
  ASSERT_EQ(sound->musicInfos.size(), 1u);
  EXPECT_EQ(SourcesOut(), 1u);
  sound->PauseAll();
  sound->Play("coin_add", false);
  EXPECT_FALSE(sound->musicInfos[1].isPaused) << "a new sound plays while the others stay paused";
  EXPECT_TRUE(sound->musicInfos[0].isPaused);
}

TEST_F(SoundTest, AClipPlayedDirectlyIsRecordedWithTheClipAloneAndWithoutASourceNotAtAll) {
  const engine::Asset<engine::AudioClip> clip = t.assets().Load<engine::AudioClip>("Sounds/ui_click");
  sound->PlayAudioClip(clip, 0.25f);
  ASSERT_EQ(sound->musicInfos.size(), 1u);
  const Zorv::PlayingSound& played = sound->musicInfos[0];
  EXPECT_EQ(played.soundInfo.id, "");
  EXPECT_EQ(played.soundInfo.clipVolume, 1.0f);
  // The volume passed in goes to the source, while the record keeps its default clipVolume of 1.
  EXPECT_EQ(played.audioSource->volume(), 0.25f);
  EXPECT_EQ(played.audioSource->gameObject().name(), "ui_click");

  sound->Play("music_ingame", true);
  const float musicVolume = sound->musicInfos[1].soundInfo.clipVolume;
  // A clip played directly is recorded with volume 1. If the music had that volume too, the last
  // check could not tell whether its record had been overwritten.
  ASSERT_NE(musicVolume, 1.0f);
  // Without the pool no source can be taken, but the sounds already recorded stay, so the count
  // remains two.
  engine::Destroy(Main::Pool());
  sound->PlayAudioClip(clip, 0.25f);
  EXPECT_TRUE(t.log().Contains("[Sound] No pool to take an audio source from"));
  ASSERT_EQ(sound->musicInfos.size(), 2u) << "no source, no record";
  EXPECT_EQ(sound->musicInfos[1].soundInfo.clipVolume, musicVolume) << "another sound's record is left alone";
}

TEST_F(SoundTest, SoundsPlayAtTheirPriorityAndWithNoVoiceLeftTheLeastImportantGivesWay) {
  t.sounds().SetMaxVoices(2);
  t.sounds().Clear();
  sound->Play("music_ingame", true, /*priority=*/1);
  sound->Play("ui_click", false);
  sound->Play("coin_add", false);  // as unimportant as what plays: unheard
  // Both voices are taken, by the music at 1 and the click at 0. Priority 2 beats the lowest of
  // them, so the click stops.
  sound->Play("car_blocked", false, /*priority=*/2);
  // Now the music at 1 is the lowest against car_blocked at 2, so the music is stopped even though
  // it loops.
  sound->Play("ui_purchase", false, /*priority=*/5);
  using Kind = engine::AudioEventKind;
  EXPECT_EQ(t.sounds().Clips(Kind::Play),
            (std::vector<std::string>{"music_ingame", "ui_click", "car_blocked", "ui_purchase"}));
  EXPECT_EQ(t.sounds().Clips(Kind::Stop), (std::vector<std::string>{"ui_click", "music_ingame"}));
  ASSERT_EQ(sound->musicInfos.size(), 5u) << "a sound the card cannot voice still runs its course";
  // In the order of the calls, with 0 for the two sounds played without a priority.
  const int priorities[] = {1, 0, 0, 2, 5};
  for (size_t i = 0; i < std::size(priorities); ++i) {
    EXPECT_EQ(sound->musicInfos[i].audioSource->priority(), priorities[i])
        << sound->musicInfos[i].soundInfo.id;
  }
}

}  // namespace
