/*
 * Builds small WAV and Ogg files byte by byte in memory and checks what readAudioFileInfo reports
 * for them, or why it refuses them. The put helpers write little-endian fields, chunk and oggPage
 * wrap a body in its container's framing, and riff and join assemble the pieces into a file. One
 * table pairs files with the encoding, rate, channels and length they must give; the other pairs
 * broken files with a part of the error they must cause. The audio bodies are zeros or filler,
 * since the lengths follow from sizes, rates and granule positions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioFileInfo.h"

namespace mh {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put64(Bytes& b, std::uint64_t v) {
  put32(b, std::uint32_t(v));
  put32(b, std::uint32_t(v >> 32));
}
void putTag(Bytes& b, const std::string& tag) { b.insert(b.end(), tag.begin(), tag.end()); }

// The declared size is separate from the body, so that a case can state a size the file does not
// hold. An odd body gets a pad byte that the declared size leaves out: 5 bytes of LIST make a
// 14-byte chunk that still says 5.
Bytes chunk(const std::string& tag, const Bytes& body, std::uint32_t declaredSize) {
  Bytes b;
  putTag(b, tag);
  put32(b, declaredSize);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
  return b;
}
Bytes chunk(const std::string& tag, const Bytes& body) { return chunk(tag, body, std::uint32_t(body.size())); }

Bytes fmtBody(std::uint32_t format, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
  Bytes b;
  // Bytes per sample frame: stereo 24-bit gives 2 * 24 / 8 = 6, which is why that case asks for 6
  // * 12000 bytes to get 12000 frames.
  const std::uint32_t align = channels * bits / 8;
  put16(b, format);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * align);
  put16(b, align);
  put16(b, bits);
  return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes b;
  putTag(b, "RIFF");
  // The RIFF size leaves out its own tag and size field but counts the WAVE tag, hence the start
  // at 4.
  size_t size = 4;
  for (const Bytes& c : chunks) size += c.size();
  put32(b, std::uint32_t(size));
  putTag(b, "WAVE");
  for (const Bytes& c : chunks) b.insert(b.end(), c.begin(), c.end());
  return b;
}

Bytes silence(size_t bytes) { return Bytes(bytes, 0); }

// An Ogg page holding one packet (under 255 bytes) with the given granule position.
Bytes oggPage(std::uint32_t serial, std::uint64_t granule, const Bytes& packet) {
  Bytes b;
  putTag(b, "OggS");
  b.push_back(0);  // version
  b.push_back(0);  // flags
  put64(b, granule);
  put32(b, serial);
  put32(b, 0);  // sequence
  put32(b, 0);  // checksum (not checked)
  // One segment, then its length. A length under 255 also marks the end of the packet, so a longer
  // packet would need more segments than this helper writes.
  b.push_back(1);
  b.push_back(std::uint8_t(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
  return b;
}

Bytes vorbisId(std::uint32_t channels, std::uint32_t rate) {
  Bytes b{1};
  putTag(b, "vorbis");
  put32(b, 0);
  b.push_back(std::uint8_t(channels));
  put32(b, rate);
  // The fields above take 16 bytes; zeros fill the rest up to the 30 bytes of a Vorbis
  // identification header.
  b.resize(30, 0);
  return b;
}

Bytes opusHead(std::uint32_t channels, std::uint32_t preSkip) {
  Bytes b;
  putTag(b, "OpusHead");
  b.push_back(1);
  b.push_back(std::uint8_t(channels));
  put16(b, preSkip);
  put32(b, 48000);
  b.resize(19, 0);
  return b;
}

Bytes join(const std::vector<Bytes>& parts) {
  Bytes b;
  for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

struct GoodCase {
  const char* what;
  Bytes file;
  AudioEncoding encoding;
  int rate;
  int channels;
  double length;
};

// WAV length is data bytes / (frame size * rate): 22050 / (2 * 22050) = 0.5 s. Vorbis length is
// the last granule over the rate, 88200 / 44100 = 2 s; Opus takes the pre-skip off first, (24312 -
// 312) / 48000 = 0.5 s.
TEST(AudioFileInfoTest, ReadsRateChannelsAndLengthFromTheHeaders) {
  const GoodCase cases[] = {
      {"mono 16-bit", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", silence(22050))}),
       AudioEncoding::Wav, 22050, 1, 0.5},
      {"stereo 24-bit", riff({chunk("fmt ", fmtBody(1, 2, 48000, 24)), chunk("data", silence(6 * 12000))}),
       AudioEncoding::Wav, 48000, 2, 0.25},
      {"32-bit float", riff({chunk("fmt ", fmtBody(3, 1, 8000, 32)), chunk("data", silence(4 * 8000))}),
       AudioEncoding::Wav, 8000, 1, 1.0},
      {"odd-sized chunk before the data is padded",
       riff({chunk("fmt ", fmtBody(1, 1, 8000, 16)), chunk("LIST", silence(5)), chunk("data", silence(8000))}),
       AudioEncoding::Wav, 8000, 1, 0.5},
      {"data size left open by a streaming writer",
       riff({chunk("fmt ", fmtBody(1, 1, 8000, 16)), chunk("data", silence(4000), 0xFFFFFFFFu)}),
       AudioEncoding::Wav, 8000, 1, 0.25},
      {"data cut short counts what is there",
       riff({chunk("fmt ", fmtBody(1, 1, 8000, 16)), chunk("data", silence(4000), 16000)}),
       AudioEncoding::Wav, 8000, 1, 0.25},
      {"vorbis: last granule of the stream",
       join({oggPage(7, 0, vorbisId(2, 44100)), oggPage(7, 22050, {1, 2, 3}), oggPage(7, 88200, {4})}),
       AudioEncoding::OggVorbis, 44100, 2, 2.0},
      {"vorbis: pages of another stream are ignored",
       join({oggPage(7, 0, vorbisId(1, 22050)), oggPage(7, 11025, {1}), oggPage(9, 999999, {2})}),
       AudioEncoding::OggVorbis, 22050, 1, 0.5},
      {"vorbis: a file cut inside its last page reports the pages before",
       [] {
         Bytes b = join({oggPage(7, 0, vorbisId(1, 22050)), oggPage(7, 22050, {1}), oggPage(7, 44100, {1, 2, 3})});
         // Leaves one of the last packet's three bytes. That page's header with granule 44100 is
         // still whole, so counting it would give 2 s instead of the expected 1 s.
         b.resize(b.size() - 2);
         return b;
       }(),
       AudioEncoding::OggVorbis, 22050, 1, 1.0},
      {"opus: 48 kHz after the pre-skip", join({oggPage(3, 0, opusHead(1, 312)), oggPage(3, 24312, {1})}),
       AudioEncoding::OggOpus, 48000, 1, 0.5},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<AudioFileInfo> info = readAudioFileInfo(c.file, error);
    // Must stop the test here, as the lines below dereference info.
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->encoding, c.encoding);
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_DOUBLE_EQ(info->lengthSeconds, c.length);
  }
}

struct BadCase {
  const char* what;
  Bytes file;
  const char* errorPart;
};

TEST(AudioFileInfoTest, RefusesBrokenFilesWithAReason) {
  Bytes truncatedFmt = riff({chunk("fmt ", fmtBody(1, 1, 8000, 16))});
  // Takes half of the 16-byte format body away while its chunk header still declares 16.
  truncatedFmt.resize(truncatedFmt.size() - 8);
  const BadCase cases[] = {
      {"empty", {}, "not a WAV or Ogg"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg"},
      {"no format chunk", riff({chunk("data", silence(100))}), "before its format"},
      {"format but no data", riff({chunk("fmt ", fmtBody(1, 1, 8000, 16))}), "no data chunk"},
      {"format chunk cut short", truncatedFmt, "too short"},
      {"compressed WAV", riff({chunk("fmt ", fmtBody(2, 1, 8000, 4)), chunk("data", silence(100))}),
       "unsupported WAV sample format 2"},
      {"zero sample rate", riff({chunk("fmt ", fmtBody(1, 1, 0, 16)), chunk("data", silence(100))}),
       "no rate"},
      {"zero channels", riff({chunk("fmt ", fmtBody(1, 0, 8000, 16)), chunk("data", silence(100))}),
       "no rate"},
      {"Ogg first page cut", Bytes{'O', 'g', 'g', 'S', 0, 0}, "first page is broken"},
      {"Ogg of another codec", oggPage(1, 0, Bytes(40, 'x')), "neither Vorbis nor Opus"},
      {"Vorbis with no rate", oggPage(1, 0, vorbisId(1, 0)), "no rate"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(readAudioFileInfo(c.file, error));
    // Matches only a part of the message, so the wording around it may change; the part still
    // tells one reason for refusal from another.
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace mh
