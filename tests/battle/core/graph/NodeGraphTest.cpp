/*
 * Builds small node graphs from JSON records and checks how they are read, run, evaluated and
 * edited. SampleGraph is both the controller that runs a graph and the serializer that turns the
 * kind number of a record into a node class. Play begins at a start node found by its key and
 * follows the named exits, while values are pulled the other way, from a node's inputs back to the
 * nodes that produce them. Many graphs count in the local value "n", so Count tells whether, and
 * how often, a path was run.
 */
#include "battle/core/graph/CommonNodes.h"
#include "battle/core/graph/NodeBaseNodeSerializer.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace Tamsel::Battle {
namespace {

// The numbers are the tests' own; they link a record to its entry in SampleGraph's table, so the
// two have to be changed together.
enum Kind {
    Start,
    Increment,
    Branch,
    Local,
    Calculation,
    Convert,
    FloatInput,
    IntInput,
    IntToFloat,
    Wait,
    Vector,
    // Has the same number as Start, in order to offer the table a second entry for a number
    // already taken.
    Duplicate = Start
};

// TwoFramesNode runs its routine on this component, so a test whose graph has a Wait node must
// fill it before Play.
PerRun<Ref<Component>> waitHost;

/// Waits two frames on the test's host, then goes on.
class TwoFramesNode : public SingleThreadSequenceNode {
public:
    DERIVED_RECORD(TwoFramesNode, SingleThreadSequenceNode);

private:
    void InitializeNode() override { RegistrExit(NextExit); }
    Ref<Component> Parent() const override { return *waitHost; }
    // The chain goes on just after the second frame, so Play returns while the graph is still
    // playing, unlike with the other kinds used here.
    Routine MainThread() override {
        co_await NextFrame();
        co_await NextFrame();
        GoNext();
    }
};

class SampleGraph : public NodeBaseProcessController, NodeBaseNodeSerializer {
public:
    // The nodes are written to JSON and read back in, so a graph made from a list has gone through
    // the same path as a stored one. The 40 travels along and is what MakeNodeID hands out first.
    explicit SampleGraph(std::vector<NodeSerializeInfo> nodes = {}) {
        SetSerializable(Json::Write(SerializableProcessData{40, std::move(nodes)}, Json::Dialect::Plain));
    }

    // Reads the counter that the Increment nodes named "n" raise. It is 0 as long as none of them
    // has run.
    int Count() { return LocalValues().GetLocalValue<int32_t>("n")->Value; }

private:
    const NodeBaseNodeSerializer& Serializer() const override { return *this; }

    // Hides the controller's method of the same name, which returns the nodes of the graph. Tests
    // that want those have to name the base class in the call.
    const Table& Nodes() const override {
        // Built once and shared by all graphs. Duplicate comes after Start with the same number,
        // and start nodes still work as such, so the first entry for a number is the one that
        // counts.
        static const Table table = {Entry<StartSequenceNode>(Start),
                                    Entry<LocalValueIncrementSquenceNode>(Increment),
                                    Entry<BranchIntSquenceNode>(Branch),
                                    Entry<LocalValueIntNode>(Local),
                                    Entry<CalculationIntNode>(Calculation),
                                    Entry<ConvertFloatToIntNode>(Convert),
                                    Entry<IntInputNode>(Duplicate),
                                    Entry<FloatInputNode>(FloatInput),
                                    Entry<IntInputNode>(IntInput),
                                    Entry<ConvertIntToFloatNode>(IntToFloat),
                                    Entry<TwoFramesNode>(Wait),
                                    Entry<ConvertFloatToVector3Node>(Vector)};
        return table;
    }
};

/// Counts up for as long as the output of the node `source` is below 3.
std::vector<NodeSerializeInfo> CountingLoop(int source, const std::string& output) {
    // Node 2 raises n, node 3 compares it with 3 and its "true" exit leads back to node 2. Reading
    // from node 4, n passes 1 and 2 and stops at 3. Source 99 names no node, so the loop never
    // sees n grow; source 5 is a calculation that takes its own result as input.
    return {
        {Start, R"({"NodeID":1,"Exits":[{"Name":"Next","NextNodeID":2}]})"},
        {Increment, R"({"NodeID":2,"Name":"n","Exits":[{"Name":"Next","NextNodeID":3}]})"},
        {Branch, fmt::format(R"({{"NodeID":3,"B_Direct_Input":3,"_pop":{{"Selected":5}},
                    "Exits":[{{"Name":"true","NextNodeID":2}}],"Input":[{{"JointerName":"A","ID":{},"Name":"{}"}}]}})",
                             source, output)},
        {Local, R"({"NodeID":4,"LocalValueName":"n"})"},
        {Calculation, R"({"NodeID":5,"Input":[{"JointerName":"A","ID":5,"Name":"Result"}]})"},
    };
}

