#pragma once

/// Steps the started routines, in the order in which they were started. For the runtime only.
namespace Engine::Scheduler {

/// Steps each routine that has not run in this frame yet.
void StepAll();
void StepEndOfFrame();
void StopAll();

} // namespace Engine::Scheduler
