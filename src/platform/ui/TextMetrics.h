#pragma once
// Sizes of text in a font file at a pixel size, for laying text out before it is drawn. The SDL
// backend answers them (fonts are opened once and kept).
#include <filesystem>
#include <optional>
#include <string_view>

namespace mh::TextMetrics {

// Width in pixels of one line; nothing when the font cannot be opened.
std::optional<float> lineWidth(const std::filesystem::path& font, int pixelSize, std::string_view line);
// Distance from one baseline to the next.
std::optional<float> lineHeight(const std::filesystem::path& font, int pixelSize);

}  // namespace mh::TextMetrics
