/*
 * Shared behaviour of the play modules: end handlers are dropped with the component, and playing
 * with a loop flag does nothing unless a subclass overrides it.
 */
#include "util/playback/PlayModule.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(PlayModuleCtrlObjectBase) {
    FIELDS(_playSpeed);
}

void PlayModuleCtrlObjectBase::WhenDestroyed() {
    _onAnimationEnd.Clear();
}

void PlayModuleCtrlObjectBase::FireAnimationEndOnce() {
    std::exchange(_onAnimationEnd, {})();
}

DESCRIBE(PlayMotionModuleCtrlObject) {}

void PlayMotionModuleCtrlObject::Play(const std::string&, bool, float) {}

} // namespace Tamsel
