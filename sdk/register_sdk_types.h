// Registers the SDK's component and data-asset types, so scenes and templates can name them
// (namespace "Nerav"): the SDK's persistent object is assets/Templates/NeravSDK.json.
#pragma once

namespace Nerav {
void RegisterSdkTypes();
}
