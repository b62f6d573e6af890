// The rule for showing an interstitial between levels, apart from the advertising calls so that it reads
// as the sentence it is and can be checked on its own.
#pragma once

#include <cstdint>

struct InterstitialGate {
  bool removed = false;  // interstitials bought away
  int level = 0;
  int64_t levelStart = 0;
  int64_t step = 0;  // CountPlayerStep - lastNumWinShow
  int64_t stepNeeded = 0;
  double sinceInterstitial = 0;
  int64_t interval = 0;
  double sinceRewarded = 0;
  int64_t reduceReward = 0;
  double playTime = 0;  // real seconds since start-up
  int64_t playTimeNeeded = 0;

  bool Passes() const {
    return !removed && level >= levelStart && step >= stepNeeded &&
           sinceInterstitial >= static_cast<double>(interval) &&
           sinceRewarded >= static_cast<double>(reduceReward) &&
           playTime > static_cast<double>(playTimeNeeded);
  }
};
