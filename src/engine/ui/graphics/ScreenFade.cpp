#include "engine/ui/graphics/ScreenFade.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DecodeThreads.h"
#include "engine/ui/graphics/Graphic.h"

#include <cmath>

namespace Engine {

DESCRIBE(ScreenFade) {
    FIELDS(_range);
}

RoutineHandle ScreenFade::FadeIn(float seconds, Action<> onDone) {
    return Begin(1, seconds, std::move(onDone));
}

RoutineHandle ScreenFade::FadeOut(float seconds, Action<> onDone) {
    return Begin(0, seconds, std::move(onDone));
}

void ScreenFade::SetRange(float range) {
    _range = Math::Clamp01(range);
    if (const Ref<IFade> fade = GetComponent<IFade>()) {
        fade->SetRange(_range);
    } else if (const Ref<Graphic> cover = GetComponent<Graphic>()) {
        cover->SetAlpha(_range);
        cover->SetEnabled(_range > 0);
    }
    DecodeThreads::SetHides(this, _range >= 1 && IsActiveAndEnabled());
}

void ScreenFade::WhenDisabled() {
    // As a routine of the node would, the fade under way stops with it, without its end.
    _target.reset();
    _onDone = nullptr;
    DecodeThreads::SetHides(this, false);
}

void ScreenFade::WhenDestroyed() {
    DecodeThreads::SetHides(this, false);
}

RoutineHandle ScreenFade::Begin(float target, float seconds, Action<> onDone) {
    StopAllRoutines();
    _target.reset();
    _onDone = nullptr;
    if (const Ref<IFade> fade = GetComponent<IFade>()) {
        fade->SetMirror(target == 0);
    }
    if (_range == target) {
        SetRange(target);
        onDone();
        return {};
    }
    _target = target;
    _seconds = seconds;
    _onDone = std::move(onDone);
    _begunFrame = Time::FrameCount();
    return StartRoutine(Moving());
}

Routine ScreenFade::Moving() {
    co_await While([this] { return _target.has_value(); });
}

void ScreenFade::EachFrame() {
    // The first step comes in the frame after the call, wherever in its frame the call came.
    if (!_target || Time::FrameCount() == _begunFrame) {
        return;
    }
    const float target = *_target;
    // A fade of a whole number of frames ends in its last one: the rounding of the steps that add up to it must not
    // leave a sliver of the cover for a frame more.
    constexpr float Sliver = 1e-4f;
    const float step = _seconds > 0 ? Time::UnscaledDelta() / _seconds : 1;
    SetRange(std::abs(target - _range) <= step + Sliver ? target : Math::MoveTowards(_range, target, step));
    if (_range == target) {
        _target.reset();
        std::exchange(_onDone, nullptr)();
    }
}

} // namespace Engine
