/*
 * Writes a save record as JSON text and reads such text back with strict checks. Writing joins the
 * results of small formatting helpers by hand, one member per line. Reading lets nlohmann::json
 * parse the text, after which recordFromJson() checks the set of members and converts each by its
 * type. A failed check throws BadJson, which levelDataFromJson() turns into a DecodeError along
 * with the library's own exceptions. Floats need the most care, because the parser delivers them
 * as doubles.
 */
#include "persistence/LevelDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/FloatText.h"

namespace mh {
namespace {

using nlohmann::json;

// The library adds the quotes and escapes, so text with a quote or a backslash in it stays valid
// JSON.
std::string quoted(const std::string& text) { return json(text).dump(); }

std::string singleJson(float value) {
  // JSON has no numbers for NaN and the infinities, so they are written as strings.
  // singleFromJson() looks for exactly these spellings.
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  // JSON readers take "-0" for the integer 0; a fraction keeps the sign.
  if (value == 0.0f && std::signbit(value)) return "-0.0";
  return shortestSingleText(value);
}

template <typename T, typename Format>
std::string arrayJson(const std::optional<std::vector<T>>& values, Format format) {
  // An absent array becomes null and an empty one becomes [], and arrayFromJson() keeps the two
  // apart on the way back.
  if (!values) return "null";
  std::string out = "[";
  bool first = true;
  for (const auto& value : *values) {
    if (!first) out += ',';
    first = false;
    out += format(value);
  }
  return out + "]";
}

std::string floatsJson(const std::optional<std::vector<float>>& values) { return arrayJson(values, singleJson); }

std::string intsJson(const std::optional<std::vector<std::int32_t>>& values) {
  return arrayJson(values, [](std::int32_t value) { return std::to_string(value); });
}

std::string boolsJson(const std::optional<std::vector<bool>>& values) {
  return arrayJson(values, [](bool value) { return std::string(value ? "true" : "false"); });
}

std::string stringsJson(const std::optional<std::vector<std::optional<std::string>>>& values) {
  return arrayJson(values, [](const std::optional<std::string>& text) { return text ? quoted(*text) : "null"; });
}

std::string linksJson(const std::optional<std::vector<serializationInfo>>& values) {
  return arrayJson(values, [](const serializationInfo& link) {
    // A link with childIndex 4 and parentIndex 2 becomes [4,2]; linkFromJson() relies on this
    // order.
    return "[" + std::to_string(link.childIndex) + "," + std::to_string(link.parentIndex) + "]";
  });
}

struct BadJson {
  std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw BadJson{message}; }

// Decimal text read as a double, then rounded to a float, can in rare cases land one float away
// from the float the text names; the neighbour whose shortest text reads back to the same double
// is the float that was printed.
float singleFromDouble(double value, const std::string& what) {
  // From halfway between the largest float and the next power of two, values round to infinity.
  constexpr double kFirstOverflow = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
  // The comparison is negated so that a NaN fails it too. It also keeps doubles beyond the limit
  // away from the cast below.
  if (!(std::fabs(value) < kFirstOverflow)) fail(what + " is out of range for a 32-bit float");
  const auto nearest = static_cast<float>(value);
  // The nearest float is tried first, and its neighbours only if its text does not lead back to
  // the value. For 0.1 the nearest float prints as 0.1, which reads back as the same double, so
  // the first candidate is returned.
  const float candidates[] = {nearest, std::nextafter(nearest, -std::numeric_limits<float>::infinity()),
                              std::nextafter(nearest, std::numeric_limits<float>::infinity())};
  for (float candidate : candidates) {
    const std::string text = shortestSingleText(candidate);
    double readBack = 0;
    fromChars(text.data(), text.data() + text.size(), readBack);
    if (readBack == value) return candidate;
  }
  // Reached when the text is not the shortest form of a nearby float, as with 0.10000000149, whose
  // nearest float prints as 0.1. Ordinary rounding then decides.
  return nearest;
}

float singleFromJson(const json& value, const std::string& what) {
  // A string other than these three matches none of the number tests either and ends at the final
  // failure.
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  // Whole numbers are accepted because a float without a fraction may be written without a decimal
  // point, and the parser then reports an integer.
  if (value.is_number_integer()) return static_cast<float>(value.get<std::int64_t>());
  if (value.is_number_unsigned()) return static_cast<float>(value.get<std::uint64_t>());
  if (value.is_number_float()) return singleFromDouble(value.get<double>(), what);
  fail(what + " is not a number");
}

std::int32_t int32FromJson(const json& value, const std::string& what) {
  // A number written with a fraction or an exponent, such as 3.0, is a float to the parser and is
  // refused, even if its value is whole.
  if (!value.is_number_integer()) fail(what + " is not an integer");
  // Large unsigned values are checked before the signed read, which would wrap them:
  // 18446744073709551615 would turn into -1 and pass the range test below.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
    fail(what + " is out of range for a 32-bit integer");
  }
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    fail(what + " is out of range for a 32-bit integer");
  }
  return static_cast<std::int32_t>(number);
}

bool boolFromJson(const json& value, const std::string& what) {
  if (!value.is_boolean()) fail(what + " is not true or false");
  return value.get<bool>();
}

std::optional<std::string> stringFromJson(const json& value, const std::string& what) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) fail(what + " is not a string or null");
  return value.get<std::string>();
}

serializationInfo linkFromJson(const json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 2) fail(what + " is not a pair [childIndex, parentIndex]");
  return {int32FromJson(value[0], what + "[0]"), int32FromJson(value[1], what + "[1]")};
}

