#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

namespace Tamsel {

ENUM(SideVertical, int32_t, Top, Bottom);
ENUM(SideHorizontal, int32_t, Left, Right);

/// Decides when its rectangle is aligned with another one, which may lie anywhere on the canvas.
class BaseAnchorAttribute : public Component {
    DESCRIBED(BaseAnchorAttribute, Component);

public:
    Ref<Node> targetRectTransform;
    bool updateOnStart = true;
    bool updateAlways = false;
    /// Aligns on the next frame, and clears itself.
    bool updateOnce = false;

    void ForceUpdate();

protected:
    virtual void OnAnchor() {}

private:
    void WhenStarted() override;
    void EachFrame() override;
};

/// Base of the anchors that move the top or the bottom edge. A positive offset leads inwards.
class VerticalAnchorAttribute : public BaseAnchorAttribute {
    DESCRIBED(VerticalAnchorAttribute, BaseAnchorAttribute);

public:
    SideVertical targetSide{};
    float offset = 0;

private:
    void OnAnchor() final;
    virtual void MoveEdgeTo(float targetEdge) = 0;
};

/// Base of the anchors that move the left or the right edge. A positive offset leads inwards.
class HorizontalAnchorAttribute : public BaseAnchorAttribute {
    DESCRIBED(HorizontalAnchorAttribute, BaseAnchorAttribute);

public:
    SideHorizontal targetSide{};
    float offset = 0;

private:
    void OnAnchor() final;
    virtual void MoveEdgeTo(float targetEdge) = 0;
};

class AnchorAttributeTop : public VerticalAnchorAttribute {
    DESCRIBED(AnchorAttributeTop, VerticalAnchorAttribute);

    void MoveEdgeTo(float targetEdge) override;
};

class AnchorAttributeBottom : public VerticalAnchorAttribute {
    DESCRIBED(AnchorAttributeBottom, VerticalAnchorAttribute);

    void MoveEdgeTo(float targetEdge) override;
};

class AnchorAttributeLeft : public HorizontalAnchorAttribute {
    DESCRIBED(AnchorAttributeLeft, HorizontalAnchorAttribute);

    void MoveEdgeTo(float targetEdge) override;
};

class AnchorAttributeRight : public HorizontalAnchorAttribute {
    DESCRIBED(AnchorAttributeRight, HorizontalAnchorAttribute);

    void MoveEdgeTo(float targetEdge) override;
};

/// Puts its pivot on the target's.
class AnchorAttributePosition : public BaseAnchorAttribute {
    DESCRIBED(AnchorAttributePosition, BaseAnchorAttribute);

public:
    Vec2 offset{0};

private:
    void OnAnchor() override;
};

} // namespace Tamsel
