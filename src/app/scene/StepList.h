#pragma once

#include "Prelude.h"
#include "engine/core/OutOfMemory.h"

namespace Tamsel {

/// The steps of a start-up screen, one try a frame. A step returns true when it is done; one that jumps elsewhere or
/// replaces the list returns false. A step that throws is not tried again: the error is logged, the list stops and
/// the screen's failure handling takes over.
class StepList {
public:
    using Step = Function<bool()>;

    /// Replaces the steps and stops.
    void Set(std::vector<Step> steps) {
        _proc = std::move(steps);
        Stop();
    }

    void Start() { GoTo(0); }
    void GoTo(int index) { _procID = index; }
    void Stop() { _procID = -1; }
    bool IsStopped() const { return _procID < 0; }

    /// What follows a step that threw, once the list has stopped. It may start the list again. The steps that Set
    /// brings keep it.
    void WhenFailed(Action<> failed) { _failed = std::move(failed); }

    /// Tries the current step.
    void Update() {
        if (_procID < 0 || _procID >= std::ssize(_proc)) {
            return;
        }
        try {
            if (_proc[_procID]()) {
                ++_procID;
            }
        } catch (const std::exception& error) {
            if (dynamic_cast<const std::bad_alloc*>(&error)) {
                OutOfMemory::Note();
            }
            Log::Error("step {} failed: {}", _procID, error.what());
            Stop();
            if (_failed) {
                _failed();
            }
        }
    }

    /// Makes a step of a member function. One that returns nothing is done at once.
    template <class Screen, class Method> static Step Of(Screen* screen, Method method) {
        return [screen, method] {
            if constexpr (std::is_void_v<std::invoke_result_t<Method, Screen*>>) {
                std::invoke(method, screen);
                return true;
            } else {
                return std::invoke(method, screen);
            }
        };
    }

    /// Set, with member functions of the screen that owns this list.
    template <class Screen, class... Methods> void SetMethods(Screen* screen, Methods... methods) {
        Set({Of(screen, methods)...});
    }

private:
    std::vector<Step> _proc;
    Action<> _failed;
    int _procID = -1;
};

} // namespace Tamsel
