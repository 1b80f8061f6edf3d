#pragma once

namespace Engine {
class Routine;
class RoutineHandle;
template <class... Args> class Event;
} // namespace Engine

/// Steps the started routines, in the order in which they were started. For the runtime only, but for StartInPass.
namespace Engine::Scheduler {

/// Starts `routine` without a step: its first comes in this frame's pass over the routines when that is still to
/// come or under way, and otherwise in the next frame's. For work whose answer must not come inside the call that
/// asks for it, yet need not wait for the next frame either.
RoutineHandle StartInPass(Routine routine);

/// Fires at the start of each frame's pass over the routines, once the components' frames are over: for what must be
/// there for every routine of the pass, whichever began first.
Event<>& BeforeEachPass();

/// Steps each routine that has not run in this frame yet.
void StepAll();
void StepEndOfFrame();
void StopAll();

} // namespace Engine::Scheduler
