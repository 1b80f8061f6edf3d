/*
 * Drives presses, swipes and taps through the UI fixture and checks which nodes hear which events,
 * in what order, and what a raycast hits. Handlers hung on nodes by Listen append to one shared
 * string, which Heard returns and empties, so each comparison covers just what happened since the
 * last. NamesAt bypasses events and lists the hits, foremost first.
 */
#include "engine/input/Pointers.h"

#include "engine/input/EventTrigger.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

// The centre of the 750 by 1334 screen, where a node shown without a position lies.
constexpr Vec2 Middle{375, 667};

class PointersTest : public Testing::UiTest {
protected:
    /// Notes the kinds of event up to `last` that reach the node.
    void Listen(const Ref<Node>& node, PointerEventType last = PointerEventType::EndDrag) {
        for (const PointerEventType type : EnumValues<PointerEventType>()) {
            // Relies on the order of the enumeration: with PointerClick as the last, the drag
            // kinds declared after it get no handler.
            if (type <= last) {
                node->GetOrAddComponent<EventTrigger>()->On(type).Add(
                    [this, type, name = node->Name()](PointerEvent& event) {
                        _heard += name + "." + EnumToString(type) + " ";
                        _lastHit = event.hit;
                    });
            }
        }
    }

    std::string Heard() { return std::exchange(_heard, ""); }

    static std::string NamesAt(Vec2 point) {
        std::string names;
        for (const PointerHit& hit : Pointers::RaycastAll(point)) {
            names += hit.node->Name() + " ";
        }
        return names;
    }

    std::string _heard;
    PointerHit _lastHit;
};

TEST_F(PointersTest, EventsBubbleAndAClickComesBeforeTheEndOfItsDrag) {
    // Inner takes the hit but has no handler, so what A hears has bubbled up to it.
    Listen(Show("A: {size: 200, children: {Inner: {size: 200, hit: true}}}"));
    Press(Middle);
    // Five units are too few to start a drag; the later move to 30 brings BeginDrag and Drag
    // together.
    MoveTo(Middle + Vec2(5, 0));
    EXPECT_EQ(Heard(), "A.PointerEnter A.PointerDown ");
    MoveTo(Middle + Vec2(30, 0));
    Release();
    EXPECT_EQ(Heard(), "A.BeginDrag A.Drag A.PointerUp A.PointerClick A.EndDrag A.PointerExit ");
}

TEST_F(PointersTest, TheReleaseGoesToWhereThePressBeganWhileEnterAndExitFollowTheFinger) {
    Listen(Show("A: {size: 100, hit: true}"), PointerEventType::PointerClick);
    Listen(Show("B: {size: 100, pos: [100, 0], hit: true}"), PointerEventType::PointerClick);
    // A spans x from 325 to 425 and B from 425 to 525, so the swipe ends in the middle of B. A
    // still gets the PointerUp, but neither node gets a click.
    Swipe(Middle, {100, 0});
    EXPECT_EQ(Heard(), "A.PointerEnter A.PointerDown A.PointerExit B.PointerEnter A.PointerUp B.PointerExit ");

    Press(Middle);
    InputQueue::CancelPointers();
    Step();
    // A cancelled press ends with PointerUp and no click, though the finger never left A.
    EXPECT_EQ(Heard(), "A.PointerEnter A.PointerDown A.PointerUp A.PointerExit ");
}

TEST_F(PointersTest, AListTakesOverTheFingerOfARowThatDoesNotDrag) {
    const Ref<Node> list = Show("List: {size: 200, scroll: vertical, children: {Content: {height: 900, hit: true}}}");
    Listen(list->Find("Content"), PointerEventType::PointerClick);
    Swipe(Middle, {0, 50});
    EXPECT_EQ(Heard(), "Content.PointerEnter Content.PointerDown Content.PointerUp Content.PointerExit ");
    EXPECT_GE(list->Find("Content")->AnchoredPosition().y, 50);
}

