#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class DrawList;
class Material;

/// The order of the named sorting layers, back to front. A name that is not listed sorts like "Default".
namespace SortingLayers {

void SetOrder(std::vector<std::string> names);
int RankOf(std::string_view name);

} // namespace SortingLayers

/// A component with a place in the drawing order: by sorting layer, then order, then far to near, then oldest node.
class Sortable : public Component {
    DESCRIBED(Sortable, Component);

public:
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string name) { _sortingLayer = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};

/// Makes the renderers on and below its node sort as one, and among themselves as usual.
class SortingGroup : public Sortable {
    DESCRIBED(SortingGroup, Sortable);
};

/// Base of everything that is drawn: canvases, sprites, skeletons, particles. Each camera whose culling mask has the
/// node's layer draws it while it is active and enabled. An override of WhenEnabled or WhenDisabled calls this one.
class Renderer : public Sortable {
    DESCRIBED(Renderer, Sortable);

public:
    /// What `camera` draws, back to front; for null, the overlays.
    static void CollectInDrawOrder(const Camera* camera, std::vector<Renderer*>& renderers);

    /// Null is the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Multiplies everything that it draws.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Called between frames, and only when a picture is wanted. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after all cameras and by none; its world is the screen, in pixels from the lower left.
    virtual bool IsOverlay() const { return false; }

    /// By default, whether the camera's culling mask has the node's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::shared_ptr<Material> _material;
    Color _tint;
};

} // namespace Engine
