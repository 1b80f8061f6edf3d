/*
 * Runs the character sorter and the filter picker over parameter packs built from the test
 * player's four characters, and compares the results as lists of character ids. Sorting is tested
 * by changing one sorter's key and direction step by step, so each expectation depends on the
 * settings made before it. Filtering is tested through one number whose low five bits choose
 * rarities and whose next four choose elements.
 */
#include "outgame/party/sort/CharaSorting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/PlayerTest.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {
namespace {

using Testing::PlayerTest;

/// Rowan R red, Maren R blue, Fenna R green, Pip N yellow; their unique ids run 1 to 4.
class CharaSortingTest : public PlayerTest {
protected:
    static PackList<StatusUICharaParamPack> Packs() {
        PackList<StatusUICharaParamPack> packs;
        for (const auto& character : PossessorCharacter::Instance().Characters()) {
            packs.push_back(StatusUICharaParamPack::Create(character->Character(), false));
        }
        return packs;
    }

    static std::vector<int> Ids(const PackList<StatusUICharaParamPack>& packs) {
        std::vector<int> ids;
        for (const auto& pack : packs) {
            ids.push_back(pack->CharacterId());
        }
        return ids;
    }
};

// Rarity descending puts the three R characters before Pip, the later acquired first: 10003,
// 10002, 10001, 10004. Ascending reverses the ties as well as the key, which gives the exact
// mirror.
TEST_F(CharaSortingTest, TheKeyOrdersAndTheAcquisitionBreaksTiesInTheSameDirection) {
    CharaSorter sorter;
    EXPECT_EQ(Ids(sorter.Sort(Packs())), (std::vector<int>{10004, 10003, 10002, 10001}))
        << "unset: the latest acquisition first";
    sorter.SetOrder(SortOrder::Rarity);
    EXPECT_EQ(Ids(sorter.Sort(Packs())), (std::vector<int>{10003, 10002, 10001, 10004}));
    sorter.SetAscending(true);
    EXPECT_EQ(Ids(sorter.Sort(Packs())), (std::vector<int>{10004, 10001, 10002, 10003}));
    sorter.SetOrder(SortOrder::Hp);
    sorter.SetAscending(false);
    EXPECT_EQ(Ids(sorter.Sort(Packs())), (std::vector<int>{10002, 10001, 10003, 10004}));
    // Ascending is still false here, so the fallback runs from the newest to the oldest.
    sorter.SetOrder(static_cast<SortOrder>(12));
    EXPECT_EQ(Ids(sorter.Sort(Packs())), (std::vector<int>{10004, 10003, 10002, 10001}))
        << "an unknown key: acquisition";
}

TEST_F(CharaSortingTest, AGroupWithNoneOrAllOfItsBitsFiltersNothing) {
    struct Case {
        int order;
        int rarity;
        int element;
        std::vector<int> kept;
    };
    // The element part is the order shifted down by five bits: 2 + 32 gives rarity 2 and element
    // 1, 32 + 64 gives 0 and 3. A group with all its bits set reads 0, as 31 and 480 show. Both
    // groups must pass: 1 + 64 asks for a blue N, which nobody is.
    const std::vector<Case> cases = {
        {0, 0, 0, {10001, 10002, 10003, 10004}},
        {31, 0, 0, {10001, 10002, 10003, 10004}},
        {480, 0, 0, {10001, 10002, 10003, 10004}},
        {511, 0, 0, {10001, 10002, 10003, 10004}},
        {2, 2, 0, {10001, 10002, 10003}},
        {1 + 64, 1, 2, {}},
        {2 + 32, 2, 1, {10001}},
        {32 + 64, 0, 3, {10001, 10002}},
        {8 + 32, 8, 1, {}},
    };
    for (const Case& test : cases) {
        CharaPicker picker;
        picker.SetOrder(static_cast<PickUpOrder>(test.order));
        EXPECT_EQ(picker.Rarity, test.rarity) << test.order;
        EXPECT_EQ(picker.Element, test.element) << test.order;
        EXPECT_EQ(picker.PickAll(), test.rarity == 0 && test.element == 0) << test.order;
        EXPECT_EQ(Ids(picker.PickUp(Packs())), test.kept) << test.order;
    }
}

// Once Red is chosen, neither Heal nor None can match. The rarity group is untouched by Red and
// still lets UR through.
TEST_F(CharaSortingTest, AnElementOutsideTheFilterBitsPassesOnlyWithoutAnElementFilter) {
    CharaPicker picker;
    EXPECT_TRUE(picker.MatchElement(static_cast<int>(Element::Heal)));
    picker.SetOrder(PickUpOrder::Red);
    EXPECT_FALSE(picker.MatchElement(static_cast<int>(Element::Heal)));
    EXPECT_FALSE(picker.MatchElement(static_cast<int>(Element::None)));
    EXPECT_TRUE(picker.MatchRare(static_cast<int>(Rarity::UR)));
    EXPECT_FALSE(picker.PickAbility());
}

TEST_F(CharaSortingTest, FiltersShowTheirOwnNamesAndGroupsNone) {
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::SSR), "SSR");
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::Yerrow), "黃");
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::RareAll), std::nullopt);
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::None), std::nullopt);
}

} // namespace
} // namespace Tamsel
