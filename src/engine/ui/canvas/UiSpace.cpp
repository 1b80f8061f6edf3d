/*
 * Converts points between screen, world and node by casting a ray through the screen point onto
 * the node's plane. Without a camera, world and screen coordinates are the same, so the point
 * itself serves as the ray's origin. The boxes are built the other way, from the node's four
 * corners.
 */
#include "engine/ui/canvas/UiSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine::UiSpace {
namespace {

// The limits start inside out, so the first corner replaces both. A turned rectangle gets the
// upright box around it, which is larger than itself.
template <class Convert> Rect BoxAround(const Node& node, Convert convert) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : WorldCorners(node)) {
        const Vec2 point = convert(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

} // namespace

Ref<Camera> CameraOf(const Node& node) {
    const Ref<Canvas> canvas = Canvas::Of(node);
    return canvas ? canvas->GetCamera() : nullptr;
}

Vec2 WorldToScreen(Vec3 worldPoint, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

std::optional<Vec3> ScreenToWorld(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera) {
    const Ray ray = camera ? camera->ScreenToRay(screenPoint) : Ray{.origin = Vec3(screenPoint, 0)};
    const std::optional<float> distance = ray.DistanceToPlane(node.Position(), node.Forward());
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera) {
    const std::optional<Vec3> world = ScreenToWorld(node, screenPoint, camera);
    return world ? std::optional<Vec2>(node.WorldToLocal(*world)) : std::nullopt;
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera) {
    const std::optional<Vec2> local = ScreenToLocal(node, screenPoint, camera);
    const Vec3 scale = node.WorldScale();
    // A node flattened to zero width or height contains no point.
    return local && scale.x != 0 && scale.y != 0 && node.LocalRect().Contains(*local);
}

std::array<Vec3, 4> WorldCorners(const Node& node) {
    const Vec2 min = node.LocalRect().Min();
    const Vec2 max = node.LocalRect().Max();
    return {node.LocalToWorld({min, 0}), node.LocalToWorld({min.x, max.y, 0}), node.LocalToWorld({max, 0}),
            node.LocalToWorld({max.x, min.y, 0})};
}

Rect ScreenRect(const Node& node) {
    // The camera is looked up once, in the capture, and serves all four corners.
    return BoxAround(node, [camera = CameraOf(node)](Vec3 corner) { return WorldToScreen(corner, camera); });
}

Rect RectIn(const Node& space, const Node& node) {
    return BoxAround(node, [&](Vec3 corner) { return Vec2(space.WorldToLocal(corner)); });
}

} // namespace Engine::UiSpace
