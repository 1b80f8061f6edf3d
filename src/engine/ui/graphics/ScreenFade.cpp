#include "engine/ui/graphics/ScreenFade.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DecodeThreads.h"
#include "engine/ui/graphics/Graphic.h"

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
    DecodeThreads::SetHides(this, false);
}

void ScreenFade::WhenDestroyed() {
    DecodeThreads::SetHides(this, false);
}

RoutineHandle ScreenFade::Begin(float target, float seconds, Action<> onDone) {
    StopAllRoutines();
    if (const Ref<IFade> fade = GetComponent<IFade>()) {
        fade->SetMirror(target == 0);
    }
    return StartRoutine(Run(target, seconds, std::move(onDone)));
}

Routine ScreenFade::Run(float target, float seconds, Action<> onDone) {
    do {
        co_await NextFrame();
        SetRange(seconds > 0 ? Math::MoveTowards(_range, target, Time::UnscaledDelta() / seconds) : target);
    } while (_range != target);
    onDone();
}

} // namespace Engine
