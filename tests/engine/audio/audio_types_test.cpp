/*
 * Builds scene objects from JSON text and checks the AudioSource that results, or the error when
 * its clip cannot load. Both tests register the component types and a clip loader, and set up a
 * world, before they call BuildObjects. The Assets root is the parent of the fixture folder, which
 * is why clips are named "fixtures/...".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/assets/object_builder.h"
#include "engine/audio/register_audio_types.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

const char* kSpeaker = R"([{"name": "speaker", "components": [
  {"type": "AudioSource", "clip": "fixtures/tone", "loop": true, "volume": 0.5, "pitch": 2}]}])";

TEST(AudioTypes, ASceneNodeBuildsASourceThatLoadsItsClipAndPlaysOnAwake) {
  RegisterAudioTypes();
  Assets assets(AudioFixtures().parent_path());
  RegisterAudioClipLoader(assets);
  AudioWorld w;
  const auto roots = BuildObjects(nlohmann::json::parse(kSpeaker), "speaker.json", {});
  ASSERT_EQ(roots.size(), 1u);
  Ref<AudioSource> source = roots[0]->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip()->name(), "tone");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  ASSERT_EQ(w.capture.events().size(), 1u);
  EXPECT_FLOAT_EQ(w.capture.events()[0].volume, 0.5f);
  // At pitch 2 a step of 0.0625 s moves the clip on by 0.0625 * 2 = 0.125 s.
  w.Step(0.0625);
  EXPECT_NEAR(source->time(), 0.125, 1e-6);  // twice as fast
}

TEST(AudioTypes, AClipThatCannotLoadIsAnErrorNamingTheFileAndThePlace) {
  RegisterAudioTypes();
  Assets assets(AudioFixtures().parent_path());
  RegisterAudioClipLoader(assets);
  World world;
  world.CreateScene("Audio", 0);
  auto node = nlohmann::json::parse(kSpeaker);
  // Only the clip name differs from the node that builds in the test above, so the error can have
  // no other cause.
  node[0]["components"][0]["clip"] = "fixtures/missing";
  tests::LogCapture log;
  try {
    BuildObjects(node, "speaker.json", {});
    FAIL() << "no error";
  } catch (const DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("speaker.json"), std::string::npos) << message;
    EXPECT_NE(message.find("fixtures/missing"), std::string::npos) << message;
  }
  // The exception quotes the clip as the scene wrote it; the log line has the file that was tried,
  // with its extension.
  EXPECT_TRUE(log.Contains("fixtures/missing.ogg: cannot open the file"));
}

}  // namespace
}  // namespace engine::testing
