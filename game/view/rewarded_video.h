// ShowRewardedVideo: the one road of a rewarded video that pays for something. The video counts only when
// it reports ShowOK with a reward record; ShowOK without one is "SkipVideo"; any other status shows "No video
// is not available" and asks for a new load when the device has a network. The callbacks die with `owner`.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

void ShowRewardedVideo(engine::Component& owner, engine::Delegate<void()> rewarded,
                       engine::Delegate<void(const std::string& status)> failed);
