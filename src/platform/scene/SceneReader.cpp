/*
 * Turns the JSON text of a scene or a shared template into descriptions, collecting messages along
 * the way so that one read reports many mistakes. readScene parses the text, reads the settings,
 * the scene's templates and then its objects, and looks up object references last, because a path
 * may name an object that comes later. Templates are read on demand by useTemplate: resolved_
 * holds the finished ones, reading_ the chain being read, which exposes loops, and order_ the
 * finished ones in the order they were completed. Placing a template copies its tree, and the keys
 * of the placing object then change that copy. Nothing is returned once failed() is true; the
 * messages are fetched with takeErrors.
 */
#include "platform/scene/SceneReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/AssetRoot.h"
#include "platform/core/CollisionLayers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/DescriptionIndex.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneLimits.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/TextFile.h"

namespace mh {

using Json = SceneReader::Json;

namespace {

// Integers and fractions get different words, so 2.0 in an integer field is reported as "expected
// an integer, got a number".
const char* jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

// A name from the file as a message shows it: cut short, so a message never grows huge.
std::string clipped(const std::string& s) {
  // Counted in bytes: a name of 60 is shown whole, one of 61 becomes its first 60 and three dots.
  constexpr size_t kShown = 60;
  return s.size() <= kShown ? s : s.substr(0, kShown) + "...";
}

// A value as a message shows it: strings quoted and cut short, anything else by its kind, so a
// message never prints a huge or deeply nested value.
std::string shortText(const Json& j) {
  if (!j.is_string()) return jsonTypeName(j);
  // get_ref reads the string in place, so a very long one is not copied just to be cut.
  return "'" + clipped(j.get_ref<const std::string&>()) + "'";
}

std::string positionText(std::string_view text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Looks at the raw text for what the JSON parser cannot be trusted with: nesting deeper than
// the limit (the parsed value would overflow the stack when printed, copied or freed) and
// numbers beyond a double (the parser throws without a position). Returns a problem or "".
std::string scanJsonText(std::string_view text) {
  // Only nesting is counted here. Brackets that do not pair up are left to the parser, which
  // rejects them.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      // Without this, brackets and digits inside the rest of the string would be counted as
      // structure.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Raised before the comparison, so exactly kMaxJsonDepth levels are still accepted.
      if (++depth > SceneLimits::kMaxJsonDepth)
        return "nested deeper than " + std::to_string(SceneLimits::kMaxJsonDepth) + " levels at " +
               positionText(text, i);
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      // Takes the whole run of characters a number can consist of, without checking their order;
      // the parser reports something like 1-2. The first character is in the set, so `end` is at
      // least i + 1.
      size_t end = i;
      while (end < text.size() && std::string_view("+-.eE0123456789").find(text[end]) != std::string_view::npos) ++end;
      // strtod needs a terminated string, which a string_view does not promise, hence the copy.
      // 1e400 becomes infinity and is refused, while 1e-400 merely rounds towards 0 and passes.
      const std::string token(text.substr(i, end - i));
      if (std::isinf(std::strtod(token.c_str(), nullptr)))
        return "the number " + token.substr(0, 40) + " at " + positionText(text, i) + " is too large";
      // The loop adds one itself, so this continues with the first character after the number.
      // Leaving i where it was would scan the same digits again from each position.
      i = end - 1;
    }
  }
  return {};
}

// Accepts integers as well as fractions, so 3 and 3.0 are the same to a caller. Booleans and
// strings holding digits are not numbers.
std::optional<double> numberOf(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  return j.get<double>();
}

// A number that a float holds, within ±limit.
bool inRange(double v, double limit) { return std::isfinite(v) && std::abs(v) <= limit; }

// "from -1000 to 1000"
std::string rangeText(double limit) {
  char text[32];
  // %g leaves out trailing zeros, so a limit of 1000 prints as 1000 and not as 1000.000000.
  std::snprintf(text, sizeof text, "%g", limit);
  return std::string("from -") + text + " to " + text;
}

// A list of `minSize` to 3 numbers, each within ±limit; z defaults to `defaultZ`.
std::optional<Vec3> readVector(const Json& j, int minSize, float defaultZ, double limit, std::string& problem) {
  // A null result has two meanings that callers tell apart by `problem`: left empty, the value has
  // the wrong shape; filled in, it is a list of numbers with one out of range. The caller must
  // therefore pass in an empty `problem`.
  if (!j.is_array() || static_cast<int>(j.size()) < minSize || j.size() > 3) return std::nullopt;
  float values[3] = {0, 0, defaultZ};
  for (size_t i = 0; i < j.size(); ++i) {
    const auto v = numberOf(j[i]);
    if (!v) return std::nullopt;
    if (!inRange(*v, limit)) {
      problem = "each " + rangeText(limit);
      return std::nullopt;
    }
    values[i] = static_cast<float>(*v);
  }
  return Vec3{values[0], values[1], values[2]};
}

// Gives 0 to 15, or -1 for a character that is not a hex digit; readColor tests for the negative
// value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels from 0 to 1.
std::optional<Color> readColor(const Json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Each pass takes two digits. With 7 characters it runs for i = 0 to 2 and alpha keeps its 1;
    // with 9 it also reads alpha. "#FF8000" gives 255/255 = 1, 128/255 = about 0.5, 0 and alpha 1.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    const auto v = numberOf(j[i]);
    // Written as "not inside" rather than "outside", so a value that compares false with
    // everything is refused too.
    if (!v || !(*v >= 0.0 && *v <= 1.0)) return std::nullopt;
    channels[i] = static_cast<float>(*v);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The words that follow "expected" in a message. readFieldValue puts "a list of " in front for
// list fields, so each text has to read well in both places.
const char* expectedText(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "true or false";
    case FieldKind::Int: return "an integer";
    case FieldKind::Float: return "a number";
    case FieldKind::String: return "a string";
    case FieldKind::Vector2: return "a list of 2 numbers";
    case FieldKind::Vector3: return "a list of 2 or 3 numbers";
    case FieldKind::Colour: return "a colour ([r, g, b, a] from 0 to 1, or \"#RRGGBB\")";
    case FieldKind::Object: return "an object path or null";
    case FieldKind::Asset: return "a resource path or null";
    case FieldKind::Template: return "a template name or null";
    case FieldKind::Layers: return "a list of collision layer names";
  }
  return "?";
}

// The layers of a mask, for a message that tells how to write a number as names.
std::string layerNamesOf(unsigned long long bits) {
  // A mask of 5 has bits 0 and 2 set, so it lists layers 0 and 2. A layer without a name appears
  // by its number.
  std::string names;
  for (int layer = 0; layer < 32; ++layer)
    if (bits & (1ull << layer)) {
      const std::string name = CollisionLayers::layerToName(layer);
      names += (names.empty() ? "\"" : ", \"") + (name.empty() ? std::to_string(layer) : name) + "\"";
    }
  return "[" + names + "]";
}

// rfind from position 0 tests the prefix alone instead of searching the whole path. A path
// starting with "../" does not match and is looked up like an absolute one.
bool isRelative(std::string_view path) { return path == "." || path.rfind("./", 0) == 0; }

// readObject reports a key that is not listed here, so a new object key has to be added to this
// set as well as read there.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale",
    "components", "children", "template", "overrides"};

}  // namespace

