/*
 * Owns the world for one run and drives each frame in a fixed order, from posted work and input
 * through routines and animation to layout and media.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Timers.h"
#include "engine/scene/World.h"

#include <array>

namespace Engine {
namespace {

// Holds only while Media is the last phase of the enum.
constexpr size_t PhaseCount = static_cast<size_t>(Phase::Media) + 1;

PerRun<std::array<Event<>, PhaseCount>> phases;
PerRun<bool> quitRequested;
// Not a PerRun value, so ResetAll leaves it alone and IsShuttingDown() stays true after the run.
bool isRunning = false;

} // namespace

Runtime::Runtime() : _world(std::make_unique<World>()) {
    isRunning = true;
}

Runtime::~Runtime() {
    // Quit hooks run while the world is whole and IsShuttingDown() is still false.
    _world->RunQuitHooks();
    isRunning = false;
    _world->DestroyAll();
    Scheduler::StopAll();
    PerRunBase::ResetAll();
}

void Runtime::Tick(float seconds) {
    Time::Advance(seconds);
    WallClock::Advance(seconds);
    MainThread::RunPosted();
    _world->LoadRequestedScenes();

    At(Phase::Input)();
    _world->StartNewComponents();
    _world->RunFrames();
    Scheduler::StepAll();
    StepTimers();

    // Whatever this frame has made so far is started before it is animated and drawn.
    _world->StartNewComponents();
    At(Phase::Animation)();
    _world->RunLateFrames();
    _world->DestroyDoomed();
    At(Phase::Layout)();
    Scheduler::StepEndOfFrame();
    At(Phase::Media)();
    // Takes what was doomed since the first pass, during layout, end-of-frame routines or media.
    _world->DestroyDoomed();
}

Event<>& Runtime::At(Phase phase) {
    return (*phases)[static_cast<size_t>(phase)];
}

void Runtime::RequestQuit() {
    *quitRequested = true;
}

bool Runtime::IsShuttingDown() {
    return !isRunning;
}

bool Runtime::QuitRequested() {
    return *quitRequested;
}

} // namespace Engine
