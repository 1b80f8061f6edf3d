/*
 * Runs battle event scripts without any assets: small JSON graphs are composed in code, handed to
 * a runner, and watched through the control object that the battle flow would ask. A script
 * advances by itself until it meets a node that waits; the control's hooks are routines that tell
 * the waiting node of a moment and may hold the caller while the script has the lock. Colours
 * queued by panel nodes serve as the trace of which nodes have run, since each branch can queue a
 * different letter.
 */
#include "battle/core/events/BattleEventer.h"
#include "battle/core/events/BattleEventNodes.h"
#include "battle/core/manager/BattleManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace Tamsel::Battle {
namespace {

// One node in short form. The fields are bare JSON members without braces, because they are
// spliced into the node's object after its exits; the exits pair a name with the id of the node it
// leads to.
struct ScriptNode {
    int type;
    int id;
    std::string fields;
    std::vector<std::pair<std::string, int>> exits = {};
};

/// A script's text as an editor saves it: every node's own object is a string inside the graph's object.
std::string Script(const std::vector<ScriptNode>& nodes) {
    SerializableProcessData data{90, {}};
    for (const ScriptNode& node : nodes) {
        std::string exits;
        for (const auto& [name, next] : node.exits) {
            exits += fmt::format(R"({}{{"Name":"{}","NextNodeID":{}}})", exits.empty() ? "" : ",", name, next);
        }
        // The comma before the fields is written only when there are some, as JSON allows none
        // before a closing brace: type 1 with id 6 and no fields gives {"NodeID":6,"Exits":[]}.
        data.Nodes.push_back({node.type, fmt::format(R"({{"NodeID":{},"Exits":[{}]{}{}}})", node.id, exits,
                                                     node.fields.empty() ? "" : ",", node.fields)});
    }
    return Json::Write(data, Json::Dialect::Plain);
}

/// A chain of nodes, each leading to the next through "Next".
std::string Chain(const std::vector<std::pair<int, std::string>>& kinds) {
    std::vector<ScriptNode> nodes;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // Ids count from 1, so a chain of two gives 1 to 2 and 2 to -1. No node here has the id
        // -1, so the last exit leads nowhere and the script ends there.
        nodes.push_back({kinds[i].first, id, kinds[i].second, {{"Next", i + 1 < kinds.size() ? id + 1 : -1}}});
    }
    return Script(nodes);
}

// The control gets its runner by direct assignment, so these tests need no loading. The end
// counter belongs to this runner alone; tests that spawn further runners count or ignore their
// ends themselves.
class BattleEventerTest : public Testing::EngineTest {
protected:
    BattleEventerTest() {
        runner = Spawn<BattleEventer>("Eventer");
        host = Spawn<Component>("Host");
        ctrl.Eventer = runner;
        runner->AddScriptEnd([this] { ++ended; });
    }

    Ref<BattleEventer> runner;
    Ref<Component> host;
    BattleEventerCtrl ctrl;
    int ended = 0;
};

