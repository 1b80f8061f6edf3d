#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Node;
class Texture;

/// What the game will show soon, drawn beforehand where nobody sees it: every frame that is drawn draws it once more,
/// unseen, so that its pictures are placed in the texture store at the sizes that they will show at and its letters
/// rasterised, and its first frame on the screen does none of that work. The nodes that are readied stay out of the
/// picture, as do the nodes below them; the alpha of what they hold counts as full, so that a screen that fades in is
/// readied as it will look once in.
namespace Readying {

/// From now until End, or until the node is destroyed, it and what is below it are drawn unseen in each frame drawn.
/// It must be active to be drawn.
void Begin(Node& root);
void End(const Node& root);

/// Whether anything is being readied.
bool Any();

/// Whether the node is itself being readied (not one below it).
bool IsRoot(const Node& node);

/// Whether the node or one above it is being readied.
bool IsWithin(const Node& node);

/// How many frames have drawn the node since it began to be readied; 0 for one that is not.
int TimesDrawn(const Node& root);

/// For whoever draws: while the readying pass draws, the readied nodes are shown and the alpha of what they hold is
/// full; otherwise they are left out. Drawn counts one frame for each node being readied.
bool IsDrawingUnseen();
void SetDrawingUnseen(bool drawing);
void Drawn();

/// Pictures to be placed whole on the device in the frames drawn next, unseen, as though readied for a screen to come,
/// for a picture that the game holds decoded until something shows it: a device that keeps its pixels then holds it
/// and its decoded pixels go back (TextureStore::PlaceReadied). Those still to be decoded are left as they are.
void Place(const std::vector<std::shared_ptr<const Texture>>& pictures);

/// For whoever draws: the pictures waiting to be so placed, about `pixels` pixels of them and at least one, taken from
/// the front; those that have gone meanwhile are skipped.
std::vector<std::shared_ptr<const Texture>> TakePicturesToPlace(int64_t pixels);

} // namespace Readying

} // namespace Engine
