// Registers the component and data-asset types of the framework's state, command, entity, ability, timer,
// tag, resource, scene, network and localization services, so that scenes and templates may name them.
#pragma once

void RegisterFrameworkRestTypes();
