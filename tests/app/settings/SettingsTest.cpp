/*
 * Checks the settings, texts and loading indicator that the main manager hands out, and what of
 * them a second Init keeps. Most tests ask Main() of the running main scene. Where one needs an
 * answer from the server, it puts that into the scripted network before it sends the request, and
 * where one needs an hour of the day, it sets the simulated clock first.
 */
#include "app/main/GameMainManager.h"
#include "app/settings/ApplicationSettingManager.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scenes.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/text/LangTextManager.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel {
namespace {

using SettingsTest = Testing::MainSceneTest;

TEST_F(SettingsTest, TheSecondDevelopmentEnvironmentHasOnlyAnApiOfItsOwn) {
    ApplicationSettingManager settings;
    settings.ApplicationSetting().UseEnvironment = BuildEnvironment::Develop2;
    EXPECT_EQ(settings.GetApiDomain(), settings.ApiEndPointSetting().Develop2());
    // The sounds come from the local address, as this environment has none for them.
    EXPECT_EQ(settings.GetSoundAssetPath(), settings.ExternalFileSetting().Local() + "Sounds/");
    EXPECT_THAT(settings.GetNoticeURL("1", "2"), testing::EndsWith("/1"));
}

TEST_F(SettingsTest, MasterTextsJoinTheShippedOnes) {
    // The backslash and n in the row are two characters that come out as one line break. The row
    // with the empty key must not show: an empty key still gives an empty text.
    LangTextManager::Instance()->Load("Home", {{"OK", "Fine\\nthen"}, {"", "hidden"}});
    LangTextManager::Instance()->Load("ErrorCode", {{"QuestNotFound", "No such quest"}});
    EXPECT_EQ(Main().GetCommonTxt("OK"), "Fine\nthen");
    // No row loaded above has this key, so the text is a shipped one.
    EXPECT_EQ(Main().GetCommonTxt("Yes"), "Yes");
    EXPECT_EQ(Main().GetCommonTxt(""), "");
    // The number is looked up by the name of its result code, here QuestNotFound; 401 finds no
    // text and gives an empty one.
    EXPECT_EQ(Main().GetErrorTxt(6001), "No such quest");
    EXPECT_EQ(Main().GetErrorTxt(401), "");
}

// What the server answers when it refuses a request reaches the message line in the sample's words.
TEST_F(SettingsTest, TheRefusalsThatTheServerNamesHaveWordsOfTheirOwn) {
    Testing::UsePackedMasters();
    using enum ResultCode;
    for (const ResultCode code : {YouCannotBuyAnyMore, ShopNotAvailable, MissionRewardCount, BattleNotFound, NotJoined,
                                  ItemShort, ItemNotExist, GachaNotProducts, QuestNotFound, BadRequest}) {
        EXPECT_NE(Main().GetErrorTxt(static_cast<int>(code)), "") << EnumName(code);
    }
    EXPECT_EQ(Main().GetErrorTxt(static_cast<int>(YouCannotBuyAnyMore)), "You cannot buy any more of that.");
}

TEST_F(SettingsTest, ThePartOfTheDayFollowsTheLocalHour) {
    using enum TimeZone;
    // Hours on either side of a change: 4 is still LateNight and 5 already Morning, 15 is Daytime
    // and 16 Evening.
    for (const auto& [hour, zone] :
         {std::pair{4, LateNight}, {5, Morning}, {15, Daytime}, {16, Evening}, {22, LateNight}}) {
        // The clock takes the time without the offset, and the offset in minutes: for hour 5 it is
        // set to 3, and 120 minutes make it 5 again.
        WallClock::Simulate(DateTime(2030, 1, 1, hour - 2).Ticks(), 120);
        EXPECT_EQ(Main().GetCurrentTimeZone(), zone) << hour;
    }
}

TEST_F(SettingsTest, ARequestShowsTheIndicatorUntilItsAnswer) {
    network->answers["api/gift/giftcount"] = "4";
    int count = 0;
    Main().StartRoutine(
        Main().SendRequest<int>([](INetworkManager& api, OnAnswer<int> answer) { api.GetGiftCount(answer); },
                                [&](int answer) { count = answer; }));
    // The indicator is up as soon as the routine starts, while the answer needs a frame.
    EXPECT_TRUE(Main().NowLoading());
    Step();
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(Main().NowLoading());
}

TEST_F(SettingsTest, AHeldIndicatorOutlastsARequest) {
    // Only what is shown can be found.
    const auto connecting = [] { return Scenes::Find("Indicators/Stack/Connecting") != nullptr; };
    Main().SetOverlapLoading(true);
    Main().SetNowLoading(true);
    // This ends the request's own loading, but the overlap set before it still holds the indicator
    // up until it is released below.
    Main().SetNowLoading(false);
    EXPECT_TRUE(Main().NowLoading());
    EXPECT_TRUE(connecting());
    Main().SetOverlapLoading(false);
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(connecting());
}

TEST_F(SettingsTest, InitialisingAgainKeepsTheApiClientAndRenewsTheRest) {
    const auto client = Main().NetworkManager();
    const auto settings = Main().ApplicationSettingManager();
    const auto facade = Main().AssetBundleFacade();
    Main().Init(false, true);
    EXPECT_EQ(Main().NetworkManager(), client);
    EXPECT_NE(Main().ApplicationSettingManager(), settings);
    EXPECT_NE(Main().AssetBundleFacade(), facade);
    // Steps on until the flag is set, so that the test doesn't end halfway through the
    // initialisation.
    StepUntil([] { return Main().IsInitializedFirst; });
}

TEST_F(SettingsTest, TheGatesAddressesOutliveAnInitialisation) {
    Main().ApplicationSettingManager()->SetEntryPoints("https://api.example/", "https://cdn.example/");
    Main().Init(false, false);
    // Fetched after Init, which can put a new settings object in place, as the test above shows.
    IApplicationSettingManager& settings = *Main().ApplicationSettingManager();
    EXPECT_EQ(settings.GetApiDomain(), "https://api.example/");
    EXPECT_EQ(settings.GetCdnDomain(), "https://cdn.example/");
    // The sounds lie under the second address and the manifest under the first, so both must have
    // been kept.
    EXPECT_EQ(settings.GetSoundAssetPath(), "https://cdn.example/ExternalFiles/Sounds/");
    EXPECT_EQ(settings.GetRuntimeManifestUrl(), "https://api.example/api/v1/whole_resources");
}

} // namespace
} // namespace Tamsel
