/*
 * Runs the battle flow, its manager and its facade on one bare node, with no quest entered, and
 * moves time by hand a frame at a time. Routines given to the flow write letters into a shared
 * string, so the string shows which step ran, how often and in what order. The remaining tests set
 * the flow's requests, events and locks directly and read back what it made of them.
 */
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/score/BattleScore.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Tamsel::Battle {
namespace {

using Flow = BattleSceneFlow;

class BattleSceneFlowTest : public Testing::EngineTest {
protected:
    BattleSceneFlowTest() {
        const Ref<Node> node = Node::Create("Battle");
        manager = node->AddComponent<BattleManager>();
        flow = node->AddComponent<Flow>();
        facade = node->AddComponent<BattleSceneFacade>();

        // One living member, so that the party is not wiped out.
        auto param = std::make_shared<BattleStartParam>();
        param->Party.push_back(std::make_shared<JsonMemberInfo>());
        param->Party.back()->_characterId = 10001;
        param->Party.back()->_mHp = 100;
        param->Party.back()->_turnNum = 3;
        // The party reaches the manager through Param, so it is set before Ready, which takes no
        // argument of its own.
        manager->Param = param;
        manager->Ready();
    }

    // The flow is updated by an explicit call and the engine is stepped after it, so a test
    // decides exactly how many updates the flow has seen.
    void Frame() {
        flow->UpdateFlow(FrameSeconds);
        Step();
    }

    Ref<BattleManager> manager;
    Ref<Flow> flow;
    Ref<BattleSceneFacade> facade;
    // A shared cell: routines take it by value and the test still sees what they write.
    Cell<std::string> trace;
};

// Leaves one mark each time it is resumed and never ends by itself, so the number of marks is the
// number of updates it got. The arguments are taken by value because a coroutine outlives the call
// that made it, and references could dangle.
Routine Counting(Cell<std::string> trace, std::string mark) {
    while (true) {
        *trace += mark;
        co_await NextFrame();
    }
}

Routine AfterSubFlows(Ref<Flow> flow, Cell<std::string> trace) {
    *trace += "a";
    co_await flow->BeginSubFlow(Flow::SubFlow::None);
    *trace += "b";
}

TEST_F(BattleSceneFlowTest, ANewMainStepReplacesTheRunningOneAtTheNextUpdate) {
    flow->NextMainFlow(Counting(trace, "x"));
    Frame();
    Frame();
    flow->NextMainFlow(Counting(trace, "y"));
    Frame();
    // An empty routine as the next step leaves the flow without one. Two frames of x, one of y and
    // two of nothing make "xxy".
    flow->NextMainFlow({});
    Frame();
    Frame();
    EXPECT_EQ(*trace, "xxy") << "none stops the main flow";
}

TEST_F(BattleSceneFlowTest, AStepWaitsForTheSubFlowsItGivesWayTo) {
    flow->RequestPartyHPUpdate = true;
    flow->NextMainFlow(AfterSubFlows(flow, trace));
    Frame();
    EXPECT_EQ(*trace, "a");
    EXPECT_FALSE(flow->RequestPartyHPUpdate) << "the party HP check was picked";
    // The first frame reaches "a" and picks the request; the mark after the sub flow must follow
    // within three more frames.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(*trace, "ab");
}

TEST_F(BattleSceneFlowTest, AnEndedSubFlowStaysEndedUntilAnotherIsAskedFor) {
    flow->EndSubFlow();
    flow->RequestPartyHPUpdate = true;
    flow->NextMainFlow(AfterSubFlows(flow, trace));
    Frame();
    EXPECT_EQ(flow->RequestSubFlow, Flow::SubFlow::None) << "BeginSubFlow with None resets the request";
    EXPECT_FALSE(flow->RequestPartyHPUpdate);

    flow->EndSubFlow();
    flow->RequestPartyHPUpdate = true;
    // No frame passes between this start and the checks, and the HP request set just above must
    // still be standing.
    flow->StartRoutine(flow->BeginSubFlow(Flow::SubFlow::End));
    EXPECT_EQ(flow->RequestSubFlow, Flow::SubFlow::End);
    EXPECT_TRUE(flow->RequestPartyHPUpdate) << "an End pick serves nothing";
}

TEST_F(BattleSceneFlowTest, PendingEventsAndSerialNumbers) {
    const auto first = std::make_shared<Tamsel::Events::TapEvent>();
    const auto second = std::make_shared<Tamsel::Events::TapEvent>();
    flow->RequestEvent(first, false);
    // The flag marks a weak request, which gives way to an event already pending. Without it the
    // new event takes the place, except that a null request leaves the old one.
    flow->RequestEvent(second, true);
    EXPECT_EQ(flow->PendingEvent(), first) << "a weak request keeps the pending event";
    flow->RequestEvent(second, false);
    EXPECT_EQ(flow->PendingEvent(), second);
    flow->RequestEvent(nullptr, false);
    EXPECT_EQ(flow->PendingEvent(), second);

    // Numbers are handed out from 0 to events that ask for one. The third event does not ask, so
    // the battle's counter stands at 2 after it.
    EXPECT_EQ(flow->SerialEvent(first, true)->SerialNumber, 0);
    EXPECT_EQ(flow->SerialEvent(second, true)->SerialNumber, 1);
    EXPECT_FALSE(flow->SerialEvent(std::make_shared<Tamsel::Events::TapEvent>(), false)->IsSerial);
    EXPECT_EQ(flow->BattleSequentialId(), 2);
}

TEST_F(BattleSceneFlowTest, AFeverIsAskedForOnlyWithAFullGaugeWhileInputIsOpen) {
    flow->UILock = Flow::EUILock::None;
    // Three tries: a gauge of 0.99 with input open, a full one under a soft lock, and a full one
    // with input open. The first two must also leave no event pending.
    manager->Score()->Fever.set(0.99f);
    EXPECT_FALSE(flow->TryStartFever());
    manager->Score()->Fever.set(1);
    flow->UILock = Flow::EUILock::Soft;
    EXPECT_FALSE(flow->TryStartFever());
    EXPECT_FALSE(flow->PendingEvent());

    flow->UILock = Flow::EUILock::None;
    EXPECT_TRUE(flow->TryStartFever());
    const auto fever = std::dynamic_pointer_cast<Events::FerverEvent>(flow->PendingEvent());
    ASSERT_TRUE(fever);
    EXPECT_EQ(fever->Type, FerverType::Active);
}

TEST_F(BattleSceneFlowTest, AHitStopLastsItsSecondsOfRealTimeAndReturnsToTheBattleSpeed) {
    // A battle speed other than 1 shows that the hit stop returns to the chosen speed and not to
    // the normal one.
    manager->GameSpeed().SetScale(2);
    facade->HitStop(0.5f, 1);
    Frame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    int frames = 1;
    // The bound of 100 ends the loop if the scale never comes back. Measured in time slowed to
    // 0.5, the stop would take about 60 frames; the 30 expected show that it runs on real time.
    while (Time::Scale() == 0.5f && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_NEAR(frames, 30, 1) << "one second at 30 frames a second";

    facade->FinalHit = true;
    facade->HitStop(0.1f, 1);
    Frame();
    EXPECT_EQ(Time::Scale(), 2) << "ignored during the final hit stop";
}

TEST_F(BattleSceneFlowTest, WritingThePuzzleModeTellsTheListenerEveryTime) {
    std::vector<PuzzleMode> heard;
    manager->Mode().OnModeChange.Add([&](PuzzleMode mode) { heard.push_back(mode); });
    manager->Mode().Set(PuzzleMode::Begin);
    // Written a second time with the same value on purpose: the listener must hear it again, so it
    // cannot be used as a sign that the mode differs from before.
    manager->Mode().Set(PuzzleMode::Begin);
    EXPECT_EQ(heard, (std::vector<PuzzleMode>{PuzzleMode::Begin, PuzzleMode::Begin}));
    // Begin counts as a normal mode as well as the beginning one, so the two questions do not
    // exclude each other.
    EXPECT_TRUE(manager->Mode().IsNormal());
    EXPECT_TRUE(manager->Mode().IsBegin());
    EXPECT_FALSE(manager->Mode().FaceMode());
}

} // namespace
} // namespace Tamsel::Battle