SceneReader::SceneReader(std::string fileLabel, std::vector<std::shared_ptr<const SceneTemplate>> known)
    : file_(std::move(fileLabel)) {
  // The name is read through a reference while the template is still alive; moving `t` only passes
  // on its ownership. If two known templates share a name, the first one stays. They are not put
  // in order_, so a scene's template list holds just those this reader has read itself.
  for (auto& t : known) resolved_.emplace(t->name(), std::move(t));
}

bool SceneReader::isSharedTemplateName(std::string_view name) {
  // At least two parts are required, so a name of one part is never looked for on disk. Each part
  // has to pass the scene name rule before the name is used to build a file path.
  const auto parts = ObjectPath::split(name);
  if (parts.size() < 2) return false;
  return std::all_of(parts.begin(), parts.end(), [](std::string_view p) { return SceneManager::isValidSceneName(p); });
}

void SceneReader::fail(const std::string& where, const std::string& what) {
  // Past the limit, mistakes are only counted, which keeps the list short for a file that is wrong
  // throughout. takeErrors turns the count into one closing line.
  if (errors_.size() >= SceneLimits::kMaxMessages) {
    ++unreported_;
    return;
  }
  errors_.push_back(file_ + ": " + (where.empty() ? std::string() : where + ": ") + what);
}

std::vector<std::string> SceneReader::takeErrors() {
  // This line comes on top of the limit, so the result can hold kMaxMessages + 1 entries.
  if (unreported_ > 0) errors_.push_back(file_ + ": and " + std::to_string(unreported_) + " more mistakes");
  unreported_ = 0;
  // A member is not moved from by a plain return, hence the explicit move. It leaves errors_
  // empty, so a second call does not repeat these messages.
  return std::move(errors_);
}

