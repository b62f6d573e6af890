#include "engine/audio/openal_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/assets/data_error.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio_out.h"
#include "engine/audio/voice_priority.h"
#include "engine/core/log.h"
#include "engine/platform/quiet_stderr.h"

namespace engine {

struct OpenAlOut::Impl {
  // A streamed clip plays from a short queue of buffers that are decoded again as they are played.
  static constexpr int kStreamBuffers = 4;
  static constexpr int kStreamBufferFrames = 8192;  // at 44.1 kHz, 0.74 s queued in all
  static constexpr std::chrono::milliseconds kRefillEvery{20};

  struct Stream {
    std::unique_ptr<AudioStream> reader;
    ALuint buffers[kStreamBuffers] = {};
    ALenum format = AL_FORMAT_MONO16;
    int frequency = 0;
    int channels = 1;
    bool loop = false;
    bool ended = false;  // the reader has given its last frame
  };
  struct Source {
    ALuint id = 0;
    VoiceId voice = 0;  // 0: free
    bool paused = false;
    int priority = 0;
    std::unique_ptr<Stream> stream;  // a streamed clip's decoder and queue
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
  std::vector<int16_t> scratch;  // one stream buffer's samples on their way to OpenAL

  // A sound card's streams are refilled by a thread of their own; the loopback's as it renders. Every call
  // on the output holds the lock.
  std::mutex lock;
  std::condition_variable wake;
  bool stopping = false;
  std::thread refiller;

  ~Impl() {
    if (refiller.joinable()) {
      {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
      }
      wake.notify_all();
      refiller.join();
    }
    if (context) {
      MakeCurrent();
      for (Source& source : sources) {
        Release(source);
        alDeleteSources(1, &source.id);
      }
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

  // Stopped and not paused; a stream that ran dry before its end is refilled, so it has not finished.
  bool Finished(const Source& source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED && !source.paused && (!source.stream || source.stream->ended);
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

  static ALenum FormatOf(const AudioClip& clip) {
    return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) return it->second.id;
    Buffer buffer{clip, 0};
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, FormatOf(*clip), clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->frequency());
    buffers.emplace(clip.get(), buffer);
    return buffer.id;
  }

  // Decodes the stream's next frames into the buffer; false when there are none left.
  bool Fill(Stream& stream, ALuint buffer) {
    if (stream.ended) return false;
    scratch.resize(static_cast<size_t>(kStreamBufferFrames) * stream.channels);
    const int64_t got = stream.reader->Read(scratch.data(), kStreamBufferFrames, stream.loop);
    if (got < kStreamBufferFrames) stream.ended = !stream.loop || !stream.reader->good();
    if (got == 0) return false;
    alBufferData(buffer, stream.format, scratch.data(),
                 static_cast<ALsizei>(got * stream.channels * static_cast<int64_t>(sizeof(int16_t))),
                 stream.frequency);
    return true;
  }

  // Queues the clip from `offset` seconds on the source; false (with a log line) when it cannot be read.
  bool StartStream(Source& source, const AudioClip& clip, bool loop, double offset) {
    auto stream = std::make_unique<Stream>();
    stream->format = FormatOf(clip);
    stream->frequency = clip.frequency();
    stream->channels = clip.channels();
    stream->loop = loop;
    int64_t first = static_cast<int64_t>(offset * clip.frequency());
    if (loop) first %= clip.frames();
    try {
      stream->reader = std::make_unique<AudioStream>(clip, first);
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      return false;
    }
    alGenBuffers(kStreamBuffers, stream->buffers);
    for (ALuint buffer : stream->buffers) {
      if (!Fill(*stream, buffer)) break;
      alSourceQueueBuffers(source.id, 1, &buffer);
    }
    source.stream = std::move(stream);
    wake.notify_all();
    return true;
  }

  // Gives the played buffers of a stream its next frames, and starts it again if it ran dry meanwhile.
  void Refill(Source& source) {
    if (!source.voice || !source.stream) return;
    ALint played = 0;
    alGetSourcei(source.id, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source.id, 1, &buffer);
      if (Fill(*source.stream, buffer)) alSourceQueueBuffers(source.id, 1, &buffer);
    }
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    alGetSourcei(source.id, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0 && !source.paused && !listenerPaused) alSourcePlay(source.id);
  }

  void RefillAll() {
    for (Source& source : sources) Refill(source);
  }

