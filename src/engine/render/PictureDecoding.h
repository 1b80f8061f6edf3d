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

/// Decodes `pictures` on the engine's decoding threads, all handed to them at once, and takes them in, in their
/// order, about `pixelsPerFrame` pixels a frame and at least one picture, so that neither the frames that take them
/// nor those that first draw them wait long; four times as many while a cover hides the screen, whose frames show
/// nothing (`DecodeThreads::SetHides`). The share goes by pixels, not by the clock. In a window a frame takes only
/// what the threads have finished; elsewhere it waits for its share, so that a run takes the same frames on every
/// machine. It ends after every such routine started before it. What is decoded stays with its texture for as long as
/// that lives, or until the texture store lets go of it once no screen draws it after a scene has gone, and is uploaded
/// to the device when the texture is first drawn. A routine that is stopped lets go of its pictures, and a picture let
/// go leaves its decoding to end alone.
Routine DecodePictures(std::vector<std::shared_ptr<const Texture>> pictures, int64_t pixelsPerFrame = 1 << 20);

/// Whether the frames are drawn as they come, as a window draws them; so at the start of each run. A host that draws
/// none says so, as the pilot does while it only steps the game: DecodePictures then takes in each picture in the same
/// frame as ever, and ends in the same frame, but leaves its decoding to whatever first draws it
/// (`Texture::TakeInUndecoded`), which does it on the game's thread. Once frames are drawn again, what was so left and
/// is still undecoded is decoded here at once, on the decoding threads, so that the frames drawn from then on find the
/// pictures as a window's would.
void SetFramesDrawn(bool drawn);
bool AreFramesDrawn();

} // namespace Engine
