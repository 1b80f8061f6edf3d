/*
 * Derives the screen's size from one orientation kept for each run: Portrait gives PortraitSize as
 * it stands, 750 by 1334, and otherwise its sides are swapped.
 */
#include "engine/render/Screen.h"

#include "engine/core/PerRun.h"

namespace Engine::Screen {
namespace {

PerRun<ScreenOrientation> current;

} // namespace

Vec2 Size() {
    return {Width(), Height()};
}

int Width() {
    return *current == ScreenOrientation::Portrait ? PortraitSize.x : PortraitSize.y;
}

int Height() {
    return *current == ScreenOrientation::Portrait ? PortraitSize.y : PortraitSize.x;
}

ScreenOrientation Orientation() {
    return *current;
}

void SetOrientation(ScreenOrientation orientation) {
    *current = orientation;
}

} // namespace Engine::Screen
