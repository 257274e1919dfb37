/*
 * Lays out UI rectangles by walking up the hierarchy. rect() gives an element's box around its
 * pivot in local pixels, and localToCanvas() the matrix that places it. Both ask the parent
 * recursively until layoutParent() returns null, where the whole screen and an identity matrix
 * take over. Nothing is cached, so a changed anchor or size shows in the next call.
 */
#include "platform/core/ProjectSettings.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"

namespace mh {

namespace {

// Null also when the direct parent has no RectTransform: the search does not go on to the
// grandparent, and the element is laid out on the whole screen.
const RectTransform* layoutParent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (!parent || object.getComponent<Canvas>()) return nullptr;
  return parent->gameObject().getComponent<RectTransform>();
}

UiRect canvasRect() { return {{0, 0}, {Project::screen().width, Project::screen().height}}; }

}  // namespace

void RectTransform::describe(Fields<RectTransform>& f) {
  f.field("anchorMin", &RectTransform::anchorMin);
  f.field("anchorMax", &RectTransform::anchorMax);
  f.field("pivot", &RectTransform::pivot);
  f.field("anchoredPosition", &RectTransform::anchoredPosition);
  f.field("sizeDelta", &RectTransform::sizeDelta);
}

UiRect RectTransform::parentRect(const GameObject& object) {
  const RectTransform* parent = layoutParent(object);
  return parent ? parent->rect() : canvasRect();
}

Mat4 RectTransform::parentToCanvas(const GameObject& object) {
  const RectTransform* parent = layoutParent(object);
  return parent ? parent->localToCanvas() : Mat4(1.0f);
}

UiRect RectTransform::rect() const {
  // A canvas covers the whole screen whatever its numbers say.
  if (gameObject().getComponent<Canvas>()) return canvasRect();
  const UiRect within = parentRect(gameObject());
  // Anchors 0 and 1 in a parent 800 wide span 800; a sizeDelta of -20 leaves 780, and pivot 0.5
  // puts the box at -390 to 390.
  const Vec2 span = (anchorMax - anchorMin) * within.size();
  const Vec2 size = span + sizeDelta;
  return UiRect{-pivot * size, (Vec2(1) - pivot) * size};
}

Mat4 RectTransform::localToCanvas() const {
  if (gameObject().getComponent<Canvas>()) return Mat4(1.0f);
  const UiRect within = parentRect(gameObject());
  const Vec2 a0 = within.min + anchorMin * within.size();
  const Vec2 a1 = within.min + anchorMax * within.size();
  // In a parent from 0 to 800, both anchors at 0.5 and an anchoredPosition of 10 put the pivot at
  // 410.
  const Vec2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition;
  const Transform& t = transform();
  // Scale and rotation act before the translation, and the local origin is the pivot, so the
  // element grows and turns about it. The transform's local position is not used.
  return parentToCanvas(gameObject()) * glm::translate(Mat4(1.0f), Vec3(pivotAt, 0.0f)) *
         glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1.0f), t.localScale());
}

bool RectTransform::containsCanvasPoint(Vec2 canvasPoint) const {
  // Taking the point into local space lets a plain box check work for rotated and scaled elements;
  // the edges count as inside.
  const Mat4 toLocal = glm::inverse(localToCanvas());
  const Vec4 p = toLocal * Vec4(canvasPoint, 0.0f, 1.0f);
  const UiRect r = rect();
  return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

}  // namespace mh
