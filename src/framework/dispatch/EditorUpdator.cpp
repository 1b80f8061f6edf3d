#include "framework/dispatch/EditorUpdator.h"

namespace KestroFW {

void EditorUpdator::Destroy() {
    _isDestroyed = true;
    for (const Routine& routine : _runningCoroutines) {
        routine.Stop();
    }
}

void EditorUpdator::Update() {
    if (_isDestroyed) {
        return;
    }
    std::ranges::move(std::exchange(_readyCoroutines, {}), std::back_inserter(_runningCoroutines));
    for (const Routine& routine : _runningCoroutines) {
        routine.Step();
    }
    std::erase_if(_runningCoroutines, std::mem_fn(&Routine::IsDone));
}

} // namespace KestroFW
