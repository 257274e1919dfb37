/*
 * Draws a label as one textured quad. collectUi() lays the text out through layout(), which splits
 * at newlines and wraps each paragraph by measured widths, then keeps the rendered lines as a
 * texture in cached_ until the text, font, size, width, wrap or alignment changes. Other draws
 * only place that texture in the rectangle.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

namespace mh {

namespace {

// A refused name comes back as an empty path, which layout() treats as a missing font.
std::filesystem::path fontFile(const std::string& name) {
  // Font names come from scene files and stay inside the fonts folder.
  if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos)
    return {};
  return AssetRoot::resolve("fonts/" + name + ".ttf");
}

// Greedy word wrap of one paragraph; a word wider than the width gets a line of its own.
void wrapParagraph(const std::filesystem::path& font, int size, std::string_view paragraph, float width,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  // The <= lets an empty paragraph through once, so a blank line in the text still yields a line.
  while (at <= paragraph.size()) {
    size_t end = paragraph.find(' ', at);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(at, end - at);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A break needs a line that already holds something, so a too-wide first word does not leave
    // an empty line above it. Width 0 turns wrapping off.
    if (!line.empty() && width > 0 && TextMetrics::lineWidth(font, size, candidate).value_or(0) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    at = end + 1;
  }
  lines.push_back(line);
}

TextAlign horizontalOf(TextAnchor a) {
  // The enum runs row by row in threes: MiddleRight is 5, and 5 % 3 = 2 is the right column, while
  // collectUi() takes 5 / 3 = 1 as the middle row.
  switch (static_cast<int>(a) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
  }
}

}  // namespace

Text::Text() {
  color = Color{0.29f, 0.23f, 0.31f, 1.0f};
  // Labels let presses through to the button or panel under them.
  raycastTarget = false;
}

void Text::describe(Fields<Text>& f) {
  f.field("text", &Text::text);
  f.field("font", &Text::font);
  f.field("fontSize", &Text::fontSize);
  f.field("alignment", &Text::alignment);
  f.field("wrap", &Text::wrap);
}

Text::Layout Text::layout(float width) const {
  Layout out;
  const std::filesystem::path file = fontFile(font);
  const int size = std::clamp(fontSize, 1, 512);
  const std::optional<float> lineSkip = file.empty() ? std::nullopt : TextMetrics::lineHeight(file, size);
  if (!lineSkip) return out;
  std::vector<std::string> lines;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    wrapParagraph(file, size, std::string_view(text).substr(at, end - at), wrap ? width : 0.0f, lines);
    at = end + 1;
  }
  float widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    widest = std::max(widest, TextMetrics::lineWidth(file, size, lines[i]).value_or(0));
    out.lines += (i ? "\n" : "") + lines[i];
  }
  // The box is as wide as the widest line; three lines at a line height of 40 make it 120 high.
  out.size = {widest, *lineSkip * static_cast<float>(lines.size())};
  out.ok = true;
  return out;
}

void Text::collectUi(DrawList& list, const DrawSortKey& key) const {
  const RectTransform* rt = rectTransform();
  const Color c = drawColor();
  if (!rt || text.empty() || c.a <= 0.0f) return;
  const UiRect r = rt->rect();
  Cached& k = cached_;
  // Colour is left out of the comparison because it is applied to the quad, so a fade or a button
  // tint keeps the texture.
  if (k.text != text || k.font != font || k.fontSize != fontSize || k.width != r.size().x || k.wrap != wrap ||
      k.alignment != alignment) {
    // A failed layout is stored as well, so a missing font is warned about once per change rather
    // than on each draw.
    k = Cached{text, font, fontSize, r.size().x, wrap, alignment, layout(r.size().x), nullptr};
    if (k.layout.ok && k.layout.size.x > 0)
      k.texture = TextureSource::text(fontFile(font), std::clamp(fontSize, 1, 512), k.layout.lines,
                                      horizontalOf(alignment), k.layout.size);
    else if (!k.layout.ok)
      Log::warn("Text '" + gameObject().name() + "': font '" + font + "' not found in the fonts folder");
  }
  if (!k.texture) return;
  const Vec2 size = k.layout.size;
  const int a = static_cast<int>(alignment);
  // With y up, row 0 sits at the top edge. A text 60 wide centred in -100 to 100 starts at (-100 +
  // 100 - 60) * 0.5 = -30.
  const float x = a % 3 == 0 ? r.min.x : a % 3 == 1 ? (r.min.x + r.max.x - size.x) * 0.5f : r.max.x - size.x;
  const float y = a / 3 == 0 ? r.max.y - size.y : a / 3 == 1 ? (r.min.y + r.max.y - size.y) * 0.5f : r.min.y;
  // Whole canvas pixels keep glyphs crisp at scale 1.
  const Vec2 lo(std::round(x), std::round(y)), hi = lo + size;
  const Mat4 m = rt->localToCanvas();
  auto at = [&m](float px, float py) { const Vec4 p = m * Vec4(px, py, 0, 1); return Vec2(p.x, p.y); };
  const Vec2 corners[4] = {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  list.addQuad(key, k.texture, corners, uvs, c);
}

}  // namespace mh
