#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/tint/HSV.h"
#include "ui/tint/UIColorHSV.h"

namespace Engine {
class Button;
class Graphic;
class Material;
} // namespace Engine

namespace Tamsel {

/// Brightens a button's target graphic while it is pressed, in place of the button's own transition.
class UIButtonColor : public Component, public IPointerDownHandler, public IPointerUpHandler {
    DESCRIBED(UIButtonColor, Component);

public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void WhenCreated() override;
    Ref<Graphic> Target() const;

    Ref<Button> _button;
    std::shared_ptr<Material> _defaultMaterial;
};

/// Brightens everything on a button while it is pressed, in place of the button's own transition.
class UIButtonRecursiveColor : public UIRecursiveHSV, public IPointerDownHandler, public IPointerUpHandler {
    DESCRIBED(UIButtonRecursiveColor, UIRecursiveHSV);

public:
    void OnPointerDown(PointerEvent&) override { SetShine(); }
    void OnPointerUp(PointerEvent&) override { SetHSV(_defaultHsv); }

private:
    void WhenCreated() override;

    HSV _defaultHsv;
};

} // namespace Tamsel
