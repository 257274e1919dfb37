#pragma once
// The UI as the frame sees it: canvases and their graphics in draw order, what they draw, and
// which element the pointer is over.
#include <vector>

#include "platform/core/Math.h"

namespace mh {

class Canvas;
class DrawList;
class Graphic;
class World;

namespace UiTree {

// Active canvases that are not inside another canvas, back to front.
std::vector<Canvas*> canvasesInOrder(const World& world);
// Graphics of those canvases that are active and enabled, back to front.
std::vector<const Graphic*> graphicsInOrder(const World& world);
// Appends every graphic's triangles in canvas pixels.
void collect(const World& world, DrawList& list);
// The front-most hit-testable graphic under a canvas point, or none.
const Graphic* topmostAt(const World& world, Vec2 canvasPoint);

}  // namespace UiTree
}  // namespace mh