TEST_F(BattleEventerTest, TheNodeTableReadsEveryKindWithItsDefaults) {
    const int numbers[] = {1,    10,   11,   98,   99,   101,  102,  103,  104,  105,  106,  107,  108,
                           109,  110,  1001, 1002, 1003, 1101, 1102, 1103, 1104, 1120, 1121, 1122, 1123,
                           1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1301};
    const auto& table = BattleEventSerializer::Instance();
    // Comparing the size as well as looking up each number also catches a kind that is added to
    // the table but not to this list.
    EXPECT_EQ(table.Nodes().size(), std::size(numbers));
    for (const int number : numbers) {
        ASSERT_NE(table.FindNodeInfo(number), nullptr) << number;
    }

    EXPECT_EQ(table.FindNodeInfo(1)->Script().MenuPath(), "Event/イベント開始");
    EXPECT_EQ(table.FindNodeInfo(typeid(BattleEventPanelTapSequence))->Script().MenuPath(), "Tutorial/パネル(単)選択");

    BattleEventSequenceCtrl graph;
    // Nodes 1 to 3 give no fields, so the tag, the 0.5 seconds and the 1 second read below are
    // defaults. Node 4 names a single exit and node 6 none, which shows what the kinds add by
    // themselves.
    graph.SetSerializable(Script({
        {1206, 1, ""},
        {110, 2, ""},
        {1120, 3, ""},
        {1123, 4, R"("title":"Q")", {{"Next", 1}}},
        {1101, 5, R"("anchor":2,"message":"a\\nb")"},
        {1, 6, ""},
    }));
    const auto node = [&](int id) { return graph.FindNodeInfo(id); };
    EXPECT_EQ(std::dynamic_pointer_cast<BattleEventStackUIFocusSequence>(node(1))->UITag, "Tutorial");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<BattleEventWaitForSecondsSequence>(node(2))->seconds, 0.5f);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<BattleEventMessageSequence>(node(3))->sec, 1);
    const auto question = std::dynamic_pointer_cast<BattleEventYNDialogSequence>(node(4));
    std::vector<std::string> exits;
    for (const ExitInfo& exit : question->Exits) {
        exits.push_back(exit.Name);
    }
    // "Next" comes from the script and keeps its place; "Yes" and "No" are added behind it by the
    // node's kind, so a script that omits them still offers both answers.
    EXPECT_EQ(exits, (std::vector<std::string>{"Next", "Yes", "No"}));
    EXPECT_EQ(question->title, "Q");
    EXPECT_EQ(std::dynamic_pointer_cast<BattleEventDispBalloonSequence>(node(5))->anchor, BalloonPosition::Bottom);
    EXPECT_NE(std::dynamic_pointer_cast<BattleEventStartSequenceNode>(node(6))->FindExit("Next"), nullptr);

    // Written and read again, a script keeps its kinds, ids, exits and fields.
    BattleEventSequenceCtrl again;
    again.SetSerializable(graph.Serializable());
    EXPECT_EQ(again.Serializable(), graph.Serializable());
}

// The cases fail at different depths: the graph's text is cut off, a node's inner object is cut
// off, a type number is unknown, and a field holds text where a truth value belongs.
TEST_F(BattleEventerTest, MalformedScriptsEndWithAnErrorInALaterFrame) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\"NodeID\": 3, \"Nodes\": [", "loading a graph"},
        {R"({"NodeID":3,"Nodes":[{"TypeID":1,"Json":"{\"NodeID\":"}]})", "loading a graph"},
        {Chain({{1, ""}, {4242, ""}}), "the number 4242"},
        {Chain({{1, ""}, {98, R"("_lock":"yes")"}}), "loading a graph"},
    };
    for (const auto& [text, error] : cases) {
        Testing::ExpectLoggedError(error);
        const Ref<BattleEventer> broken = Spawn<BattleEventer>();
        int brokenEnds = 0;
        broken->AddScriptEnd([&] { ++brokenEnds; });
        broken->Play(text);
        EXPECT_FALSE(broken->Graph()->Playing());
        // Play returns with the graph stopped but has not called the end handler yet. The call
        // follows within two frames, and just once, so whoever waits for the script's end is
        // released even when nothing could be played.
        EXPECT_EQ(brokenEnds, 0);
        Step(2);
        EXPECT_EQ(brokenEnds, 1) << text;
    }
}

// The script stops at 101 until the round begins, at 106 until the act ends and at 103 until the
// fever; the nodes between them run without waiting for a hook.
TEST_F(BattleEventerTest, TheLockHoldsTheTurnFlowUntilTheScriptLetsItGo) {
    runner->Play(Chain({{1, ""},
                        {98, R"("_lock":true)"},
                        {101, ""},
                        {1301, R"("panels":"r b\ng")"},
                        {98, R"("_lock":false)"},
                        {106, ""},
                        {98, R"("_lock":false)"},
                        {103, ""}}));
    EXPECT_TRUE(ctrl.SequenceLock());

    // Without a handler the act's end does not wait, even while the lock holds.
    RoutineHandle endAct = host->StartRoutine(ctrl.NotifyEndAct());
    // StartRoutine runs a routine up to its first wait, so a hook with nothing to wait for is
    // already over when it returns.
    EXPECT_FALSE(endAct.IsRunning());

    RoutineHandle round = host->StartRoutine(ctrl.NotifyBeginRound());
    EXPECT_TRUE(round.IsRunning());
    Step(2);
    // The round's beginning moves the script past 101; it queues its colours and lets the lock go,
    // and that frees the hook.
    EXPECT_FALSE(round.IsRunning());
    EXPECT_EQ(ctrl.PickElement(), Element::Red);

    endAct = host->StartRoutine(ctrl.NotifyEndAct());
    // The script let the lock go before it reached 106, yet it holds again here: an act's end that
    // a node listens for locks the flow, and the second unlock in the script has to release it.
    EXPECT_TRUE(ctrl.SequenceLock());
    Step(3);
    EXPECT_FALSE(endAct.IsRunning());
    EXPECT_FALSE(ctrl.SequenceLock());

    // The script still stands at 103, its last node. The fever's notice moves it on through an
    // exit that leads nowhere, which ends it.
    EXPECT_EQ(ended, 0);
    RunToEnd(ctrl.NotifyFever());
    Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(runner->Graph()->Playing());
}

