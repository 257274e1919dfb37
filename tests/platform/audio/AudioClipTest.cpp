/*
 * Loads clips by resource path and checks their sharing, their length and the errors for clips
 * that cannot be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetRoot.h"
#include "support/TestScene.h"

namespace mh {
namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override { test::prepareTestRuntime(); }
};

TEST_F(AudioClipTest, LoadsByResourcePathWithOrWithoutTheExtensionAndSharesOneClip) {
  std::string error;
  const auto tap = AudioClip::load("Shared/Tap", error);
  ASSERT_TRUE(tap) << error;
  EXPECT_EQ(tap->path(), "Shared/Tap");
  EXPECT_GT(tap->length(), 0.0f);
  EXPECT_EQ(tap->encoding(), AudioEncoding::Wav);
  EXPECT_EQ(tap->channels(), 1);
  // Comparing the pointers shows that a second load returns the same clip, not an equal copy.
  EXPECT_EQ(AudioClip::load("Shared/Tap", error), tap);

  EXPECT_EQ(AudioClip::load("Shared/Tap.wav", error), tap);
}

TEST_F(AudioClipTest, TheLengthComesFromTheFile) {
  AssetRoot::set(MH_TEST_DATA_DIR "/audio");
  std::string error;
  const auto half = AudioClip::load("Test/HalfSecond", error);
  // The root is static, so it is put back before the assertion, which could leave the test early
  // and keep later ones on the test data.
  AssetRoot::set(MH_ASSETS_DIR);
  ASSERT_TRUE(half) << error;
  EXPECT_DOUBLE_EQ(half->lengthSeconds(), 0.5);
  EXPECT_EQ(half->sampleRate(), 22050);
}

TEST_F(AudioClipTest, AMissingOrBrokenClipIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(AudioClip::load("Shared/NoSuchSound", error));
  EXPECT_NE(error.find("Shared/NoSuchSound"), std::string::npos) << error;
  EXPECT_NE(error.find("not found"), std::string::npos) << error;

  error.clear();
  // These four bytes are no audio format; the path is given so that the error can name it.
  EXPECT_FALSE(AudioClip::fromBytes("Made/Up", {'n', 'o', 'p', 'e'}, error));
  EXPECT_NE(error.find("Made/Up"), std::string::npos) << error;
}

}  // namespace
}  // namespace mh
