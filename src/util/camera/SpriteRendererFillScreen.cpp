/*
 * Scales the sprite to the camera's view and centres it there: at creation, on enabling unless the
 * mode is OnlyAwake, and in each frame for EveryUpdate.
 */
#include "util/camera/SpriteRendererFillScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Tamsel {

DESCRIBE(SpriteRendererFillScreen) {
    OPTIONAL_FIELDS(_camera);
    FIELDS(_spriteRenderer, _power, _updateMode);
}

void SpriteRendererFillScreen::WhenEnabled() {
    if (_updateMode != eUpdateMode::OnlyAwake) {
        Fill();
    }
}

void SpriteRendererFillScreen::EachFrame() {
    if (_updateMode == eUpdateMode::EveryUpdate) {
        Fill();
    }
}

void SpriteRendererFillScreen::Fill() {
    // The main camera is kept once found; until then each call looks again.
    if (!_camera) {
        _camera = Camera::Main();
    }
    if (!_camera || !_spriteRenderer || !_spriteRenderer->GetSprite()) {
        return;
    }
    const float height = 2 * _camera->OrthographicSize();
    // An orthographic size of 5 on a 1920x1080 screen gives a view 10 high and about 17.78 wide; a
    // 2x2 sprite with a power of 1 is then scaled by about 8.89 and 5.
    const Vec2 view(height / Screen::Size().y * Screen::Size().x, height);
    Node& picture = _spriteRenderer->Owner();
    picture.SetLocalScale({view / _spriteRenderer->GetSprite()->Bounds().Size() * Vec2(_power), 0});
    picture.SetPosition({Vec2(_camera->Owner().Position()), 0});
}

} // namespace Tamsel
