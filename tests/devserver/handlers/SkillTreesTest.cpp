/*
 * Opens nodes of one character's skill tree over HTTP and follows what they cost and give. Nodes
 * are named by board and number packed into one integer, and a request opens its whole list or
 * none of it. Costs are checked from the items in the answers, levels by fetching the character
 * again. The last test runs the longest path: it spends the starting materials down to the level
 * cap, then breaks the rarity to reach the next board.
 */
#include "api/records/CharacterRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

constexpr int Maren = 10002; // an R on the sample's shared tree: board N first, its cap at 11
constexpr ItemID Crystals{ItemCategory::GrowthItem, 3001};
constexpr ItemID Souls{ItemCategory::Coin, 2002};
constexpr ItemID Gems{ItemCategory::Gem, 1002};
constexpr ItemID Gold{ItemCategory::Coin, 2001};

// The board sits above the lower 16 bits: `Node(0, 3)` is 3 and `Node(1, 3)` is 65539. The number
// must stay below 65536, or it would run into the board's bits.
constexpr int Node(int rarity, int number) {
    return rarity << 16 | number;
}

/// A new player: 20 crystals, 500 souls, 3000 gems and 20000 gold. Stat nodes 3, 4, 6 and 7 of a board cost 3
/// crystals and 20 souls, the healing node 6 no souls, or 30 gems; node 5 costs 40 souls and no gems.
class SkillTreesTest : public Testing::ServerTest {
protected:
    SkillTreesTest() { LogOn(); }

    // Fetches the character afresh, so a value kept from an earlier call serves as the state
    // before a change. Throws when the id is not among the player's characters, which fails the
    // test at once.
    UserPCDataResponse Character(int id) {
        for (const auto& character : Json::Read<UserCharacterResponse>(Get("api/user/charaandequip").text).PCs) {
            if (character.CharaID == id) {
                return character;
            }
        }
        throw std::logic_error("not owned");
    }
    // The request wants the unique id of the owned character, not `Maren` itself, so it is looked
    // up first. With `gems` set, the whole list is paid in gems instead of materials.
    Testing::HttpOutcome Open(std::vector<int> nodes, bool gems = false) {
        return Post("api/skill/character",
                    Json::Write(SkillTreeOpenRequest{Character(Maren).UniqueID, std::move(nodes), gems}));
    }
    // -1 means the item is not in the list at all, so an answer that leaves an item out differs
    // from one that reports 0.
    static int CountIn(const std::vector<UserItemDataResponse>& items, const ItemID& item) {
        for (const auto& held : items) {
            if (held.ItemID == item) {
                return held.Num;
            }
        }
        return -1;
    }
};

TEST_F(SkillTreesTest, ATreeListsItsNodesAndWhatIsOpen) {
    const auto tree = Json::Read<PCSkillTreeResponse>(
        Get("api/skill/getskilltree/" + std::to_string(Character(Maren).UniqueID)).text);
    EXPECT_EQ(tree.Mounts.size(), 40u);
    EXPECT_TRUE(tree.OpendNodeIDs.empty());
    // An empty list and a null one are told apart: a tree with nothing open must still send its
    // list.
    EXPECT_FALSE(tree.OpendNodeIDs.IsNull());
    EXPECT_FALSE(Get("api/skill/getskilltree/999999").succeeded);
}

// Crystals go from 20 to 14, as nodes 3 and 4 take 3 each and node 5 takes none. Souls go from 500
// to 420, for 20 + 20 + 40. Each node raises the level by one.
TEST_F(SkillTreesTest, APathOpensInOrderForItsPriceAndStays) {
    const UserPCDataResponse before = Character(Maren);
    const auto answer = Json::Read<PCSkillTreeOpenResponse>(Open({Node(0, 3), Node(0, 4), Node(0, 5)}).text);
    ASSERT_TRUE(answer.PCData);
    EXPECT_EQ(answer.PCData->Level, before.Level + 3);
    EXPECT_EQ(answer.PCData->Atk, before.Atk + 12);
    EXPECT_EQ(answer.PCData->Hp, before.Hp + 40);
    EXPECT_EQ(answer.PCData->Def, before.Def + 10);
    EXPECT_EQ(CountIn(answer.Items, Crystals), 14);
    EXPECT_EQ(CountIn(answer.Items, Souls), 420);
    EXPECT_EQ(answer.OpendNodeIDs, (std::vector<int>{Node(0, 3), Node(0, 4), Node(0, 5)}));
    EXPECT_EQ(Character(Maren).Level, before.Level + 3) << "kept";
}

