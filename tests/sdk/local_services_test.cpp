// The local stand-ins themselves: their settings file and the analytics file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "sdk/local/analytics_log.h"
#include "sdk/local/services_config.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

TEST_F(SdkTest, AMalformedServicesFileIsOneClearLineAndTheDefaultsHold) {
  // Each text fails in its own way: broken JSON, a misspelt key, a negative latency, an unknown
  // format name and a root that is not an object.
  for (const char* text : {R"({"offline": tru})", R"({"ofline": true})", R"({"latency": {"ads": -1}})",
                           R"({"noFill": ["Popup"]})", R"([1, 2])"}) {
    // Clears the line left by the previous text, so the count of 1 is for this text alone.
    t.log().Clear();
    const ServicesConfig config = ServicesConfig::Parse(text, "services.json");
    EXPECT_EQ(t.log().Count("services.json: "), 1u) << text;
    EXPECT_FALSE(config.offline);
    EXPECT_DOUBLE_EQ(config.adsLatency, ServicesConfig{}.adsLatency);
  }
  const ServicesConfig config =
      ServicesConfig::Parse(R"({"remote": {"n": 3, "b": true}, "noFill": ["MRec"], "fail": ["store"]})", "s");
  // Remote values are kept as text whatever their JSON type, so the number 3 becomes "3".
  EXPECT_EQ(config.remote.at("n"), "3");
  EXPECT_EQ(config.remote.at("b"), "true");
  EXPECT_TRUE(config.noFill.count(MediationFormat::MRec));
  EXPECT_TRUE(config.Fails("store"));
}

TEST_F(SdkTest, AMissingServicesFileIsSilent) {
  ServicesConfig::Load(t.dataFolder() / "services.json");
  // Unlike a malformed file, an absent one is a normal case and logs nothing.
  EXPECT_TRUE(t.log().lines().empty());
}

TEST_F(SdkTest, TheAnalyticsFileRotatesAtItsCap) {
  AnalyticsLog log(t.dataFolder(), 400);
  // Twenty records of 50 bytes or more outgrow the 400-byte cap, so at least one rotation must
  // happen.
  for (int i = 0; i < 20; ++i) log.Append("firebase", "event_" + std::to_string(i), {{"i", i}});
  ASSERT_TRUE(std::filesystem::exists(log.rotatedFile()));
  EXPECT_LE(std::filesystem::file_size(log.file()), 400u);
  EXPECT_LE(std::filesystem::file_size(log.rotatedFile()), 400u);
  std::ifstream in(log.file());
  std::string last;
  // Ends on the last line of the current file, which must be the newest event even after a
  // rotation.
  for (std::string line; std::getline(in, line);) last = line;
  const nlohmann::json parsed = nlohmann::json::parse(last);
  EXPECT_EQ(parsed["provider"], "firebase");
  EXPECT_EQ(parsed["event"], "event_19");
  EXPECT_EQ(parsed["params"]["i"], 19);
}

}  // namespace
}  // namespace sdk_tests
