/*
 * Checks three containers that hold or reuse objects: a node list with ordered insertion, a pool
 * of lists and a buffer of spawned components. The tests watch identity as well as content,
 * because reuse means getting the very same object back, and they cover removal during a walk and
 * a release done twice.
 */
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"
#include "util/containers/ArrayNodesCtrl.h"
#include "util/containers/ObjecRecycletBuffer.h"
#include "util/containers/ObjectPool.h"

namespace Tamsel {
namespace {

class RecycledIcon : public Component {
    DESCRIBED(RecycledIcon, Component);

public:
    void Dispose() { SetEnabled(false); }
};

DESCRIBE(RecycledIcon) {}

using ContainersTest = Testing::EngineTest;

TEST_F(ContainersTest, AnOrderedInsertGoesAfterEqualsAndProcMayRemove) {
    ArrayNodesCtrl<std::string> list;
    for (const std::string word : {"b1", "a1", "c1", "b2"}) {
        // The new word goes before the first held one with a greater letter, so b2 passes b1, its
        // equal, and stops before c1.
        list.Join(std::make_shared<std::string>(word), [&](const auto& held) { return held->front() > word.front(); });
    }
    ArrayNodesCtrl<std::string> other;
    // The node belongs to the other list, so nothing is removed from either, though the texts are
    // equal.
    list.Remove(other.Add(std::make_shared<std::string>("b1")));

    std::string order;
    // Each node is removed while it is being visited, and the walk must still reach the next one.
    list.Proc([&](const auto& node) {
        order += *node->Data();
        list.Remove(node);
    });
    EXPECT_EQ(order, "a1b1b2c1");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(other.Count(), 1);
}

TEST_F(ContainersTest, APoolReusesElementsAndRefusesADoubleRelease) {
    Testing::ExpectLoggedError("already released");
    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    // The second release is logged and ignored. Were the list pooled twice, two later Get calls
    // would hand the same list to two users.
    ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());
    EXPECT_NE(ListPool<int>::Get(), list);
}

TEST_F(ContainersTest, ABufferHandsItsObjectsOutAgainInOrder) {
    const Ref<Node> anchor = Node::Create("Anchor");
    ObjecRecycletBuffer<RecycledIcon> buffer(Spawn<RecycledIcon>());
    const auto first = buffer.Use(anchor);
    buffer.Use(anchor);
    buffer.UnuseAll();
    EXPECT_TRUE(buffer.Use(anchor) == first);
    // Use does not switch the node on; that is left to the caller.
    EXPECT_FALSE(first->Owner().ActiveSelf());
    // Two objects exist, but only one has been handed out since UnuseAll, so index 1 is empty.
    EXPECT_FALSE(buffer[1]);
    buffer.Dispose();
    // Destroyed nodes leave their parent only when a step has run.
    Step();
    EXPECT_EQ(anchor->ChildCount(), 0);
}

} // namespace
} // namespace Tamsel
