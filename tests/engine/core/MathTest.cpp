/*
 * Pins down results that plain C++ leaves undefined or that depend on convention: rounding,
 * conversion of unrepresentable numbers, division, Euler angles and colour texts.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathTest, IntegerCornerCasesAreDefined) {
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2.
    EXPECT_EQ(Math::RoundToInt(0.5), 0);
    EXPECT_EQ(Math::RoundToInt(1.5), 2);
    EXPECT_EQ(Math::RoundToInt(-2.5), -2);
    EXPECT_EQ(Math::ToInt(NAN), INT32_MIN);
    EXPECT_EQ(Math::FloorToInt(INFINITY), INT32_MIN);
    EXPECT_EQ(Math::Divide(7, 0), 0);
    // The true quotient, 2^31, does not fit an int, so the dividend comes back.
    EXPECT_EQ(Math::Divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Math::Remainder(7, 0), 7);
}

TEST(MathTest, EulerAnglesSurviveTheRoundTrip) {
    // The angles come back between 0 and 360, not as negative equivalents.
    for (const Vec3& angles : {Vec3(0, 0, 270), Vec3(30, 200, 45), Vec3(300, 10, 0)}) {
        EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(angles)), angles), 0.01f);
    }
}

TEST(MathTest, ColorsAreReadInEveryForm) {
    EXPECT_EQ(Color::Parse("#f00"), Color::Red);
    EXPECT_EQ(Color::Parse("red"), Color::Red);
    EXPECT_EQ(Color::Parse("#1b174080")->ToHex(), "1B174080");
    for (const char* bad : {"", "#", "#12", "#12345", "#gg0000", "ff0000"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

} // namespace
} // namespace Engine