template <typename T, typename Convert>
std::optional<std::vector<T>> arrayFromJson(const json& object, std::string_view key, Convert convert) {
  // The key is known to exist, since recordFromJson() looks for missing members before it converts
  // the first one.
  const json& value = object.at(std::string(key));
  if (value.is_null()) return std::nullopt;
  const std::string name(key);
  if (!value.is_array()) fail(name + " is not an array or null");
  std::vector<T> values;
  values.reserve(value.size());
  // The converter gets the entry's name, such as arrayOfPositionsX[3], so its error message points
  // to the exact place.
  for (std::size_t i = 0; i < value.size(); ++i) values.push_back(convert(value[i], name + "[" + std::to_string(i) + "]"));
  return values;
}

MyLevelData recordFromJson(const json& object) {
  if (!object.is_object()) fail("the top level is not an object");
  // This loop and the next together demand exactly the known members, in whatever order. Unknown
  // keys are looked for first, so a misspelt member is reported by the name that stands in the
  // text, not as a missing one.
  for (const auto& [key, value] : object.items()) {
    if (std::find(kLevelDataMemberNames.begin(), kLevelDataMemberNames.end(), key) == kLevelDataMemberNames.end()) {
      fail("unknown member \"" + key + "\"");
    }
  }
  for (std::string_view name : kLevelDataMemberNames) {
    if (!object.contains(std::string(name))) fail("missing member \"" + std::string(name) + "\"");
  }
  MyLevelData r;
  // The index picks the key and the left side picks the field, and nothing else ties them
  // together. Two members of the same type with swapped indexes would load into each other's
  // fields without an error.
  r.arrayOfPositionsX = arrayFromJson<float>(object, kLevelDataMemberNames[0], singleFromJson);
  r.arrayOfPositionsY = arrayFromJson<float>(object, kLevelDataMemberNames[1], singleFromJson);
  r.arrayOfPositionsZ = arrayFromJson<float>(object, kLevelDataMemberNames[2], singleFromJson);
  r.arrayOfLocalScaleX = arrayFromJson<float>(object, kLevelDataMemberNames[3], singleFromJson);
  r.arrayOfBaseSortingOrder = arrayFromJson<std::int32_t>(object, kLevelDataMemberNames[4], int32FromJson);
  r.arrayOfSortingLayerName = arrayFromJson<std::optional<std::string>>(object, kLevelDataMemberNames[5], stringFromJson);
  r.arrayOfIsAllowToDrag = arrayFromJson<bool>(object, kLevelDataMemberNames[6], boolFromJson);
  r.arrayOfActiveStatus = arrayFromJson<bool>(object, kLevelDataMemberNames[7], boolFromJson);
  r.arrayOfGeneratorObjectUsed = arrayFromJson<std::int32_t>(object, kLevelDataMemberNames[8], int32FromJson);
  r.arrayOfSwitcherObjectsUsed = arrayFromJson<bool>(object, kLevelDataMemberNames[9], boolFromJson);
  r.arrayOfStateChangerObjectsUsed = arrayFromJson<std::int32_t>(object, kLevelDataMemberNames[10], int32FromJson);
  r.arrayOfStructure = arrayFromJson<serializationInfo>(object, kLevelDataMemberNames[11], linkFromJson);
  r.CameraX = singleFromJson(object.at("CameraX"), "CameraX");
  return r;
}

}  // namespace

std::string shortestSingleText(float value) {
  char buffer[32];
  // result.ptr marks the end of the text, so no terminator is needed. Nine significant digits are
  // enough to identify a float, which leaves ample room in the buffer.
  const auto result = toChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string levelDataToJson(const MyLevelData& r) {
  // The entries stand in the order of kLevelDataMemberNames, because the loop below pairs names
  // and values by index. A name without an entry here would make the loop read past the end of
  // this array.
  const std::string lines[] = {
      floatsJson(r.arrayOfPositionsX),          floatsJson(r.arrayOfPositionsY),
      floatsJson(r.arrayOfPositionsZ),          floatsJson(r.arrayOfLocalScaleX),
      intsJson(r.arrayOfBaseSortingOrder),      stringsJson(r.arrayOfSortingLayerName),
      boolsJson(r.arrayOfIsAllowToDrag),        boolsJson(r.arrayOfActiveStatus),
      intsJson(r.arrayOfGeneratorObjectUsed),   boolsJson(r.arrayOfSwitcherObjectsUsed),
      intsJson(r.arrayOfStateChangerObjectsUsed), linksJson(r.arrayOfStructure),
      singleJson(r.CameraX)};
  std::string out = "{\n";
  for (std::size_t i = 0; i < kLevelDataMemberNames.size(); ++i) {
    out += '"';
    out += kLevelDataMemberNames[i];
    out += "\":";
    out += lines[i];
    // JSON allows no comma after the last member.
    out += i + 1 < kLevelDataMemberNames.size() ? ",\n" : "\n";
  }
  return out + "}\n";
}

nrbf::Parsed<MyLevelData> levelDataFromJson(std::string_view text) {
  // parse_error and out_of_range derive from json::exception, so their handlers must stand before
  // the general one or their more specific messages would be lost.
  try {
    return recordFromJson(json::parse(text));
  } catch (const json::parse_error& error) {
    return nrbf::DecodeError{std::string("not JSON: ") + error.what()};
  } catch (const json::out_of_range& error) {
    // A number beyond a double (1e400) is read as JSON but cannot be held.
    return nrbf::DecodeError{std::string("a number is out of range: ") + error.what()};
  } catch (const json::exception& error) {
    return nrbf::DecodeError{std::string("not a usable record: ") + error.what()};
  } catch (const BadJson& bad) {
    return nrbf::DecodeError{bad.message};
  }
}

}  // namespace mh