TEST_F(SkillTreesTest, WhatCannotBeOpenedIsRefusedWholeAndChargesNothing) {
    const struct {
        const char* what;
        std::vector<int> nodes;
        bool gems;
    } refused[] = {
        {"out of order", {Node(0, 4), Node(0, 3)}, false},
        {"a start", {Node(0, 1)}, false},
        {"an end", {Node(0, 8)}, false},
        {"a board above the level's", {Node(1, 3)}, false},
        {"twice", {Node(0, 3), Node(0, 3)}, false},
        {"gems for a node without a gem price", {Node(0, 3), Node(0, 4), Node(0, 5)}, true},
        {"nothing", {}, false},
    };
    // Several of these lists contain a node that could be opened alone. The level is still 1 after
    // the loop, so none of them was opened in part.
    for (const auto& request : refused) {
        EXPECT_FALSE(Open(request.nodes, request.gems).succeeded) << request.what;
    }
    EXPECT_EQ(Character(Maren).Level, 1);
    const auto gems = Json::Read<PCSkillTreeOpenResponse>(Open({Node(0, 6)}, true).text);
    // 3000 - 30 = 2970 leaves room for just this one payment, so the refused gem request took
    // nothing.
    EXPECT_EQ(CountIn(gems.Items, Gems), 2970);
    EXPECT_EQ(CountIn(gems.Items, Crystals), -1) << "gems pay instead of the materials";
}

// The first five nodes take 12 of the 20 crystals and the next two take 6, leaving 2. Gems
// therefore pay for nodes 4 and 7 of board 1. Node 5 has no gem price but needs only souls, so it
// can still be opened, and it brings the level from 10 to the cap of 11.
TEST_F(SkillTreesTest, TheCapWaitsForARarityBreakWhichOpensTheNextBoard) {
    ASSERT_TRUE(Open({Node(0, 3), Node(0, 4), Node(0, 5), Node(0, 6), Node(0, 7)}).succeeded);
    ASSERT_TRUE(Open({Node(1, 3), Node(1, 6)}).succeeded);
    ASSERT_FALSE(Open({Node(1, 4), Node(1, 5), Node(1, 7)}).succeeded) << "two crystals are left";
    ASSERT_TRUE(Open({Node(1, 4), Node(1, 7)}, true).succeeded);
    // The break is asked for by character id, whereas opening nodes goes by the unique id.
    EXPECT_FALSE(Post("api/character/raritybreak", Json::Write(PCRarityBreakRequest{Maren})).succeeded)
        << "below the cap";
    ASSERT_TRUE(Open({Node(1, 5)}).succeeded);
    EXPECT_EQ(Character(Maren).Level, 11);
    EXPECT_FALSE(Open({Node(2, 3)}, true).succeeded) << "at the cap";

    // Breaking costs 1000 gold and lifts the cap from 11 to 16. The node of board 2 refused just
    // before can then be opened with the same request.
    const auto broken = Json::Read<PCRarityBreakResponse>(
        Post("api/character/raritybreak", Json::Write(PCRarityBreakRequest{Maren})).text);
    ASSERT_TRUE(broken.PCData);
    EXPECT_EQ(broken.PCData->Rarity, Rarity::SR);
    EXPECT_EQ(broken.PCData->Limitlevel, 16);
    EXPECT_EQ(CountIn(broken.Items, Gold), 19000);
    EXPECT_NE(std::ranges::find(broken.PCData->HasAbilitys, 20003, &AbilityInfoBase::AbilityId),
              broken.PCData->HasAbilitys.end());
    EXPECT_TRUE(Open({Node(2, 3)}, true).succeeded);
}

} // namespace
} // namespace Tamsel
