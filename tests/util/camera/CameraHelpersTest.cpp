/*
 * Checks the helpers that place and shape what a camera sees. The first test drives one rig
 * through a glide, a motion, a billboard turn, culling changes and its removal, and each step
 * builds on the position the earlier ones left. The second checks a sprite stretched over the
 * camera's view and the side by which a canvas is scaled.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "support/ContentTest.h"
#include "util/camera/CameraCtrl.h"

namespace Tamsel {
namespace {

using CameraHelpersTest = Testing::ContentTest;

TEST_F(CameraHelpersTest, TheBattleCameraGlidesSwingsCullsAndTurnsBillboards) {
    const auto rig = Make<CameraCtrl>(R"(
Rig:
  CameraCtrl: {camera: Lens, shaker: Swing, motion: Swing, atkEffectShotAnchor: ., anchor: ., anchorPositions: [[0, 0, 0], [8, 0, 0]]}
  children:
    Swing:
      PositioningCtrl: {values: [{key: Near, position: [0, 0, 2]}]}
      children: {Lens: {Camera: }})");
    rig->SetPositionIndex(1, 1);
    StepSeconds(0.5f);
    // Halfway through the glide the rig has covered 2 of its 8 units and not 4, so it starts
    // slowly, as a squared curve does: 0.5 * 0.5 * 8 = 2.
    EXPECT_NEAR(rig->Owner().Position().x, 2, 0.01f);

    rig->Motion("Near", 1);
    StepSeconds(0.8f);
    EXPECT_TRUE(rig->IsMotionPlaying());
    StepSeconds(0.4f);
    // By now 1.2 seconds of the motion have passed and the glide is over too: the rig adds x 8 and
    // the Swing node z 2.
    EXPECT_EQ(rig->GetCamera()->Owner().Position(), Vec3(8, 0, 2));

    const Ref<Node> billboard = Make("Billboard: {pos: [8, 3, 6]}");
    rig->Builbord(billboard);
    // From the camera at (8, 0, 2) to the billboard at (8, 3, 6) is (0, 3, 4), of length 5, so its
    // forward points away from the camera along (0, 0.6, 0.8).
    EXPECT_LT(glm::distance(billboard->Forward(), Vec3(0, 0.6f, 0.8f)), 1e-4f);

    rig->SetCullingMask(0b110, false);
    rig->SetCullingMask(0b100, true);
    // The first call clears bits 1 and 2, the second sets bit 2 again, and the other bits stay
    // set.
    EXPECT_EQ(rig->GetCamera()->CullingMask(), ~0b010u);

    Destroy(Ref<Component>(rig));
    Step();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraHelpersTest, ASpriteFillsTheViewAndACanvasFitsOrFillsTheScreen) {
    Make("Lens: {pos: [1, 2, -10], Camera: {orthographicSize: 13.34}}");
    const auto sky = Make<SpriteRenderer>(
        "Sky: {SpriteRenderer: {sprite: Common/Glow}, SpriteRendererFillScreen: {spriteRenderer: ., power: [2, 1, 1]}}");
    // The orthographic size is half the view's height, so the view is 26.68 high and 15 wide; the
    // power of 2 doubles the width to 30.
    EXPECT_LT(glm::distance(sky->LocalBounds().Size() * Vec2(sky->Owner().LocalScale()), Vec2(30, 26.68f)), 1e-3f);
    // The sprite takes x and y from the camera but not its depth of -10.
    EXPECT_EQ(sky->Owner().Position(), Vec3(1, 2, 0));

    // On a screen of 750 by 1334 a reference width of 600 scales by 1.25 across and by 1 down.
    // Fitting takes the smaller scale, here the height (match 1), and filling the larger, the
    // width (match 0). A width of 900 scales by 0.83, so fitting turns to the width.
    for (const auto& [width, mode, match] :
         {std::tuple(600, "NotFillSpace", 1), {600, "FillSpace", 0}, {900, "NotFillSpace", 0}}) {
        const auto scaler = Make<CanvasScaler>(fmt::format(
            "Screen: {{CanvasScaler: {{referenceResolution: [{}, 1334]}}, CanvasResolver: {{matchWidthOrHeightType: {}}}}}",
            width, mode));
        EXPECT_EQ(scaler->Match(), match);
    }
}

} // namespace
} // namespace Tamsel