bool SceneReader::parseJson(std::string_view text, Json& out) {
  // The size is tested first, as it costs nothing and bounds the work of the scan and the parser.
  // The scan has to come before the parser, since it refuses what must not become a Json value.
  if (text.size() > SceneLimits::kMaxFileBytes) {
    fail("", "larger than " + std::to_string(SceneLimits::kMaxFileBytes / (1024 * 1024)) + " MB");
    return false;
  }
  if (const std::string problem = scanJsonText(text); !problem.empty()) {
    fail("", problem);
    return false;
  }
  try {
    out = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The library counts the failing byte from 1 and positionText from 0. The test for 0 keeps the
    // subtraction from wrapping round to a huge offset.
    fail("", "not valid JSON at " + positionText(text, e.byte == 0 ? 0 : e.byte - 1));
    return false;
  } catch (const Json::exception&) {
    // Catches the library's other errors, which carry no position. It must stay below the
    // parse_error handler, because parse_error derives from this type.
    fail("", "not valid JSON");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Templates

std::shared_ptr<const SceneTemplate> SceneReader::useTemplate(const std::string& name, const std::string& where) {
  // The order of these lookups matters. A template still being read is also in ownTemplates_, so
  // the loop test has to come before that lookup, or the same body would be read again without
  // end. Own templates come before files, so a scene's own body is used even when a shared file
  // has the same name.
  if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
  if (std::find(reading_.begin(), reading_.end(), name) != reading_.end()) {
    std::string loop;
    // Starts at the repeated name, not at the start of the chain. With X, A and B being read and B
    // placing A, the message shows "A -> B -> A" and leaves out X.
    for (auto it = std::find(reading_.begin(), reading_.end(), name); it != reading_.end(); ++it) loop += *it + " -> ";
    fail(where, "template '" + name + "' places itself (" + loop + name + ")");
    return nullptr;
  }
  // The body is read at its first use, which is how a template can place one that stands further
  // down in the file.
  if (auto it = ownTemplates_.find(name); it != ownTemplates_.end()) return readTemplateBody(name, *it->second);
  // The first attempt has already reported why the file is unusable, so later uses fail without
  // another message.
  if (unreadable_.count(name)) return nullptr;
  if (isSharedTemplateFile(name)) return readTemplateFile(name);
  fail(where, "no template named " + shortText(Json(name)));
  return nullptr;
}

bool SceneReader::isSharedTemplateFile(const std::string& name) {
  std::error_code error;
  // The name is checked before the disk is touched. With the error_code argument, a path that
  // cannot be examined counts as no file instead of throwing.
  return isSharedTemplateName(name) &&
         std::filesystem::is_regular_file(AssetRoot::resolve("templates") / (name + ".json"), error);
}

// For fields that name a template without placing it. A known name is enough, and an own template
// is not read here because readScene goes through those itself. A shared file is read at once,
// which also puts it in order_ and so in the scene's template list.
bool SceneReader::templateExists(const std::string& name, const std::string& where) {
  // A template may name itself in a field (a spawner that makes more of its own kind): only
  // placing it inside itself is a loop.
  if (resolved_.count(name) || ownTemplates_.count(name) || unreadable_.count(name) ||
      std::find(reading_.begin(), reading_.end(), name) != reading_.end())
    return true;
  if (!isSharedTemplateFile(name)) return false;
  // A broken file gives its own messages.
  useTemplate(name, where);
  return true;
}

std::shared_ptr<const SceneTemplate> SceneReader::readTemplateBody(const std::string& name, const Json& body) {
  // The name stays on the chain while the body is read, so useTemplate can see a template that
  // places itself, directly or through others.
  reading_.push_back(name);
  std::map<std::string, int> names;
  ObjectDescription root;
  // The root starts at depth 1 with no siblings, as if it stood alone; placeTemplate adds the
  // depth of the place later. The objects read here count towards the limits too, in addition to
  // each placed copy.
  readObject(body, "template " + name, names, 1, root);
  root.isTemplateRoot = true;
  reading_.pop_back();
  auto tmpl = std::make_shared<const SceneTemplate>(name, file_, std::move(root));
  // Stored even if the body had mistakes, so that further placements do not read it and report
  // them again. The recorded errors already keep the whole read from returning a result.
  resolved_[name] = tmpl;
  // Added after the body is finished, so a template placed inside comes before the one that places
  // it: if A places B, the order is B, A.
  order_.push_back(tmpl);
  return tmpl;
}

std::shared_ptr<const SceneTemplate> SceneReader::readTemplateFile(const std::string& name) {
  const std::filesystem::path file = AssetRoot::resolve("templates") / (name + ".json");
  // Messages name file_, so it points to the template's file during the read. No branch below
  // returns early, which ensures that it is set back at the end; a new early return would have to
  // restore it as well.
  const std::string outerFile = std::exchange(file_, file.string());
  std::shared_ptr<const SceneTemplate> tmpl;
  std::string text;
  Json body;
  if (std::string error = readTextFile(file, SceneLimits::kMaxFileBytes, text); !error.empty()) {
    fail("", "cannot be read (" + error + ")");
  } else if (parseJson(text, body)) {
    // A shared template's root sits where it is placed, so its paths start at its own name.
    reading_.push_back(name);
    std::map<std::string, int> names;
    ObjectDescription root;
    readObject(body, "", names, 1, root);
    root.isTemplateRoot = true;
    reading_.pop_back();
    tmpl = std::make_shared<const SceneTemplate>(name, file_, std::move(root));
    resolved_[name] = tmpl;
    order_.push_back(tmpl);
  }
  // Reached with null when the file could not be read or was not JSON. Mistakes inside a parsed
  // body do not lead here; they still give a template.
  if (!tmpl) unreadable_.insert(name);
  file_ = outerFile;
  return tmpl;
}

std::shared_ptr<const SceneTemplate> SceneReader::readSharedTemplate(const std::string& name) {
  if (!isSharedTemplateName(name)) {
    fail("", "no template named " + shortText(Json(name)));
    return nullptr;
  }
  // One read may bring in several nested templates. They are all added from this index on, so the
  // loop below checks each new one and none that was checked by an earlier call.
  const size_t firstNew = order_.size();
  auto tmpl = useTemplate(name, "");
  // Absolute paths name objects of whatever scene it is made in, so only its own are checked.
  for (size_t i = firstNew; i < order_.size(); ++i) checkTemplateReferences(*order_[i], nullptr);
  // failed() covers everything this reader has recorded, so a mistake in a nested template also
  // gives null here.
  return failed() ? nullptr : tmpl;
}

// ---------------------------------------------------------------------------------------------
// Objects

bool SceneReader::countObjects(int objects, int components, const std::string& where) {
  // After the first refusal the answer stays false and silent, so the limit is reported once.
  if (overCap_) return false;
  // The limit is compared with what is left rather than with a sum, which could overflow. The
  // counts never pass their limits, so the difference is not negative. With a limit of 100 and 98
  // counted, 2 more fit and 3 do not.
  const bool tooManyObjects = objects > SceneLimits::kMaxObjects - objectCount_;
  if (tooManyObjects || components > SceneLimits::kMaxComponents - componentCount_) {
    overCap_ = true;
    fail(where, "more than " +
                    (tooManyObjects ? std::to_string(SceneLimits::kMaxObjects) + " objects"
                                    : std::to_string(SceneLimits::kMaxComponents) + " components") +
                    ", counting every copy of a template; nothing is built");
    return false;
  }
  objectCount_ += objects;
  componentCount_ += components;
  return true;
}

bool SceneReader::placeTemplate(const Json& j, const std::string& parentPath, int depth, ObjectDescription& out) {
  const Json& name = j.at("template");
  std::shared_ptr<const SceneTemplate> tmpl;
  if (!name.is_string()) fail(parentPath, "\"template\" must be a template name, got " + shortText(name));
  else tmpl = useTemplate(name.get<std::string>(), parentPath);
  if (!tmpl) return false;
  // The template's root takes the place of the object at `depth`, hence the -1. A template 2 deep
  // placed at depth 3 reaches level 3 - 1 + 2 = 4.
  if (depth - 1 + tmpl->height() > SceneLimits::kMaxObjectDepth) {
    fail(parentPath, "objects nested more than " + std::to_string(SceneLimits::kMaxObjectDepth) + " deep (template '" +
                         tmpl->name() + "' is " + std::to_string(tmpl->height()) + " deep)");
    return false;
  }
  // Counted before the copy is made, so templates that multiply through nesting are stopped
  // without building their trees.
  if (!countObjects(tmpl->objectCount(), tmpl->componentCount(), parentPath)) return false;
  // A copy, because the placing object goes on to change its name, transform, components and
  // children. The field values are held by shared pointers, so all copies refer to the same ones
  // and must not change them in place.
  out = tmpl->root();
  out.isTemplateRoot = true;
  return true;
}

// Fills `out` in layers: first the template's copy, if one is placed, then the keys given here, so
// a key that is absent keeps the template's value. A mistake is recorded and reading goes on with
// the next key, except for a wrong JSON kind or too great a depth, where `out` stays as it came.
void SceneReader::readObject(const Json& j, const std::string& parentPath, std::map<std::string, int>& siblingNames,
                             int depth, ObjectDescription& out) {
  if (!j.is_object()) {
    fail(parentPath, "an object must be a JSON object");
    return;
  }
  if (depth > SceneLimits::kMaxObjectDepth) {
    fail(parentPath, "objects nested more than " + std::to_string(SceneLimits::kMaxObjectDepth) + " deep");
    return;
  }
  // A placement that failed has said why; the copy it stands for needs no name of its own.
  const bool placed = j.contains("template") ? placeTemplate(j, parentPath, depth, out) : countObjects(1, 0, parentPath);
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) out.name = it->get<std::string>();
    else fail(parentPath, "an object's \"name\" must be a non-empty string");
  }
  if (out.name.empty()) {
    if (placed) fail(parentPath, "an object has no \"name\"");
    out.name = "?";
  }
  if (out.name.size() > SceneLimits::kMaxNameLength) {
    fail(parentPath, "an object's name may have at most " + std::to_string(SceneLimits::kMaxNameLength) + " characters");
    // Shortened so the paths in later messages stay readable; the error above already prevents a
    // result.
    out.name = clipped(out.name);
  }
  // The path is for messages only: kept while this object is read, never stored.
  const std::string segment = ObjectPath::segment(out.name, siblingNames[out.name]++);
  // A root has no parent path, so its path starts without a slash. The counter hands out 0 for the
  // first sibling of a name and 1 for the second; checkReferencesBelow counts the same way, so
  // both give the same path for an object.
  const std::string where = parentPath.empty() ? segment : parentPath + "/" + segment;

  // Reported rather than ignored, so that a mistyped key does not silently leave a default in
  // place.
  for (const auto& [key, value] : j.items())
    if (!kObjectKeys.count(key)) fail(where, "unknown key " + shortText(Json(key)));
  if (auto it = j.find("tag"); it != j.end()) {
    if (!it->is_string()) fail(where, "tag: expected a string");
    else if (it->get_ref<const std::string&>().size() > SceneLimits::kMaxNameLength)
      fail(where, "tag: at most " + std::to_string(SceneLimits::kMaxNameLength) + " characters");
    else out.tag = it->get<std::string>();
  }
  if (auto it = j.find("layer"); it != j.end()) {
    // Layers are given by name here. A number takes the same way out as an unknown name, through
    // -1.
    const int layer = it->is_string() ? CollisionLayers::nameToLayer(it->get_ref<const std::string&>()) : -1;
    if (layer < 0) fail(where, "layer: unknown collision layer " + shortText(*it));
    else out.layer = layer;
  }
  if (auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean()) out.active = it->get<bool>();
    else fail(where, "active: expected true or false");
  }
  readTransform(j, where, out);
  // Must run before the components below are added, so overrides reach those of the template and
  // not those listed beside them.
  if (auto it = j.find("overrides"); it != j.end()) applyOverrides(*it, where, out);
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) fail(where, "components: expected a list");
    else
      for (const Json& c : *it) {
        ComponentDescription component;
        readComponent(c, where, component);
        // A null type means there is nothing to build, and the reason is recorded. A component
        // with a bad field still has its type and is kept, so later checks see it.
        if (component.type && countObjects(0, 1, where)) out.components.push_back(std::move(component));
      }
  }
  readChildren(j, where, depth, out);
}

