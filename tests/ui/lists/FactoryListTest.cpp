#include "engine/reflect/Describe.h"
#include "support/UiTest.h"
#include "ui/lists/UIScrollViewCtrl.h"

#include <set>

namespace Tamsel {
namespace {

/// Makes a node for each entry that it is asked for, except those it is told to hold back.
class EntryFactory : public Component, public IUIScrollViewNodeFactory {
    DESCRIBED(EntryFactory, Component);

public:
    Vec2 NodeSize() const override { return {300, 90}; }
    int Limit() const override { return 50; }
    Ref<Node> Use(int index, const Ref<Node>& parent) override {
        if (heldBack.contains(index)) {
            return nullptr;
        }
        ++made;
        const Ref<Node> node = parent->AddChild(fmt::format("Entry{}", index));
        node->SetSizeDelta(NodeSize());
        return node;
    }
    void UnUse(const Ref<Node>& node) override { Destroy(node); }
    void Update(int, const Ref<Node>&) override {}

    std::set<int> Shown() const {
        std::set<int> shown;
        for (const auto& child : Content()->OwnedChildren()) {
            shown.insert(std::stoi(child->Name().substr(5)));
        }
        return shown;
    }

    Ref<Node> Content() const { return Owner().Find("Content"); }

    UIScrollViewCtrl list;
    std::set<int> heldBack;
    int made = 0;
};

DESCRIBE(EntryFactory) {
    FIELDS(list);
}

class FactoryListTest : public Testing::UiTest {
protected:
    Ref<EntryFactory> ShowList() {
        const auto factory = Show<EntryFactory>(R"(
Ranking:
  size: [300, 400]
  scroll: vertical
  EntryFactory: {list: {scroll: ., contents: Content, span: 10}}
)");
        return factory;
    }
};

TEST_F(FactoryListTest, OnlyTheEntriesInViewAndTwoMoreHaveNodesWhereverItJumps) {
    const auto factory = ShowList();
    factory->heldBack = {3};
    factory->list.Init(factory);
    factory->list.UpdateDisplay();
    EXPECT_EQ(factory->Shown(), (std::set{0, 1, 2, 4, 5}));

    // An entry whose node could not be made gets one at the next update.
    factory->heldBack.clear();
    factory->list.UpdateDisplay();
    EXPECT_EQ(factory->Shown(), (std::set{0, 1, 2, 3, 4, 5}));

    factory->Content()->SetAnchoredPosition({0, 2000});
    factory->list.UpdateDisplay();
    Step();
    EXPECT_EQ(factory->Shown(), (std::set{20, 21, 22, 23, 24, 25}));
    // The last place that the view can scroll to: the four last entries.
    factory->Content()->SetAnchoredPosition({0, 4600});
    factory->list.UpdateDisplay();
    Step();
    EXPECT_EQ(factory->Shown(), (std::set{46, 47, 48, 49}));
    EXPECT_EQ(factory->made, 16);
}

} // namespace
} // namespace Tamsel
