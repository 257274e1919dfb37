#include "platform/window/HeadlessWindow.h"

#include "platform/input/Input.h"

namespace mh {

WindowState HeadlessWindow::state() const {
  WindowState s;
  s.windowWidth = s.outputWidth = static_cast<int>(Input::kScreenWidth);
  s.windowHeight = s.outputHeight = static_cast<int>(Input::kScreenHeight);
  s.viewport = letterbox(s.outputWidth, s.outputHeight);
  return s;
}

}  // namespace mh