void SceneReader::readChildren(const Json& j, const std::string& where, int depth, ObjectDescription& out) {
  // Children from a template keep their place, before the ones added here.
  std::map<std::string, int> childNames;
  // Starts the counts from the copied children: if the template has one "Leaf", a "Leaf" added
  // here gets index 1, not 0.
  for (const auto& child : out.children) ++childNames[child.name];
  auto it = j.find("children");
  if (it == j.end()) return;
  if (!it->is_array()) {
    fail(where, "children: expected a list");
    return;
  }
  for (const Json& c : *it) {
    // Over the limit nothing will be built, so the rest of the list, however long, is not read.
    if (overCap_) return;
    ObjectDescription child;
    readObject(c, where, childNames, depth + 1, child);
    out.children.push_back(std::move(child));
  }
}

void SceneReader::readTransform(const Json& j, const std::string& where, ObjectDescription& out) {
  std::string problem;
  if (auto it = j.find("position"); it != j.end()) {
    // With two numbers z becomes 0: [3, 4] gives (3, 4, 0), even over a template whose z was
    // different. A missing key leaves the copy's position as it is.
    if (auto v = readVector(*it, 2, 0, SceneLimits::kMaxPosition, problem)) out.position = *v;
    else fail(where, "position: expected a list of 2 or 3 numbers, " + (problem.empty() ? "got " + shortText(*it) : problem));
  }
  // Emptied so a range message about the position is not shown for the rotation.
  problem.clear();
  if (auto it = j.find("rotation"); it != j.end()) {
    // A single number turns about z, so 90 means (0, 0, 90). A number out of range is reported in
    // its own branch, because trying it as a list would blame its kind. A list needs all three
    // angles.
    const auto degrees = numberOf(*it);
    if (degrees && inRange(*degrees, SceneLimits::kMaxAngle))
      out.rotation = quatFromEulerDegrees({0, 0, static_cast<float>(*degrees)});
    else if (degrees)
      fail(where, "rotation: expected degrees " + rangeText(SceneLimits::kMaxAngle));
    else if (auto v = readVector(*it, 3, 0, SceneLimits::kMaxAngle, problem))
      out.rotation = quatFromEulerDegrees(*v);
    else
      fail(where, "rotation: expected degrees about z or [x, y, z], " + (problem.empty() ? "got " + shortText(*it) : problem));
  }
  problem.clear();
  if (auto it = j.find("scale"); it != j.end()) {
    // A single factor applies to x and y and leaves z at 1: 2 gives (2, 2, 1). A list of two gets
    // z = 1 as well. Zero and negative factors are within the range.
    const auto factor = numberOf(*it);
    if (factor && inRange(*factor, SceneLimits::kMaxScale))
      out.scale = Vec3(static_cast<float>(*factor), static_cast<float>(*factor), 1.0f);
    else if (factor)
      fail(where, "scale: expected a number " + rangeText(SceneLimits::kMaxScale));
    else if (auto v = readVector(*it, 2, 1, SceneLimits::kMaxScale, problem))
      out.scale = *v;
    else
      fail(where, "scale: expected a number or a list of 2 or 3 numbers, " +
                      (problem.empty() ? "got " + shortText(*it) : problem));
  }
}