using NodeGraphTest = Testing::EngineTest;

TEST_F(NodeGraphTest, AChainRunsInsidePlayAndItsValuesLastAcrossRuns) {
    SampleGraph graph;
    // Takes the text that another graph gives back, so what is written out must be readable again.
    graph.SetSerializable(SampleGraph(CountingLoop(4, "Output")).Serializable());
    EXPECT_FALSE(graph.Play("Unknown"));
    EXPECT_TRUE(graph.Play("Start"));
    // No node in this chain waits, so the whole loop has finished by the time Play returns.
    EXPECT_FALSE(graph.Playing());
    EXPECT_EQ(graph.Count(), 3);
    graph.Play("Start");
    // The value n is still 3 from the first run. The second raises it to 4 before the comparison,
    // which fails at once, so exactly one is added.
    EXPECT_EQ(graph.Count(), 4);
    EXPECT_EQ(graph.MakeNodeID(), 40);
}

TEST_F(NodeGraphTest, MalformedGraphsEndWithAnError) {
    const std::pair<std::vector<NodeSerializeInfo>, const char*> cases[] = {
        {CountingLoop(99, "Output"), "never waits"},
        {CountingLoop(5, "Result"), "depends on itself"},
        {{{Start, R"({"NodeID":1})"}, {77, "{}"}}, "the number 77"},
    };
    for (const auto& [nodes, error] : cases) {
        // Announced before the graph is built, because an error may be logged while the records
        // are read as well as during Play.
        Testing::ExpectLoggedError(error);
        SampleGraph graph(nodes);
        graph.Play("Start");
        EXPECT_FALSE(graph.Playing()) << error;
    }
}

// A graph compares by branching: the comparison value kinds cannot be made, so no node table can list them.
static_assert(std::is_abstract_v<OparateIntNode> && std::is_abstract_v<OparateFloatNode>);
// These two kinds stand in SampleGraph's table and must therefore be possible to construct.
static_assert(!std::is_abstract_v<BranchIntSquenceNode> && !std::is_abstract_v<CalculationIntNode>);

TEST_F(NodeGraphTest, ComparisonsPutNaNLowest) {
    ValueOparationPopUpList<float> comparison;
    // Plain floating-point comparison calls NaN unequal to itself; here the comparison a new list
    // starts with holds for the pair. NaN also counts as below negative infinity, which gives all
    // floats a fixed order.
    EXPECT_TRUE(comparison.Oparate(NAN, NAN));
    comparison.Selected = ValueComparison::Below;
    EXPECT_TRUE(comparison.Oparate(NAN, -INFINITY));
    EXPECT_TRUE(comparison.Oparate(1, 2));
    EXPECT_FALSE(comparison.Oparate(2, 2));
}

