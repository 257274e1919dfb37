#pragma once
// The menu and the room selection as a child meets them: the real scenes on the scripted ads
// SDK, a data folder of the test's own for the stored settings, a recorder of every sound, and
// fingers for UI buttons, the back key and the parental gate's keypad.
#include <string>
#include <string_view>

#include "core/KitchenFixture.h"
#include "support/TempDataFolder.h"

namespace mh {
class ScriptedAdsBackend;
}

namespace mh::test {

class SoundRecorder;

class WayIn : public InteractionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a scene at once and runs its first frame.
  void enter(std::string_view scene);
  // Runs frames until the active scene is `scene`, at most `seconds`; true if it came.
  bool waitFor(std::string_view scene, float seconds = 2.0f);
  // Presses and lets go in the middle of a UI element (path from the scene's root).
  void tapUi(std::string_view path);
  // The back key: down for `frames` frames, then up for one.
  void pressBack(int frames = 1);
  // Types the parental gate's answer.
  void answerTheGate();
  bool shown(std::string_view path) { return object(path).activeInHierarchy(); }
  int stored(std::string_view key) const;

  TempDataFolder data{"mh-way-in"};
  ScriptedAdsBackend* sdk = nullptr;
  SoundRecorder* sounds = nullptr;
};

}  // namespace mh::test