void SceneReader::applyOverrides(const Json& overrides, const std::string& where, ObjectDescription& out) {
  if (!overrides.is_object()) {
    fail(where, "\"overrides\" must map component types to fields");
    return;
  }
  for (const auto& [typeName, fields] : overrides.items()) {
    ComponentDescription* target = nullptr;
    // Takes the first component of that type. If the template has a second one, it keeps its
    // values.
    for (auto& c : out.components)
      if (c.type && c.type->name == typeName) {
        target = &c;
        break;
      }
    if (!target) {
      fail(where, "overrides: the template has no " + shortText(Json(typeName)));
      continue;
    }
    if (!fields.is_object()) {
      fail(where, "overrides." + typeName + ": expected an object of fields");
      continue;
    }
    // The fields are read into an empty component of the same type, so overrides pass the same
    // checks as ordinary fields and a refused one does not reach the target.
    ComponentDescription patch;
    patch.type = target->type;
    readComponentFields(fields, where, patch);
    // patch.enabled holds a default when the key is absent; copying it regardless would undo a
    // component the template had switched off.
    if (fields.contains("enabled")) target->enabled = patch.enabled;
    for (auto& f : patch.fields) {
      auto existing = std::find_if(target->fields.begin(), target->fields.end(),
                                   [&](const auto& e) { return e.first == f.first; });
      // Replaces the pointer, not the value behind it, which the template and its other copies
      // still use. Fields the override does not name keep the template's values.
      if (existing != target->fields.end()) existing->second = std::move(f.second);
      else target->fields.push_back(std::move(f));
    }
  }
}

