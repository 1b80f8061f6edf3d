/*
 * Blends, applies and reads poses, so that a carousel cell can be set anywhere between two
 * keyframes.
 */
#include "ui/carousel/DisplayInfo.h"

namespace Tamsel {

namespace {

constexpr float FullTurn = 360;

// The turn in degrees that is added to `from`, never positive for angles within one turn. From 30
// to 350 it is 350 - 390 = -40, and from 350 to 30 it is -320.
float TurnBetween(float from, float to) {
    if (std::fmod(to - from, FullTurn) == 0) {
        return 0;
    }
    return to - (from > to ? from : from + FullTurn);
}

} // namespace

DisplayInfo DisplayInfo::Calcurate(const DisplayInfo& to, const DisplayInfo& from, float ratio) {
    DisplayInfo pose = from + (to - from) * ratio;
    // Replaces the blended angles, so x and y stay those of `from`.
    pose.Angles = from.Angles + Vec3(0, 0, TurnBetween(from.Angles.z, to.Angles.z) * ratio);
    return pose;
}

void DisplayInfo::ApplyTo(Node& node) const {
    node.SetLocalPosition(Position);
    node.SetLocalScale(Scale);
    node.SetEulerAngles(Angles);
}

DisplayInfo DisplayInfo::operator+(const DisplayInfo& other) const {
    return {.Position = Position + other.Position, .Scale = Scale + other.Scale, .Angles = Angles + other.Angles};
}

DisplayInfo DisplayInfo::operator*(float factor) const {
    return {.Position = Position * factor, .Scale = Scale * factor, .Angles = Angles * factor};
}

DisplayInfo TransformEx::ToDisplayInfo(const Node& node) {
    return {.Position = node.LocalPosition(), .Scale = node.LocalScale(), .Angles = node.EulerAngles()};
}

} // namespace Tamsel
