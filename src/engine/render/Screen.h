#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Enum.h"

namespace Engine {

ENUM(ScreenOrientation, int32_t, Portrait, Landscape);

/// The screen as the game sees it. Its size does not follow the window: the host scales the picture to fit, so layout
/// and input are the same everywhere. Screen positions count from the lower left.
namespace Screen {

inline constexpr Vec2i PortraitSize{750, 1334};

Vec2 Size();
int Width();
int Height();

ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);

} // namespace Screen
} // namespace Engine
