/*
 * Shapes progress from 0 to 1. Each family is written once, as its slow start, and Eased derives
 * the other two sides by mirroring it.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    // The lowest point is about -0.1, near t = 0.42.
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Math::Pi / Period);
}

/// A fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
    constexpr float FallsInAll = 2.75f;
    const float time = (1 - t) * FallsInAll;
    float top = 0;
    float halfSpan = 1;
    // The spans end at 1, 2, 2.5 and 2.75, where the second test stops the loop. At t = 0.2 the
    // time is 2.2, which falls in the span around 2.25 and gives 0.0625 - 0.0025 = 0.06.
    while (time > top + halfSpan && top + halfSpan < FallsInAll) {
        top += halfSpan * 1.5f;
        halfSpan /= 2;
    }
    return Quad(halfSpan) - Quad(time - top);
}

} // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact; Expo(0) alone would give about 0.001.
    if (t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    if (ease < Ease::InQuad || ease > Ease::InOutBounce) {
        return ease == Ease::Step ? 0 : t;
    }
    // The members come in threes, one family after the other.
    enum Side { In, Out, InOut, SideCount };
    // Must keep the order of the enum. OutCubic has index 4: 4 / 3 picks Cubic and 4 % 3 picks
    // Out.
    constexpr std::array Families{Quad, Cubic, Sine, Expo, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto easeIn = Families[index / SideCount];
    switch (index % SideCount) {
    case In:
        return easeIn(t);
    case Out:
        return 1 - easeIn(1 - t);
    default:
        return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    std::string joined(name);
    std::erase(joined, '-');
    return ParseEnum<Ease>(joined, true);
}

} // namespace Engine
