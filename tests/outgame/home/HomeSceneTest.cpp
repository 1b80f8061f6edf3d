#include "outgame/home/screen/HomeScene.h"
#include "app/scene/SceneID.h"
#include "masterdata/item/ItemID.h"
#include "support/ScriptedNetwork.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/home/login/LoginBonusWindow.h"
#include "outgame/home/login/PassportButtonUI.h"
#include "outgame/home/login/PassportWindow.h"
#include "support/PlayerTest.h"
#include "ui/icons/items/UIItemGotImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {
namespace {

/// The home screen on scripted answers: a login without bonuses, and a party whose middle slots are empty.
class HomeSceneTest : public Testing::PlayerTest {
protected:
    explicit HomeSceneTest(const char* login = R"({"hasGift": false, "totalDays": 1})") {
        network->answers["api/party/data"] =
            R"({"partyLimit": 1, "partys": [{"members": [10001, 0, 0, 10004], "machinaId": 1}]})";
        network->answers["api/user/login"] = login;
        network->answers["api/user/getprofile?friendcode=100000007"] = R"({"playerId": 7})";
        LoadPlayer();
        StartAt(SceneID::Home);
        StepSeconds(3);
    }
    static HomeScene& Home() { return *HomeScene::Instance(); }
    static Ref<Node> GiftBadge() {
        const Ref<Node> gifts = TransformEx::DeepFind(Ref<Node>(&Home().Owner()), "Gifts");
        return gifts ? TransformEx::DeepFind(gifts, "Badge") : nullptr;
    }
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

class HomeWithEmptyBonusesTest : public HomeSceneTest {
protected:
    HomeWithEmptyBonusesTest() : HomeSceneTest(R"({"totalDays": 2, "loginBonus": []})") {}
};

class HomeWithTwoBonusesTest : public HomeSceneTest {
protected:
    HomeWithTwoBonusesTest()
        : HomeSceneTest(R"({"totalDays": 1, "loginBonus": [{"missionId": 101, "missionGroupId": 1, "orderId": 1},
                                                           {"missionId": 102, "missionGroupId": 1, "orderId": 1}]})") {}
    static void TapTheBonus() {
        for (const Ref<LoginBonusWindow>& window : Scenes::FindComponents<LoginBonusWindow>()) {
            window->Owner().GetComponentInChildren<Button>()->Click();
        }
    }
};

class HomeWithAGiftTest : public HomeSceneTest {
protected:
    HomeWithAGiftTest() : HomeSceneTest(R"({"hasGift": true, "totalDays": 1})") {}
};

TEST_F(HomeWithAGiftTest, TheGiftButtonWearsItsBadgeWhenTheLoginSaysAGiftWaits) {
    const Ref<Node> badge = GiftBadge();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ActiveInHierarchy());
}

TEST_F(HomeSceneTest, TheGiftButtonHasNoBadgeWithoutAGift) {
    const Ref<Node> badge = GiftBadge();
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->ActiveInHierarchy());
}

TEST_F(HomeWithTwoBonusesTest, TwoBonusesFollowOneAnotherAndThenTheNoticePage) {
    EXPECT_TRUE(Shows("Fenna"));
    EXPECT_FALSE(Shows("Pip") || Shows("This page is on the web."));
    TapTheBonus();
    StepSeconds(2);
    EXPECT_TRUE(Shows("Pip"));
    EXPECT_FALSE(Shows("Fenna") || Shows("This page is on the web."));
    const Ref<Node> decoration =
        TransformEx::DeepFind(Scenes::FindComponents<LoginBonusWindow>().at(0)->Owner(), "Decoration");
    EXPECT_EQ(decoration->ChildCount(), 1) << "the first bonus's decoration is gone";
    TapTheBonus();
    StepSeconds(2);
    EXPECT_FALSE(Shows("Pip"));
    EXPECT_TRUE(Shows("This page is on the web."));
}

