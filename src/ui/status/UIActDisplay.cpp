/*
 * Shows a count as lit icons and as a number.
 */
#include "ui/status/UIActDisplay.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIActDisplay) {
    OPTIONAL_FIELDS(_num, _acts, _on, _off);
}

void UIActDisplay::SetAct(int value) {
    // With 5 icons, 3 lights the first three; 7 lights all five while the number still reads 7.
    for (int i = 0; i < std::ssize(_acts); ++i) {
        _acts[i]->SetSprite(i < value ? _on : _off);
    }
    ComponentEx::SetText(_num, value);
}

} // namespace Tamsel
