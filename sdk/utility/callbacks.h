// The callback types of the SDK. They are engine delegates: a callback bound to a scene object is skipped
// once that object is gone, and an empty one counts as "no callback given".
#pragma once

#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/delegate_list.h"
#include "sdk/config/sdk_data.h"

namespace Nerav {

using Action = engine::Delegate<void()>;
using ActionList = engine::DelegateList<>;
using AdDoneCallback = engine::Delegate<void(AdShowStatus)>;
using RewardDoneCallback = engine::Delegate<void(AdShowStatus, std::optional<Data::AdRewarded>)>;

}  // namespace Nerav
