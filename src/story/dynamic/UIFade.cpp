/*
 * Moves a time value up or down each frame and writes it to the cover's material. Fade only sets
 * the direction and lowers that direction's finished flag; EachFrame counts and raises the flag at
 * the limit.
 */
#include "story/dynamic/UIFade.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(UIFade) {
    OPTIONAL_FIELDS(_image);
    FIELDS(_waitFade);
}

void UIFade::WhenCreated() {
    if (!_image) {
        _image = Owner().GetComponent<Image>();
    }
    if (_image && _image->GetMaterial()) {
        // Each cover fades on its own, though the template's material is shared.
        _mat = std::make_shared<Material>(*_image->GetMaterial());
        _image->SetMaterial(_mat);
    }
    _time = 0;
    WriteTime();
}

void UIFade::WhenDestroyed() {
    _time = 0;
    WriteTime();
}

// The count goes on from where it stands, so a fade can turn round midway.
void UIFade::Fade(bool fadeIn) {
    if (fadeIn) {
        _isFinishedIn = false;
        _isCountUp = IsCountUp::isCountUp;
    } else {
        _isFinishedOut = false;
        _isCountUp = IsCountUp::isCountDown;
    }
}

void UIFade::EachFrame() {
    if (_isCountUp == IsCountUp::None || !_mat) {
        return;
    }
    if (_isCountUp == IsCountUp::isCountUp) {
        _time += Time::Delta();
        // With a wait of 0.5 the count runs between -0.5 and 1.5, so a full fade up takes 2 s.
        if (_time > 1 + _waitFade) {
            _time = 1 + _waitFade;
            _isCountUp = IsCountUp::None;
            _isFinishedIn = true;
        }
    } else {
        _time -= Time::Delta();
        if (_time < -_waitFade) {
            _time = -_waitFade;
            _isCountUp = IsCountUp::None;
            _isFinishedOut = true;
        }
    }
    WriteTime();
}

void UIFade::WriteTime() const {
    if (_mat) {
        _mat->SetFloat(TimeParameter, _time);
    }
}

} // namespace Tamsel
