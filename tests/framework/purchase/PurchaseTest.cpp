/*
 * Takes purchases through the whole chain of client, store and test server, and compares short
 * texts that tell both the outcome and the requests it caused. The fixture sets up three products
 * and logs on, GetReady makes the purchase feature ready, and Buy runs one purchase to its end. A
 * purchase opens a ticket with "open", pays in the store and closes with "finish". A payment left
 * over from an earlier session is sent as "paid" at the next GetReady. Credit is read from the
 * server's inventory, so it shows what was really granted.
 */
#include "devserver/core/Call.h"
#include "devserver/state/Inventory.h"
#include "engine/core/LogListener.h"
#include "engine/core/Time.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/purchase/PurchaseErrorExtension.h"
#include "framework/settings/Deployment.h"
#include "masterdata/enums/ItemCategory.h"
#include "platform/files/Directories.h"
#include "platform/files/SmallFile.h"
#include "platform/net/Reachability.h"
#include "platform/store/Receipt.h"
#include "platform/store/Store.h"
#include "support/ServerTest.h"

namespace KestroFW {
namespace {

using namespace testing;
using Platform::Store::Circumstances;

// Keeps every event as text in the order of arrival, so that success and failure can be compared
// in one list.
struct ReadyListener : Trackable, IPurchaseReadyListener {
    void OnPurchaseReady() override { heard.emplace_back("ready"); }
    void OnPurchaseReadyFailed(PurchaseError error, const std::string&, OrvaneStatus) override {
        heard.push_back(EnumToString(error));
    }

    std::vector<std::string> heard;
};

class FrameworkPurchaseTest : public Testing::ServerTest {
protected:
    FrameworkPurchaseTest() {
        // Product 1 grants 10 gems, product 2 grants 100 but only once a day, and product 3 has no
        // id in the store. The tables are replaced before LogOn, so the session starts with them.
        _server.OverrideTable("StoreProductMaster", R"([
            {"productId":1,"platformProductId":"gems.small.99"},
            {"productId":2,"platformProductId":"gems.daily.250"},
            {"productId":3,"platformProductId":""}])");
        _server.OverrideTable("StoreItemMaster", R"([
            {"productId":1,"compensationNum":10},
            {"productId":2,"compensationNum":100,"limitType":"Daily","limitNum":1},
            {"productId":3}])");
        LogOn();
    }

    // Each attempt gets a listener of its own, so an earlier result cannot be taken for this one.
    // The size is checked after Settle, so that a second, late report would be noticed.
    std::string GetReady() {
        ReadyListener listener;
        Orvane::PurchaseReadyListener() = listener;
        Orvane::Purchase_AttemptReady();
        StepUntil([&] { return !listener.heard.empty(); });
        Settle();
        EXPECT_EQ(listener.heard.size(), 1U);
        return listener.heard[0];
    }

    /// "done" or the error, and then the purchase requests that it made.
    std::string Buy(std::string productId) {
        // Only requests made from here on appear in the story. Counts that a test reads later
        // start here too.
        _server.ForgetRequests();
        std::string story;
        Orvane::Purchase(
            "p", productId, [&](auto&) { story += "done"; },
            [&](auto&, PurchaseError error, auto&, auto) { story += EnumToString(error); });
        StepUntil([&] { return !story.empty(); });
        Settle();
        for (const std::string& path : RequestedPaths("purchase")) {
            // Adds the last part of each path, so a path ending in "/open" becomes " open" and a
            // complete purchase reads "done open finish".
            story += " " + path.substr(path.rfind('/') + 1);
        }
        return story;
    }

    // Counts on the server and only in the compensation category, which is where the
    // compensationNum of a product goes.
    int Gems() {
        using namespace Tamsel;
        int gems = 0;
        _server.AsPlayer([&](Server::Call& call) {
            gems = call.Mine<Server::Inventory>().Count(ItemID::Gem(GemCategory::Compensation));
        });
        return gems;
    }
};

TEST_F(FrameworkPurchaseTest, APurchaseIsTicketedFinishedAndCreditedOnce) {
    // Before readiness a purchase is refused without any request, which is why no path follows the
    // error.
    EXPECT_EQ(Buy("1"), "UnknownError");
    ASSERT_EQ(GetReady(), "ready");
    EXPECT_EQ(Orvane::GetProductInfo("1")->localizedPriceString, "$0.99");
    EXPECT_EQ(Orvane::GetProductInfo("3"), nullptr);

    EXPECT_EQ(Buy("1"), "done open finish");
    EXPECT_EQ(_server.Requests("open").at(0).body, "1");
    // Only the end of the body is compared, which holds the price as number, currency and shown
    // text.
    EXPECT_THAT(_server.Requests("finish").at(0).body,
                EndsWith(R"("meta":{"price":"0.99","currencyCode":"USD","raw":"$0.99"}})"));
    EXPECT_EQ(Buy("1"), "done open finish");

    GetReady();
    // Both purchases were finished, so the new readiness finds no payment left to send. The total
    // stays at 2 times 10 gems.
    EXPECT_EQ(_server.RequestCount("paid"), 0);
    EXPECT_EQ(Gems(), 20);
}