TEST_F(NodeGraphTest, IdsAndStartKeysGoToTheFirstNodeAndTheLastStartRespectively) {
    SampleGraph graph({
        {Start, R"({"NodeID":1,"Key":"A","Exits":[{"Name":"Next","NextNodeID":3}]})"},
        {Increment, R"({"NodeID":1,"Name":"lost"})"},
        {Start, R"({"NodeID":2,"Key":"A"})"},
        {Start, R"({"NodeID":4})"},
        {Increment, R"({"NodeID":3,"Name":"n"})"},
        {-1, "{}"},
    });
    // Six records leave four nodes, 1, 2, 4 and 3: the second record with id 1 is dropped in
    // favour of the first, and the one of kind -1 makes no node.
    EXPECT_EQ(graph.NodeBaseProcessController::Nodes().size(), 4u);
    // Both node 1 and node 2 carry the key "A", and the later one holds it. Node 4 has no key and
    // is found under "Start".
    EXPECT_EQ(graph.Starts.at("A"), 2);
    EXPECT_EQ(graph.Starts.at("Start"), 4);
    // The stored exit stays connected though the kind registers it again.
    const auto first =
        std::dynamic_pointer_cast<NodeBaseEditorSquenceNode>(graph.NodeBaseProcessController::FindNodeInfo(1));
    EXPECT_EQ(first->GetNextNodeID("Next"), 3);
    EXPECT_EQ(first->Exits.size(), 1u);
    EXPECT_EQ(graph.NodeBaseProcessController::FindNodeInfo(-1), nullptr);

    // A start whose exit leads nowhere ends within Play.
    EXPECT_TRUE(graph.Play("A"));
    EXPECT_FALSE(graph.Playing());
    // Key "A" leads to node 2, which has no stored exit. Node 1, whose exit leads to the
    // increment, is therefore not entered and n stays 0.
    EXPECT_EQ(graph.Count(), 0);
}

TEST_F(NodeGraphTest, ThePlayReleasesWhatTheLastRunRegisteredOnce) {
    // A type made up for the test: having a Dispose method is enough to be registered.
    struct Loader {
        int disposed = 0;
        void Dispose() { ++disposed; }
    };
    SampleGraph graph({{Start, R"({"NodeID":1})"}});
    const auto loader = std::make_shared<Loader>();
    graph.AddDisposeRegister(loader);
    graph.AddDisposeRegister(loader);
    // A Play that finds no start changes nothing, so the registered loader is kept.
    EXPECT_FALSE(graph.Play("Other"));
    EXPECT_EQ(loader->disposed, 0);
    EXPECT_TRUE(graph.Play("Start"));
    // The first successful Play has released the loader and forgotten it. This one finds nothing
    // left, so two registrations and two runs still give a single Dispose.
    graph.Play("Start");
    EXPECT_EQ(loader->disposed, 1);
}

