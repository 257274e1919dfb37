#pragma once
// The root of a screen-space UI drawn over the world in canvas pixels (the logical screen's, y
// up). Its elements draw in hierarchy order, parents before children; canvases draw by their
// sorting order; the world's UI event system presses their buttons.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static void describe(Fields<Canvas>& f);

  int sortingOrder = 0;
};

}  // namespace mh
