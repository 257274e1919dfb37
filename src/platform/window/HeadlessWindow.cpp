/*
 * Describes a headless window by giving the logical screen's size, cut to whole pixels, as both
 * window and output size.
 */
#include "platform/core/ProjectSettings.h"
#include "platform/window/HeadlessWindow.h"


namespace mh {

WindowState HeadlessWindow::state() const {
  WindowState s;
  s.windowWidth = s.outputWidth = static_cast<int>(Project::screen().width);
  s.windowHeight = s.outputHeight = static_cast<int>(Project::screen().height);
  s.viewport = letterbox(s.outputWidth, s.outputHeight);
  return s;
}

}  // namespace mh
