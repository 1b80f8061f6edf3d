/*
 * Holds the run's clocks and frame settings, which Advance moves on once per frame and the other
 * functions read or set.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    // The totals are doubles so that small frame steps still add up accurately after hours of
    // play.
    double now = 0;
    double unscaledNow = 0;
    int frameCount = 0;
    float scale = 1;
    int targetFrameRate = 30;
};

PerRun<State> state;

} // namespace

float Delta() {
    return state->delta;
}

float UnscaledDelta() {
    return state->unscaledDelta;
}

double Now() {
    return state->now;
}

double UnscaledNow() {
    return state->unscaledNow;
}

int FrameCount() {
    return state->frameCount;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    state->scale = scale;
}

int TargetFrameRate() {
    return state->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

void Advance(float seconds) {
    State& time = *state;
    time.unscaledDelta = seconds;
    // The scale is read here alone, so a change during a frame shows from the next one. A step of
    // 0.5 at scale 2 adds 1 to now and 0.5 to unscaledNow.
    time.delta = seconds * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frameCount;
}

} // namespace Engine::Time
