#include "platform/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/core/FloatText.h"

namespace mh::ImageHeader {

namespace {

std::uint32_t bigEndian32(std::span<const unsigned char> b, size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         std::uint32_t{b[at + 3]};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The attributes text of the first <svg ...> element, comments and declarations skipped.
std::optional<std::string_view> svgOpeningTag(std::string_view text) {
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      const size_t end = text.find("-->", at + 4);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 3;
      continue;
    }
    if (rest.starts_with("<svg") && rest.size() > 4 && (isSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
      size_t end = 4;
      char quote = 0;
      for (; end < rest.size(); ++end) {
        const char c = rest[end];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          return rest.substr(4, end - 4);
        }
      }
      return std::nullopt;
    }
    ++at;
  }
  return std::nullopt;
}

// One attribute of a tag: its name, its value (quotes left out; none for a bare name) and the
// text it takes, from where the one before it ended.
struct Attribute {
  std::string_view name;
  std::optional<std::string_view> value;
  std::string_view text;
};

// Calls `visit(attribute)` for the tag's attributes in order until it returns false; false where
// the tag cannot be read (a value without its quotes), having stopped there.
template <class Visit>
bool forEachAttribute(std::string_view tag, Visit visit) {
  size_t at = 0;
  while (at < tag.size()) {
    const size_t start = at;
    while (at < tag.size() && isSpace(tag[at])) ++at;
    if (at >= tag.size()) break;
    const size_t nameStart = at;
    while (at < tag.size() && !isSpace(tag[at]) && tag[at] != '=') ++at;
    Attribute a;
    a.name = tag.substr(nameStart, at - nameStart);
    const size_t nameEnd = at;
    while (at < tag.size() && isSpace(tag[at])) ++at;
    if (at >= tag.size() || tag[at] != '=') {  // a bare name: the next attribute starts here
      a.text = tag.substr(start, nameEnd - start);
      if (!visit(a)) return true;
      continue;
    }
    ++at;
    while (at < tag.size() && isSpace(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return false;
    const char quote = tag[at++];
    const size_t valueEnd = tag.find(quote, at);
    if (valueEnd == std::string_view::npos) return false;
    a.value = tag.substr(at, valueEnd - at);
    at = valueEnd + 1;
    a.text = tag.substr(start, at - start);
    if (!visit(a)) return true;
  }
  return true;
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  std::optional<std::string_view> found;
  forEachAttribute(tag, [&](const Attribute& a) {
    if (a.value && a.name == name) found = a.value;
    return !found;
  });
  return found;
}

std::optional<double> parseNumber(std::string_view& s) {
  while (!s.empty() && (isSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = fromChars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc()) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return value;
}

// A length in CSS pixels (96 per inch); a percentage or an unknown unit gives nothing, so the
// viewBox decides.
std::optional<double> lengthInPixels(std::string_view s) {
  std::optional<double> number = parseNumber(s);
  if (!number) return std::nullopt;
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr std::array<Unit, 7> kUnits{{{"", 1.0},
                                               {"px", 1.0},
                                               {"pt", 96.0 / 72.0},
                                               {"pc", 16.0},
                                               {"mm", 96.0 / 25.4},
                                               {"cm", 96.0 / 2.54},
                                               {"in", 96.0}}};
  for (const Unit& u : kUnits)
    if (s == u.name) return *number * u.pixels;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> pngSize(std::span<const unsigned char> bytes, std::string& error) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
    error = "not a PNG file";
    return std::nullopt;
  }
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    error = "PNG without an IHDR chunk first";
    return std::nullopt;
  }
  const std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
  // The format caps each side at 2^31 - 1; a texture this game can use is far smaller.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
    error = "PNG with a bad size " + std::to_string(w) + " x " + std::to_string(h);
    return std::nullopt;
  }
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

namespace {

// The root element's size in CSS pixels and the user-space rectangle it shows.
struct SvgRoot {
  double width = 0, height = 0;
  double boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
  bool hasBox = false;
};

std::optional<SvgRoot> readRoot(std::string_view tag, std::string& error) {
  std::optional<double> width, height, boxWidth, boxHeight;
  SvgRoot root;
  if (auto w = attribute(tag, "width")) width = lengthInPixels(*w);
  if (auto h = attribute(tag, "height")) height = lengthInPixels(*h);
  if (auto box = attribute(tag, "viewBox")) {
    std::string_view rest = *box;
    const auto x = parseNumber(rest), y = parseNumber(rest), bw = parseNumber(rest), bh = parseNumber(rest);
    if (x && y && bw && bh && *bw > 0 && *bh > 0) {
      boxWidth = bw;
      boxHeight = bh;
      root.boxX = *x;
      root.boxY = *y;
      root.hasBox = true;
    }
  }
  // A missing side follows the viewBox's aspect.
  if (width && !height && boxWidth) height = *width * *boxHeight / *boxWidth;
  if (height && !width && boxHeight) width = *height * *boxWidth / *boxHeight;
  if (!width) width = boxWidth;
  if (!height) height = boxHeight;
  if (!width || !height || *width <= 0 || *height <= 0) {
    error = "SVG without a usable width/height or viewBox";
    return std::nullopt;
  }
  // Far beyond any sprite, and beyond what a float keeps exactly; the sprite's own cap is lower.
  constexpr double kAbsurd = 1.0e7;
  if (!(*width < kAbsurd && *height < kAbsurd)) {
    error = "SVG of an unusable size";
    return std::nullopt;
  }
  root.width = *width;
  root.height = *height;
  root.boxWidth = boxWidth.value_or(*width);
  root.boxHeight = boxHeight.value_or(*height);
  return root;
}

// The attributes of a tag with those named in `drop` left out; nothing if one is malformed (a
// bare name other than the closing '/' of an empty root element).
std::optional<std::string> withoutAttributes(std::string_view tag, std::initializer_list<std::string_view> drop) {
  std::string kept;
  bool readable = true;
  const bool read = forEachAttribute(tag, [&](const Attribute& a) {
    if (!a.value && a.name != "/") return readable = false;
    if (std::find(drop.begin(), drop.end(), a.name) == drop.end()) kept.append(a.text);
    return true;
  });
  if (!read || !readable) return std::nullopt;
  return kept;
}

std::string number(double value) {
  char text[32];
  const auto [end, ec] = toChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view text, std::string& error) {
  const std::optional<std::string_view> tag = svgOpeningTag(text);
  if (!tag) {
    error = "no <svg> element";
    return std::nullopt;
  }
  const std::optional<SvgRoot> root = readRoot(*tag, error);
  if (!root) return std::nullopt;
  return Vec2(static_cast<float>(root->width), static_cast<float>(root->height));
}

std::optional<std::string> svgWindow(std::string_view text, double x, double y, double width, double height,
                                     int pixelWidth, int pixelHeight) {
  const std::optional<std::string_view> tag = svgOpeningTag(text);
  std::string error;
  const std::optional<SvgRoot> root = tag ? readRoot(*tag, error) : std::nullopt;
  if (!root || width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return std::nullopt;
  // An aspect of its own, or a viewBox of another shape than the picture, places the art in a
  // way a window of it would not repeat.
  if (attribute(*tag, "preserveAspectRatio")) return std::nullopt;
  const double unitsX = root->boxWidth / root->width, unitsY = root->boxHeight / root->height;
  if (std::abs(unitsX - unitsY) > 1e-9 * std::max(unitsX, unitsY)) return std::nullopt;
  const std::optional<std::string> kept = withoutAttributes(*tag, {"width", "height", "viewBox", "preserveAspectRatio"});
  if (!kept) return std::nullopt;
  std::string out;
  const size_t tagStart = static_cast<size_t>(tag->data() - text.data());
  out.reserve(text.size() + 128);
  out.append(text.substr(0, tagStart));
  out += " width=\"" + std::to_string(pixelWidth) + "\" height=\"" + std::to_string(pixelHeight) + "\" viewBox=\"" +
         number(root->boxX + x * unitsX) + " " + number(root->boxY + y * unitsY) + " " + number(width * unitsX) + " " +
         number(height * unitsY) + "\" preserveAspectRatio=\"none\"";
  out += *kept;
  out.append(text.substr(tagStart + tag->size()));
  return out;
}

bool svgIsComplete(std::string_view head, std::string_view tail) {
  // An empty picture may close its root at once.
  if (const auto tag = svgOpeningTag(head); tag && !tag->empty() && tag->back() == '/') return true;
  auto trimEnd = [&] {
    while (!tail.empty() && isSpace(tail.back())) tail.remove_suffix(1);
  };
  trimEnd();
  // Comments may follow the root element.
  while (tail.ends_with("-->")) {
    const size_t start = tail.rfind("<!--");
    if (start == std::string_view::npos) return false;
    tail = tail.substr(0, start);
    trimEnd();
  }
  if (!tail.ends_with('>')) return false;
  tail.remove_suffix(1);
  trimEnd();
  return tail.ends_with("</svg");
}

}  // namespace mh::ImageHeader
