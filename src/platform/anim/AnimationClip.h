#pragma once
// A timed animation of one object and its children: key frames on local position, rotation,
// scale, renderer colour, sprite and active flag, and events that call a component method by
// name. Loaded by resource path from assets/animations/<Path>.json:
//
//   { "name": "DoorOpen", "length": 1.0, "loop": false,
//     "curves": [ { "path": "", "property": "rotation", "interpolation": "linear",
//                   "keys": [ {"time": 0, "value": 0}, {"time": 1, "value": 90} ] },
//                 { "path": "Leaf", "property": "sprite",
//                   "keys": [ {"time": 0.5, "value": "MainMenu/Door_Open"} ] } ],
//     "events": [ {"time": 1.0, "function": "Opened", "int": 1} ] }
//
// Properties: "position" [x, y, z] (local), "rotation" (a number: z only; or [x, y, z] euler
// degrees), "scale" [x, y, z], "color" [r, g, b, a] or "#RRGGBB", "sprite" (resource path),
// "active" (bool). Interpolation "linear" (default) or "stepped"; sprite and active are always
// stepped. The name defaults to the last part of the path; the length to the last key or event.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

class GameObject;
class Sprite;

enum class ClipProperty { LocalPosition, RotationZ, Rotation, Scale, Color, Sprite, Active };
enum class KeyInterpolation { Linear, Stepped };

struct ClipKey {
  float time = 0;
  Vec4 value{0.0f};  // position/rotation/scale in xyz, colour rgba, active as 0 or 1
  std::shared_ptr<const Sprite> sprite;
};

struct ClipCurve {
  std::string path;  // below the animated object; "" is the object itself
  ClipProperty property = ClipProperty::LocalPosition;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<ClipKey> keys;  // sorted by time
};

struct ClipEvent {
  float time = 0;
  std::string function;
  int argument = 0;
};

class AnimationClip {
 public:
  static constexpr const char* kAssetKind = "AnimationClip";
  // Shared while anything holds it.
  static std::shared_ptr<const AnimationClip> load(const std::string& resourcePath, std::string& error);
  // From JSON text (tests, generated clips); `path` is what the clip reports as its resource path.
  static std::shared_ptr<const AnimationClip> parse(std::string_view json, const std::string& path, std::string& error);

  const std::string& path() const { return path_; }
  // The state name an animator knows it by.
  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }  // sorted by time

  // Puts `root` and its children in the pose of time `time` (clamped to the clip).
  void sample(GameObject& root, float time) const;

 private:
  std::string path_;
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace mh
