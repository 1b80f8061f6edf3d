/*
 * Checks what the helpers over the masters answer: names and captions of items, asset paths of
 * characters, a cache of limited size and the prices of skill tree nodes. Tests that need rows
 * install them with UseMasters before asking, since the helpers read the current set.
 */
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/managers/PCResourceCache.h"
#include "masterdata/managers/SkillTreeMasterData.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

namespace Tamsel {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::UseMasters;

using MasterLookupsTest = Testing::EngineTest;

TEST_F(MasterLookupsTest, AnIdentityIsItsCategoryAndId) {
    ItemDetail seen(ItemID::Coin(CoinCategory::Gold), 3);
    seen.SetRead(true);
    // The count and the read mark are no part of the identity.
    EXPECT_EQ(seen, ItemID(ItemCategory::Coin, 2001));
    EXPECT_EQ(ItemID(), ItemID::Empty);
    EXPECT_NE(ItemID(), ItemID::None);
    // The category decides before the id, though 5 is less than 9.
    EXPECT_GT(ItemID(ItemCategory::Coin, 5).Comp(ItemID(ItemCategory::Gem, 9)), 0);
    EXPECT_EQ(Json::Write(seen), R"({"category":"Coin","id":2001,"read":true,"itemNum":3})");
    // A category is written by name but can also be read from its number.
    EXPECT_EQ(Json::Read<HttpItemID>(R"({"category":7,"id":12})"), ItemID::Character(12));
}

TEST_F(MasterLookupsTest, ACharactersLimitBreakItemBorrowsTheRowOfItsRarity) {
    EXPECT_EQ(ItemIDEx::GetName(ItemID::Character(1234)), "NoName");
    UseMasters(R"(
PlayerCharacterMaster: [{Id: 1234, Rarity: SSR, FullName: Ann Lee}, {Id: 5, Rarity: R}]
ItemMaster: {CategoryId: LimitBreakItem, ItemId: 4000, Name: "Token of {0}", Caption: 'For\n{0}', PriceId: 6}
EmblemItemMaster: {EmblemId: 1, Caption: 'a\nb'})");
    // The id is the character's, and its rarity SSR leads to item row 4000, whose {0} takes the
    // character's name. Character 5 finds no row for its rarity R, hence NoData.
    const ItemID token(ItemCategory::LimitBreakItem, 1234);
    EXPECT_EQ(ItemIDEx::GetName(token), "Token of Ann Lee");
    EXPECT_EQ(ItemIDEx::GetCaption(token), "For\nAnn Lee");
    EXPECT_EQ(ItemIDEx::GetPriceId(token), 6);
    EXPECT_EQ(ItemIDEx::GetName({ItemCategory::LimitBreakItem, 5}), "NoData");
    EXPECT_FALSE(ItemIDEx::IsSellable(ItemID::KeyItem(1234)));
    EXPECT_EQ(ItemIDEx::GetName(ItemID::KeyItem(1234)), "NoName");
    // An emblem's caption keeps the backslash and the n as they stand, where the token's turned
    // into a line break.
    EXPECT_EQ(ItemIDEx::GetCaption({ItemCategory::Emblem, 1}), "a\\nb");
    EXPECT_EQ(ItemIDEx::GetRarity(ItemID::Equipment(1)), Rarity::N);
    EXPECT_EQ(ItemIDEx::GetRarity(token), Rarity::None);
}

TEST_F(MasterLookupsTest, ACharactersPathsAndSkillFollowItsDressAndLevel) {
    UseMasters(R"(
PlayerCharacterMaster: {Id: 12, SkillId: 1}
PlayerCharacterDressMaster: [{Id: 12, Icon: 3, BtlIcon: 5}, {Id: 12, DressId: 1, CardId: 40}]
DressItemMaster: {DressItemId: 8, CharaId: 12, DressId: 1}
PCReachLevelMaster: [{Id: 12, Level: 10, SkillId: 2}, {Id: 12, Level: 30, SkillId: 3}])");
    const auto& characters = MasterDataManager::Instance().PCMaster();
    EXPECT_EQ(characters.GetIconAssetPath(12, 0), "PC/pc12/pcres12_3_icon.png");
    // A dress with a card shows that card's icon instead of one from the character's folder.
    EXPECT_EQ(characters.GetIconAssetPath(12, 1), "Items/SpecialIllust/Icon/sp_icon_40.png");
    EXPECT_EQ(characters.GetBattleIconPath(12, 0, true), "PC/pc12/pcres12a_5_battleicon.png");
    // Dress 9 has no row and falls back on number 0.
    EXPECT_EQ(characters.GetSpinePath(12, 9), "PC/pc12/pcres12_0_spine.prefab");
    // Below level 10 the character's own skill holds; a row takes effect at its very level, so 29
    // gives 2 and 30 gives 3.
    EXPECT_THAT(
        (std::array{characters.GetSkillId(12, 9), characters.GetSkillId(12, 29), characters.GetSkillId(12, 30)}),
        ElementsAre(1, 2, 3));
    EXPECT_EQ(ItemMasterManager::GetSpecialIllust({ItemCategory::Dress, 8}), ItemID(ItemCategory::CharacterIllust, 40));
    EXPECT_EQ(StampMasterManager::GetIconPath(1, 5), "Stamps/Package01/Stamp01_05.png");
}

TEST_F(MasterLookupsTest, ACacheDropsWhatWasUsedLongestAgo) {
    std::string removed;
    PCResourceCache<char> cache(2);
    cache.SetOnRemove([&](int, uint8_t, char value) { removed += value; });
    cache.Add(1, 0, 'a');
    cache.Add(1, 1, 'b');
    // The key is held already: 'a' stays and 'x' is dropped, but this counts as a use, so 'b' is
    // the oldest when 'c' needs room.
    cache.Add(1, 0, 'x');
    cache.Add(2, 0, 'c');
    EXPECT_EQ(removed, "b");
    EXPECT_EQ(cache.Find(1, 0), 'a');
    cache.AddTop(3, 0, 'd');
    cache.Clear();
    EXPECT_EQ(removed, "bda");
}

TEST_F(MasterLookupsTest, ASkillTreeJoinsAndPricesItsNodes) {
    UseMasters(R"(
SkillTreeMaster: {SkillTreeId: 1, MountId: 2, ItemSetID: 3}
SkillTreeMountMaster: {MountId: 2, LayoutID: 4}
SkillTreeLayoutMaster: {BoardId: 4, columns: [Rarity, LowId, HighId], rows: [[R, 0x10002, 7], [N, 0x10002, 8], [R, 9, 0x10002]]}
SkillTreeItemSetMaster: {ItemSetId: 3, Element: Attack, Item2Category: GrowthItem, ItemId2: 50}
SkillTreeNodeGradeMaster: {ItemSetId: 3, Element: Attack, rows: [{GradeId: 1, Item2: 5, Gem: 2}, {GradeId: 2, Coine: 90}]})");
    EXPECT_FALSE(SkillTreeMasterData::Create(9, {}));
    const auto tree = SkillTreeMasterData::Create(
        1,
        {{.NodeId = 0x10002, .Grade = 6}, {.NodeId = 7, .Grade = 2}, {.NodeId = 9, .Element = SkillTreeElement::HP}});
    const auto node = (*tree)[0x10002];
    // Links count from either end, so 7 and 9 both join. The row to 8 has another rarity, and 8 is
    // no node of this tree.
    EXPECT_THAT(node->GetJoiuts(), ElementsAre(7, 9));

    const ItemID herb = ItemID::GrowthItem(50);
    const ItemID gold = ItemID::Coin(CoinCategory::Gold);
    SkillTreeNodeData::Summary summary;
    summary.try_emplace(herb, herb).first.value().Have = 7;
    // The price is that of GradeId 1, 5 herbs and 2 gems. A second pick with true is refused and
    // adds nothing, so the need stays 5, not 10.
    EXPECT_TRUE(node->PickNeedItems(summary, gold, true));
    EXPECT_FALSE(node->PickNeedItems(summary, gold, true));
    EXPECT_EQ(summary.at(herb).Need, 5);
    EXPECT_EQ(summary.at(SkillTreeMasterData::GemID).Need, 2);

    EXPECT_TRUE((*tree)[7]->PickNeedItems(summary, gold, false) && node->PickNeedItems(summary, gold, false));
    EXPECT_EQ(summary.at(gold).Need, 90);
    EXPECT_EQ(summary.at(SkillTreeMasterData::GemID).Need, -1);
    EXPECT_FALSE(summary.at(herb).CanOpen());
    // Node 9 is of HP, for which this item set has no rows.
    EXPECT_FALSE((*tree)[9]->PickNeedItems(summary, gold, false));
}

} // namespace
} // namespace Tamsel
