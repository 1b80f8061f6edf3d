/*
 * Keeps one zoom factor and applies it to the grid's cell size, the grid's position and the
 * wrapper's scale. The touches are polled each frame: two fingers begin a pinch, their distance
 * drives the zoom while it lasts, and lifting one starts a routine that eases the zoom into the
 * limited range. Initialize comes first, since it records the cell size and the node that the
 * later steps work from.
 */
#include "outgame/map/classic/PinchScalingManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"

namespace Tamsel::Home {
namespace {

float Within(float value, const PinchScalingManager::RangeClass& range) {
    // The lower bound is applied last, so a range whose min exceeds its max yields min.
    return std::max(std::min(value, range.max), range.min);
}

float FingerDistance() {
    const std::span<const Touch> touches = Input::Touches();
    return glm::distance(touches[0].position, touches[1].position);
}

} // namespace

DESCRIBE(PinchScalingManager) {
    FIELDS(content, wrapper, scrollRect, RangeScale, RangeLimitedScale, TweenSecond);
}

void PinchScalingManager::Initialize(float x, float y) {
    // A second initialisation starts from the cells of the first, so that the zoom never compounds.
    if (_initialized) {
        content->SetCellSize(defaultCellSize);
    }
    contentRect = Ref<Node>(&content->Owner());
    defaultCellSize = content->CellSize();
    _initialized = true;
    scale = RangeScale.max;

    const Vec2 target(-x, -(y + 90));
    contentRect->SetAnchoredPosition(target);
    // Held as the position at zoom 1, which UpdateScaling multiplies back: at zoom 2 a local x of
    // -300 is kept as -150.
    center = contentRect->LocalPosition() / scale;
    UpdateScaling();
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() * scale);
    StartRoutine(PlaceOnNextFrame(target));
}

Routine PinchScalingManager::PlaceOnNextFrame(Vec2 target) {
    co_await NextFrame();
    // Set again a frame after Initialize, and before the clamp reads the scroll position. With x =
    // 50, y = 100 and zoom 2 the target (-50, -190) becomes (-100, -380).
    contentRect->SetAnchoredPosition(target * scale);
    ClampScroll();
}

void PinchScalingManager::ForceLockScale(float s) {
    RangeScale = {s, s};
    RangeLimitedScale = {s, s};
}

void PinchScalingManager::UpdateScaling() {
    content->SetCellSize(defaultCellSize * scale);
    if (contentRect) {
        contentRect->SetLocalPosition(center * scale);
    }
    wrapper->SetLocalScale(Vec3(scale, scale, 1));
}

void PinchScalingManager::SetNewScale(float value) {
    scale = Within(value, RangeScale);
}

void PinchScalingManager::StartTweenCoroutine() {
    StartRoutine(TweenLimitedScale(Within(scale, RangeLimitedScale)));
}

Routine PinchScalingManager::TweenLimitedScale(float target) {
    if (scale == target) {
        co_return;
    }
    float elapsed = 0;
    // Fixed at the start, so the zoom moves at an even pace: going from 3 to 2 in 0.5 s, a frame
    // of 0.1 s takes off 0.2.
    const float difference = scale - target;
    while (elapsed < TweenSecond) {
        elapsed += Time::Delta();
        scale -= difference * Time::Delta() / TweenSecond;
        UpdateScaling();
        co_await NextFrame();
    }
}

void PinchScalingManager::EachFrame() {
    MobileControl();
}

void PinchScalingManager::MobileControl() {
    if (isPinch) {
        // A third finger does not end a pinch, though only exactly two can begin one.
        if (Input::TouchCount() < 2) {
            isPinch = false;
            StartTweenCoroutine();
            return;
        }
        SetNewScale(FingerDistance() / max_distance);
        UpdateScaling();
        ClampScroll();
    } else if (Input::TouchCount() == 2 && contentRect) {
        center = contentRect->LocalPosition() / scale;
        isPinch = true;
        // The finger distance that stands for zoom 1. Fingers 300 apart at zoom 1.5 give 200, so
        // the next frame computes 1.5 again without a jump, and spreading them to 400 asks for 2.
        max_distance = FingerDistance() / scale;
    }
}

void PinchScalingManager::ClampScroll() const {
    if (scrollRect) {
        scrollRect->SetNormalizedPosition(glm::clamp(scrollRect->NormalizedPosition(), Vec2(0), Vec2(1)));
    }
}

void PinchScalingManager::WhenDisabled() {
    // Before the first Initialize there is no cell size of its own to give back.
    if (_initialized) {
        content->SetCellSize(defaultCellSize);
    }
}

} // namespace Tamsel::Home
