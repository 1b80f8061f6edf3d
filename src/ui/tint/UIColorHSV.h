#pragma once

#include "ui/tint/HSV.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Tamsel {

/// Gives its node's graphic a material of its own, to recolour it. The tint shows only once it has been applied.
class UIColorHSV : public Component {
    DESCRIBED(UIColorHSV, Component);

public:
    void SetHSV(HSV hsv);
    void SetDefault() { SetHSV(HSV::Default); }
    void SetGrayOut() { SetHSV(HSV::GrayOut); }
    void SetDark() { SetHSV(HSV::Dark); }
    void SetWhiteOut() { SetHSV(HSV::WhiteOut); }
    void SetShine() { SetHSV(HSV::Shine); }
    /// Applies the stored tint.
    virtual void SetMaterialColor();

protected:
    const std::shared_ptr<Material>& material();
    void WhenCreated() override;
    void WhenDestroyed() override { _material.reset(); }

private:
    HSV _hsv;
    std::shared_ptr<Material> _material;
};

/// Recolours everything below its node as well, but for what a UIIgnoreHSV exempts.
class UIRecursiveHSV : public UIColorHSV {
    DESCRIBED(UIRecursiveHSV, UIColorHSV);

public:
    const std::shared_ptr<Material>& GetMaterial() { return material(); }
    /// Needed again for graphics that are added later.
    void ApplyMaterialInChildren();

protected:
    void WhenCreated() override;
};

/// Exempts its node, or its whole branch, from the UIRecursiveHSV above.
class UIIgnoreHSV : public Component {
    DESCRIBED(UIIgnoreHSV, Component);

public:
    bool IsApplyToChildren = false;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

} // namespace Tamsel
