/*
 * Dresses a line balloon with a backdrop and window sprites, and extends the base class's
 * mirroring to its own nodes.
 */
#include "story/talk/CutInBalloonController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(CutInBalloonController) {
    OPTIONAL_FIELDS(_backGroundImage, _windowImage, _windowBackGroundImage, _iconAnchor, _characterParent,
                    _leftCharacterIconAnchor, _rightCharacterIconAnchor);
}

void CutInBalloonController::SetBackGroundImage(std::shared_ptr<const Sprite> sprite) {
    if (_backGroundImage) {
        _backGroundImage->SetEnabled(sprite != nullptr);
    }
    // Null only disables the image and leaves its last sprite in place; the next real sprite
    // enables it again.
    if (sprite) {
        SetSpriteOf(_backGroundImage, std::move(sprite));
    }
}

void CutInBalloonController::SetWindowSprite(std::shared_ptr<const Sprite> window,
                                             std::shared_ptr<const Sprite> backGround) {
    SetSpriteOf(_windowImage, std::move(window));
    SetSpriteOf(_windowBackGroundImage, std::move(backGround));
}

void CutInBalloonController::Reverse() {
    Super::Reverse();
    // The left and right icon anchors are not mirrored here themselves.
    Mirror(_iconAnchor);
    Mirror(_characterParent);
}

} // namespace Tamsel
