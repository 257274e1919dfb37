/*
 * Drives the menu scenes through one headless world. SetUp swaps in scripted ads and recording
 * sound before a scene is loaded with enter, and the other helpers then act on that scene by
 * feeding input and stepping frames. The link gate and class-wide component state outlive a world,
 * so TearDown resets them for the next test.
 */
#include "shell/WayInFixture.h"

#include <memory>

#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/ui/RectTransform.h"
#include "shell/ParentalGate.h"
#include "support/SoundRecorder.h"

namespace mh::test {

void WayIn::SetUp() {
  InteractionTest::SetUp();
  Log::clear();
  LinkOpener::setGate({});
  LinkOpener::clearOpenedLinks();
  auto backend = std::make_unique<ScriptedAdsBackend>();
  // Taken before the move empties the unique_ptr; sdk only observes the backend and doesn't own
  // it.
  sdk = backend.get();
  world.service<MobileAds>().useBackend(std::move(backend));
  sounds = &SoundRecorder::install(world);
  world.scenes().setReadInBackground(false);
}

void WayIn::TearDown() {
  ComponentRegistry::global().resetClassWideState();
  LinkOpener::setGate({});
}

void WayIn::enter(std::string_view scene) {
  ASSERT_EQ(world.scenes().loadNow(std::string(scene)), std::vector<std::string>{});
  world.frame(kFrame);
}

bool WayIn::waitFor(std::string_view scene, float seconds) {
  // The scene is checked before each frame, so one that is already active costs no frame.
  for (float t = 0; t < seconds && world.scenes().activeSceneName() != scene; t += kFrame) world.frame(kFrame);
  return world.scenes().activeSceneName() == scene;
}

void WayIn::tapUi(std::string_view path) {
  const RectTransform* r = object(path).getComponent<RectTransform>();
  ASSERT_NE(r, nullptr) << path;
  const UiRect local = r->rect();
  // A rect from (0, 0) to (100, 40) gives (50, 20); the final 1 lets the matrix apply its
  // translation.
  const Vec4 centre = r->localToCanvas() * Vec4((local.min + local.max) * 0.5f, 0.0f, 1.0f);
  pressScreen({centre.x, centre.y});
  release();
}

void WayIn::pressBack(int frames) {
  world.input().pushKey(Key::Escape, true);
  for (int i = 0; i < frames; ++i) world.frame(kFrame);
  world.input().pushKey(Key::Escape, false);
  world.frame(kFrame);
}

void WayIn::answerTheGate() {
  ParentalGate* gate = ParentalGate::instance.get();
  ASSERT_TRUE(gate && gate->isOpen) << "the gate is asking";
  // An answer of 42 presses 4, then 2.
  for (char digit : std::to_string(gate->answer)) gate->PressDigit(digit - '0');
}

// The -1 default tells a missing key from a stored 0.
int WayIn::stored(std::string_view key) const { return Storage::settings().getInt(key, -1); }

}  // namespace mh::test
