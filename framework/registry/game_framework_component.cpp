/*
 * Hands each waking service to Main::Register, which refuses a second live one of its exact type.
 */
#include "framework/registry/game_framework_component.h"

#include "framework/registry/main.h"

void GameFrameworkComponent::Awake() { Main::Register(this); }
