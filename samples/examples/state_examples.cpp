/*
 * Two components drive the state machine service from the keyboard. In Start each one creates its
 * group, lists the group's states and then sets the first state; Update switches the group when a
 * key goes down. Both reach the group by name alone, so the same name has to be used from Start
 * onwards.
 */
#include "samples/examples/state_examples.h"

#include <memory>

#include "engine/ui/input.h"
#include "framework/registry/main.h"
#include "framework/state/state_machine.h"

namespace {
constexpr const char* kBotGroup = "BotStateExample";
}

void BotStateExample::Start() {
  auto states = Main::State();
  states->CreateGroup(kBotGroup);
  states->AddListStateToGroup(
      kBotGroup, {std::make_shared<BotIdleStateExample>(), std::make_shared<BotAttackStateExample>(),
                  std::make_shared<BotDieStateExample>()});
  // The first state is a new object, not the one listed above; the example state classes add
  // nothing but a name, so no data is lost between the two.
  states->InitState(kBotGroup, std::make_shared<BotIdleStateExample>());
}

void BotStateExample::Update() {
  using engine::Input::GetKeyDown;
  if (GetKeyDown(engine::Key::Z))
    Main::State()->SwitchState(kBotGroup, std::make_shared<BotAttackStateExample>());
  if (GetKeyDown(engine::Key::X))
    Main::State()->SwitchState(kBotGroup, std::make_shared<BotDieStateExample>());
}

// Start, the switches in Update and OnDestroy read groupName anew, so changing it after Start
// makes them address a different group.
void FlowgameExample::Start() {
  auto states = Main::State();
  states->CreateGroup(groupName);
  states->AddListStateToGroup(groupName,
                              {std::make_shared<MenuStateExample>(), std::make_shared<IngameStateExample>(),
                               std::make_shared<PauseStateExample>()});
  states->InitState(groupName, std::make_shared<MenuStateExample>());
}

void FlowgameExample::Update() {
  using engine::Input::GetKeyDown;
  auto states = Main::State();
  // The tests are independent: with A and D down in one frame, the pause switch is asked for first
  // and the menu switch last.
  if (GetKeyDown(engine::Key::A)) states->SwitchState(groupName, std::make_shared<PauseStateExample>());
  if (GetKeyDown(engine::Key::S)) states->SwitchState(groupName, std::make_shared<IngameStateExample>());
  if (GetKeyDown(engine::Key::D)) states->SwitchState(groupName, std::make_shared<MenuStateExample>());
  // The literal name, whatever groupName holds.
  if (GetKeyDown(engine::Key::E)) states->RemoveGroup("FollowGame");
}

void FlowgameExample::OnDestroy() {
  // Without a state service there is nothing to leave, and the call is skipped.
  if (auto states = Main::State()) states->ExitState(groupName);
}
