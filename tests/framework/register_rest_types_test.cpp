/*
 * The tests here check that the registration call makes the services usable in three ways: added
 * from code, looked up by type name, and built from scene JSON with their fields set. Services
 * added from code reach the static properties of Main when its start runs in the first step. The
 * JSON test goes through the object builder and needs no Main.
 */
#include "framework/register_rest_types.h"

#include <nlohmann/json.hpp>

#include "engine/assets/object_builder.h"
#include "engine/assets/types.h"
#include "framework/ability/ability_manager.h"
#include "framework/command/command_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/network/internet_checker.h"
#include "framework/network/network_manager.h"
#include "framework/network/web_request_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/scene_manager.h"
#include "framework/state/state_machine.h"
#include "framework/timer/time_manager.h"
#include "tests/framework/framework_fixture.h"

namespace {

struct RestServicesTest : tests::FrameworkTest {
  // The registration runs before each test body, so the lookup by name and the scene build below
  // find the types.
  RestServicesTest() { RegisterFrameworkRestTypes(); }
};

TEST_F(RestServicesTest, EachServiceRegistersAndLandsInItsProperty) {
  auto state = Add<StateMachine>();
  auto command = Add<Zorv::CommandManager>();
  auto scene = Add<Zorv::SceneManager>();
  auto res = Add<ResourceManager>();
  auto network = Add<NetworkManager>();
  auto web = Add<WebRequestManager>();
  auto localization = Add<LocalizationManager>();
  auto entity = Add<EntityManager>();
  auto time = Add<TimeManager>();
  auto ability = Add<AbilityManager>();
  // Main comes last, so the services are already registered when the step runs its start and fills
  // the properties.
  Add<Main>("Main");
  t.Step();
  EXPECT_EQ(Main::State(), state);
  EXPECT_EQ(Main::Command(), command);
  EXPECT_EQ(Main::Scene(), scene);
  EXPECT_EQ(Main::Res(), res);
  EXPECT_EQ(Main::Network(), network);
  EXPECT_EQ(Main::WebRequest(), web);
  EXPECT_EQ(Main::Localization(), localization);
  EXPECT_EQ(Main::Entity(), entity);
  EXPECT_EQ(Main::Time(), time);
  EXPECT_EQ(Main::Ability(), ability);
  // One lookup uses the name with its namespace and the other the bare class name; both must reach
  // the same service.
  EXPECT_EQ(Main::Get("Zorv.SceneManager"), scene.get());
  EXPECT_EQ(Main::Get("CommandManager"), command.get());
}

TEST_F(RestServicesTest, ScenesNameTheServicesAndTheirParts) {
  for (const char* name :
       {"StateMachine", "Zorv.CommandManager", "EntityManager", "AbilityManager", "CooldownAbility",
        "TimeManager", "Tags", "Tag", "TextAsset", "ResourceManager", "Zorv.SceneManager", "NetworkManager",
        "InternetChecker", "WebRequestManager", "LocalizationManager"}) {
    const engine::TypeInfo* info = engine::Types::Find(name);
    // Stops the test at an unknown name, as the next check reads through the pointer.
    ASSERT_TRUE(info) << name;
    // A type can be known by name and still lack a way to be made, and a scene needs both.
    EXPECT_TRUE(info->create) << name;
  }
}

TEST_F(RestServicesTest, ScenesSetTheCheckersBudgetAndTheWorkbook) {
  const nlohmann::json nodes = nlohmann::json::parse(R"([{"name": "Services", "components": [
    {"type": "InternetChecker", "Timeout": 2.5, "addresses": ["127.0.0.1"]},
    {"type": "LocalizationManager", "pathToExcelFile": "Data/texts.xlsx", "nameTable": "Texts"}]}])");
  auto roots = engine::BuildObjects(nodes, "services.json", {});
  // Guards the indexing below, which would read past the end if nothing was built.
  ASSERT_EQ(roots.size(), 1u);
  engine::Ref<InternetChecker> checker = roots[0]->GetComponent<InternetChecker>();
  // The keys in the JSON are spelled exactly like the members they set, capital letter included.
  EXPECT_FLOAT_EQ(checker->Timeout, 2.5f);
  EXPECT_EQ(checker->addresses, (std::vector<std::string>{"127.0.0.1"}));
  engine::Ref<LocalizationManager> texts = roots[0]->GetComponent<LocalizationManager>();
  EXPECT_EQ(texts->pathToExcelFile, "Data/texts.xlsx");
  EXPECT_EQ(texts->nameTable, "Texts");
}

}  // namespace
