/*
 * Recolours an image on each OnChangeImageColor, choosing by the colour it has at that moment
 * instead of a stored flag, so a colour set from elsewhere counts as unflipped unless it equals
 * _color.
 */
#include "ui/switches/UIImageControlByPushButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(UIImageControlByPushButton) {
    OPTIONAL_FIELDS(_image);
    FIELDS(_color);
    METHODS(OnChangeImageColor);
}

void UIImageControlByPushButton::WhenStarted() {
    if (!_image) {
        _image = GetComponent<Image>();
    }
    if (_image) {
        _defaultColor = _image->GetColor();
    }
}

void UIImageControlByPushButton::OnChangeImageColor() {
    if (_image) {
        _image->SetColor(_image->GetColor() == _color ? _defaultColor : _color);
    }
}

} // namespace Tamsel
