/*
 * Plays the picture's animations and passes a tap to the handler set from outside. The tap itself
 * starts no animation; "Hit" plays when Hit is called.
 */
#include "app/title/IntroductionOverlapDirection.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(IntroductionOverlapDirection) {
    FIELDS(_module, _tapCollider);
}

void IntroductionOverlapDirection::AwakeObject() {
    TapArea.Init(_tapCollider);
    _module->Play("StartIdle");
}

void IntroductionOverlapDirection::EachFrame() {
    // The tap area is not even updated while something plays, so the handler cannot run then.
    if (_module->IsPlaying()) {
        return;
    }
    TapArea.Update();
    if (TapArea.UP() && _onHit) {
        _onHit();
    }
}

void IntroductionOverlapDirection::In(Action<> onEnd) {
    _module->Play("In");
    if (onEnd) {
        _module->OnAnimationEnd().Add(std::move(onEnd));
    }
}

void IntroductionOverlapDirection::Hit() {
    _module->Play("Hit");
    _module->OnAnimationEnd().Add(Bind(this, [this] { Destroy(&Owner()); }));
    // A scene load would otherwise remove the picture before "Hit" ends.
    Scenes::KeepAcrossLoads(Ref<Node>(&_module->Owner()));
}

bool IntroductionOverlapDirection::IsPlaying() const {
    return _module->IsPlaying();
}

void IntroductionOverlapDirection::Idle() {
    _module->Play("StartIdle");
}

} // namespace Tamsel
