/*
 * Checks a value that runs from 2 to 8 along a curve within one second and then holds its end.
 */
#include "util/flow/AccelValueCtrl.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

TEST(AccelValueCtrlTest, FollowsItsCurveAndStaysAtTheEnd) {
    AccelValueCtrl speed;
    // Updating before there is a setting must do no harm.
    speed.Update(1);
    speed.SetSetting(AccelValueSetting{2, 8, 1, {{0, 0}, {1, 1}}});
    speed.Ready();
    EXPECT_EQ(speed.Value(), 2);
    // A quarter second adds a quarter of the range: 2 + 6 * 0.25 = 3.5.
    for (const float expected : {3.5f, 5.0f, 6.5f, 8.0f, 8.0f}) {
        speed.Update(0.25f);
        EXPECT_EQ(speed.Value(), expected);
    }
    // With no duration the end value applies at once, with no division by zero.
    EXPECT_EQ((AccelValueSetting{2, 8, 0}.CalcValue(0)), 8);
}

} // namespace
} // namespace Tamsel
