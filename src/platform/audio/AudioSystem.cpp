/*
 * Gives each voice an id, passes its start, gain, pause and stop to the current backend, and keeps
 * the gain asked for in gains_. An id missing there counts as gone, so a late call on an ended
 * voice does nothing. At the end of a frame the backend advances first, then ended voices are
 * forgotten, then enabled sources follow.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() { backend_->stopAll(); }

void AudioSystem::useSilent() { useBackend(std::make_unique<SilentAudioBackend>()); }

void AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_->stopAll();
  // nextVoice_ is not reset, so an id from the old backend cannot match a voice on the new one.
  gains_.clear();
  backend_ = std::move(backend);
}

void AudioSystem::setMuted(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  // gains_ stays as asked: a voice at 0.5 gets 0 on muting and 0.5 again on unmuting.
  for (const auto& [id, gain] : gains_) backend_->setGain(id, heard(gain));
}

VoiceId AudioSystem::play(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
  if (!clip) return 0;
  const VoiceId id = nextVoice_++;
  // A refused start records no gain, and its id is not used again.
  if (!backend_->start(id, std::move(clip), heard(gain), loop, world_.clock().frameCount())) return 0;
  gains_[id] = gain;
  return id;
}

void AudioSystem::setGain(VoiceId id, float gain) {
  auto it = gains_.find(id);
  if (it == gains_.end() || it->second == gain) return;
  it->second = gain;
  backend_->setGain(id, heard(gain));
}

void AudioSystem::setPaused(VoiceId id, bool paused) {
  if (gains_.contains(id)) backend_->setPaused(id, paused);
}

void AudioSystem::stop(VoiceId id) {
  if (gains_.erase(id) > 0) backend_->stop(id);
}

void AudioSystem::onFrame(World& world, FramePhase phase, float dt) {
  if (phase != FramePhase::EndOfFrame) return;
  backend_->advance(dt, world.clock().frameCount(), ended_);
  for (VoiceId id : ended_) gains_.erase(id);
  ended_.clear();
  for (AudioSource* source : sources_) source->followSettings(*this);
}

void AudioSystem::add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace mh
