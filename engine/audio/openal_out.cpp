#include "engine/audio/openal_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio_out.h"
#include "engine/audio/voice_priority.h"
#include "engine/core/log.h"
#include "engine/platform/quiet_stderr.h"

namespace engine {

struct OpenAlOut::Impl {
  struct Source {
    ALuint id = 0;
    VoiceId voice = 0;  // 0: free
    bool paused = false;
    int priority = 0;
  };
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // keeps the clip while its buffer lives
    ALuint id = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::vector<Source> sources;
  std::unordered_map<const AudioClip*, Buffer> buffers;
  VoiceId next = 1;
  bool listenerPaused = false;

  ~Impl() {
    if (context) {
      MakeCurrent();
      for (Source& source : sources) alDeleteSources(1, &source.id);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // OpenAL has one current context per process; a test may hold more than one output.
  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  Source* Find(VoiceId voice) {
    if (voice == 0) return nullptr;
    for (Source& source : sources) {
      if (source.voice == voice) return &source;
    }
    return nullptr;
  }

  bool Finished(const Source& source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED && !source.paused;
  }

  // A source that is free or has played to its end; a new one while the pool may grow; else the source of
  // the voice that gives way to one of this priority, or none.
  Source* TakeSource(int priority) {
    for (Source& source : sources) {
      if (source.voice == 0 || Finished(source)) return &source;
    }
    if (sources.size() >= static_cast<size_t>(kMaxVoices)) {
      auto givingWay = VoiceGivingWay(sources.begin(), sources.end(), priority,
                                      [](const Source& s) { return std::pair(s.priority, s.voice); });
      return givingWay == sources.end() ? nullptr : &*givingWay;
    }
    Source& made = sources.emplace_back();
    alGenSources(1, &made.id);
    // Every sound sits at the listener: non-positional.
    alSourcei(made.id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(made.id, AL_POSITION, 0, 0, 0);
    return &made;
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) return it->second.id;
    Buffer buffer{clip, 0};
    alGenBuffers(1, &buffer.id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer.id, format, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->frequency());
    buffers.emplace(clip.get(), buffer);
    return buffer.id;
  }

  void Release(Source& source) {
    alSourceStop(source.id);
    alSourcei(source.id, AL_BUFFER, 0);
    source.voice = 0;
    source.paused = false;
  }

  // A voice sounds unless it or the listener is paused.
  void ApplyPause(Source& source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    const bool halt = source.paused || listenerPaused;
    if (halt && state == AL_PLAYING) alSourcePause(source.id);
    if (!halt && state == AL_PAUSED) alSourcePlay(source.id);
  }
};

namespace {

void ApplySettings(ALuint source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, settings.volume);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

OpenAlOut::OpenAlOut(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlOut::~OpenAlOut() = default;

std::unique_ptr<OpenAlOut> OpenAlOut::OpenDevice(std::string* error) {
  auto impl = std::make_unique<Impl>();
  {
    QuietStderr quiet;  // ALSA and OpenAL write a screenful when there is no card; the game says one line
    impl->device = alcOpenDevice(nullptr);
    if (impl->device) impl->context = alcCreateContext(impl->device, nullptr);
  }
  if (!impl->device || !impl->context) {
    if (error) *error = impl->device ? "cannot start the sound card" : "no sound card";
    return nullptr;
  }
  impl->MakeCurrent();
  return std::unique_ptr<OpenAlOut>(new OpenAlOut(std::move(impl)));
}

std::unique_ptr<OpenAlOut> OpenAlOut::OpenLoopback(int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->loopback = true;
  impl->device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!impl->device ||
      !alcIsRenderFormatSupportedSOFT(impl->device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    return nullptr;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) return nullptr;
  impl->MakeCurrent();
  return std::unique_ptr<OpenAlOut>(new OpenAlOut(std::move(impl)));
}

VoiceId OpenAlOut::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                        double offset) {
  if (!clip) return 0;
  impl_->MakeCurrent();
  Impl::Source* source = impl_->TakeSource(settings.priority);
  if (!source) return 0;  // every channel is busy with sounds as important: this one goes unheard
  impl_->Release(*source);
  source->priority = settings.priority;
  alSourcei(source->id, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
  ApplySettings(source->id, settings);
  alSourcef(source->id, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  source->voice = impl_->next++;
  if (impl_->next == 0) impl_->next = 1;
  alSourcePlay(source->id);
  if (impl_->listenerPaused) alSourcePause(source->id);  // resumes with the listener
  return source->voice;
}

void OpenAlOut::Change(VoiceId voice, const VoiceSettings& settings) {
  impl_->MakeCurrent();
  if (Impl::Source* source = impl_->Find(voice)) ApplySettings(source->id, settings);
}

void OpenAlOut::Pause(VoiceId voice, bool paused) {
  impl_->MakeCurrent();
  if (Impl::Source* source = impl_->Find(voice)) {
    source->paused = paused;
    impl_->ApplyPause(*source);
  }
}

void OpenAlOut::Stop(VoiceId voice) {
  impl_->MakeCurrent();
  if (Impl::Source* source = impl_->Find(voice)) impl_->Release(*source);
}

void OpenAlOut::SetListener(float volume, bool paused) {
  impl_->MakeCurrent();
  alListenerf(AL_GAIN, volume);
  impl_->listenerPaused = paused;
  for (Impl::Source& source : impl_->sources) {
    if (source.voice) impl_->ApplyPause(source);
  }
}

void OpenAlOut::Render(float* out, int frames) {
  if (!impl_->loopback) return;
  impl_->MakeCurrent();
  // Block by block, as a sound card asks for them: OpenAL ramps a gain change over one mixing call.
  constexpr int kBlock = 256;
  for (int done = 0; done < frames; done += kBlock) {
    alcRenderSamplesSOFT(impl_->device, out + static_cast<ptrdiff_t>(done) * 2,
                         std::min(kBlock, frames - done));
  }
}

int OpenAlOut::busyVoices() const {
  impl_->MakeCurrent();
  int busy = 0;
  for (const Impl::Source& source : impl_->sources)
    busy += (source.voice && !impl_->Finished(source)) ? 1 : 0;
  return busy;
}

std::unique_ptr<AudioOut> OpenAudioOut() {
  std::string error;
  if (auto device = OpenAlOut::OpenDevice(&error)) return device;
  log::Warning("Sound: {}; the game plays on in silence", error);
  return std::make_unique<SilentAudioOut>();
}

}  // namespace engine