TEST_F(NodeGraphTest, ArithmeticAndConversionsFollowTheirCornerCases) {
    ValueCalcPopUpList calc;
    // Dividing by zero gives 0 and its remainder gives the left operand. Quotients are cut toward
    // zero, so -7 / 2 is -3 with remainder -1. INT32_MIN / -1 and INT32_MAX + 1 wrap around, where
    // plain C++ leaves the result undefined. The unknown operation 7 adds: 2 + 3 = 5.
    const std::tuple<int, int32_t, int32_t, int32_t> ints[] = {
        {ValueCalcPopUpList::Divide, 7, 0, 0},
        {ValueCalcPopUpList::Remainder, 7, 0, 7},
        {ValueCalcPopUpList::Divide, -7, 2, -3},
        {ValueCalcPopUpList::Remainder, -7, 2, -1},
        {ValueCalcPopUpList::Divide, INT32_MIN, -1, INT32_MIN},
        {ValueCalcPopUpList::Remainder, INT32_MIN, -1, 0},
        {ValueCalcPopUpList::Add, INT32_MAX, 1, INT32_MIN},
        {7, 2, 3, 5},
    };
    for (const auto& [operation, a, b, result] : ints) {
        calc.Selected = operation;
        EXPECT_EQ(calc.Calcuration(a, b), result) << operation << " " << a << " " << b;
    }
    // Each comparison of 1, 2 and 3 with 2; an unknown one never holds.
    const std::pair<int, std::array<bool, 3>> comparisons[] = {
        {ValueComparison::Above, {false, false, true}},
        {ValueComparison::AtLeast, {false, true, true}},
        {ValueComparison::Equal, {false, true, false}},
        {ValueComparison::NotEqual, {true, false, true}},
        {ValueComparison::AtMost, {true, true, false}},
        {ValueComparison::Below, {true, false, false}},
        {7, {false, false, false}},
    };
    ValueOparationPopUpList<int32_t> comparison;
    for (const auto& [operation, holds] : comparisons) {
        comparison.Selected = operation;
        for (int a = 1; a <= 3; ++a) {
            EXPECT_EQ(comparison.Oparate(a, 2), holds[static_cast<size_t>(a - 1)]) << operation << " " << a;
        }
    }
    calc.Selected = ValueCalcPopUpList::Remainder;
    // The float remainder keeps the sign of the left operand too: -7.5 + 3 * 2 = -1.5.
    EXPECT_EQ(calc.Calcuration(-7.5f, 2.0f), -1.5f);

    SampleGraph graph(
        {{Convert, R"({"NodeID":1,"FixFloatingPoint":100,"Input":[{"JointerName":"Value","ID":2,"Name":"Output"}]})"},
         {Convert, R"({"NodeID":2})"}});
    // Node 2 has no input and converts to 0. Node 3 does not exist, and its result is the
    // variant's first alternative, which stands for no value.
    EXPECT_EQ(std::get<int32_t>(graph.GetOutputValue(2, "Output")), 0);
    EXPECT_EQ(graph.GetOutputValue(3, "Output").index(), 0u);

    // Scaled conversions truncate toward zero and divide by the scale; a reader without a name has no output.
    SampleGraph converts({
        {FloatInput, R"({"NodeID":1,"value":-2.7})"},
        {Convert, R"({"NodeID":2,"Input":[{"JointerName":"Value","ID":1,"Name":"Output"}]})"},
        {IntInput, R"({"NodeID":3,"value":5})"},
        {IntToFloat, R"({"NodeID":4,"FixFloatingPoint":2,"Input":[{"JointerName":"Value","ID":3,"Name":"Output"}]})"},
        {Local, R"({"NodeID":5,"LocalValueName":""})"},
        {FloatInput, R"({"NodeID":6,"value":2.75})"},
        {Convert, R"({"NodeID":7,"FixFloatingPoint":100,"Input":[{"JointerName":"Value","ID":6,"Name":"Output"}]})"},
        {Vector, R"({"NodeID":8,"Input":[{"JointerName":"x","ID":6,"Name":"Output"},
                    {"JointerName":"z","ID":1,"Name":"Output"}]})"},
    });
    // Cutting -2.7 toward zero gives -2, where rounding down would give -3. The scale works in
    // opposite ways for the two conversions: 5 / 2 = 2.5 going to float, and 2.75 * 100 = 275
    // going to int.
    EXPECT_EQ(std::get<int32_t>(converts.GetOutputValue(2, "Output")), -2);
    EXPECT_EQ(std::get<float>(converts.GetOutputValue(4, "Output")), 2.5f);
    EXPECT_EQ(converts.GetOutputValue(5, "Output").index(), 0u);
    EXPECT_EQ(std::get<int32_t>(converts.GetOutputValue(7, "Output")), 275);
    // The vector's y has no joint and is therefore 0, while x and z come from nodes 6 and 1.
    EXPECT_EQ(std::get<Vec3>(converts.GetOutputValue(8, "Output")), Vec3(2.75f, 0, -2.7f));
}

TEST_F(NodeGraphTest, ABranchComparesWithItsJoinedInputOrElseItsOwnConstant) {
    // A is read from node 10; B from node 11 (5) when joined, else B_Direct_Input (3). A joint from id -1 is no joint.
    const std::tuple<int, const char*, bool> cases[] = {
        {5, R"(,{"JointerName":"B","ID":11,"Name":"Output"})", true},
        {0, R"(,{"JointerName":"B","ID":-1,"Name":"Output"})", false},
        {3, "", true},
    };
    // In the first case 5 meets the joined 5 and not the constant 3. In the second, 0 meets the
    // constant 3 and fails; a joint from -1 read as an empty 0 would have matched. In the third, 3
    // meets the constant.
    for (const auto& [a, joint, taken] : cases) {
        SampleGraph graph({
            {Start, R"({"NodeID":1,"Exits":[{"Name":"Next","NextNodeID":2}]})"},
            {Branch, fmt::format(R"({{"NodeID":2,"B_Direct_Input":3,"Exits":[{{"Name":"true","NextNodeID":3}}],
                        "Input":[{{"JointerName":"A","ID":10,"Name":"Output"}}{}]}})",
                                 joint)},
            {Increment, R"({"NodeID":3,"Name":"n"})"},
            {IntInput, fmt::format(R"({{"NodeID":10,"value":{}}})", a)},
            {IntInput, R"({"NodeID":11,"value":5})"},
        });
        // Just the "true" exit is connected, so a failed comparison ends the run with n still at
        // 0.
        graph.Play("Start");
        EXPECT_EQ(graph.Count(), taken ? 1 : 0) << a << joint;
    }
}

