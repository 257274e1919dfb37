#include "platform/audio/AudioClip.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>

#include "platform/core/AssetRoot.h"

namespace mh {

namespace {

constexpr std::array<const char*, 2> kExtensions = {".wav", ".ogg"};

// Clips stay shared while anything holds them and go with the last holder (their scene). A scene
// loading in the background may load its clips off the frame thread, hence the lock.
struct ClipCache {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips;
};
ClipCache& cache() {
  static ClipCache c;
  return c;
}

std::filesystem::path findSoundFile(const std::string& resourcePath) {
  namespace fs = std::filesystem;
  const fs::path base = AssetRoot::resolve("sounds") / resourcePath;
  std::error_code ec;
  for (const char* extension : kExtensions) {
    fs::path candidate = base;
    candidate += extension;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  // A path that already names its file ("Shared/Tap.wav") is taken as it is.
  for (const char* extension : kExtensions)
    if (base.extension() == extension && fs::is_regular_file(base, ec)) return base;
  return {};
}

bool readWholeFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // A read takes at most a streamsize, which is 32 bits on the web.
  if (size < 0 || size > std::numeric_limits<std::streamsize>::max()) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)));
}

}  // namespace

AudioClip::AudioClip(std::string path, AudioFileInfo info, std::vector<std::uint8_t> bytes)
    : path_(std::move(path)), info_(info), bytes_(std::move(bytes)) {}

std::shared_ptr<const AudioClip> AudioClip::fromBytes(std::string path, std::vector<std::uint8_t> bytes,
                                                      std::string& error) {
  std::string why;
  const std::optional<AudioFileInfo> info = readAudioFileInfo(bytes, why);
  if (!info) {
    error = "audio clip \"" + path + "\": " + why;
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(path), *info, std::move(bytes));
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& resourcePath, std::string& error) {
  ClipCache& c = cache();
  const std::lock_guard<std::mutex> guard(c.lock);
  auto& clips = c.clips;
  const std::filesystem::path file = findSoundFile(resourcePath);
  if (file.empty()) {
    error = "audio clip \"" + resourcePath + "\" not found (looked for " +
            (AssetRoot::resolve("sounds") / resourcePath).string() + ".wav or .ogg)";
    return nullptr;
  }
  // Keyed by the file found, so "Shared/Tap" and "Shared/Tap.wav" share a clip and another
  // assets folder gives its own.
  const std::string key = file.lexically_normal().string();
  if (auto it = clips.find(key); it != clips.end())
    if (std::shared_ptr<const AudioClip> clip = it->second.lock()) return clip;
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(file, bytes)) {
    error = "audio clip \"" + resourcePath + "\": cannot read " + file.string();
    return nullptr;
  }
  std::shared_ptr<const AudioClip> clip = fromBytes(resourcePath, std::move(bytes), error);
  if (!clip) return nullptr;
  std::erase_if(clips, [](const auto& entry) { return entry.second.expired(); });
  clips[key] = clip;
  return clip;
}

}  // namespace mh
