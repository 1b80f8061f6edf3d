/*
 * Fills the named parts of a list entry and turns button presses into reports that carry the
 * entry's value. WhenCreated() connects the buttons once, while the owning list assigns Value,
 * OnClick and OnLongTap afterwards. That order works because the connected actions read these
 * members only when a tap arrives.
 */
#include "ui/lists/UISImpleScrollViewNode.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/buttons/UIButtonObjEx.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UISImpleScrollViewNode) {
    OPTIONAL_FIELDS(Button);
}

DESCRIBE(UISImpleScrollViewNodeBtn) {
    FIELDS(_select);
    OPTIONAL_FIELDS(_detail);
}

void UISImpleScrollViewNode::SetText(std::string_view name, std::string_view text) {
    for (const auto& node : ComponentEx::FindChildlen(Owner(), name)) {
        ComponentEx::SetText(node->GetComponent<Text>(), text);
    }
}

void UISImpleScrollViewNode::SetSprite(std::string_view name, const std::shared_ptr<const Sprite>& sprite) {
    for (const auto& node : ComponentEx::FindChildlen(Owner(), name)) {
        if (const auto image = node->GetComponent<Image>()) {
            image->SetSprite(sprite);
        }
    }
}

void UISImpleScrollViewNode::SetColor(std::string_view name, Color color) {
    for (const auto& node : ComponentEx::FindChildlen(Owner(), name)) {
        if (const auto graphic = node->GetComponent<Graphic>()) {
            graphic->SetColor(color);
        }
    }
}

void UISImpleScrollViewNode::WhenCreated() {
    // The value is copied, since the listener may hand this entry to another value.
    const Action<> tap = Bind(this, [this] { OnClick(std::any(Value)); });
    const Action<> longTap = Bind(this, [this] { OnLongTap(std::any(Value)); });
    // A button set in the data wins; otherwise the one on this node is used, if there is one.
    if (!Button) {
        Button = GetComponent<Engine::Button>();
    }
    if (const auto pair = GetComponent<UISImpleScrollViewNodeBtn>()) {
        pair->_select->SetListener(tap);
        // A plain press of the detail button counts as the long tap, with no holding needed.
        if (pair->_detail) {
            pair->_detail->SetListener(longTap);
        }
    }
    // A UIButtonObj on the node takes precedence, and Button is then not connected at all. Only a
    // UIButtonObjEx can report a real long tap.
    if (const auto own = GetComponent<UIButtonObj>()) {
        own->SetListener(tap);
        if (const auto holdable = own.As<UIButtonObjEx>()) {
            holdable->SetLongTapListener(longTap);
        }
    } else if (Button) {
        Button->OnClick.Add(tap);
    }
}

} // namespace Tamsel