void SceneReader::readComponent(const Json& j, const std::string& where, ComponentDescription& out) {
  if (!j.is_object()) {
    fail(where, "a component must be an object with a \"type\"");
    return;
  }
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string()) {
    fail(where, "a component has no \"type\"");
    return;
  }
  // readObject looks at this pointer to decide whether the component is usable, so it stays null
  // on the earlier returns.
  out.type = ComponentRegistry::global().find(typeIt->get_ref<const std::string&>());
  if (!out.type) {
    fail(where, "unknown component type " + shortText(*typeIt));
    return;
  }
  readComponentFields(j, where, out);
}

void SceneReader::readComponentFields(const Json& fields, const std::string& where, ComponentDescription& out) {
  // Needs out.type to be set; both callers make sure of that first.
  const std::string& typeName = out.type->name;
  for (const auto& [key, value] : fields.items()) {
    // A component passes its whole JSON object in, including the key that chose the type.
    if (key == "type") continue;
    if (key == "enabled") {
      if (!value.is_boolean()) fail(where, typeName + ".enabled: expected true or false, got " + shortText(value));
      else out.enabled = value.get<bool>();
      continue;
    }
    const FieldInfo* field = out.type->findField(key);
    if (!field) {
      fail(where, typeName + "." + clipped(key) + ": unknown field");
      continue;
    }
    if (field->role == FieldRole::Runtime) {
      fail(where, typeName + "." + key + ": a run-time field, set by the game and not by scene files");
      continue;
    }
    std::string problem;
    // A new value for each field. If reading fails it is dropped, so a half-filled list never ends
    // up in the component.
    auto pending = std::make_shared<PendingValue>();
    if (readFieldValue(value, field->type, where, *pending, problem)) out.fields.emplace_back(field, std::move(pending));
    else fail(where, typeName + "." + key + ": " + problem);
  }
}

bool SceneReader::readFieldValue(const Json& j, const FieldType& type, const std::string& where, PendingValue& out,
                                 std::string& problem) {
  out.isList = type.list;
  out.isReference = type.kind == FieldKind::Object;
  // Keeps a more exact problem if one is already set, so false is never returned without a reason.
  // In a list it names the kind of the bad entry: a string among numbers gives "expected a list of
  // a number, got a string".
  auto wrong = [&](const Json& got) {
    if (problem.empty())
      problem = std::string("expected ") + (type.list ? "a list of " : "") + expectedText(type.kind) + ", got " +
                jsonTypeName(got);
    return false;
  };
  if (out.isReference) {
    // Paths are only recorded here, since the objects they name may not have been read yet;
    // checkReferencesBelow looks them up. `paths` and `nullEntries` grow together and share their
    // indexes. Null is stored as an empty path with its flag set, while an empty string in the
    // file is refused.
    auto readPath = [&](const Json& e) -> bool {
      const bool isNull = e.is_null();
      if (!isNull && (!e.is_string() || e.get_ref<const std::string&>().empty())) return false;
      out.paths.push_back(isNull ? std::string() : e.get<std::string>());
      out.nullEntries.push_back(isNull);
      return true;
    };
    if (!type.list) return readPath(j) || wrong(j);
    if (!j.is_array()) return wrong(j);
    for (const Json& e : j)
      if (!readPath(e)) return wrong(e);
    return true;
  }
  if (!type.list) return readPlainValue(j, type, where, out.value, problem) || wrong(j);
  if (!j.is_array()) return wrong(j);
  std::vector<FieldValue> items;
  items.reserve(j.size());
  for (const Json& e : j) {
    FieldValue v;
    if (!readPlainValue(e, type, where, v, problem)) return wrong(e);
    items.push_back(std::move(v));
  }
  out.value = FieldValue{std::move(items)};
  return true;
}

