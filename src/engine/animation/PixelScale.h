#pragma once

namespace Engine {

class Node;

/// Figures and particles are measured in the pixels of their art. On a canvas a pixel is one unit of the node's
/// space; in the world, as for sprites, a hundredth.
float UnitsPerPixel(const Node& node);

} // namespace Engine
