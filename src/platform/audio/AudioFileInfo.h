#pragma once
// What the game needs to know about a sound file before anything plays it: its encoding, rate,
// channel count and length. Read from the WAV header or the Ogg pages, without decoding.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace mh {

enum class AudioEncoding { Wav, OggVorbis, OggOpus };

struct AudioFileInfo {
  AudioEncoding encoding = AudioEncoding::Wav;
  int sampleRate = 0;
  int channels = 0;
  double lengthSeconds = 0;
};

// The file's description, or nothing with `error` saying what is wrong with it.
std::optional<AudioFileInfo> readAudioFileInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace mh
