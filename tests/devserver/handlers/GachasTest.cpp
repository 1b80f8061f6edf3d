/*
 * Draws from gachas as a logged-on player and checks what is charged, what is given and what is
 * listed afterwards. Requests go over HTTP, as a client would send them, while AsPlayer reaches
 * into the server's own state to prepare a case or to count what it really holds. Draw hands back
 * the raw outcome for tests that expect a refusal, and Drawn builds on it for those that need the
 * parsed answer. Expected balances are worked out from the gems a new player starts with, so they
 * depend on the order of draws within a test.
 */
#include "api/records/GachaRecords.h"
#include "devserver/core/Call.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "engine/codec/Json.h"
#include "framework/http/HttpTypes.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"

#include <algorithm>

namespace Tamsel {
namespace {

using namespace testing;
using Testing::HttpOutcome;

// The free gems that a new player is expected to hold. Prices are subtracted from it, so it has to
// agree with what the server gives at the first log-on.
constexpr int StartingGems = 3000;
const ItemID FreeGems = ItemID::Gem(GemCategory::Free);
const ItemID PaidGems = ItemID::Gem(GemCategory::Compensation);
const ItemID Ticket(ItemCategory::ConsumptionItem, 5001);

class GachaServerTest : public Testing::ServerTest {
protected:
    // Passing false lets a derived fixture change the server's tables first and log on by itself
    // afterwards.
    explicit GachaServerTest(bool logOn = true) {
        if (logOn) {
            LogOn();
        }
    }

    std::vector<GachaSetResponse> Listed() {
        return Json::Read<GachaMasterResponse>(Get("api/gacha/data").text).GachaSets;
    }

    bool IsListed(int gachaId, int setId, int patternId) {
        const auto listed = Listed();
        return std::ranges::any_of(listed, [&](const GachaSetResponse& entry) {
            return entry.GachaId == gachaId && entry.SetId == setId && entry.PatternId == patternId;
        });
    }

    HttpOutcome Draw(int gachaId, int setId, int patternId) {
        return Post("api/gacha/execute", Json::Write(GachaRequest{gachaId, setId, patternId}));
    }

    // Records a failure with the server's text but still goes on to parse, since GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    GachaResponse Drawn(int gachaId, int setId, int patternId) {
        const HttpOutcome outcome = Draw(gachaId, setId, patternId);
        EXPECT_TRUE(outcome.succeeded) << outcome.text;
        return Json::Read<GachaResponse>(outcome.text);
    }

    // Reads the inventory inside the server and not an answer, so a charge that was made but not
    // reported would still show.
    int Count(const ItemID& item) {
        int count = 0;
        _server.AsPlayer([&](Server::Call& call) { count = call.Mine<Server::Inventory>().Count(item); });
        return count;
    }

