/*
 * Runs coroutines as chains of routines that advance step by step. Copies of a Routine share one
 * RoutineState, which owns the coroutine frame, while the promise points back at that state. Each
 * co_await goes through await_transform, which records the wait or the child in the state; a later
 * step asks whether it is over and resumes the frame. A failure moves from the child's state to
 * the parent's, whose co_await rethrows it, or ends in the log at the root.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <list>
#include <optional>

namespace Engine {

/// One run of a routine. It outlives the coroutine frame, which is freed as soon as the run ends.
class RoutineState {
public:
    enum class Children { Enter, Expose };

    RoutineState(std::coroutine_handle<> frame, Life owner, std::source_location place)
        : _frame(frame), _owner(std::move(owner)), _place(place) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { Finish(); }

    /// Steps the outermost routine: a failure ends here, in the log.
    static bool StepRoot(std::shared_ptr<RoutineState> state, Children children) {
        if (!state) {
            return false;
        }
        const bool alive = state->Step(children);
        state->LogFailure();
        return alive;
    }

    // The child is stopped before this frame is destroyed, since its locals may refer to the
    // parent's. A frame that is executing must not be destroyed, so there Step calls Finish once
    // control has come back.
    void Stop() {
        _stopped = true;
        Routine(_child).Stop();
        if (!_executing) {
            Finish();
        }
    }

    bool IsDone() const { return !_frame || _stopped || _owner.HasEnded(); }
    const Routine& Child() const { return _child; }

    bool WaitsForEndOfFrame() const {
        return _child ? _child.WaitsForEndOfFrame() : _wait && _wait->kind == Wait::Kind::EndOfFrame;
    }

    void SuspendOn(std::optional<Wait> wait, Routine child, std::source_location place) {
        _wait = std::move(wait);
        _child = std::move(child);
        _place = place;
        _waitingSince = Time::UnscaledNow();
    }

    // Keeps a place that is already set, so an exception passed up from a child is still logged
    // with the child's co_await and not the parent's.
    void Fail(std::exception_ptr failure) {
        _failure = std::move(failure);
        if (!_failurePlace) {
            _failurePlace = _place;
        }
    }

    // Throwing skips the reset, so the place survives for a routine that does not catch; the next
    // co_await that ends without a failure clears it.
    void RethrowFailure() {
        if (_failure) {
            std::rethrow_exception(std::exchange(_failure, nullptr));
        }
        _failurePlace.reset();
    }

    std::string DescribeWait() const {
        return fmt::format("{:7.2f} s  {}  {}{}", Time::UnscaledNow() - _waitingSince, Log::PlaceOf(_place),
                           _place.function_name(), _child ? "  (on a child)" : "");
    }

    /// Every routine that has begun and not ended. Routines begin on the main thread only.
    static std::list<const RoutineState*>& Begun() {
        // Never freed, so that a state destroyed during program exit can still take itself out.
        static auto& begun = *new std::list<const RoutineState*>;
        return begun;
    }

private:
    bool Step(Children children) {
        // A routine that steps itself, directly or through others, gets no second resume, which
        // would be undefined on a running frame.
        if (_executing) {
            return true;
        }
        _executing = true;
        const bool suspended = RunToNextWait(children);
        _executing = false;
        if (!suspended || IsDone()) {
            Finish();
        }
        return _frame != nullptr;
    }

    // Say A awaits B and B awaits NextFrame(). Step 1 resumes A, loops because A now has a child,
    // and runs B to its wait. In step 2 B's count drops from 1 to 0, B ends, and the loop resumes
    // A behind its co_await in the same step.
    bool RunToNextWait(Children children) {
        while (!IsDone()) {
            if (children == Children::Enter && StepChild()) {
                return true;
            }
            if (IsDone()) {
                break;
            }
            if (!WaitIsOver()) {
                return true;
            }
            Resume();
            if (_frame.done()) {
                break;
            }
            if (!_child || children == Children::Expose) {
                return true;
            }
        }
        return false;
    }

    /// True while the child goes on.
    bool StepChild() {
        const std::shared_ptr<RoutineState> child = _child._state;
        if (!child) {
            return false;
        }
        const bool alive = child->Step(Children::Enter);
        // This routine was ended while the child ran, so no co_await is left to rethrow the
        // child's failure.
        if (IsDone()) {
            child->LogFailure();
        } else if (child->_failure) {
            _failurePlace = child->_failurePlace;
            Fail(std::exchange(child->_failure, nullptr));
        }
        return alive;
    }

    bool WaitIsOver() {
        try {
            return !_wait || _wait->IsOver();
        } catch (...) {
            // Counts as over, so that the resumed co_await rethrows what the condition threw.
            Fail(std::current_exception());
            return true;
        }
    }

    void Resume() {
        if (!_entry) {
            _entry = Begun().insert(Begun().end(), this);
        }
        // Cleared before the resume, because the next co_await fills both again from inside it.
        _wait.reset();
        _child = nullptr;
        _frame.resume();
    }

    // Entry and frame are emptied before they are erased and destroyed, so a local's destructor
    // that gets back here through Stop does neither twice.
    void Finish() {
        if (_entry) {
            Begun().erase(*std::exchange(_entry, std::nullopt));
        }
        _wait.reset();
        _child = nullptr;
        if (_frame) {
            std::exchange(_frame, nullptr).destroy();
        }
    }

    void LogFailure() {
        if (!_failure) {
            return;
        }
        try {
            RethrowFailure();
        } catch (...) {
            Log::CurrentException(
                fmt::format("{} after {}", _failurePlace->function_name(), Log::PlaceOf(*_failurePlace)));
        }
    }

    std::coroutine_handle<> _frame;
    Life _owner;
    std::optional<Wait> _wait;
    Routine _child;
    std::source_location _place;
    double _waitingSince = 0;
    std::exception_ptr _failure;
    std::optional<std::source_location> _failurePlace;
    std::optional<std::list<const RoutineState*>::iterator> _entry;
    bool _executing = false;
    bool _stopped = false;
};

bool Routine::Step() const {
    return RoutineState::StepRoot(_state, RoutineState::Children::Enter);
}

bool Routine::MoveNext() const {
    return RoutineState::StepRoot(_state, RoutineState::Children::Expose);
}

Routine Routine::Current() const {
    return _state ? _state->Child() : Routine();
}

void Routine::Stop() const {
    // Held, since a destructor of one of its locals may drop the last other copy.
    if (const auto state = _state) {
        state->Stop();
    }
}

bool Routine::IsDone() const {
    return !_state || _state->IsDone();
}

bool Routine::WaitsForEndOfFrame() const {
    return _state && _state->WaitsForEndOfFrame();
}

// The parameter lives in the coroutine frame, so the object is held until this run ends and its
// frame is destroyed.
Routine Holding([[maybe_unused]] std::shared_ptr<const void> object, Routine routine) {
    co_await routine;
}

std::vector<std::string> DescribeWaitingRoutines() {
    std::vector<std::string> lines;
    for (const RoutineState* state : RoutineState::Begun()) {
        if (!state->IsDone()) {
            lines.push_back(state->DescribeWait());
        }
    }
    return lines;
}

void RoutinePromise::Awaiter::await_resume() const {
    state->RethrowFailure();
}

Routine RoutinePromise::get_return_object(std::source_location place) {
    Routine routine;
    routine._state = std::make_shared<RoutineState>(std::coroutine_handle<RoutinePromise>::from_promise(*this),
                                                    std::move(_owner), place);
    // A plain pointer, since the state owns the frame that holds this promise; a shared one would
    // form a cycle.
    _state = routine._state.get();
    return routine;
}

void RoutinePromise::unhandled_exception() const noexcept {
    _state->Fail(std::current_exception());
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Wait wait, std::source_location place) {
    // The condition itself may stop this routine, hence the second look at IsDone below. A stopped
    // routine is never ready: it has to suspend here, so that Step can destroy its frame.
    const bool needless = wait.kind == Wait::Kind::Condition ? !_state->IsDone() && wait.condition()
                                                             : wait.kind == Wait::Kind::Frames && wait.frames < 1;
    const bool ready = needless && !_state->IsDone();
    _state->SuspendOn(ready ? std::nullopt : std::optional(std::move(wait)), nullptr, place);
    return {_state, ready};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Routine child, std::source_location place) {
    const bool ready = !child && !_state->IsDone();
    _state->SuspendOn(std::nullopt, std::move(child), place);
    return {_state, ready};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(RoutineHandle other, std::source_location place) {
    return await_transform(Until([other] { return !other.IsRunning(); }), place);
}

} // namespace Engine
