#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceTimeline.h"
#include "platform/core/Log.h"

namespace mh {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;  // about 23 ms: short enough that a tap answers the finger
constexpr int kFirstMixChannels = 16;
constexpr int kMostMixChannels = 256;

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

int mixVolume(float gain) { return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Voices are given mixer channels by us, never with "any free channel": a channel whose sound
// ended on the audio thread looks free to the mixer before this frame has noticed, and must not
// be handed out while a voice still names it. Whether a channel is done is polled each frame on
// the frame thread (Mix_Playing) rather than told by Mix_ChannelFinished from the audio thread.
class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend() : channelBusy_(kFirstMixChannels, false) { Mix_AllocateChannels(kFirstMixChannels); }

  ~SdlMixerBackend() override {
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view name() const override { return "mixer"; }

  bool start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) override {
    if (!clip) return false;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return false;
    const int channel = freeChannel();
    if (channel < 0) {
      Log::warn("sound: every one of " + std::to_string(kMostMixChannels) + " mixer channels is busy; \"" +
                clip->path() + "\" is not played");
      return false;
    }
    // The volume goes first, so the sound never starts loud for a moment.
    Mix_Volume(channel, mixVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      Log::warn("sound: cannot play \"" + clip->path() + "\": " + Mix_GetError());
      return false;
    }
    channelBusy_[size_t(channel)] = true;
    voices_.insert_or_assign(id, Voice{channel, clip, VoiceTimeline(clip->lengthSeconds(), loop, frame)});
    return true;
  }

  void setGain(VoiceId id, float gain) override {
    if (Voice* v = find(id)) Mix_Volume(v->channel, mixVolume(gain));
  }

  void setPaused(VoiceId id, bool paused) override {
    Voice* v = find(id);
    if (!v || v->timeline.paused() == paused) return;
    v->timeline.setPaused(paused);
    if (paused)
      Mix_Pause(v->channel);
    else
      Mix_Resume(v->channel);
  }

  void stop(VoiceId id) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    release(it->second);
    voices_.erase(it);
  }

  void stopAll() override {
    for (auto& [id, voice] : voices_) release(voice);
    voices_.clear();
  }

  void advance(float dt, long frame, std::vector<VoiceId>& ended) override {
    for (auto it = voices_.begin(); it != voices_.end();) {
      Voice& v = it->second;
      v.timeline.advance(dt, frame);
      if (!v.timeline.paused() && Mix_Playing(v.channel) == 0) {
        channelBusy_[size_t(v.channel)] = false;
        ended.push_back(it->first);
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
    // A clip nothing plays any more and nobody holds has gone; its decoded sound goes too.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
  }

  bool isSounding(VoiceId id) const override { return voices_.contains(id); }

  double position(VoiceId id) const override {
    auto it = voices_.find(id);
    return it == voices_.end() ? 0.0 : it->second.timeline.position();
  }

  size_t voiceCount() const override { return voices_.size(); }

 private:
  struct Voice {
    int channel;
    std::shared_ptr<const AudioClip> clip;  // keeps the clip, and so its chunk, while it sounds
    VoiceTimeline timeline;
  };
  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    ChunkPtr chunk;  // empty when the clip could not be decoded (said once)
  };

  Voice* find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
  }

  void release(const Voice& v) {
    Mix_HaltChannel(v.channel);
    channelBusy_[size_t(v.channel)] = false;
  }

  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    // An entry of a clip that has gone may share the new clip's address.
    if (it != chunks_.end() && it->second.clip.expired()) {
      chunks_.erase(it);
      it = chunks_.end();
    }
    if (it == chunks_.end()) {
      const std::vector<std::uint8_t>& bytes = clip->fileBytes();
      SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
      ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
      if (!chunk) Log::error("sound: cannot decode \"" + clip->path() + "\": " + Mix_GetError());
      it = chunks_.emplace(clip.get(), Decoded{clip, std::move(chunk)}).first;
    }
    return it->second.chunk.get();
  }

  int freeChannel() {
    auto free = std::find(channelBusy_.begin(), channelBusy_.end(), false);
    if (free != channelBusy_.end()) return int(free - channelBusy_.begin());
    const int count = int(channelBusy_.size());
    if (count >= kMostMixChannels) return -1;
    const int grown = std::min(count * 2, kMostMixChannels);
    Mix_AllocateChannels(grown);
    channelBusy_.resize(size_t(grown), false);
    return count;
  }

  std::map<VoiceId, Voice> voices_;
  std::map<const AudioClip*, Decoded> chunks_;
  std::vector<bool> channelBusy_;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerBackend(std::string_view driver, std::string& error) {
  if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, std::string(driver).c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio driver: ") + SDL_GetError();
    return nullptr;
  }
  // Formats whose decoder is missing only fail when such a file plays; WAV needs none.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSamples) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlMixerBackend>();
}

}  // namespace mh
