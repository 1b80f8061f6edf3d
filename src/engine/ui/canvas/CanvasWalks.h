#pragma once

#include "engine/input/PointerEvent.h"

#include <vector>

namespace Engine {

class Canvas;
class DrawList;

// The two walks over the tree of a canvas. Both leave out the canvases in it that are disabled or sort themselves.

void PaintCanvas(const Canvas& canvas, DrawList& list);

/// Adds the graphics that take a hit at that point, foremost first.
void HitCanvas(const Canvas& canvas, Vec2 screenPoint, std::vector<PointerHit>& hits);

} // namespace Engine
