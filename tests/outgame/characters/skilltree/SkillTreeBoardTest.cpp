/*
 * Checks the rules of the skill tree board without its screen: which board a character is on,
 * which nodes are open or locked, what a tap or an open-all selects, and how connecting lines are
 * coloured. The component sits on a bare node, and a hand-built tree is given to it by
 * SwitchNewTree. That call has to come first, as selections and prices are worked out from the
 * node statuses it sets up.
 */
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/SkillTreeMasterData.h"
#include "outgame/characters/skilltree/SkillTreeMain.h"
#include "outgame/characters/skilltree/display/SkillTreeNodesDisplayCtrl.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"

namespace Tamsel::SkillTree {
namespace {

using testing::ElementsAre;

// Plain integers, so that they can be looped over and combined into node ids; Node turns them into
// a Rarity.
constexpr int N = 0;
constexpr int R = 1;

// This function hides the engine's class of the same name, which is why the fixture writes out
// Engine::Node.
constexpr int Node(int rarity, int number) {
    return SkillTreeUtil::MakeTreeNodeId(Rarity{rarity}, number);
}

/// The sample's shared layout on boards N and R: starts 1 and 2, a branch 3-4-5 and one 6-7, both meeting at end 8.
/// Nodes 3, 4, 6 and 7 cost 3 crystals and 20 souls, but the healing node 6 no souls; node 5 costs 40 souls and no
/// gems.
std::vector<SkillTreeMountNodeMaster> Mounts() {
    // Entry number - 1 belongs to node number, so the array must keep eight entries in the order
    // of the layout.
    const SkillTreeElement kinds[] = {SkillTreeElement::Start,  SkillTreeElement::Start,   SkillTreeElement::Attack,
                                      SkillTreeElement::HP,     SkillTreeElement::Defence, SkillTreeElement::Heal,
                                      SkillTreeElement::Attack, SkillTreeElement::End};
    std::vector<SkillTreeMountNodeMaster> mounts;
    for (const int rarity : {N, R}) {
        for (int number = 1; number <= 8; ++number) {
            const SkillTreeElement kind = kinds[number - 1];
            // The parameter is ten times the node number, which makes a gain traceable to its
            // node: 40 hp can come from node 4 alone. Grade 2 marks node 5, the one with a
            // different price.
            mounts.push_back({.MountId = 1,
                              .NodeId = Node(rarity, number),
                              .Element = kind,
                              .Param = static_cast<int16_t>(10 * number),
                              .Grade = static_cast<uint8_t>(number == 5 ? 2 : 1)});
        }
    }
    return mounts;
}

class SkillTreeBoardTest : public Testing::PlayerTest {
protected:
    SkillTreeBoardTest() {
        // The answer has to be in place before LoadPlayer asks for it. Seven crystals pay for two
        // nodes and leave one over, while 500 souls exceed the 80 that a full selection costs.
        network->answers["api/user/itemdata"] = R"({"items": [
            {"itemID": {"category": "GrowthItem", "id": 3001}, "num": 7},
            {"itemID": {"category": "Coin", "id": 2002}, "num": 500}]})";
        LoadPlayer();
        main = Engine::Node::Create("Board")->AddComponent<SkillTreeMain>();
    }

    /// Maren, an R at level 1 of 11, on board N with node 3 open.
    std::shared_ptr<SkillTreeMain::CharacterSkillTreeParam> Maren(std::vector<int> opened = {Node(N, 3)}) {
        const std::shared_ptr<UserCharacter> maren = Player().HasCharacters()[PlayerTest::Maren];
        maren->Limitlevel = 11;
        auto param = std::make_shared<SkillTreeMain::CharacterSkillTreeParam>(maren);
        // The tree and the opened nodes are set here directly instead of being requested from the
        // server.
        param->Master = SkillTreeMasterData::Create(1, Mounts());
        param->Opend = std::make_shared<UserSkillTree>();
        param->Opend->Reset(std::move(opened));
        return param;
    }

    Ref<SkillTreeMain> main;
};

TEST_F(SkillTreeBoardTest, TheBoardIsTheFirstWhoseCapTheLevelHasNotReachedUnlessItsRarityHoldsItThere) {
    const struct {
        // The two rows at level 6 differ in rarity alone: an N character is held on board N, while
        // an R character has moved on to board R.
        uint8_t level;
        Rarity rarity;
        Rarity board;
    } cases[] = {
        {1, Rarity::R, Rarity::N},  {6, Rarity::N, Rarity::N},    {6, Rarity::R, Rarity::R},
        {11, Rarity::R, Rarity::R}, {11, Rarity::SR, Rarity::SR}, {30, Rarity::UR, Rarity::UR},
    };
    for (const auto& [level, rarity, board] : cases) {
        const UserCharacter character{.Level = level, .Rarity = rarity};
        EXPECT_EQ(SkillTreeMain::CharacterSkillTreeParam::ConvertLevelToRarity(character), board)
            << int{level} << " " << static_cast<int>(rarity);
    }
}

