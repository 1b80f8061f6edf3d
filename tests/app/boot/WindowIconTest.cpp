/*
 * Loads the window's icon and checks that it is square, at least 64 pixels wide, opaque at its
 * centre and fully transparent at the corner (0, 0).
 */
#include "app/boot/Launch.h"
#include "support/ContentTest.h"

namespace Tamsel {
namespace {

using WindowIconTest = Testing::ContentTest;

TEST_F(WindowIconTest, TheWindowsIconIsShippedSquareAndOpaqueInItsMiddle) {
    const Engine::Bitmap icon = Launch::WindowIcon();
    ASSERT_FALSE(icon.IsEmpty());
    EXPECT_EQ(icon.Size().x, icon.Size().y);
    EXPECT_GE(icon.Size().x, 64);
    EXPECT_EQ(icon.At(icon.Size().x / 2, icon.Size().y / 2).a, 255);
    EXPECT_EQ(icon.At(0, 0).a, 0);
}

} // namespace
} // namespace Tamsel