TEST_F(FrameworkPurchaseTest, AFailedFinishIsMadeGoodAfterARestartWhetherOrNotItArrived) {
    // Credits last across Restart, so the expected total grows with each round: 10 after the first
    // fault and 20 after the second.
    int expected = 0;
    for (const char* fault : {"500", "drop"}) {
        SCOPED_TRACE(fault);
        GetReady();
        _server.Arm("finish", fault);
        EXPECT_EQ(Buy("1"), "PurchasingError open finish");
        // The unfinished payment blocks the product, and the story without any path shows that no
        // second ticket was opened.
        EXPECT_EQ(Buy("1"), "AlreadyPurchasing");

        Restart();
        LogOn();
        // The first attempt to make the payment good is refused as well, so the payment has to
        // survive one more failure.
        _server.Arm("paid", "400:41");
        GetReady();
        EXPECT_THAT(_application->reports, IsEmpty());
        // This readiness sends "paid" again and succeeds, which reports UpdateUser. The next one
        // finds nothing left, so the count stays at 2. Buy forgot the older requests, so the
        // second round counts from zero again.
        GetReady();
        GetReady();
        EXPECT_EQ(_server.RequestCount("paid"), 2);
        EXPECT_THAT(_application->reports, ElementsAre(Tamsel::NetWorkErrorType::UpdateUser));
        EXPECT_EQ(Gems(), expected += 10);
    }
}

TEST_F(FrameworkPurchaseTest, OnlyReceiptsThatTheStoreSignedAreCredited) {
    using Platform::Store::Receipt;
    GetReady();
    ASSERT_EQ(Buy("1"), "done open finish");
    const std::string key = Deployment::Current().storeKey;
    ASSERT_FALSE(key.empty());

    // Receipts written into the store's pending transactions by hand: without a signature, signed with another key,
    // and one whose product was changed after the store signed it.
    Receipt unsigned_{"GooglePlay", "gems.small.99", "forged-1"};
    Receipt otherKey{"GooglePlay", "gems.small.99", "forged-2"};
    otherKey.signature = Platform::Store::SignatureOf(otherKey, "another key");
    Receipt changed{"GooglePlay", "gems.small.99", "forged-3"};
    changed.signature = Platform::Store::SignatureOf(changed, key);
    // Changed only after signing, so the signature is made with the right key but belongs to the
    // cheaper product.
    changed.storeProductId = "gems.daily.250";
    Restart();
    // Written after Restart and before the next logon, so that the new session finds the receipts
    // as its own leftovers.
    Platform::SmallFile::Save(Platform::Directories::System() / "pending-transactions", "pending-transactions",
                              std::vector<Receipt>{unsigned_, otherKey, changed});
    std::vector<std::string> told;
    const Engine::Log::Listener log([&](const Engine::Log::Entry& entry) {
        if (entry.text.find("did not sign") != std::string::npos) {
            // Keeps the text from the last opening bracket on, which is the id of the transaction,
            // such as "(forged-1)".
            told.push_back(entry.text.substr(entry.text.rfind('(')));
        }
    });
    LogOn();
    GetReady();
    EXPECT_EQ(_server.RequestCount("paid"), 3);
    // These 10 gems come from the honest purchase at the start. Crediting the changed receipt
    // would have added 100 for product 2.
    EXPECT_EQ(Gems(), 10);
    EXPECT_THAT(told, UnorderedElementsAre("(forged-1)", "(forged-2)", "(forged-3)"));
}

TEST_F(FrameworkPurchaseTest, EveryRefusalLeavesTheRouterReady) {
    GetReady();
    Circumstances::Current().nextPurchaseFailure = Platform::Store::PurchaseFailure::UserCancelled;
    // The ticket was already open when the player cancelled, so the server is told with "cancel".
    EXPECT_EQ(Buy("1"), "Store_Purchase_UserCancelled open cancel");
    EXPECT_EQ(Buy("9"), "UnavailableProduct");
    // Product 3 is known to the server, so its ticket opens, and the purchase fails only for want
    // of a store id. Product 9 is in no table and gets no ticket.
    EXPECT_EQ(Buy("3"), "UnavailableProduct open");
    Platform::Reachability::SimulateOffline(true);
    EXPECT_EQ(Buy("1"), "Offline");
    Platform::Reachability::SimulateOffline(false);

    EXPECT_EQ(Buy("2"), "done open finish");
    // The limit of one a day is enforced when the ticket is asked for, so the story ends at
    // "open". Moving the server's clock on by a day allows the purchase again.
    EXPECT_EQ(Buy("2"), "TicketGetError open");
    _server.SetClock(StartTime().AddDays(1));
    EXPECT_EQ(Buy("2"), "done open finish");
    EXPECT_EQ(Gems(), 200);
}

