#pragma once

#include "Prelude.h"

namespace Tamsel {

/// One keyframe of a carousel: how a cell stands while its scroll value lies in [Min, Max).
struct DisplayInfo {
    int Index = 0;
    float Min = 0;
    float Max = 0;
    Vec3 Position{0};
    Vec3 Scale{1};
    Vec3 Angles{0};

    /// The pose between `from` (0) and `to` (1). It turns about z only, and always towards smaller angles.
    static DisplayInfo Calcurate(const DisplayInfo& to, const DisplayInfo& from, float ratio);
    void ApplyTo(Node& node) const;

    // These work on the pose alone.
    DisplayInfo operator+(const DisplayInfo& other) const;
    DisplayInfo operator-(const DisplayInfo& other) const { return *this + other * -1; }
    DisplayInfo operator*(float factor) const;

    RECORD(DisplayInfo, Index, Min, Max, Position, Scale, Angles);
};

namespace TransformEx {

DisplayInfo ToDisplayInfo(const Node& node);

} // namespace TransformEx

} // namespace Tamsel
