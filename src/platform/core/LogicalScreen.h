#pragma once
// The game's screen in logical pixels: what screen positions, UI layouts and screenshots are
// measured in, whatever the window's shape (origin bottom-left, y up). The project sets its size.

namespace mh {

struct LogicalScreen {
  float width = 1280.0f;
  float height = 720.0f;

  // Width over height: the shape of the letterboxed viewport.
  float aspect() const { return width / height; }
};

}  // namespace mh
