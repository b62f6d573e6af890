/*
 * Ties each example component to the text name by which scene files refer to it.
 * RegisterExampleTypes calls this after the engine's, the framework's and the game's
 * registrations, and the session does so before it loads a scene. A new example component needs an
 * entry here, and renaming the text means changing the scenes that use it.
 */
#include "samples/examples/register_example_types.h"

#include "engine/assets/types.h"
#include "samples/examples/ability_examples.h"
#include "samples/examples/character_example.h"
#include "samples/examples/command_examples.h"
#include "samples/examples/data_example.h"
#include "samples/examples/entity_example.h"
#include "samples/examples/event_examples.h"
#include "samples/examples/example_panel.h"
#include "samples/examples/loading_example.h"
#include "samples/examples/pooling_example.h"
#include "samples/examples/state_examples.h"
#include "samples/examples/time_example.h"
#include "samples/examples/ui_examples.h"

void RegisterSampleExampleTypes() {
  using engine::Types;
  Types::Register<FireballAbilityExample>("FireballAbilityExample");
  Types::Register<SkillAbilityExample>("SkillAbilityExample");
  Types::Register<PlayerSkillExample>("PlayerSkillExample");
  Types::Register<PlayerCommandExample>("PlayerCommandExample");
  Types::Register<GameCommandExample>("GameCommandExample");
  // Method adds a member function under a text name, for callers that know it only by that name.
  Types::Register<DataExample>("DataExample").Method("TestSave", &DataExample::TestSave);
  Types::Register<HeroExample>("HeroExample");
  Types::Register<EntityDemo>("EntityDemo");
  Types::Register<EventBusExample>("EventBusExample");
  Types::Register<ObserverExample>("ObserverExample");
  Types::Register<BotStateExample>("BotStateExample");
  Types::Register<FlowgameExample>("FlowgameExample");
  Types::Register<BulletPoolExample>("BulletPoolExample");
  Types::Register<PoolingExample>("PoolingExample");
  Types::Register<CharacterExample>("CharacterExample");
  // These names are separate from the labels in the catalog: the button "Clear" holds a pointer to
  // ClearTimers and does not look up this text.
  Types::Register<TimeExample>("TimeExample")
      .Method("Test", &TimeExample::Test)
      .Method("ClearTimers", &TimeExample::ClearTimers)
      .Method("PausedTimers", &TimeExample::PausedTimers)
      .Method("ResumedTimers", &TimeExample::ResumedTimers)
      .Method("RemoveTimer", &TimeExample::RemoveTimer);
  Types::Register<UIFlowExample>("UIFlowExample");
  Types::Register<HomeUIExample>("HomeUIExample").Method("StartIngame", &HomeUIExample::StartIngame);
  Types::Register<IngameUIExample>("IngameUIExample").Method("BackHome", &IngameUIExample::BackHome);
  Types::Register<WinPopupExample>("WinPopupExample");
  Types::Register<PopupResExample>("PopupResExample");
  Types::Register<LoadingExample>("LoadingExample");
  // The panel is attached in code by ExamplePanel::Build, unlike the components that scenes name.
  Types::Register<ExamplePanel>("ExamplePanel");
}
