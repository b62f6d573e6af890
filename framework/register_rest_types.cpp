/*
 * Adds one entry per class to the engine's type table, pairing the C++ type with the name that
 * scene data uses for it. RegisterFrameworkTypes calls this list after its own entries, so the
 * program needs no separate call.
 */
#include "framework/register_rest_types.h"

#include "engine/assets/types.h"
#include "framework/ability/ability_manager.h"
#include "framework/ability/cooldown_ability.h"
#include "framework/command/command_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/network/internet_checker.h"
#include "framework/network/network_manager.h"
#include "framework/network/web_request_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/scene_manager.h"
#include "framework/state/state_machine.h"
#include "framework/tags/tag.h"
#include "framework/timer/time_manager.h"

void RegisterFrameworkRestTypes() {
  using engine::Types;
  // The string is independent of the C++ name: when a class is renamed, keep its string, or scenes
  // that use the old name no longer match.
  Types::Register<StateMachine>("StateMachine");
  Types::Register<Zorv::CommandManager>("CommandManager", "Zorv");
  Types::Register<EntityManager>("EntityManager");
  Types::Register<EComponent>("EComponent");
  Types::Register<AbilityManager>("AbilityManager");
  Types::Register<CooldownAbility>("CooldownAbility");
  Types::Register<TimeManager>("TimeManager");
  Types::Register<Tag>("Tag");
  Types::Register<Tags>("Tags");
  Types::Register<TextAsset>("TextAsset");
  Types::Register<ResourceManager>("ResourceManager");
  // The qualifier matters, because engine::SceneManager is a different class with the same short
  // name.
  Types::Register<Zorv::SceneManager>("SceneManager", "Zorv");
  Types::Register<NetworkManager>("NetworkManager");
  Types::Register<InternetChecker>("InternetChecker");
  Types::Register<WebRequestManager>("WebRequestManager");
  Types::Register<LocalizationManager>("LocalizationManager");
}