TEST_F(PointersTest, HitsComeForemostFirstAndSkipWhatIsMaskedFlatOrSwitchedOff) {
    const Ref<Node> root = Show(R"(
Root:
  children:
    Raised: {size: 50, hit: true, Canvas: {overrideSorting: true, sortingOrder: 1}}
    First: {size: 50, hit: true, children: {Child: {size: 50, solid: clear, scale: [1, 1, 0]}}}
    Margin: {size: 50, pos: [30, 0], hit: 8}
    Words: {size: 50, text: Words}
    Masked: {size: 50, pos: [100, 0], clip: true, children: {Wide: {size: 500, hit: true}}}
    Flat: {scale: 0, children: {Inner: {size: 50, hit: true}}}
    Ghost: {size: 50, hit: true, CanvasGroup: {blocksRaycasts: false}}
    Off: {size: 50, hit: true, Canvas: {enabled: false}})");
    // Margin's left edge is at 375 + 30 - 25 = 380, five units right of the point; its hit margin
    // of 8 carries it to 372. Wide would reach the point, but its parent's clip starts at 450.
    // Child stays in although its z scale is 0, while Flat, scaled to 0 throughout, drops out.
    EXPECT_EQ(NamesAt(Middle), "Raised Margin Child First ");

    // Turns away exactly one point, so that the same node can be tested with the filter refusing
    // and accepting.
    struct Hole : Component, IRaycastFilter {
        bool IsRaycastLocationValid(Vec2 point, const Ref<Camera>&) const override { return point != Middle; }
    };
    root->Find("First")->AddComponent<Hole>();
    // The filter sits on First alone, yet it takes Child out as well, so it holds for the nodes
    // below its own.
    EXPECT_EQ(NamesAt(Middle), "Raised Margin ");
    EXPECT_EQ(NamesAt(Middle + 1.0f), "Raised Margin Child First ");
}

TEST_F(PointersTest, CollidersLieBetweenTheCanvasesOfTheirCameraAndGiveTheWorldPoint) {
    const Ref<Node> world = Make(R"(
World:
  children:
    Eye: {pos: [0, 0, -10], Camera: {}}
    Sky: {hit: true, Canvas: {mode: Camera, camera: Eye, planeDistance: 50}}
    Board: {BoxCollider: {size: [4, 4, 0]}}
    Prop: {pos: [0, 0, -1], BoxCollider: {}}
    Sign: {size: 50, scale: 0.01, pos: [0, 0, -2], hit: true, Canvas: {mode: World}})");
    // Prop lies nearer the eye than Board but has no handler, and it is missing from the hits
    // below.
    Listen(world->Find("Board"));
    Show("Cover: {size: 20, hit: true}");
    EXPECT_EQ(NamesAt(Middle), "Cover Sign Board Sky ");

    Tap(Middle);
    EXPECT_EQ(Heard(), "");
    // A hundred screen units make one world unit here, so this lands on Board at (1, -1.5), clear
    // of Cover and Sign.
    Tap(Middle + Vec2(100, -150));
    EXPECT_LT(glm::distance(_lastHit.worldPosition, Vec3(1, -1.5f, 0)), 0.001f);
}

TEST_F(PointersTest, BoundCallsRunByNameAndAHandlerMayDestroyItsNode) {
    const Ref<Node> node = Show(R"(
A:
  size: 100
  text: Before
  hit: true
  EventTrigger: {on: {PointerDown: [{target: ., method: SetText, argument: After}]}})");
    // Added after the bound call, this handler expects the text that call has already set. It
    // destroys the node on the press, so the rest of the swipe runs without its target.
    node->GetComponent<EventTrigger>()->On(PointerEventType::PointerDown).Add([node](PointerEvent&) {
        EXPECT_EQ(node->GetComponent<Text>()->GetText(), "After");
        Destroy(node);
    });
    Swipe(Middle, {40, 0});
    EXPECT_FALSE(node);
}

} // namespace
} // namespace Engine
