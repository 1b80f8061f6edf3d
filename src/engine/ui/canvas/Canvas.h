#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

ENUM(CanvasMode, uint8_t, Overlay, Camera, World);

/// Draws the graphics on and below its node, in the order of the tree, and lets fingers hit them.
///
/// An overlay canvas covers the screen above every camera; its world is the screen in pixels. A camera canvas covers
/// its camera's view at a distance, and a world canvas stays where it is put. A canvas inside another one takes that
/// one's mode and camera, and has a place of its own in the drawing order only if it overrides the sorting.
class Canvas final : public Renderer {
    DESCRIBED(Canvas, Renderer);

public:
    /// The nearest canvas on or above the node.
    static Ref<Canvas> Of(const Node& node);

    /// Every canvas that is enabled, oldest node first; nothing is shown on a canvas but below one of these.
    static const std::vector<Canvas*>& AllEnabled();
    const Canvas& Root() const;

    CanvasMode Mode() const { return Root()._mode; }
    void SetMode(CanvasMode mode);

    /// The camera through which it is seen; null for an overlay. A camera canvas without one is an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// It is drawn and hit on its own, not as a part of the canvas above.
    bool SortsItself() const { return _overrideSorting || &Root() == this; }

    /// Screen pixels to one unit of a canvas that covers the screen.
    float ScaleFactor() const;

    /// Sizes and places a canvas that covers the screen. It happens by itself before each frame's layout.
    void FitToScreen();

    void Draw(DrawList& list) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    bool _overrideSorting = false;
};

} // namespace Engine
