#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

/// Conversions between the screen and a node's rectangle. A null camera stands for an overlay canvas.
namespace UiSpace {

/// The camera of the node's canvas.
Ref<Camera> CameraOf(const Node& node);

Vec2 WorldToScreen(Vec3 worldPoint, const Ref<Camera>& camera);

/// Where the screen point lies in the node's plane; nothing when that plane is seen edge on.
std::optional<Vec3> ScreenToWorld(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera);

/// The same, measured from the node's pivot.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint, const Ref<Camera>& camera);

/// Lower left, upper left, upper right, lower right.
std::array<Vec3, 4> WorldCorners(const Node& node);

/// The box around the node's rectangle: on the screen, and in the coordinates of another node.
Rect ScreenRect(const Node& node);
Rect RectIn(const Node& space, const Node& node);

} // namespace UiSpace
} // namespace Engine