  bool Streaming() const {
    return std::any_of(sources.begin(), sources.end(), [](const Source& s) { return s.voice && s.stream; });
  }

  // The sound card's refiller: wakes while a stream plays. It speaks to OpenAL through a context of its own
  // thread where OpenAL offers one, so it never changes the process's current context.
  void RefillWhilePlaying() {
    const bool ownContext = alcIsExtensionPresent(device, "ALC_EXT_thread_local_context") == ALC_TRUE;
    if (ownContext) alcSetThreadContext(context);
    std::unique_lock<std::mutex> hold(lock);
    while (!stopping) {
      wake.wait(hold, [&] { return stopping || Streaming(); });
      if (stopping) break;
      wake.wait_for(hold, kRefillEvery, [&] { return stopping; });
      if (stopping) break;
      if (!ownContext) MakeCurrent();
      RefillAll();
    }
    if (ownContext) alcSetThreadContext(nullptr);
  }

  void Release(Source& source) {
    alSourceStop(source.id);
    alSourcei(source.id, AL_BUFFER, 0);  // also empties a stream's queue
    if (source.stream) alDeleteBuffers(kStreamBuffers, source.stream->buffers);
    source.stream.reset();
    source.voice = 0;
    source.paused = false;
  }

  // A stream loops by starting its decoder over, not by replaying its queue.
  static void ApplySettings(Source& source, const VoiceSettings& settings) {
    alSourcef(source.id, AL_GAIN, settings.volume);
    alSourcef(source.id, AL_PITCH, settings.pitch);
    alSourcei(source.id, AL_LOOPING, settings.loop && !source.stream ? AL_TRUE : AL_FALSE);
    if (source.stream) source.stream->loop = settings.loop;
  }

  // Holds the output against its refiller and makes its context current.
  std::unique_lock<std::mutex> Enter() {
    std::unique_lock<std::mutex> hold(lock);
    MakeCurrent();
    return hold;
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
  impl->refiller = std::thread([raw = impl.get()] { raw->RefillWhilePlaying(); });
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
  const auto hold = impl_->Enter();
  Impl::Source* source = impl_->TakeSource(settings.priority);
  if (!source) return 0;  // every channel is busy with sounds as important: this one goes unheard
  impl_->Release(*source);
  source->priority = settings.priority;
  if (clip->streamed()) {
    if (!impl_->StartStream(*source, *clip, settings.loop, offset)) return 0;
  } else {
    alSourcei(source->id, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
    alSourcef(source->id, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  }
  Impl::ApplySettings(*source, settings);
  source->voice = impl_->next++;
  if (impl_->next == 0) impl_->next = 1;
  alSourcePlay(source->id);
  if (impl_->listenerPaused) alSourcePause(source->id);  // resumes with the listener
  return source->voice;
}

void OpenAlOut::Change(VoiceId voice, const VoiceSettings& settings) {
  const auto hold = impl_->Enter();
  if (Impl::Source* source = impl_->Find(voice)) Impl::ApplySettings(*source, settings);
}

void OpenAlOut::Pause(VoiceId voice, bool paused) {
  const auto hold = impl_->Enter();
  if (Impl::Source* source = impl_->Find(voice)) {
    source->paused = paused;
    impl_->ApplyPause(*source);
  }
}

void OpenAlOut::Stop(VoiceId voice) {
  const auto hold = impl_->Enter();
  if (Impl::Source* source = impl_->Find(voice)) impl_->Release(*source);
}

void OpenAlOut::SetListener(float volume, bool paused) {
  const auto hold = impl_->Enter();
  alListenerf(AL_GAIN, volume);
  impl_->listenerPaused = paused;
  for (Impl::Source& source : impl_->sources) {
    if (source.voice) impl_->ApplyPause(source);
  }
}

void OpenAlOut::Render(float* out, int frames) {
  if (!impl_->loopback) return;
  const auto hold = impl_->Enter();
  // Block by block, as a sound card asks for them: OpenAL ramps a gain change over one mixing call, and the
  // streams are refilled between blocks.
  constexpr int kBlock = 256;
  for (int done = 0; done < frames; done += kBlock) {
    impl_->RefillAll();
    alcRenderSamplesSOFT(impl_->device, out + static_cast<ptrdiff_t>(done) * 2,
                         std::min(kBlock, frames - done));
  }
}

int OpenAlOut::busyVoices() const {
  const auto hold = impl_->Enter();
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
