// What the files of the mediation adapter share: the mediation service, whether the detailed advertisement
// events are logged (the remote analytics high mode), and a latency in whole seconds.
#pragma once

#include <cstdint>

#include "sdk/config/data_sdk_manager.h"
#include "sdk/services/services.h"

namespace Nerav::adapter {

inline MediationService& Service() { return Services::Current().mediation(); }
inline bool HighMode() { return DataSdkManager::ANALYTICS_HIGH_MODE_ACTIVE(); }
inline int Seconds(int64_t millis) { return static_cast<int>(millis / 1000); }

}  // namespace Nerav::adapter
