/*
 * Follows the milestones reported while a player starts and buys: progress is sent to the server
 * once, even across a restart, and a purchase is recorded with its price and its account.
 */
#include "api/account/AccountWrapper.h"
#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "masterdata/EndPoint.h"
#include "platform/store/Store.h"
#include "platform/tracking/Attribution.h"
#include "platform/tracking/Offerwall.h"
#include "support/OnlineGameTest.h"

namespace Tamsel {
namespace {

using MilestonesTest = Testing::OnlineGameTest;

TEST_F(MilestonesTest, EachIsSentOnceEvenAcrossARestart) {
    StartAsGuest();
    EXPECT_EQ(TapjoyWrapper::Status(), TapjoyStatus::AppLunch);
    _server.ForgetRequests();
    // Of these three calls only the start of 100601 moves the status on, to IntroStage6Start, so a
    // single update is sent. Repeating it after the restart adds none.
    TapjoyWrapper::TrackEventQuestClearNewUser(10021);
    TapjoyWrapper::TrackEventQuestStartNewUser(100601);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::GameLogin);
    Settle();

    Restart();
    StartGame();
    WaitForTitle();
    EXPECT_EQ(TapjoyWrapper::Status(), TapjoyStatus::IntroStage6Start);
    TapjoyWrapper::TrackEventQuestStartNewUser(100601);
    Settle();
    EXPECT_EQ(_server.RequestCount(EndPoint::UpdateUserTapjoy), 1);

    // This is not the live service.
    EXPECT_FALSE(Platform::Offerwall::Recorded().connected);
}

TEST_F(MilestonesTest, AttributionStartsOnceAndNamesTheAccount) {
    AdjustWrapper::TrackEvent(AdjustStatus::GameLogin);
    StartAsGuest();
    AdjustWrapper::TrackPurchase(
        {.metadata = {.localizedPrice = 0.99, .isoCurrencyCode = "USD"}, .transactionID = "t1"});

    const auto& [config, events] = Platform::Attribution::Recorded();
    EXPECT_EQ(config->environment, Platform::Attribution::Environment::Sandbox);
    // The second event is the purchase, as its price and transaction show.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].token, "test00");
    EXPECT_EQ(events[1].token, "test18");
    EXPECT_EQ(events[1].callbackParameters.at("vhacode"), AccountWrapper::Instance()->VhaCode());
    // The price passes through a float, so the amount is 0.99f widened to double, about
    // 0.9900000095, and a plain 0.99 would not be equal.
    EXPECT_EQ(events[1].revenue->amount, double{0.99f});
    EXPECT_EQ(events[1].transactionId, "t1");
}

} // namespace
} // namespace Tamsel