    void Give(const ItemID& item, int count) {
        _server.AsPlayer([&](Server::Call& call) {
            const Server::Player player(call);
            call.Mine<Server::Inventory>().Add(item, count);
        });
    }
};

/// Tables in which no pattern has a lottery to draw from.
class GachaWithoutPrizesTest : public GachaServerTest {
protected:
    GachaWithoutPrizesTest() : GachaServerTest(false) {
        // The base was built without logging on, so the empty table is in place before the player
        // exists.
        _server.OverrideTable("GachaContentMaster", "[]");
        LogOn();
    }
};

TEST_F(GachaWithoutPrizesTest, ADrawThatWouldGiveNothingIsRefusedAndNotPaidFor) {
    // Gems to spare, so that the refusal cannot come from a lack of payment.
    Give(FreeGems, 100);
    const int before = Count(FreeGems);
    EXPECT_FALSE(Draw(1, 1, 1).succeeded);
    EXPECT_EQ(Count(FreeGems), before);
}

TEST_F(GachaServerTest, TenDrawsChargeFreeGemsFirstAndConvertTheCrewMetAgain) {
    // Both kinds of gems are on hand, which makes the order of charging visible: the price of 500
    // leaves 3000 - 500 = 2500 free gems and all 100 paid ones.
    Give(PaidGems, 100);
    const GachaResponse answer = Drawn(1, 1, 2);
    EXPECT_EQ(Count(FreeGems), StartingGems - 500);
    EXPECT_EQ(Count(PaidGems), 100);
    ASSERT_EQ(answer.Adds.size(), 10U);
    EXPECT_EQ(answer.GetItemError, GetItemError::None);
    ASSERT_EQ(answer.Bonus.size(), 1U);
    EXPECT_EQ(static_cast<const ItemID&>(answer.Bonus[0].ItemID), ItemID(ItemCategory::GrowthItem, 3001));

    // A new player owns every crew member but the two that only a draw brings, so each other one is met again, and
    // every later copy of the same one too.
    std::set<int> met;
    size_t duplicates = 0;
    for (const UserItemDataResponse& added : answer.Adds) {
        const ItemID& item = added.ItemID;
        ASSERT_EQ(item.Category(), ItemCategory::Character);
        // The id test comes first, so other ids never enter the set, and insert reports true just
        // once for each of the two. Draws of 10017, 10017 and 10005 would count as new, duplicate
        // and duplicate.
        const bool isNew = (item.ID() == 10017 || item.ID() == 10018) && met.insert(item.ID()).second;
        duplicates += isNew ? 0 : 1;
    }
    ASSERT_EQ(answer.PCDuplicates.size(), duplicates);
    // Each duplicate is turned into a limit-break item that carries the same id as the character
    // it stands for.
    for (const auto& duplicate : answer.PCDuplicates) {
        ASSERT_TRUE(duplicate.Item);
        EXPECT_EQ(static_cast<const ItemID&>(duplicate.Item->ItemID),
                  ItemID(ItemCategory::LimitBreakItem, duplicate.CharaID));
        EXPECT_GE(duplicate.Item->Num, 1);
    }
    EXPECT_TRUE(answer.Continuous);
}

TEST_F(GachaServerTest, ADrawThatCannotBePaidOrIsNotOnOfferChargesNothing) {
    EXPECT_FALSE(Draw(1, 2, 1).succeeded) << "paid gems alone pay for this one";
    ASSERT_TRUE(Draw(6, 1, 1).succeeded) << "a new player's ticket";
    EXPECT_FALSE(Draw(6, 1, 1).succeeded) << "no ticket left";
    EXPECT_FALSE(Draw(5, 1, 1).succeeded) << "the first-time draw is over for this player";
    EXPECT_FALSE(Draw(1, 1, 9).succeeded) << "no such pattern";
    _server.AsPlayer([](Server::Call& call) {
        const Server::Player player(call);
        Server::Inventory& items = call.Mine<Server::Inventory>();
        // Leaves exactly 40 whatever was held: from 3000, 2960 are spent. That is ten short of the
        // price, and the count below shows that a refused draw does not take the part that could
        // be paid.
        items.Spend(FreeGems, items.Count(FreeGems) - 40);
    });
    EXPECT_FALSE(Draw(1, 1, 1).succeeded) << "40 gems for a draw of 50";
    EXPECT_EQ(Count(FreeGems), 40);
}

TEST_F(GachaServerTest, TheOnceADayDrawLeavesTheListUntilTheNextDay) {
    // Three times the price of 10, so the second attempt on the same day is refused for the day
    // and not for want of gems.
    Give(PaidGems, 30);
    ASSERT_TRUE(IsListed(1, 2, 1));
    const GachaResponse daily = Drawn(1, 2, 1);
    EXPECT_FALSE(daily.Continuous);
    EXPECT_EQ(Count(PaidGems), 20);
    EXPECT_FALSE(IsListed(1, 2, 1));
    EXPECT_FALSE(Draw(1, 2, 1).succeeded) << "once a day";

    // The next day it is back.
    _server.SetClock(StartTime().AddDays(1));
    EXPECT_TRUE(IsListed(1, 2, 1));

    EXPECT_EQ(Count(Ticket), 1) << "a new player has one";
    ASSERT_TRUE(Draw(6, 1, 1).succeeded);
    EXPECT_EQ(Count(Ticket), 0);
}

TEST_F(GachaServerTest, ANewPlayerSeesOnlyTheFirstTimeDrawUntilDrawingIt) {
    // Puts the player back before the first-time draw. While this step is open the list holds
    // gacha 5 alone; drawing it closes the step, which removes 5 and brings the ordinary gachas
    // back.
    _server.AsPlayer([](Server::Call& call) { call.Mine<Server::TutorialProgress>().open.ShouldGoGacha = true; });
    const auto first = Listed();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].GachaId, 5);
    const GachaResponse answer = Drawn(5, 1, 1);
    ASSERT_EQ(answer.Adds.size(), 10U);
    EXPECT_EQ(static_cast<const ItemID&>(answer.Adds[9].ItemID), ItemID::Character(10017)) << "the last one is SSR";
    EXPECT_FALSE(answer.Continuous);
    EXPECT_FALSE(IsListed(5, 1, 1));
    EXPECT_TRUE(IsListed(1, 1, 1));
}

