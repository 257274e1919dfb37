/*
 * Works out a sound's encoding, rate, channels and length from its headers. readAudioFileInfo
 * picks a reader by the opening tag: readWav walks the chunks up to the data, readOgg identifies
 * the codec in the first page and then walks to the last one. A reader that fails sets error and
 * returns nothing.
 */
#include "platform/audio/AudioFileInfo.h"

#include <cstring>
#include <string_view>

namespace mh {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Little-endian whatever the host's order: bytes 44 AC give 0xAC44, which is 44100. Nothing here
// checks the range, so callers must first make sure the bytes exist.
std::uint32_t readU16(Bytes b, size_t at) { return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8; }
std::uint32_t readU32(Bytes b, size_t at) { return readU16(b, at) | readU16(b, at + 2) << 16; }
std::uint64_t readU64(Bytes b, size_t at) { return std::uint64_t(readU32(b, at)) | std::uint64_t(readU32(b, at + 4)) << 32; }

// Doubles as a range check: a buffer too short for the tag gives false before memcmp reads it.
bool startsWith(Bytes b, size_t at, std::string_view tag) {
  return b.size() >= at + tag.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

constexpr std::uint32_t kWavPcm = 1;
constexpr std::uint32_t kWavFloat = 3;
constexpr std::uint32_t kWavExtensible = 0xFFFE;

std::optional<AudioFileInfo> readWav(Bytes b, std::string& error) {
  std::optional<AudioFileInfo> info;
  std::uint32_t blockAlign = 0;
  // The first chunk follows the 12 bytes of "RIFF", file size and "WAVE". Each chunk starts with a
  // 4-byte tag and a 4-byte size.
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = readU32(b, at + 4);
    const size_t body = at + 8;
    const size_t available = b.size() - body;
    if (startsWith(b, at, "fmt ")) {
      // Both the declared size and the bytes really present must cover the 16 read below.
      if (size < 16 || available < 16) {
        error = "the WAV format chunk is too short";
        return std::nullopt;
      }
      const std::uint32_t format = readU16(b, body);
      const std::uint32_t bits = readU16(b, body + 14);
      const bool pcm = format == kWavPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const bool floats = format == kWavFloat && bits == 32;
      if (!pcm && !floats && format != kWavExtensible) {
        error = "unsupported WAV sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return std::nullopt;
      }
      info = AudioFileInfo{AudioEncoding::Wav, int(readU32(b, body + 4)), int(readU16(b, body + 2)), 0};
      blockAlign = readU16(b, body + 12);
      // Rate and frame size are divisors in the length below, so zero has to stop here. A rate too
      // large for int turns negative and is refused too.
      if (info->sampleRate <= 0 || info->channels <= 0 || blockAlign == 0) {
        error = "the WAV format chunk has no rate, channels or frame size";
        return std::nullopt;
      }
    } else if (startsWith(b, at, "data")) {
      if (!info) {
        error = "the WAV data comes before its format chunk";
        return std::nullopt;
      }
      // Writers that stream leave the size open (0 or all ones); the data then runs to the end.
      const size_t dataBytes = (size == 0 || size > available) ? available : size;
      // The integer division drops an incomplete last frame. 176400 bytes in frames of 4 are 44100
      // frames, one second at 44100 Hz.
      info->lengthSeconds = double(dataBytes / blockAlign) / info->sampleRate;
      return info;
    }
    if (size > available) break;
    // A chunk of 5 bytes is stepped over as 6; without the padding the next tag would be read one
    // byte early.
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  error = info ? "the WAV file has no data chunk" : "the WAV file has no format chunk";
  return std::nullopt;
}

// One Ogg page: a 27-byte header, a segment table, then the packet bytes.
struct OggPage {
  std::uint64_t granule = 0;
  std::uint32_t serial = 0;
  size_t bodyAt = 0;
  size_t bodySize = 0;
  size_t end = 0;
};

// Checks the fixed header, the segment table and the body in turn, each before relying on it. The
// body size is the sum of the table's bytes: 255, 255 and 10 make 520. A page cut short gives
// nothing, which ends the walk in readOgg.
std::optional<OggPage> readOggPage(Bytes b, size_t at) {
  if (!startsWith(b, at, "OggS") || at + 27 > b.size()) return std::nullopt;
  const size_t segments = b[at + 26];
  if (at + 27 + segments > b.size()) return std::nullopt;
  size_t bodySize = 0;
  for (size_t i = 0; i < segments; ++i) bodySize += b[at + 27 + i];
  OggPage page{readU64(b, at + 6), readU32(b, at + 14), at + 27 + segments, bodySize, at + 27 + segments + bodySize};
  if (page.end > b.size()) return std::nullopt;
  return page;
}

std::optional<AudioFileInfo> readOgg(Bytes b, std::string& error) {
  const std::optional<OggPage> first = readOggPage(b, 0);
  if (!first) {
    error = "the Ogg file's first page is broken";
    return std::nullopt;
  }
  const Bytes packet = b.subspan(first->bodyAt, first->bodySize);
  AudioFileInfo info;
  std::uint64_t preSkip = 0;
  if (packet.size() >= 30 && startsWith(packet, 0, "\x01vorbis")) {
    info = {AudioEncoding::OggVorbis, int(readU32(packet, 12)), int(packet[11]), 0};
  } else if (packet.size() >= 19 && startsWith(packet, 0, "OpusHead")) {
    // Opus always counts its positions at 48 kHz, after skipping the encoder's start-up samples.
    info = {AudioEncoding::OggOpus, 48000, int(packet[9]), 0};
    preSkip = readU16(packet, 10);
  } else {
    error = "the Ogg file holds neither Vorbis nor Opus";
    return std::nullopt;
  }
  if (info.sampleRate <= 0 || info.channels <= 0) {
    error = "the Ogg header has no rate or channels";
    return std::nullopt;
  }
  // The length is the granule position of the stream's last page; pages are walked rather than
  // searched backwards so a file cut short still reports what it holds.
  std::uint64_t lastGranule = 0;
  // Pages of other streams are skipped, and so are those whose granule is all ones, which marks a
  // page where no packet ends. Each page is at least 27 bytes long, so the walk moves forward and
  // ends.
  for (std::optional<OggPage> page = first; page; page = readOggPage(b, page->end))
    if (page->serial == first->serial && page->granule != ~std::uint64_t(0)) lastGranule = page->granule;
  // The comparison keeps the unsigned subtraction from wrapping round. An Opus file ending at
  // 48312 with a pre-skip of 312 lasts 48000 / 48000, one second.
  info.lengthSeconds = double(lastGranule > preSkip ? lastGranule - preSkip : 0) / info.sampleRate;
  return info;
}

}  // namespace

std::optional<AudioFileInfo> readAudioFileInfo(std::span<const std::uint8_t> bytes, std::string& error) {
  // RIFF is a container for other formats as well, so the second tag is needed.
  if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return readWav(bytes, error);
  if (startsWith(bytes, 0, "OggS")) return readOgg(bytes, error);
  error = "not a WAV or Ogg file";
  return std::nullopt;
}

}  // namespace mh
