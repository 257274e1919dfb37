#pragma once
// A sound from assets/sounds/, named by resource path ("Shared/Tap" is Shared/Tap.wav or .ogg).
// Holds the file as read; the mixer decodes it the first time it plays. Scene fields of type
// AudioClip load through here, and one clip is shared by everything that names the same path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFileInfo.h"

namespace mh {

class AudioClip {
 public:
  static constexpr const char* kAssetKind = "AudioClip";

  // The clip at `resourcePath`, from the cache while anything still holds it; nothing, with
  // `error` naming the path, when no such sound exists or the file is not a sound.
  static std::shared_ptr<const AudioClip> load(const std::string& resourcePath, std::string& error);
  // A clip from file contents that did not come from the assets folder (tests, generated sound).
  static std::shared_ptr<const AudioClip> fromBytes(std::string path, std::vector<std::uint8_t> bytes,
                                                    std::string& error);

  AudioClip(std::string path, AudioFileInfo info, std::vector<std::uint8_t> bytes);

  const std::string& path() const { return path_; }
  float length() const { return float(info_.lengthSeconds); }
  double lengthSeconds() const { return info_.lengthSeconds; }
  int sampleRate() const { return info_.sampleRate; }
  int channels() const { return info_.channels; }
  AudioEncoding encoding() const { return info_.encoding; }
  const std::vector<std::uint8_t>& fileBytes() const { return bytes_; }

 private:
  std::string path_;
  AudioFileInfo info_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace mh
