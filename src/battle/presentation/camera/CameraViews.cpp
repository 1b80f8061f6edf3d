/*
 * Fits camera views to the screen's shape and places scenery to match. Apply extends the line
 * through two reference shapes to the real screen and gives the result to its cameras, once, at
 * creation. ReUpdate reads a camera's view back, so for a fitted camera it has to run after Apply.
 */
#include "battle/presentation/camera/CameraViews.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(FitAspectCamera) {
    FIELDS(_cameras, _mini, _max);
}

DESCRIBE(RepositionCameraView) {
    FIELDS(_min, _max);
}

float FitAspectCamera::CalcFieldOfView(const Criterion& mini, const Criterion& max, float screenAspect) {
    const float slope = static_cast<float>(mini._view - max._view) / (mini.AsspectRatio() - max.AsspectRatio());
    // With 60 at 16:9 and 70 at 4:3 the slope is -22.5, so a 3:2 screen adds trunc(6.25) and gets
    // 66. A 2:1 screen would get about 55 and is held at 60 below; nothing limits the upper side.
    const float value = static_cast<float>(mini._view) + std::trunc(slope * (screenAspect - mini.AsspectRatio()));
    return std::max(value, static_cast<float>(mini._view));
}

float FitAspectCamera::CalcFieldOfView() const {
    const Vec2 screen = Screen::Size();
    return CalcFieldOfView(_mini, _max, screen.x / screen.y);
}

void FitAspectCamera::Apply() {
    const float view = CalcFieldOfView();
    for (const Ref<Camera>& camera : _cameras) {
        if (camera) {
            camera->SetFieldOfView(view);
        }
    }
}

void FitAspectCamera::WhenCreated() {
    Apply();
    Destroy(Ref<Component>(this));
}

float RepositionCameraView::Share(const Position& min, const Position& max, float fieldOfView) {
    float t = (fieldOfView - min.view) / (max.view - min.view);
    if (t > 1) {
        t = 1 - (t - std::floor(t));
    }
    return t;
}

void RepositionCameraView::ReUpdate(const Ref<Camera>& camera) {
    if (!camera) {
        return;
    }
    const float t = Share(_min, _max, camera->FieldOfView());
    Owner().SetLocalPosition(_min.pos + (_max.pos - _min.pos) * t);
}

} // namespace Tamsel::Battle::Presentation