// Returning false with `problem` empty means the wrong kind of value, which readFieldValue puts
// into words; `problem` is set here when the kind is right but the value is not, or when a better
// hint exists.
bool SceneReader::readPlainValue(const Json& j, const FieldType& type, const std::string& where, FieldValue& out,
                                 std::string& problem) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) return false;
      out = FieldValue{j.get<bool>()};
      return true;
    case FieldKind::Int: {
      if (!j.is_number_integer()) return false;
      // Integer fields are ints (or enums) in the component: a larger value would wrap.
      const bool fits = j.is_number_unsigned() ? j.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                               : j.get<long long>() >= std::numeric_limits<int>::min() &&
                                                     j.get<long long>() <= std::numeric_limits<int>::max();
      // The parser stores integers without a minus sign as unsigned, so they are compared as such.
      // Read as a long long, 18446744073709551615 would turn into -1 and pass.
      if (!fits) {
        problem = "expected an integer from -2147483648 to 2147483647";
        return false;
      }
      out = FieldValue{j.get<long long>()};
      return true;
    }
    case FieldKind::Float: {
      const auto v = numberOf(j);
      if (!v) return false;
      if (!inRange(*v, SceneLimits::kMaxFieldNumber)) {
        problem = "expected a number " + rangeText(SceneLimits::kMaxFieldNumber);
        return false;
      }
      out = FieldValue{*v};
      return true;
    }
    case FieldKind::String:
      if (!j.is_string()) return false;
      out = FieldValue{j.get<std::string>()};
      return true;
    case FieldKind::Vector2:
    case FieldKind::Vector3: {
      std::string range;
      const auto v = readVector(j, 2, 0, SceneLimits::kMaxFieldNumber, range);
      // readVector allows 2 or 3 numbers, so a field of two has to refuse the third itself instead
      // of dropping it. j is known to be a list once v is set.
      if (!v || (type.kind == FieldKind::Vector2 && j.size() != 2)) {
        if (!range.empty()) problem = std::string("expected ") + expectedText(type.kind) + ", " + range;
        return false;
      }
      out = type.kind == FieldKind::Vector2 ? FieldValue{Vec2(*v)} : FieldValue{*v};
      return true;
    }
    case FieldKind::Colour:
      if (auto c = readColor(j)) {
        out = FieldValue{*c};
        return true;
      }
      return false;
    case FieldKind::Asset:
      // Null is stored as an empty value rather than skipped, so an override can replace a
      // template's resource with null.
      if (j.is_null()) return (out = FieldValue{}), true;
      if (!j.is_string()) return false;
      out = FieldValue{j.get<std::string>()};
      return true;
    case FieldKind::Template: {
      if (j.is_null()) return (out = FieldValue{}), true;
      if (!j.is_string()) return false;
      const std::string name = j.get<std::string>();
      if (!templateExists(name, where)) {
        problem = "no template named " + shortText(j);
        return false;
      }
      out = FieldValue{name};
      return true;
    }
    case FieldKind::Layers: {
      // A number is refused even where it would fit a 32-bit mask, but the message shows the names
      // to write instead: for 5, the names of layers 0 and 2. Negative or larger numbers get the
      // general message.
      if (j.is_number_unsigned() && j.get<unsigned long long>() <= 0xFFFFFFFFull) {
        problem = "expected a list of collision layer names, such as " + layerNamesOf(j.get<unsigned long long>());
        return false;
      }
      if (!j.is_array()) return false;
      std::vector<std::string> names;
      for (const Json& e : j) {
        if (!e.is_string()) return false;
        names.push_back(e.get<std::string>());
      }
      const LayerMaskResult mask = CollisionLayers::maskOf(names);
      if (!mask.error.empty()) {
        problem = mask.error;
        return false;
      }
      out = FieldValue{static_cast<long long>(mask.mask)};
      return true;
    }
    // readFieldValue deals with references before it gets here; the case completes the switch.
    case FieldKind::Object:
      return false;
  }
  return false;
}