TEST_F(BattleEventerTest, ForcedColoursComeOneLetterAPanelAndThenRunOut) {
    runner->AddPanels("r b\ng");
    runner->AddPanels("x\r\ny");
    // The second text is appended to the first. Spaces and line breaks are skipped, so "r b\ng"
    // gives three picks; "x" is no colour but still takes up a panel as None, and "y" follows it.
    // The last two picks find the queue empty, which also reads as None.
    const Element expected[] = {Element::Red,    Element::Blue, Element::Green, Element::None,
                                Element::Yerrow, Element::None, Element::None};
    for (const Element element : expected) {
        EXPECT_EQ(runner->PickElement(), element);
    }
    runner->Clear();
    EXPECT_EQ(runner->PickElement(), Element::None);
    runner->AddPanels("h");
    EXPECT_EQ(runner->PickElement(), Element::Heal) << "a pick from an empty queue uses up nothing";
}

// A tap that can't be made would leave the script waiting and the battle locked. The errors are
// logged and the script goes on to its unlock and its end instead.
TEST_F(BattleEventerTest, ATapOnSomethingThatIsNotThereCountsAsTapped) {
    Testing::ExpectLoggedError("tag:Tutorial is not found");
    Testing::ExpectLoggedError("tag:Tutorial/Missing is not found");
    Testing::ExpectLoggedError("not there");
    runner->Play(Chain({{1, ""}, {98, R"("_lock":true)"}, {1003, R"("UIName":"Missing")"}, {98, R"("_lock":false)"}}));
    Step(3);
    EXPECT_FALSE(runner->Graph()->Playing());
    EXPECT_FALSE(ctrl.SequenceLock());
    EXPECT_EQ(ended, 1);
}

TEST_F(BattleEventerTest, TapOrRoundEndLeavesByWhicheverComesFirst) {
    runner->Play(Script({{1, 1, "", {{"Next", 2}}},
                         {104, 2, "", {{"タップ開始", 3}, {"ラウンド終了", 4}}},
                         {1301, 3, R"("panels":"g")"},
                         {1301, 4, R"("panels":"b")"}}));
    // The tap comes first and takes the exit to node 3, which queues green. The round's end then
    // finds node 104 already left; the empty second pick proves that node 4 did not run as well.
    RunToEnd(ctrl.NotifyNextTap());
    RunToEnd(ctrl.NotifyEndRound());
    Step(2);
    EXPECT_EQ(runner->PickElement(), Element::Green);
    EXPECT_EQ(runner->PickElement(), Element::None);
}

TEST_F(BattleEventerTest, WithoutARunnerEveryHookEndsAtOnce) {
    BattleEventerCtrl none;
    none.LoadEvent("Nothing");
    // A load without a runner to wait for counts as finished, so a caller that polls Loaded before
    // going on is not held up.
    EXPECT_TRUE(none.Loaded());
    EXPECT_FALSE(none.Enable());
    EXPECT_EQ(none.PickElement(), Element::None);
    none.Dispose();
    EXPECT_TRUE(none.Loaded());
    for (Routine hook : {none.NotifyBeginRound(), none.NotifyEndRound(), none.NotifyWin(), none.NotifyEnemyEnd(),
                         none.NotifyEndAct(), none.NotifyNextTap(), none.NotifyFever(), none.WaitSequenceLock()}) {
        EXPECT_FALSE(host->StartRoutine(std::move(hook)).IsRunning());
    }
}

