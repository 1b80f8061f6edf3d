#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

class DrawList;
class Material;

/// Base of what a canvas draws in a node's rectangle. A node has at most one.
class Graphic : public CanvasElement {
    DESCRIBED(Graphic, CanvasElement);

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Null is the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Whether fingers hit it, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// The node's rectangle, grown by the hit margin.
    Rect HitRect() const;

    /// Multiplies the colour; for the control whose target it is.
    void SetStateTint(Color tint) { _stateTint = tint; }

    /// For the canvas, which has set the transform.
    void Paint(DrawList& list, Color tint, const Material* fallbackMaterial);

protected:
    /// Adds its shape in the node's coordinates. The list already has its material, and its colour as the tint.
    virtual void Draw(DrawList& list) = 0;

    /// The part of the colour that tints what Draw adds.
    virtual Color DrawTint() const { return _color; }

private:
    void Enlist(CanvasParts& parts) final { parts.graphic = this; }

    Color _color;
    Color _stateTint;
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;
    float _hitMargin = 0;
};

/// A graphic that shows nothing and only takes hits.
class HitArea : public Graphic {
    DESCRIBED(HitArea, Graphic);

protected:
    void Draw(DrawList&) override {}
};

} // namespace Engine
