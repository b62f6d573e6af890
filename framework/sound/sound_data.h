// The sound list: the ids that callers play, each with its clip, type and volume.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "framework/save/scriptable_id.h"

namespace Zorv {

ENGINE_ENUM(SoundType, int, SoundEffect, Music)

struct SoundInfo {
  std::string id;  // compared exactly
  engine::Asset<engine::AudioClip> audioClip;
  SoundType type = SoundType::SoundEffect;
  float clipVolume = 1;

  void Describe(engine::Fields& f) {
    f("id", id)("audioClip", audioClip)("type", type)("clipVolume", clipVolume);
  }
};

// One sound started and not yet released.
struct PlayingSound {
  SoundInfo soundInfo;
  engine::Ref<engine::AudioSource> audioSource;
  bool isPaused = false;
};

}  // namespace Zorv

class SoundData : public ScriptableID {
 public:
  std::vector<Zorv::SoundInfo> _listSoundInfos;
  std::vector<Zorv::SoundInfo>& ListSoundInfos() { return _listSoundInfos; }
  void Describe(engine::Fields& f) override { f("_listSoundInfos", _listSoundInfos); }
};
