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
// The SVG `text` made to show only the rectangle (x, y, width, height) of its picture, in the
// picture's own pixels, drawn into pixelWidth x pixelHeight: a tile of a large picture drawn
// without the rest. Nothing where its root element cannot be rewritten to show exactly that
// (an aspect rule of its own, a viewBox of another shape, an attribute it cannot read).
std::optional<std::string> svgWindow(std::string_view text, double x, double y, double width, double height,
                                     int pixelWidth, int pixelHeight);
// Whether an SVG whose file starts with `head` and ends with `tail` closes its root element: a
// file cut short would otherwise draw half a picture.
bool svgIsComplete(std::string_view head, std::string_view tail);

}  // namespace mh::ImageHeader