TEST_F(GachaServerTest, EquipmentBeyondThePlayersRoomGoesToTheGiftBox) {
    // Made before the limit is set, because the limit is worked out from the equipment owned after
    // this draw.
    ASSERT_TRUE(Draw(3, 1, 1).succeeded) << "the player's records exist";
    _server.AsPlayer([](Server::Call& call) {
        Server::Player player(call);
        // Leaves room for exactly three more pieces, so of the next ten draws three are added and
        // seven wait in the gift box.
        player.Profile().equipItemLimit = static_cast<int16_t>(player.Owned().equipment.size() + 3);
    });
    const GachaResponse answer = Drawn(3, 1, 2);
    EXPECT_EQ(answer.GetItemError, GetItemError::PartiallyFailed);
    EXPECT_EQ(answer.EquipAdd.size(), 3U);
    _server.AsPlayer([](Server::Call& call) { EXPECT_EQ(Server::GiftBox::Of(call).waiting.size(), 7U); });

    // The three free places are used up by now. A single draw therefore finds no room at all,
    // which is told apart from the partial failure above.
    const GachaResponse full = Drawn(3, 1, 1);
    EXPECT_EQ(full.GetItemError, GetItemError::AllFailed);
}

TEST_F(GachaServerTest, TheRatesListEachLotteryOnceWithItsPrizesAndCaptions) {
    const auto rates = Json::Read<GachaRateResponse>(Get("api/gacha/rate/1").text);
    ASSERT_EQ(rates.RarityTables.size(), 2U);
    EXPECT_EQ(rates.RarityTables[0].Title, "Each draw");
    ASSERT_EQ(rates.RarityTables[0].Rates.size(), 3U);
    EXPECT_EQ(rates.RarityTables[0].Rates[0].Rate, "3.000%");
    EXPECT_EQ(rates.RarityTables[0].Rates[0].Rarity, Rarity::SSR);
    // Each lottery adds one item table per rarity it can give, so the two lotteries make 3 + 2 = 5
    // tables, in the same order as the rarity tables.
    ASSERT_EQ(rates.ItemTables.size(), 5U) << "three rarities, then two";
    const GachaItemRateDto& top = rates.ItemTables[0].Rates[0];
    EXPECT_EQ(top.Name, "Marisol");
    EXPECT_EQ(top.Rate, "1.500%");
    EXPECT_TRUE(top.Up);
    EXPECT_EQ(top.Element, Element::Blue);
    EXPECT_EQ(rates.Captions.size(), 2U);

    const auto items = Json::Read<GachaRateResponse>(Get("api/gacha/rate/4").text);
    ASSERT_EQ(items.ItemTables.size(), 2U);
    EXPECT_EQ(items.ItemTables[1].Rates[0].Rarity, Rarity::None) << "materials have no rarity";
    EXPECT_TRUE(items.Captions.empty());
    EXPECT_FALSE(Get("api/gacha/rate/77").succeeded);
}

TEST_F(GachaServerTest, ADrawSentAgainAfterItsAnswerWasLostIsMadeAndChargedOnce) {
    KestroFW::HttpOptions options;
    // The id is what marks a request as a repeat. The body is the same in all four posts of this
    // test, so it could not tell a resend from a new draw.
    options.requestId = "ten-draw";
    const std::string request = Json::Write(GachaRequest{1, 1, 2});
    // The answer is lost after the work is done, which leaves the client with a failure although
    // the gems are already spent.
    _server.Arm("api/gacha/execute", "drop");
    EXPECT_FALSE(Post("api/gacha/execute", request, options).succeeded);
    EXPECT_EQ(Count(FreeGems), StartingGems - 500) << "the server made the draw before the connection closed";

    const HttpOutcome resent = Post("api/gacha/execute", request, options);
    ASSERT_TRUE(resent.succeeded) << resent.text;
    // The stored answer has to outlive the process: after the restart the same id must still bring
    // the same text, with no second charge.
    Restart();
    LogOn();
    const HttpOutcome afterRestart = Post("api/gacha/execute", request, options);
    ASSERT_TRUE(afterRestart.succeeded) << afterRestart.text;
    EXPECT_EQ(afterRestart.text, resent.text);
    EXPECT_EQ(Count(FreeGems), StartingGems - 500);
    EXPECT_EQ(Json::Read<GachaResponse>(resent.text).Adds.size(), 10U);

    // A new id makes the same body a new draw, charged again: 3000 - 500 - 500 = 2000.
    options.requestId = "next-draw";
    ASSERT_TRUE(Post("api/gacha/execute", request, options).succeeded);
    EXPECT_EQ(Count(FreeGems), StartingGems - 1000);
}

TEST_F(GachaServerTest, WhatIsDrawnIsKeptAcrossARestart) {
    const GachaResponse answer = Drawn(1, 1, 2);
    Restart();
    LogOn();
    EXPECT_EQ(Count(FreeGems), StartingGems - 500);
    bool ownsNew = false;
    for (const auto& added : answer.Adds) {
        const ItemID& item = added.ItemID;
        if (item.ID() == 10017) {
            // The count stays at 1 even if 10017 came up several times in the ten draws, since
            // later copies are converted and not added.
            _server.AsPlayer([&](Server::Call& call) { ownsNew = Server::Player(call).Count(item) == 1; });
            EXPECT_TRUE(ownsNew);
        }
    }
}

} // namespace
} // namespace Tamsel
