#pragma once
// The touch dispatcher: turns the pointer into three class-wide events (touch began with the
// screen position, touch moved, touch ended) and publishes the half height of the background,
// the scene's vertical reference for depth.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace mh {

template <class C>
class Fields;

class MainScript : public Component {
 public:
  static constexpr const char* kTypeName = "MainScript";
  static void describe(Fields<MainScript>& f);

  using TouchBegin = Event<Vec3>;
  using TouchMoved = Event<>;
  using TouchEnded = Event<>;

  Ref<Transform> bgTransform;
  bool isTouchEnabled = true;

  static inline Ref<MainScript> instance;
  static inline TouchBegin OnMouseDown;
  static inline TouchMoved OnMouseMoved;
  static inline TouchEnded OnMouseEnded;
  static inline float maxHeightFromCenter = 0;

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void readFirstTouch();
  void readMouse();
  bool pointerIsOnUserInterface() const;
};

}  // namespace mh