TEST_F(SkillTreeBoardTest, StartsAndOpenedNodesAreOpenEndsAndHigherBoardsLocked) {
    main->SwitchNewTree(Maren({Node(N, 3), 12345}));
    const auto& statuses = main->NodesStatus();
    // Two boards of eight nodes make 16; an entry for 12345 would make it 17.
    EXPECT_EQ(statuses.size(), 16u) << "an opened id that the tree lacks is left out";
    EXPECT_EQ(statuses.at(Node(N, 1)), TreeNodeStatus::Opened);
    EXPECT_EQ(statuses.at(Node(N, 3)), TreeNodeStatus::Opened);
    EXPECT_EQ(statuses.at(Node(N, 4)), TreeNodeStatus::Closed);
    EXPECT_EQ(statuses.at(Node(N, 8)), TreeNodeStatus::Lock);
    EXPECT_EQ(statuses.at(Node(R, 3)), TreeNodeStatus::Lock);
    // Starts count as opened even on a board whose other nodes are locked.
    EXPECT_EQ(statuses.at(Node(R, 1)), TreeNodeStatus::Opened);
}

TEST_F(SkillTreeBoardTest, ATapChoosesThePathFromTheNearestOpenedNode) {
    main->SwitchNewTree(Maren());
    // Node 3 is already open, so the path begins behind it. Each tap below replaces the selection
    // of the one before.
    main->SelectRootItem(Node(N, 5));
    EXPECT_THAT(main->SelectedIds(), ElementsAre(Node(N, 4), Node(N, 5)));
    main->SelectRootItem(Node(N, 7));
    EXPECT_THAT(main->SelectedIds(), ElementsAre(Node(N, 6), Node(N, 7))) << "the start is left out";
    // A tap that cannot be taken also clears the selection that node 7 left behind.
    for (const int tapped : {Node(N, 3), Node(N, 8), Node(R, 3)}) {
        main->SelectRootItem(tapped);
        EXPECT_TRUE(main->SelectedIds().empty()) << "opened or locked: " << tapped;
    }
}

TEST_F(SkillTreeBoardTest, OpenAllTakesEveryReachableNodeOrOnlyWhatStaysPayable) {
    main->SwitchNewTree(Maren());
    const auto all = main->PickOpenNodes(/*pickAll=*/true);
    // Nodes come in order of distance from what is open: 6 and 4 are one step away, 7 and 5 two.
    EXPECT_THAT(main->SelectedIds(), ElementsAre(Node(N, 6), Node(N, 4), Node(N, 7), Node(N, 5)));
    EXPECT_EQ(all->Level(), 4);
    // Nodes 6, 4 and 7 take 3 crystals each and node 5 none. That one node without a gem price
    // makes the whole selection impossible to pay in gems.
    EXPECT_EQ(main->NeedsItemBuffer().at(ItemID::GrowthItem(3001)).Need, 9);
    EXPECT_EQ(main->NeedsItemBuffer().at(SkillTreeMasterData::GemID).Need, SkillTreeNodeData::NeedItemInfo::NotPayable);

    // Seven crystals pay for two nodes; the node of souls alone behind them is still reached.
    const auto payable = main->PickOpenNodes(/*pickAll=*/false);
    // Nodes 6 and 4 use six of the seven crystals, so node 7 is passed over. The search has to go
    // on after that, or node 5 would be missed.
    EXPECT_THAT(main->SelectedIds(), ElementsAre(Node(N, 6), Node(N, 4), Node(N, 5)));
    EXPECT_EQ(payable->Level(), 3);
    EXPECT_EQ(payable->Hp(), 40);
    EXPECT_EQ(payable->Heal(), 60);
    EXPECT_EQ(payable->Def(), 50);
    // Node 4 costs 20 souls and node 5 costs 40. The figure covers the second selection alone, not
    // both picks added up.
    EXPECT_EQ(main->NeedsItemBuffer().at(ItemID::Coin(CoinCategory::Soul)).Need, 60) << "healing takes none";
}

TEST_F(SkillTreeBoardTest, LinesTakeTheColourOfTheirEnds) {
    const std::map<int, int> statuses = {{1, TreeNodeStatus::Opened},
                                         {2, TreeNodeStatus::Closed},
                                         {3, TreeNodeStatus::Lock},
                                         {4, TreeNodeStatus::Opened | TreeNodeStatus::Lock},
                                         {5, TreeNodeStatus::Opened}};
    EXPECT_EQ(SkillTreeNodesDisplayCtrl::MakeLineStatus(statuses, 1, 2), SkillTreeLineStatus::Disable);
    EXPECT_EQ(SkillTreeNodesDisplayCtrl::MakeLineStatus(statuses, 1, 5), SkillTreeLineStatus::Enable);
    EXPECT_EQ(SkillTreeNodesDisplayCtrl::MakeLineStatus(statuses, 1, 3), SkillTreeLineStatus::Lock);
    EXPECT_EQ(SkillTreeNodesDisplayCtrl::MakeLineStatus(statuses, 5, 4), SkillTreeLineStatus::Lock);
}

} // namespace
} // namespace Tamsel::SkillTree
