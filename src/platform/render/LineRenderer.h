#pragma once
// A line through a list of points (threads, guides), drawn as a triangle strip whose colour and
// width run from the start values to the end values along its length.
#include <vector>

#include "platform/render/Renderer.h"

namespace mh {

class LineRenderer : public Renderer {
 public:
  static constexpr const char* kTypeName = "LineRenderer";
  static void describe(Fields<LineRenderer>& f);

  std::vector<Vec3> positions;
  // false: the points are in the object's local space.
  bool useWorldSpace = true;
  Color startColor{};
  Color endColor{};
  float startWidth = 0.1f;
  float endWidth = 0.1f;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPosition(int index, Vec3 p);
  Vec3 position(int index) const;

  Bounds bounds() const override;
  const char* rendererType() const override { return kTypeName; }
  void collectDraw(DrawList& list) const override;

 private:
  std::vector<Vec3> worldPoints() const;
};

}  // namespace mh
