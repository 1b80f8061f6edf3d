/*
 * Works out how far one step of playing reaches and which moments of which cycles it passes. Step
 * builds the span; the other methods only read it.
 */
#include "engine/animation/PlaySpan.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ShortestLength = 0.001f;
constexpr float LongestStep = 3600;
constexpr double Tolerance = 1e-5;
constexpr long MostCyclesInOneStep = 16;

} // namespace

PlaySpan PlaySpan::Step(double from, float seconds, float length, bool loop) {
    // The minimum length keeps later divisions from dividing by 0.
    PlaySpan span{from, from, std::max(length, ShortestLength), loop};
    if (std::isinf(seconds)) {
        span.to = (std::floor((from + Tolerance) / span.length) + 1) * span.length;
    } else if (seconds != 0 && !std::isnan(seconds)) {
        span.to = std::max(0.0, from + std::min(seconds, LongestStep));
        const double nearestEnd = std::round(span.to / span.length) * span.length;
        // Never snaps back to an end at or before the start, so a tiny step still moves on.
        if (nearestEnd > from && std::abs(span.to - nearestEnd) < Tolerance) {
            span.to = nearestEnd;
        }
    }
    return span;
}

float PlaySpan::Place() const {
    return static_cast<float>(loop ? std::fmod(to, double{length}) : std::min(to, double{length}));
}

long PlaySpan::FirstCycle() const {
    // An hour's step over a loop of 0.001 seconds would touch some 3.6 million cycles; only the
    // last 17 are kept.
    return loop ? std::max(static_cast<long>(from / length), LastCycle() - MostCyclesInOneStep) : 0;
}

long PlaySpan::LastCycle() const {
    return loop ? static_cast<long>(to / length) : 0;
}

bool PlaySpan::Passes(float moment, long cycle) const {
    // A moment beyond the length counts as the end.
    const double time = static_cast<double>(cycle) * length + std::min(moment, length);
    // The start counts on leaving it, any other moment on reaching it.
    return moment <= 0 ? from <= time && time < to : from < time && time <= to;
}

} // namespace Engine
