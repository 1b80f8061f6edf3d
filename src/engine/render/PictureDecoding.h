#pragma once

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

/// The pictures that `root` may draw and that are still packed: those that its described fields name, directly or
/// through the assets and records they hold, and, for a node, those of its components and of the nodes below it. A
/// template that a field refers to is walked whole; a node of a running scene is left alone unless it is `root`, since
/// a scene decodes what it shows when it shows it. Each picture is given once.
std::vector<std::shared_ptr<const Texture>> PackedPicturesOf(const Object& root);

/// Decodes `pictures` a few at a time, about `pixelsPerFrame` pixels a frame and at least one picture, so that neither
/// the frames that decode them nor those that first draw them wait long. The share goes by pixels, not by the clock,
/// so that a run takes the same frames on every machine. What is decoded stays with its texture for as long as that
/// lives.
Routine DecodePictures(std::vector<std::shared_ptr<const Texture>> pictures, int64_t pixelsPerFrame = 1 << 20);

} // namespace Engine