TEST_F(BattleEventerTest, EveryMomentHoldsWhileLockedUntilTheRunnerGoes) {
    // The wait of 100 seconds keeps the script from ending during the test, and no unlock follows
    // it, so nothing but the runner's removal can free the hooks.
    runner->Play(Chain({{1, ""}, {98, R"("_lock":true)"}, {110, R"("seconds":100)"}}));
    EXPECT_TRUE(ctrl.Busy());
    for (Routine hook : {ctrl.NotifyBeginRound(), ctrl.NotifyEndRound(), ctrl.NotifyEnemyEnd(), ctrl.NotifyWin(),
                         ctrl.WaitSequenceLock()}) {
        RoutineHandle held = host->StartRoutine(std::move(hook));
        Step(3);
        EXPECT_TRUE(held.IsRunning());
        // Each held routine is stopped before the next one starts, so what is seen belongs to one
        // hook at a time.
        held.Stop();
    }
    RoutineHandle held = host->StartRoutine(ctrl.NotifyBeginRound());
    // The lock was not released by the script here. The hook ends because its runner is gone; a
    // wait on the lock alone would hold the battle for good.
    Destroy(runner->Owner());
    Step(2);
    EXPECT_FALSE(held.IsRunning());
}

TEST_F(BattleEventerTest, ASecondPlayRestartsTheFirstScript) {
    runner->Play(Chain({{1, ""}, {1301, R"("panels":"r")"}}));
    runner->Play(Chain({{1, ""}, {1301, R"("panels":"b")"}}));
    // Blue does not come, so the second text is not used. A single red shows that the restart does
    // not add to what the first run had queued.
    EXPECT_EQ(runner->PickElement(), Element::Red);
    EXPECT_EQ(runner->PickElement(), Element::None);
}

// The first wait is still short at 0.9 seconds and over at 1.1. The second starts between 1.0 and
// 1.1, so at 1.4 it has run at most 0.4 of its 0.5 seconds, and at 1.7 at least 0.6.
TEST_F(BattleEventerTest, AWaitForSecondsCountsTheBattlesTime) {
    runner->Play(
        Chain({{1, ""}, {110, R"("seconds":1)"}, {1301, R"("panels":"g")"}, {110, ""}, {1301, R"("panels":"y")"}}));
    StepSeconds(0.9f);
    EXPECT_EQ(runner->PickElement(), Element::None);
    StepSeconds(0.2f);
    EXPECT_EQ(runner->PickElement(), Element::Green);
    StepSeconds(0.3f);
    EXPECT_EQ(runner->PickElement(), Element::None);
    StepSeconds(0.3f);
    EXPECT_EQ(runner->PickElement(), Element::Yerrow) << "half a second without a time of its own";
}

TEST_F(BattleEventerTest, TheFeverCheckLeavesByWhetherTheGaugeIsFull) {
    Node::Create("Battle")->AddComponent<BattleManager>();
    const std::pair<bool, Element> cases[] = {{false, Element::Blue}, {true, Element::Red}};
    // One manager serves both cases, so the one that skips node 10 has to come first, before the
    // gauge is filled. With filled set the path is 1, 2, 3 and leaves by "Full" to red; without
    // it, 1, 3 and "Idle" to blue.
    for (const auto& [filled, element] : cases) {
        const Ref<BattleEventer> checker = Spawn<BattleEventer>();
        std::vector<ScriptNode> nodes = {{1, 1, "", {{"Next", filled ? 2 : 3}}},
                                         {10, 2, "", {{"Next", 3}}},
                                         {108, 3, "", {{"Full", 4}, {"Idle", 5}}},
                                         {1301, 4, R"("panels":"r")"},
                                         {1301, 5, R"("panels":"b")"}};
        checker->Play(Script(nodes));
        Step(2);
        EXPECT_EQ(checker->PickElement(), element) << filled;
    }
}

} // namespace
} // namespace Tamsel::Battle