SceneSettings SceneReader::readSettings(const Json& j) {
  SceneSettings s;
  if (!j.is_object()) {
    fail("settings", "expected an object");
    return s;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "camera") {
      // Set as soon as the key exists, so an empty "camera" object asks for a camera with the
      // default values.
      s.hasCamera = true;
      if (!value.is_object()) {
        fail("settings.camera", "expected an object");
        continue;
      }
      for (const auto& [ck, cv] : value.items()) {
        std::string problem;
        const auto number = numberOf(cv);
        if (ck == "position") {
          // With two numbers z is -10, unlike the 0 of an object: [0, 1] gives (0, 1, -10).
          if (auto v = readVector(cv, 2, -10, SceneLimits::kMaxPosition, problem)) s.cameraPosition = *v;
          else fail("settings.camera", "position: expected a list of 2 or 3 numbers" + (problem.empty() ? "" : ", " + problem));
        } else if (ck == "orthographicSize" || ck == "aspect") {
          // Zero is refused along with negative numbers. The conditional below picks the member
          // that is assigned, so both keys share this check.
          if (number && *number > 0 && inRange(*number, SceneLimits::kMaxFieldNumber))
            (ck == "aspect" ? s.aspect : s.orthographicSize) = static_cast<float>(*number);
          else
            fail("settings.camera", ck + ": expected a number above 0");
        } else {
          fail("settings.camera", "unknown key " + shortText(Json(ck)));
        }
      }
    } else if (key == "background") {
      if (auto c = readColor(value)) s.clearColor = *c;
      else fail("settings", "background: expected a colour");
    } else {
      fail("settings", "unknown key " + shortText(Json(key)));
    }
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// References

void SceneReader::checkReferencesBelow(const ObjectDescription& o, const std::string& where,
                                       const DescriptionIndex* scene, const DescriptionIndex& tree,
                                       const ObjectDescription* templateRoot) {
  // From here down, relative paths start at this object. The pointer is passed by value, so after
  // a nested template's subtree its siblings use the outer root again.
  if (o.isTemplateRoot) templateRoot = &o;
  for (const auto& c : o.components)
    for (const auto& [field, pending] : c.fields)
      for (size_t i = 0; i < pending->paths.size(); ++i) {
        // Null was given on purpose and names nothing to look up.
        if (pending->nullEntries[i]) continue;
        const std::string& path = pending->paths[i];
        const std::string what = c.type->name + "." + field->name + ": ";
        if (isRelative(path)) {
          // "." becomes the empty path, the root itself, and "./Arm/Hand" becomes "Arm/Hand" below
          // it. Outside a template there is no root to start from, so a relative path is a mistake
          // there.
          if (!templateRoot || !tree.find(path == "." ? "" : std::string_view(path).substr(2), templateRoot))
            fail(where, what + "no object at " + shortText(Json(path)));
        } else if (scene && !scene->find(path, nullptr)) {
          // Reached only with a scene index; without one, absolute paths are not checked.
          fail(where, what + (templateRoot ? "no object at " : "dangling reference ") + shortText(Json(path)));
        }
      }
  std::map<std::string, int> names;
  for (const auto& child : o.children)
    checkReferencesBelow(child, where + "/" + ObjectPath::segment(child.name, names[child.name]++), scene, tree,
                         templateRoot);
}

void SceneReader::checkTemplateReferences(const SceneTemplate& t, const DescriptionIndex* scene) {
  // A template from another file is reported under that file's name. The old label is also needed
  // below: equal labels mean the template was defined in the scene file itself.
  const std::string outerFile = std::exchange(file_, t.file());
  DescriptionIndex own;
  own.addRoot(t.root());
  // A scene file's own templates are named as they were read ("template Food/Food").
  const bool ownTemplate = t.file() == outerFile;
  // The root is marked as a template root when it is read, so the null start is replaced at once
  // and relative paths are looked up in the template's own tree.
  checkReferencesBelow(t.root(), (ownTemplate ? "template " + t.name() + "/" : std::string()) + t.root().name, scene,
                       own, nullptr);
  file_ = outerFile;
}

std::optional<SceneDescription> SceneReader::readScene(std::string_view text, std::string sceneName) {
  Json root;
  if (!parseJson(text, root)) return std::nullopt;
  if (!root.is_object()) {
    fail("", "a scene file must be a JSON object");
    return std::nullopt;
  }
  SceneDescription scene;
  // The scene's name comes from the caller; a "name" key in the file is accepted but not used.
  scene.name = std::move(sceneName);
  scene.file = file_;
  for (const auto& [key, value] : root.items())
    if (key != "settings" && key != "templates" && key != "objects" && key != "name")
      fail("", "unknown key " + shortText(Json(key)));
  if (auto it = root.find("settings"); it != root.end()) scene.settings = readSettings(*it);
  if (auto it = root.find("templates"); it != root.end()) {
    if (!it->is_object()) fail("templates", "expected an object of name -> object");
    else
      for (const auto& [name, body] : it->items()) ownTemplates_.emplace(name, &body);
    // In file order; a template may place one defined after it.
    if (it->is_object())
      for (const auto& [name, body] : it->items())
        if (!resolved_.count(name)) useTemplate(name, "templates");
  }
  if (auto it = root.find("objects"); it != root.end()) {
    if (!it->is_array()) {
      fail("objects", "expected a list");
    } else {
      std::map<std::string, int> names;
      // The camera of the settings is the first root: a file object of its name comes after it.
      if (scene.settings.hasCamera) names["Main Camera"] = 1;
      for (const Json& o : *it) {
        if (overCap_) break;
        ObjectDescription desc;
        readObject(o, "", names, 1, desc);
        scene.objects.push_back(std::move(desc));
      }
    }
  }
  // Copied after the objects are read, because an object may be the first to use a shared
  // template.
  scene.templates = order_;
  // Runs even when there are mistakes already, so missing references show up in the same round of
  // messages.
  checkReferences(scene);
  if (failed()) return std::nullopt;
  return scene;
}

void SceneReader::checkReferences(const SceneDescription& scene) {
  DescriptionIndex index;
  ObjectDescription settingsCamera;
  settingsCamera.name = "Main Camera";
  if (scene.settings.hasCamera) index.addRoot(settingsCamera);
  // Every root is added before the first check, so an object can refer to one that comes after it.
  for (const auto& o : scene.objects) index.addRoot(o);
  std::map<std::string, int> names;
  // Counts the camera as readScene does, so a file object also called "Main Camera" gets index 1
  // in both places.
  if (scene.settings.hasCamera) names["Main Camera"] = 1;
  for (const auto& o : scene.objects)
    checkReferencesBelow(o, ObjectPath::segment(o.name, names[o.name]++), &index, index, nullptr);
  // A template may name objects of the scene (absolute paths) as well as its own ("./...").
  for (const auto& t : scene.templates) checkTemplateReferences(*t, &index);
}

}  // namespace mh
