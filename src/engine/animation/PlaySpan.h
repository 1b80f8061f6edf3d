#pragma once

namespace Engine {

/// A stretch of playing time within a motion that lasts `length` seconds and may loop. Times count on past the end.
struct PlaySpan {
    double from = 0;
    double to = 0;
    float length = 0;
    bool loop = false;

    /// A step of `seconds` from `from`. It lands exactly on an end that it only just misses, and an infinite one
    /// (a speed of 1 / 0) runs to the next end.
    static PlaySpan Step(double from, float seconds, float length, bool loop);

    /// The place within the motion that the span ends on.
    float Place() const;

    /// The cycles that the span touches, of which a very long one keeps only the last few.
    long FirstCycle() const;
    long LastCycle() const;

    /// Whether the span passes a moment of that cycle. Consecutive spans pass each moment once; an empty span none.
    bool Passes(float moment, long cycle) const;
    bool Completes(long cycle) const { return Passes(length, cycle); }
};

} // namespace Engine
