#pragma once

namespace Engine {
class Routine;
class RoutineHandle;
} // namespace Engine

/// Steps the started routines, in the order in which they were started. For the runtime only, but for StartInPass.
namespace Engine::Scheduler {

/// Starts `routine` without a step: its first comes in this frame's pass over the routines when that is still to
/// come or under way, and otherwise in the next frame's. For work whose answer must not come inside the call that
/// asks for it, yet need not wait for the next frame either.
RoutineHandle StartInPass(Routine routine);

/// Steps each routine that has not run in this frame yet.
void StepAll();
void StepEndOfFrame();
void StopAll();

} // namespace Engine::Scheduler
