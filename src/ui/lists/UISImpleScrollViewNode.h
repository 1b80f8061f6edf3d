#pragma once

#include "Prelude.h"

#include <any>

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Tamsel {

class UIButtonObj;

/// One entry of a UISImpleScrollViewCtrl: it carries a value, and reports taps with it.
class UISImpleScrollViewNode : public Component {
    DESCRIBED(UISImpleScrollViewNode, Component);

public:
    Ref<Engine::Button> Button;
    std::any Value;
    Action<const std::any&> OnClick;
    Action<const std::any&> OnLongTap;

    // Each changes every node of that name, from its own downwards.
    void SetText(std::string_view name, std::string_view text);
    void SetSprite(std::string_view name, const std::shared_ptr<const Sprite>& sprite);
    void SetColor(std::string_view name, Color color);

protected:
    void WhenCreated() override;
};

/// Gives an entry two buttons: one that reports a tap, and one that reports a long tap.
class UISImpleScrollViewNodeBtn : public Component {
    DESCRIBED(UISImpleScrollViewNodeBtn, Component);

public:
    Ref<UIButtonObj> _select;
    Ref<UIButtonObj> _detail;
};

} // namespace Tamsel
