/*
 * Reads animation clips from JSON and poses objects with them. load looks in a shared cache, then
 * hands the text to parse, which checks every curve and event and gives up with an error text at
 * the first problem. A finished clip has its keys and events sorted by time and at least one key
 * per curve, and sampling relies on both. sample finds each curve's target, works out the value at
 * the given time and writes it to the transform, renderer or active flag.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/anim/ResourceText.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectPath.h"

namespace mh {

namespace {

using nlohmann::json;

// A scene read in the background loads its clips there, while the frame thread may load others.
struct ClipCache {
  std::mutex mutex;
  // Weak, so the cache itself keeps no clip alive; an entry whose clip has gone is replaced at the
  // next load.
  std::map<std::string, std::weak_ptr<const AnimationClip>, std::less<>> clips;
};
ClipCache& cache() {
  static ClipCache c;
  return c;
}

// Components the list does not give keep what out held before, so callers set their defaults
// first. On failure out may be partly written.
bool readNumbers(const json& v, size_t minCount, size_t maxCount, Vec4& out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Alpha is 1 unless given. "#FF8000" has 7 characters, so the loop reads three pairs: 255, 128 and
// 0 become 1, about 0.502 and 0. The 9-character form adds a fourth pair for alpha.
bool readColour(const json& v, Vec4& out) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    out = Vec4(1.0f);
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return false;
      out[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
  }
  out = Vec4(1.0f);
  return readNumbers(v, 3, 4, out);
}

// The first key decides which kind of rotation the curve has: a number selects z only, anything
// else selects all three angles. Later keys must then have the same form, or readKeyValue rejects
// them.
bool readProperty(const std::string& name, const json& firstValue, ClipProperty& out) {
  if (name == "position") out = ClipProperty::LocalPosition;
  else if (name == "rotation") out = firstValue.is_number() ? ClipProperty::RotationZ : ClipProperty::Rotation;
  else if (name == "scale") out = ClipProperty::Scale;
  else if (name == "color") out = ClipProperty::Color;
  else if (name == "sprite") out = ClipProperty::Sprite;
  else if (name == "active") out = ClipProperty::Active;
  else return false;
  return true;
}

// One key's value for its property; an error text, or empty.
std::string readKeyValue(ClipProperty property, const json& v, ClipKey& key) {
  switch (property) {
    case ClipProperty::LocalPosition:
    case ClipProperty::Scale:
    case ClipProperty::Rotation:
      // With two numbers, z stays at the key's initial 0.
      return readNumbers(v, 2, 3, key.value) ? "" : "expected [x, y, z]";
    case ClipProperty::RotationZ:
      if (!v.is_number()) return "expected a number of degrees";
      key.value.z = v.get<float>();
      return {};
    case ClipProperty::Color:
      return readColour(v, key.value) ? "" : "expected [r, g, b, a] or \"#RRGGBB\"";
    case ClipProperty::Active:
      if (!v.is_boolean()) return "expected true or false";
      key.value.x = v.get<bool>() ? 1.0f : 0.0f;
      return {};
    case ClipProperty::Sprite: {
      if (!v.is_string()) return "expected a sprite resource path";
      std::string error;
      key.sprite = Sprite::load(v.get<std::string>(), error);
      return key.sprite ? "" : error;
    }
  }
  return "unknown property";
}

std::string lastPart(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns an error text, or an empty string on success. An empty key list is refused, because
// keyBefore and parse take the first and last key without checking.
std::string readCurve(const json& j, ClipCurve& curve) {
  if (!j.is_object()) return "a curve must be an object";
  const json& keys = j.value("keys", json::array());
  if (!keys.is_array() || keys.empty()) return "a curve needs a list of \"keys\"";
  // Checked before readProperty's argument is built, since value() throws on JSON that is not an
  // object.
  if (!keys[0].is_object()) return "a key must be {\"time\", \"value\"}";
  if (!j.contains("property") || !j["property"].is_string() ||
      !readProperty(j["property"].get<std::string>(), keys[0].value("value", json()), curve.property))
    return "\"property\" must be position, rotation, scale, color, sprite or active";
  if (j.contains("path")) {
    if (!j["path"].is_string()) return "\"path\" must be a string";
    curve.path = j["path"].get<std::string>();
  }
  const std::string interpolation = j.value("interpolation", std::string("linear"));
  if (interpolation == "stepped") curve.interpolation = KeyInterpolation::Stepped;
  else if (interpolation != "linear") return "\"interpolation\" must be linear or stepped";
  // These two have no in-between values, so a "linear" in the file is overridden. Mixing active
  // from 0 to 1 would flip the flag halfway between the keys instead of at the second one.
  if (curve.property == ClipProperty::Sprite || curve.property == ClipProperty::Active)
    curve.interpolation = KeyInterpolation::Stepped;
  for (size_t i = 0; i < keys.size(); ++i) {
    const json& k = keys[i];
    const std::string where = "key " + std::to_string(i) + ": ";
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value"))
      return where + "expected {\"time\": seconds, \"value\": ...}";
    ClipKey key;
    key.time = k["time"].get<float>();
    if (key.time < 0) return where + "time must not be negative";
    if (std::string problem = readKeyValue(curve.property, k["value"], key); !problem.empty()) return where + problem;
    curve.keys.push_back(std::move(key));
  }
  // The file may list keys in any order; keys with equal times stay in file order.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return {};
}

// Returns the key in force at this time, and in mix how far the time has moved towards the next
// one. Before the first key and after the last the end key holds, with mix 0.
const ClipKey* keyBefore(const ClipCurve& curve, float time, float& mix) {
  const auto& keys = curve.keys;
  mix = 0;
  if (time <= keys.front().time) return &keys.front();
  if (time >= keys.back().time) return &keys.back();
  // Finds the first key strictly later than the time, so the division below cannot be by zero,
  // even when several keys share a time. The time lies between the end keys here, so next has a
  // key before it and is not the end.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& a = *(next - 1);
  if (curve.interpolation == KeyInterpolation::Linear) mix = (time - a.time) / (next->time - a.time);
  return &a;
}

// With keys 0 at 0 s and 90 at 1 s, a time of 0.25 gives 22.5. Angles are mixed as plain numbers,
// so going from 350 to 10 passes through 180 rather than 0.
Vec4 valueAt(const ClipCurve& curve, float time, const ClipKey*& key) {
  float mix = 0;
  key = keyBefore(curve, time, mix);
  if (mix <= 0) return key->value;
  // A mix above 0 occurs only between two keys, so key + 1 exists.
  return key->value + ((key + 1)->value - key->value) * mix;
}

// Colour and sprite curves do nothing on an object that lacks the renderer they need.
void apply(const ClipCurve& curve, GameObject& target, Vec4 v, const ClipKey& key) {
  Transform& t = target.transform();
  switch (curve.property) {
    case ClipProperty::LocalPosition: t.setLocalPosition({v.x, v.y, v.z}); break;
    case ClipProperty::Scale: t.setLocalScale({v.x, v.y, v.z}); break;
    case ClipProperty::Rotation: t.setLocalEulerAngles({v.x, v.y, v.z}); break;
    case ClipProperty::RotationZ: {
      // Reads the current angles back so that x and y survive a curve that drives z alone.
      Vec3 e = t.localEulerAngles();
      e.z = v.z;
      t.setLocalEulerAngles(e);
      break;
    }
    case ClipProperty::Color:
      if (auto* r = target.getComponent<Renderer>()) r->setColor({v.x, v.y, v.z, v.w});
      break;
    case ClipProperty::Sprite:
      if (auto* s = target.getComponent<SpriteRenderer>()) s->sprite = key.sprite;
      break;
    case ClipProperty::Active: {
      const bool active = v.x >= 0.5f;
      // Sampling happens repeatedly, so setActive is called only when the flag really changes.
      if (target.activeSelf() != active) target.setActive(active);
      break;
    }
  }
}

}  // namespace

// The lock is held through reading and parsing, so two threads asking for the same path share one
// clip. The mutex is not recursive, so nothing called from here may load a clip in turn. Failures
// are not cached, and the next call tries again.
std::shared_ptr<const AnimationClip> AnimationClip::load(const std::string& resourcePath, std::string& error) {
  ClipCache& c = cache();
  const std::lock_guard lock(c.mutex);
  auto& clips = c.clips;
  if (auto it = clips.find(resourcePath); it != clips.end())
    if (auto clip = it->second.lock()) return clip;
  std::string text;
  if (!ResourceText::read("animations", resourcePath, text, error)) return nullptr;
  auto clip = parse(text, resourcePath, error);
  if (clip) clips[resourcePath] = clip;
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::parse(std::string_view text, const std::string& path,
                                                          std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value, which is tested
  // below.
  const json root = json::parse(text, nullptr, false);
  const std::string where = "animation clip '" + path + "': ";
  if (root.is_discarded() || !root.is_object()) {
    error = where + "not a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->path_ = path;
  clip->name_ = root.value("name", lastPart(path));
  clip->loop_ = root.value("loop", false);
  const json& curves = root.value("curves", json::array());
  const json& events = root.value("events", json::array());
  if (!curves.is_array() || !events.is_array()) {
    error = where + "\"curves\" and \"events\" must be lists";
    return nullptr;
  }
  // Latest key or event time, used as the length when the file gives none: a last key at 0.5 and
  // an event at 1.0 make the clip 1.0 long.
  float last = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    ClipCurve curve;
    if (std::string problem = readCurve(curves[i], curve); !problem.empty()) {
      error = where + "curve " + std::to_string(i) + ": " + problem;
      return nullptr;
    }
    last = std::max(last, curve.keys.back().time);
    clip->curves_.push_back(std::move(curve));
  }
  for (size_t i = 0; i < events.size(); ++i) {
    const json& e = events[i];
    if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
        !e["function"].is_string() || (e.contains("int") && !e["int"].is_number_integer())) {
      error = where + "event " + std::to_string(i) + ": expected {\"time\", \"function\", \"int\"}";
      return nullptr;
    }
    ClipEvent event{e["time"].get<float>(), e["function"].get<std::string>(), e.value("int", 0)};
    last = std::max(last, event.time);
    clip->events_.push_back(std::move(event));
  }
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  if (root.contains("length") && (!root["length"].is_number() || root["length"].get<float>() < 0)) {
    error = where + "\"length\" must be a number of seconds";
    return nullptr;
  }
  // A given length may be shorter than the last key. sample clamps to it, so later keys are then
  // reached only as the target of a mix.
  clip->length_ = root.value("length", last);
  return clip;
}

// Curves apply in file order, so the later of two that drive the same property on one object wins.
void AnimationClip::sample(GameObject& root, float time) const {
  time = std::clamp(time, 0.0f, length_);
  for (const ClipCurve& curve : curves_) {
    // Looked up at each sample, so a missing child is skipped for now and animated once it exists.
    GameObject* target = ObjectPath::resolveBelow(root, curve.path);
    if (!target) continue;
    const ClipKey* key = nullptr;
    const Vec4 v = valueAt(curve, time, key);
    apply(curve, *target, v, *key);
  }
}

}  // namespace mh
