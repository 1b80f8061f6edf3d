/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. The conversions rest on ViewSizeAt, which gives the extent of the view at a distance and
 * so hides the difference between orthographic and perspective cameras from them. Viewport
 * coordinates run from 0 to 1 across the view, and screen coordinates are the same multiplied by
 * PixelSize. Position and rotation come from the owning node; its scale plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

PerRun<std::vector<Ref<Camera>>> cameras;

} // namespace

// The mask given to SetCullingMask is not among these fields; only the layer names are.
DESCRIBE(Camera) {
    type.Field("orthographic", &Self::_orthographic);
    type.Field("orthographicSize", &Self::_orthographicSize);
    type.Field("fieldOfView", &Self::_fieldOfView);
    type.Field("nearPlane", &Self::_nearPlane);
    type.Field("farPlane", &Self::_farPlane);
    type.Field("depth", &Self::_depth);
    type.Field("layers", &Self::_layers);
    type.Field("background", &Self::_background);
    type.Field("target", &Self::_target).optional = true;
    type.Field("postEffect", &Self::_postEffect).optional = true;
}

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& all = All();
    // The search follows the order of All, so the lowest depth wins among several tagged cameras.
    // A tagged camera is taken even if it draws into a texture.
    auto found = std::ranges::find_if(all, [](const auto& camera) { return camera->Owner().Tag() == "MainCamera"; });
    if (found == all.end()) {
        found = std::ranges::find_if(all, [](const auto& camera) { return !camera->Target(); });
    }
    return found == all.end() ? nullptr : *found;
}

// Sorts only when asked, because SetDepth does not touch the list. The instance id settles equal
// depths, so their order does not depend on which was enabled first. The result is the shared list
// itself: enabling or disabling a camera while looping over it invalidates the loop.
const std::vector<Ref<Camera>>& Camera::All() {
    const auto place = [](const Ref<Camera>& camera) {
        return std::pair(camera->_depth, camera->Owner().InstanceId());
    };
    if (!std::ranges::is_sorted(*cameras, {}, place)) {
        std::ranges::sort(*cameras, {}, place);
    }
    return *cameras;
}

void Camera::WhenEnabled() {
    cameras->emplace_back(this);
}

void Camera::WhenDisabled() {
    std::erase(*cameras, this);
}

void Camera::SetPlanes(float nearPlane, float farPlane) {
    _nearPlane = nearPlane;
    _farPlane = farPlane;
}

// A mask set by code wins over the layer names, and keeps winning after WhenFieldsChanged, which
// only drops the mask worked out from the names.
uint32_t Camera::CullingMask() const {
    if (_cullingMask) {
        return *_cullingMask;
    }
    if (!_layersMask) {
        uint32_t mask = _layers.empty() ? ~0u : 0;
        for (const std::string& layer : _layers) {
            mask |= Layers::MaskOf(layer);
        }
        _layersMask = mask;
    }
    return *_layersMask;
}

void Camera::WhenFieldsChanged() {
    _layersMask.reset();
}

Vec2 Camera::PixelSize() const {
    return _target ? Vec2(_target->Size()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// An orthographic view ignores the distance. With a field of view of 60 degrees, a distance of 10
// gives a height of 2 * 10 * tan(30°), about 11.55. Behind a perspective camera both sides come
// out negative.
Vec2 Camera::ViewSizeAt(float distance) const {
    const float halfHeight =
        _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * Math::DegreesToRadians / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = ViewSizeAt(_nearPlane) / 2.0f;
    const Mat4 projection =
        _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane)
                      : glm::perspectiveLH_NO(_fieldOfView * Math::DegreesToRadians, Aspect(), _nearPlane, _farPlane);
    // The translation applies to a point first, then the inverse rotation, then the projection.
    // The conjugate is the inverse only because the rotation is a unit quaternion.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 size = ViewSizeAt(seen.z);
    // At distance 0 a perspective view has no size, so the point counts as central instead of
    // dividing by zero. Behind such a camera the negative size mirrors x and y, so callers need to
    // look at the sign of z.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // The sideways offset gained per unit of distance, hence the view size at 1. Orthographic rays
    // have none and run parallel. At 60 degrees the middle of the top edge gives 0.5 * 1.155 =
    // 0.577, which is 30 degrees upwards.
    const Vec2 slope = _orthographic ? Vec2(0) : (point / PixelSize() - 0.5f) * ViewSizeAt(1);
    return {ScreenToWorld({point, _nearPlane}), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

} // namespace Engine
