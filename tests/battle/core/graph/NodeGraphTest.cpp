#include "battle/core/graph/CommonNodes.h"
#include "battle/core/graph/NodeBaseNodeSerializer.h"
#include "support/EngineTest.h"

namespace Tamsel::Battle {
namespace {

enum Kind { Start, Increment, Branch, Local, Calculation };

class SampleGraph : public NodeBaseProcessController, NodeBaseNodeSerializer {
public:
    explicit SampleGraph(std::vector<NodeSerializeInfo> nodes = {}) {
        SetSerializable(Json::Write(SerializableProcessData{40, std::move(nodes)}, Json::Dialect::Plain));
    }

    int Count() { return LocalValues().GetLocalValue<int32_t>("n")->Value; }

private:
    const NodeBaseNodeSerializer& Serializer() const override { return *this; }

    const Table& Nodes() const override {
        static const Table table = {Entry<StartSequenceNode>(Start), Entry<LocalValueIncrementSquenceNode>(Increment),
                                    Entry<BranchIntSquenceNode>(Branch), Entry<LocalValueIntNode>(Local),
                                    Entry<CalculationIntNode>(Calculation)};
        return table;
    }
};

/// Counts up for as long as the output of the node `source` is below 3.
std::vector<NodeSerializeInfo> CountingLoop(int source, const std::string& output) {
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
    graph.SetSerializable(SampleGraph(CountingLoop(4, "Output")).Serializable());
    EXPECT_FALSE(graph.Play("Unknown"));
    EXPECT_TRUE(graph.Play("Start"));
    EXPECT_FALSE(graph.Playing());
    EXPECT_EQ(graph.Count(), 3);
    graph.Play("Start");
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
        Testing::ExpectLoggedError(error);
        SampleGraph graph(nodes);
        graph.Play("Start");
        EXPECT_FALSE(graph.Playing()) << error;
    }
}

TEST_F(NodeGraphTest, ComparisonsPutNaNLowest) {
    ValueOparationPopUpList<float> comparison;
    EXPECT_TRUE(comparison.Oparate(NAN, NAN));
    comparison.Selected = ValueComparison::Below;
    EXPECT_TRUE(comparison.Oparate(NAN, -INFINITY));
    EXPECT_TRUE(comparison.Oparate(1, 2));
    EXPECT_FALSE(comparison.Oparate(2, 2));
}

} // namespace
} // namespace Tamsel::Battle
