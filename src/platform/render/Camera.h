#pragma once
// The orthographic camera: how much of the world the logical screen shows, and the
// conversions between screen pixels and world units.
#include "platform/core/Math.h"
#include "platform/core/ProjectSettings.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";
  static void describe(Fields<Camera>& f);

  // Half the height of the view, in world units.
  float orthographicSize = 3.0f;
  // Width over height of the view; the logical screen's unless a scene says otherwise.
  float aspect = Project::screen().aspect();
  Color backgroundColor{0.2f, 0.2f, 0.25f, 1.0f};

  float halfWidth() const { return orthographicSize * aspect; }
  // Screen pixel (x, y; z = distance in front of the camera) to world; z of the result is the
  // camera's z plus the screen z.
  Vec3 screenToWorld(Vec3 screen) const;
  Vec3 worldToScreen(Vec3 world) const;
  static float screenWidth();
  static float screenHeight();
};

}  // namespace mh
