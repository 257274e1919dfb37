#pragma once
// A picture over the whole screen whose opacity runs toward clear or toward opaque at a fixed
// rate: a scene with a fader starts covered and clears; turned round, it covers the screen again
// (the loading screen does that before it moves on).
#include <memory>

#include "platform/scene/Component.h"

namespace mh {

class OverlayPainter;
class Sprite;
template <class C>
class Fields;

class ScreenFader : public Component {
 public:
  static constexpr const char* kTypeName = "ScreenFader";
  static void describe(Fields<ScreenFader>& f);

  static inline Ref<ScreenFader> instance;

  std::shared_ptr<const Sprite> FadingTexture;
  float FadingSpeed = 0.8f;
  int Depth = -1000;
  int FadingDirection = -1;  // -1 toward clear, +1 toward opaque

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Turns the fade: -1 toward clear, +1 toward opaque.
  void sceneLoaded(int direction);
  // Current opacity, 0 (clear) to 1 (opaque).
  float opacity() const { return a; }

  // One overlay pass: steps the opacity by the frame's time and paints the picture with it.
  void paint(OverlayPainter& painter);

 private:
  float a = 1.0f;
};

}  // namespace mh
