#include "engine/routine/Scheduler.h"

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

#include <limits>

namespace Engine {
namespace {

struct Started {
    Routine routine;
    int startFrame;
};

/// The start frame of a routine that has not had its first step: no frame has that number.
constexpr int NotStepped = std::numeric_limits<int>::min();

// Walked by index: routines start others while they run.
PerRun<std::vector<Started>> started;
PerRun<Event<>> beforeEachPass;

} // namespace

RoutineHandle StartDetached(Routine routine) {
    // Listed before its first step, so that it stays ahead of the routines which that step starts.
    started->push_back({routine, Time::FrameCount()});
    return routine.Step() ? RoutineHandle(std::move(routine)) : RoutineHandle();
}

RoutineHandle Scheduler::StartInPass(Routine routine) {
    // Listed at the end, so that a pass under way reaches it.
    started->push_back({routine, NotStepped});
    return RoutineHandle(std::move(routine));
}

Event<>& Scheduler::BeforeEachPass() {
    return *beforeEachPass;
}

void Scheduler::StepAll() {
    (*beforeEachPass)();
    std::vector<Started>& all = *started;
    const int frame = Time::FrameCount();
    for (size_t index = 0; index < all.size(); ++index) {
        if (all[index].startFrame != frame && !all[index].routine.Step()) {
            all[index].routine = nullptr;
        }
    }
    std::erase_if(all, [](const Started& entry) { return !entry.routine; });
}

void Scheduler::StepEndOfFrame() {
    std::vector<Started>& all = *started;
    for (size_t index = 0, count = all.size(); index < count; ++index) {
        if (all[index].routine.WaitsForEndOfFrame()) {
            all[index].routine.Step();
        }
    }
}

void Scheduler::StopAll() {
    while (!started->empty()) {
        for (const Started& entry : std::exchange(*started, {})) {
            entry.routine.Stop();
        }
    }
}

} // namespace Engine
