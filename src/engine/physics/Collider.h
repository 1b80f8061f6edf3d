#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape that rays can hit while it is active and enabled.
class Collider : public Component {
    DESCRIBED(Collider, Component);

public:
    /// How far along the ray it is first hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// A box that follows its node. It may be flat.
class BoxCollider final : public Collider {
    DESCRIBED(BoxCollider, Collider);

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vec3 _center;
    Vec3 _size{1};
};

/// A flat shape in its node's plane.
class Collider2D : public Collider {
    DESCRIBED(Collider2D, Collider);

public:
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// Whether it covers that x and y of the world. A disabled collider covers nothing.
    bool OverlapPoint(Vec2 worldPoint) const;
    std::optional<float> Intersect(const Ray& ray) const final;

private:
    /// `point` is relative to the offset.
    virtual bool Contains(Vec2 point) const = 0;

    Vec2 _offset;
};

/// A rectangle around the offset.
class BoxCollider2D final : public Collider2D {
    DESCRIBED(BoxCollider2D, Collider2D);

public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    bool Contains(Vec2 point) const override;

    Vec2 _size{1};
};

/// A disc around the offset.
class CircleCollider2D final : public Collider2D {
    DESCRIBED(CircleCollider2D, Collider2D);

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    bool Contains(Vec2 point) const override;

    float _radius = 0.5f;
};

/// Where a ray met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Queries over all enabled colliders.
namespace Physics {

inline constexpr uint32_t AllLayers = ~0u;
inline constexpr float AnyDistance = std::numeric_limits<float>::infinity();

/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = AnyDistance, uint32_t layers = AllLayers);
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = AnyDistance, uint32_t layers = AllLayers);

/// Of the flat colliders over that point, the one with the lowest z.
Ref<Collider2D> OverlapPoint(Vec2 worldPoint, uint32_t layers = AllLayers);

} // namespace Physics
} // namespace Engine