TEST_F(NodeGraphTest, EditingJoinsByNameAndCutsByIdWhileExitsStay) {
    SampleGraph graph({
        {Start, R"({"NodeID":1,"Exits":[{"Name":"Next","NextNodeID":2}]})"},
        {Increment, R"({"NodeID":2,"Name":"n"})"},
        {Convert, R"({"NodeID":3})"},
        {FloatInput, R"({"NodeID":4,"value":2})"},
    });
    const auto start =
        std::dynamic_pointer_cast<NodeBaseEditorSquenceNode>(graph.NodeBaseProcessController::FindNodeInfo(1));
    const auto convert = graph.NodeBaseProcessController::FindNodeInfo(3);
    // Joining an exit again moves it, here from node 2 to node 3. The next call names an exit that
    // the node does not have; it is ignored, not added, so the number of exits stays 1.
    graph.JointExit(1, {"Next", 3});
    graph.JointExit(1, {"Other", 2});
    EXPECT_EQ(start->GetNextNodeID("Next"), 3);
    EXPECT_EQ(start->Exits.size(), 1u);

    // Joining an input again replaces its joint.
    graph.JointInput(3, {"Value", 2, "Output"});
    graph.JointInput(3, {"Value", 4, "Output"});
    EXPECT_EQ(convert->Input.size(), 1u);
    // The 2 comes from node 4, the later joint, passed on through the conversion to int.
    EXPECT_EQ(std::get<int32_t>(graph.GetOutputValue(3, "Output")), 2);

    // A node that leaves the graph takes the joints from it along.
    graph.NodeBaseProcessController::FindNodeInfo(4)->Dispose();
    EXPECT_EQ(graph.NodeBaseProcessController::FindNodeInfo(4), nullptr);
    EXPECT_TRUE(convert->Input.empty());

    // Joins the input once more, so that the removal below has both an input and an exit to work
    // on.
    graph.JointInput(3, {"Value", 2, "Output"});
    graph.RemoveAllJanction();
    EXPECT_TRUE(convert->Input.empty());
    // The two ends are cut differently: an input loses its entry, while an exit keeps its name and
    // merely points nowhere, so it can be joined again.
    EXPECT_EQ(start->Exits.size(), 1u);
    EXPECT_EQ(start->GetNextNodeID("Next"), ExitInfo::NotConnected);
}

TEST_F(NodeGraphTest, AWaitingNodeEnteredAgainRunsOnlyItsNewRoutine) {
    *waitHost = Spawn<Component>("Host");
    SampleGraph graph({
        {Start, R"({"NodeID":1,"Exits":[{"Name":"Next","NextNodeID":2}]})"},
        {Wait, R"({"NodeID":2,"Exits":[{"Name":"Next","NextNodeID":3}]})"},
        {Increment, R"({"NodeID":3,"Name":"n"})"},
    });
    graph.Play("Start");
    // One of the two frames has passed, so the first routine is still in the middle of its wait
    // when Play is called again.
    Step();
    EXPECT_TRUE(graph.Playing());
    graph.Play("Start");
    // Enough frames for both routines to finish, had both survived. A count of 1 and not 2 shows
    // that the earlier one was dropped when the node was entered again.
    Step(5);
    EXPECT_FALSE(graph.Playing());
    EXPECT_EQ(graph.Count(), 1);
}

} // namespace
} // namespace Tamsel::Battle
