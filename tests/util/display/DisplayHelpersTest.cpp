/*
 * Checks small display components built from scene text: switches that show one node of several, a
 * scroll view that follows another, a cover driven by a screen fade, and an anchor that passes its
 * place and layers to a guest. The tests set up a scene, act on a component and read the nodes
 * back, with a step in between where the effect comes with the frame.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/UiTest.h"
#include "util/display/AddMaterial.h"
#include "util/display/BehaviourLayerSetAnchor.h"
#include "util/display/FadeOut.h"
#include "util/display/OrderEnableObject.h"
#include "util/display/SwitchEnableObject.h"

namespace Tamsel {
namespace {

using DisplayHelpersTest = Testing::UiTest;

// Joins the names of the active children in child order, so one comparison proves both which node
// shows and that no other does.
std::string ShownIn(const Node& parent) {
    std::string names;
    for (const Ref<Node>& child : parent.Children()) {
        names += child->ActiveSelf() ? child->Name() : "";
    }
    return names;
}

TEST_F(DisplayHelpersTest, ExactlyOneNodeOfASwitchOrACircleShows) {
    const auto circle = Show<OrderEnableObject>(
        "Pages: {OrderEnableObject: {defaultIndex: 5, orderedObjects: [A, B, C]}, children: {A: {}, B: {}, C: {}}}");
    // The default index 5 lies outside the three pages, and the first page shows instead.
    EXPECT_EQ(ShownIn(circle->Owner()), "A");
    circle->OnPrevObject();
    EXPECT_EQ(ShownIn(circle->Owner()), "C");
    circle->OnNextObject();
    EXPECT_EQ(ShownIn(circle->Owner()), "A");
    // With no ordered objects there is nothing to step to, and the call must do nothing.
    Spawn<OrderEnableObject>()->OnPrevObject();

    const auto pair = Show<SwitchEnableObject>(
        "Pair: {SwitchEnableObject: {trueObject: A, falseObject: B}, children: {A: {}, B: {}}}");
    EXPECT_EQ(ShownIn(pair->Owner()), "A");
    pair->OnSwitchObject();
    EXPECT_EQ(ShownIn(pair->Owner()), "B");
}

TEST_F(DisplayHelpersTest, AScrollViewFollowsTheMovesOfItsSourceWhileEnabled) {
    const Ref<Node> root = Show(R"(
Both:
  SynchronizeScrollPos: {srcScrollRect: A, dstScrollRects: [B]}
  children:
    $item: {repeat: [A, B], size: 100, scroll: vertical, children: {Content: {height: 500}}})");
    const auto views = root->GetComponentsInChildren<ScrollView>();
    views[0]->SetVerticalNormalizedPosition(0.25f);
    Step();
    EXPECT_FLOAT_EQ(views[1]->VerticalNormalizedPosition(), 0.25f);
    // Asking for the base class returns a component of the root whatever its type, here the one
    // that synchronizes the views.
    const Ref<Component> follower = root->GetComponent<Component>();
    follower->SetEnabled(false);
    views[0]->SetVerticalNormalizedPosition(1);
    Step();
    // The source moved to 1 while the follower was off, so the second view keeps the old 0.25.
    EXPECT_FLOAT_EQ(views[1]->VerticalNormalizedPosition(), 0.25f);

    // Enabling copies nothing; the next move of the source is followed.
    follower->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(views[1]->VerticalNormalizedPosition(), 0.25f);
    views[0]->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_FLOAT_EQ(views[1]->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(DisplayHelpersTest, ACutOutCoverIsOffWhileClearAndFollowsAScreenFade) {
    const auto cover = Show<FadeOut>("Cover: {ScreenFade: , FadeOut: {cutout: Common/Glow}}");
    EXPECT_FALSE(cover->IsEnabled());
    cover->GetComponent<ScreenFade>()->FadeIn(0.1f);
    // Twice the length of the fade, so the values below are those of a finished one.
    StepSeconds(0.2f);
    EXPECT_TRUE(cover->IsEnabled());
    // The cover is enabled with a blend of 0, so 0 is the covered end of the range and not the
    // clear one.
    EXPECT_EQ(cover->GetMaterial()->GetFloat("_Blend"), 0);
    EXPECT_TRUE(cover->GetMaterial()->GetTexture("_Texture2"));
}

TEST_F(DisplayHelpersTest, AGuestTakesTheAnchorsLayersAndItsOwnNewMaterial) {
    const auto anchor = Make<BehaviourLayerSetAnchor>(
        "Anchor: {pos: [9, 9], scale: 2, layer: UI, BehaviourLayerSetAnchor: {SortingLayer: Front, OderInLayer: 3}}");
    const auto guest =
        Make<SpriteRenderer>("Guest: {pos: [1, 2], SpriteRenderer: , AddMaterial: {material: {shader: Additive}}}");
    anchor->SetBehaviour(guest);
    // The new material is in place, and the component that brought it gone, once this step has
    // run.
    Step();
    // The guest's own position is read as local to the anchor: 9 + 2 * 1 = 11 and 9 + 2 * 2 = 13.
    EXPECT_EQ(guest->Owner().Position(), Vec3(11, 13, 0));
    EXPECT_EQ(Layers::NameOf(guest->Owner().Layer()), "UI");
    EXPECT_EQ(guest->SortingLayer() + std::to_string(guest->SortingOrder()), "Front3");
    EXPECT_EQ(guest->GetMaterial()->ShaderName(), "Additive");
    EXPECT_FALSE(guest->GetComponent<AddMaterial>());
}

} // namespace
} // namespace Tamsel