// A product that the server no longer offers this player is refused before any ticket is opened.
TEST_F(FrameworkPurchaseTest, AProductNoLongerOfferedIsRefusedBeforeATicket) {
    GetReady();
    EXPECT_EQ(Buy("2"), "done open finish");
    // Readiness fetches the offer anew. Without this call the client would still ask for a ticket
    // and get TicketGetError, as in the test before.
    GetReady();
    EXPECT_EQ(Buy("2"), "UnavailableProduct");
}

TEST_F(FrameworkPurchaseTest, OfTwoPurchasesAtOnceTheSecondIsRefused) {
    GetReady();
    const Flag firstDone;
    Orvane::Purchase("first", "1", firstDone.Setter(), nullptr);
    // The refusal belongs to the second purchase, but "open" and "finish" belong to the first,
    // which was started without a step and runs to its end inside Buy.
    EXPECT_EQ(Buy("1"), "AlreadyPurchasing open finish");
    EXPECT_TRUE(firstDone);
}

TEST_F(FrameworkPurchaseTest, ReadinessIsTriedThreeTimesAndReportsTheLastFailure) {
    // The three attempts fail in different ways: an error code, an answer that cannot be read, and
    // then the store itself. Only the last reason reaches the listener.
    _server.Arm("ready", "500");
    _server.Arm("ready", "nonsense");
    Circumstances::Current().initializationFailure = Platform::Store::InitializationFailure::AppNotKnown;
    const double start = Time::Now();
    EXPECT_EQ(GetReady(), "Store_Initialize_AppNowKnown");
    // The waits double from 2 to 4 to 8 seconds, so at least 14 seconds pass before the failure is
    // told.
    EXPECT_GE(Time::Now() - start, 2 + 4 + 8);
    EXPECT_EQ(_server.RequestCount("ready"), 3);
    EXPECT_EQ(Orvane::Purchase_State(), PurchaseFeatureState::Reloading);

    Circumstances::Current() = {};
    // A single refused connection is made up for by the next attempt, so the listener hears only
    // "ready".
    _server.Arm("ready", "refuse");
    EXPECT_EQ(GetReady(), "ready");
    Orvane::Purchase_Shutdown();
    EXPECT_FALSE(Orvane::Purchase_IsReady());
}

using PurchaseBeforeLoginTest = Testing::ServerTest;

// Until the first identification answers there is no token or secret to sign with: readiness is refused and told,
// where it would wait for good, and nothing unsigned is sent.
TEST_F(PurchaseBeforeLoginTest, ReadinessWithoutCredentialsIsRefusedAndTold) {
    _server.Arm("api/v1/identification", "delay:60", 0);
    StartFramework();
    // The identification must be on its way and unanswered, which is the state in which
    // credentials are lacking.
    StepUntil([&] { return _server.RequestCount("api/v1/identification") > 0; });
    ReadyListener listener;
    Orvane::PurchaseReadyListener() = listener;
    Orvane::Purchase_AttemptReady();
    StepUntil([&] { return !listener.heard.empty(); });
    EXPECT_THAT(listener.heard, ElementsAre("UnknownError"));
    EXPECT_EQ(_server.RequestCount("ready"), 0);
    EXPECT_EQ(Orvane::Purchase_State(), PurchaseFeatureState::Reloading);
}

// What the player reads for each failure, a cancel in the store among them; every other error reads as unknown.
TEST(PurchaseErrorTextTest, EachErrorHasItsOwnTextAndTheRestReadUnknown) {
    using enum PurchaseError;
    // The stage counts and not only the reason: PurchasingUnavailable has its own text when it
    // comes from a purchase, but reads as unknown when it comes from initialization.
    const std::pair<PurchaseError, std::string_view> cases[] = {
        {Store_Initialize_NoProductsAvailable,
         "商品データを取得できませんでした。\nGooglePlayにログインしているかご確認ください。"},
        {Store_Purchase_PurchasingUnavailable, "課金機能がサポートされていません。"},
        {Store_Purchase_ExistingPurchasePending, "すでに購入処理中です。"},
        {Store_Purchase_ProductUnavailable, "不正な商品データです。"},
        {Store_Purchase_SignatureInvalid, "領収書の検証に失敗しました。"},
        {Store_Purchase_UserCancelled, "購入をキャンセルしました。"},
        {Store_Purchase_PaymentDeclined, "支払い方法に問題があります。"},
        {Store_Purchase_DuplicateTransaction, "既に購入済みです。"},
        {Store_Initialize_PurchasingUnavailable, "不明なエラーです。"},
        {Store_Purchase_Unknown, "不明なエラーです。"},
        {UnknownError, "不明なエラーです。"},
        {Offline, "不明なエラーです。"},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(Tamsel::PurchaseErrorExtension::ToMessage(error), text) << EnumToString(error);
    }
}

} // namespace
} // namespace KestroFW