TEST_F(HomeSceneTest, AnEmptyPassportAnswerHoldsNoPassport) {
    const Ref<Button> passport = Scenes::FindComponents<PassportButtonUI>().at(0)->Owner().GetComponent<Button>();
    for (const char* answer : {"", "{}", R"({"passport": []})"}) {
        network->answers["api/item/passport"] = answer;
        passport->Click();
        StepSeconds(1.5f);
        EXPECT_FALSE(Main().NowLoading()) << answer;
        EXPECT_FALSE(Scenes::FindComponent<PassportWindow>()) << answer;
    }
    network->answers["api/item/passport"] = R"({"passport": [{"itemId": 15001, "duration": "3 days left"}]})";
    passport->Click();
    StepSeconds(1.5f);
    EXPECT_TRUE(Shows("3 days left"));
}

TEST_F(HomeSceneTest, ADayWithoutAScheduleRowMarksNothing) {
    const Ref<LoginBonusWindow> window = Scenes::FindComponents<LoginBonusWindow>(Inactive::Include).at(0);
    window->Init(101, 1, 9, 9);
    StepSeconds(3);
    EXPECT_TRUE(window->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Scenes::FindComponents<UIItemGotImage>().size() >= 7u) << "the week before day 9 is all received";
    window->Owner().GetComponentInChildren<Button>()->Click();
    StepSeconds(2);
    EXPECT_FALSE(window->Owner().ActiveInHierarchy());
}

TEST_F(HomeSceneTest, TheDaysBeforeAreReceivedAndTodaysRewardIsShownAndThenStamped) {
    const Ref<LoginBonusWindow> window = Scenes::FindComponents<LoginBonusWindow>(Inactive::Include).at(0);
    window->Init(101, 1, 3, 3);
    const auto marks = [&] { return window->Owner().GetComponentsInChildren<UIItemGotImage>().size(); };
    const auto icons = [&] { return window->Owner().GetComponentsInChildren<UIItemIcon>().size(); };
    Step();
    EXPECT_EQ(marks(), 2u) << "days one and two";
    const size_t days = icons() - 1;
    EXPECT_GE(days, 3u) << "the week's icons and today's, shown large";
    StepSeconds(3);
    EXPECT_EQ(marks(), 3u) << "today's is stamped once it has been shown";
    EXPECT_EQ(icons(), days + 1);
}

TEST_F(HomeSceneTest, WithoutABonusListNoNoticePageOpens) {
    EXPECT_FALSE(Shows("This page is on the web."));
    EXPECT_FALSE(Shows("Daily Bonus"));
}

TEST_F(HomeWithEmptyBonusesTest, AnEmptyBonusListOpensNoBonusButTheNoticePage) {
    EXPECT_TRUE(Shows("This page is on the web."));
    EXPECT_FALSE(Shows("Daily Bonus"));
}

TEST_F(HomeSceneTest, TheFavouriteIsSteppedOverInItsSlotBothWaysAndAnEmptySlotShowsNobody) {
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    // The favourite, 10001, stands in slot 0; slots 1 and 2 are empty. Home begins with the favourite's own place.
    constexpr int nobody = HomeScene::NoCharacter;
    std::vector<int> shown;
    for (const int step : {1, 1, 1, 1, 1, -1, -1}) {
        Home().ChangeSpine(step);
        shown.push_back(Home().GetCharacter()._charaId);
    }
    EXPECT_EQ(shown, (std::vector<int>{nobody, nobody, 10004, 10001, nobody, 10001, 10004}));
}

TEST_F(HomeSceneTest, TheBackKeyClosesTheCommonMenuFirstAndThenLeadsHomeFromALoneScreen) {
    const auto current = [] { return GameSceneManager::Instance()->CurrentSceneID(); };
    const auto back = [] { GameSceneManager::Instance()->CurrentScene().As<HomeSceneCommon>()->OnBackButtonRecever(); };
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(current(), SceneID::Help);
    HomeCommon::Instance()->EnableCmnMenu();
    StepSeconds(1);
    back();
    StepSeconds(1);
    EXPECT_FALSE(HomeCommon::Instance()->CmnMenuVisible());
    EXPECT_EQ(current(), SceneID::Help) << "the menu closes, the screen stays";
    back();
    StepSeconds(3);
    EXPECT_EQ(current(), SceneID::Home) << "the screen was alone on the stack";
}

