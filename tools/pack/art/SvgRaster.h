#pragma once

#include "pack/art/SvgElement.h"

namespace Pack {

/// Draws a plain <svg> with a viewBox over `pixels`, and gives it as a PNG file.
std::string RasteriseSvg(SvgElement picture, Engine::Vec2i pixels);

/// What a plain <svg> covers, strokes included, in its own coordinates and whatever its viewBox.
Engine::Rect MeasureSvg(SvgElement picture);

} // namespace Pack
