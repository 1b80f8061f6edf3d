/*
 * Ties a movie player to the RawImage on the same node. Playing a file only starts the player; its
 * PictureReplaced event then hands the new texture, or none, to the image, and the pictures that
 * follow change that texture in place.
 */
#include "engine/video/MovieView.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"

namespace Engine {

DESCRIBE(MovieView) {
    FIELDS(_bus);
    METHODS(PlayShippedFile, Stop);
}

void MovieView::PlayShippedFile(const std::string& path) {
    _player.SetFile(Resources::FindFile(path).value_or(""));
    _player.Start();
}

void MovieView::WhenCreated() {
    _player.SetBus(_bus);
    _player.PictureReplaced.Add(this, &MovieView::ShowPicture);
    // Adds the RawImage if need be and shows what the player holds already, as the event only
    // tells of later changes.
    ShowPicture();
}

void MovieView::ShowPicture() {
    Owner().GetOrAddComponent<RawImage>()->SetTexture(_player.Picture());
}

} // namespace Engine
