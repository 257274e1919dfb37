#pragma once
// The natural size of an image read from its file header, without decoding it: PNG from its
// IHDR chunk, SVG from the root element's width/height (in CSS pixels) or its viewBox.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace mh::ImageHeader {

// Width and height in pixels, or nothing with `error` set.
std::optional<Vec2> pngSize(std::span<const unsigned char> bytes, std::string& error);
std::optional<Vec2> svgSize(std::string_view text, std::string& error);
// Whether an SVG whose file starts with `head` and ends with `tail` closes its root element: a
// file cut short would otherwise draw half a picture.
bool svgIsComplete(std::string_view head, std::string_view tail);

}  // namespace mh::ImageHeader
