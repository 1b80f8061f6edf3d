#pragma once

#include <cstdint>

/// Game time. It advances only by the steps given to Runtime::Tick, so a run is repeatable and may outpace the clock.
namespace Engine::Time {

/// Seconds that this frame lasts, times the time scale.
float Delta();
float UnscaledDelta();

/// Seconds since the start, following the time scale.
double Now();

/// Seconds since the start, whatever the time scale.
double UnscaledNow();
int FrameCount();

float Scale();
void SetScale(float scale);

/// The rate at which the host is asked to step the game.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Begins a frame. For the runtime only.
void Advance(float seconds);

} // namespace Engine::Time