TEST_F(HomeSceneTest, SequencerEventsWithoutAMotionAreIgnored) {
    for (const char* text : {"", "Face", "Face\tsmile", "Face\t", "Face\t2\textra", "Face\t1"}) {
        Audio::SequencerEvents()(text);
        Step();
    }
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, AFooterScreenThatIsNotBuiltLeavesHomeAsItWas) {
    HideScreen(SceneID::EventMap);
    ASSERT_FALSE(GameSceneManager::Instance()->HasScreen(SceneID::EventMap));
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::EventMap);
    Step();
    EXPECT_FALSE(Shows(Main().GetCommonTxt("CbtError")));
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    EXPECT_FALSE(GameSceneManager::Instance()->Busy());
    EXPECT_FALSE(Main().Fading());
}

TEST_F(HomeSceneTest, TheFooterTabsAndTheMissionsButtonOpenTheirScreensOverHome) {
    for (const SceneID id : {SceneID::EventMap, SceneID::MultiList, SceneID::Mission}) {
        ReplaceScreen(id, "Screen: {NotingTitle: }");
    }
    for (const auto& [button, id] :
         {std::pair{"Bar/Events", SceneID::EventMap}, std::pair{"Bar/Multi", SceneID::MultiList},
          std::pair{"Missions", SceneID::Mission}}) {
        HomeCommon::Instance()->FooterMenu()->Enable();
        StepSeconds(1);
        Scenes::Find(button)->GetComponent<Button>()->Click();
        Step();
        EXPECT_FALSE(Shows(Main().GetCommonTxt("CbtError"))) << button;
        StepSeconds(2);
        EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), id) << button;
        EXPECT_FALSE(GameSceneManager::Instance()->CurrentOnly()) << button;
        GameSceneManager::Instance()->MovePreOverlapScene();
        StepSeconds(2);
        ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home) << button;
    }
}

TEST_F(HomeSceneTest, TheGemCounterOpensTheStore) {
    Scenes::Find("Header/Bar/Gems")->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_TRUE(Shows("Gem Store"));
    EXPECT_TRUE(HomeCommon::Instance()->IsPurchaseUIOpen());
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, TheHeadersEmblemComesBackAfterItsPictureWasLetGo) {
    const auto picture = [] { return Scenes::Find("Header/Bar/Player/Emblem/Icon/Shown/Picture"); };
    HomeCommon::Instance()->SetEmblem({ItemCategory::Emblem, 13003});
    StepSeconds(1);
    ASSERT_TRUE(picture() && picture()->ActiveInHierarchy());
    // No emblem for a while, so that nothing holds the picture; then the same emblem again.
    HomeCommon::Instance()->SetEmblem({ItemCategory::Emblem, 0});
    StepSeconds(1);
    HomeCommon::Instance()->SetEmblem({ItemCategory::Emblem, 13003});
    StepSeconds(1);
    ASSERT_TRUE(picture());
    EXPECT_TRUE(picture()->ActiveInHierarchy());
    EXPECT_TRUE(picture()->GetComponent<Image>()->GetSprite());
}

TEST_F(HomeSceneTest, AFrameAnimationOverAFooterSlideLeavesTheFooterWorking) {
    const Ref<HomeButtomMenuUI> footer = HomeCommon::Instance()->FooterMenu();
    // Whichever way the footer stands, one of the two starts a slide and the other waits for it.
    footer->Disable();
    footer->Enable();
    ASSERT_TRUE(footer->IsPlaying());
    footer->FrameIn();
    StepSeconds(2);
    footer->Disable();
    footer->Enable();
    EXPECT_TRUE(footer->IsPlaying()) << "the footer still answers once the frame animation is over";
}

} // namespace
} // namespace Tamsel::Home
