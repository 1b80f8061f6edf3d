/*
 * Checks the home screen and the layer of header, footer and windows that it shares with its
 * neighbours. The fixtures script the server's answers, load the player and start the game at
 * Home; a derived fixture differs only in the login answer. Tests then press buttons, move between
 * scenes or call the components, and step the clock before they look, because slides, fades and
 * loads take time. A move to a lone screen replaces the common layer, while an overlapping one
 * keeps Home beneath, so references to the footer or header must be fetched again after the
 * former.
 */
#include "outgame/home/screen/HomeScene.h"
#include "app/scene/SceneID.h"
#include "masterdata/item/ItemID.h"
#include "support/ScriptedNetwork.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/audio/Audio.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/banner/HomeBannerWindow.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/home/gift/GiftBoxWindow.h"
#include "outgame/home/help/HelpScene.h"
#include "outgame/home/login/LoginBonusWindow.h"
#include "outgame/home/login/PassportButtonUI.h"
#include "outgame/home/login/PassportWindow.h"
#include "outgame/home/menu/HomeMenuWindow.h"
#include "support/PlayerTest.h"
#include "ui/icons/items/UIItemGotImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/PinchManager.h"

namespace Tamsel::Home {
namespace {

/// The home screen on scripted answers: a login without bonuses, and a party whose middle slots are empty.
class HomeSceneTest : public Testing::PlayerTest {
protected:
    // The answers must stand before the player is loaded and the scene starts, since both read
    // them. The three seconds let Home load and finish its entrance.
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
    // Looks for the badge below the gift button only, so that a badge elsewhere on the screen is
    // not mistaken for it.
    static Ref<Node> GiftBadge() {
        const Ref<Node> gifts = TransformEx::DeepFind(Ref<Node>(&Home().Owner()), "Gifts");
        return gifts ? TransformEx::DeepFind(gifts, "Badge") : nullptr;
    }
    // The whole text has to match, and its node has to be visible along with all its parents.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

class HomeWithEmptyBonusesTest : public HomeSceneTest {
protected:
    // An empty bonus list is not the same as a missing one: the base fixture's login has no list
    // at all.
    HomeWithEmptyBonusesTest() : HomeSceneTest(R"({"totalDays": 2, "loginBonus": []})") {}
};

class HomeWithTwoBonusesTest : public HomeSceneTest {
protected:
    HomeWithTwoBonusesTest()
        : HomeSceneTest(R"({"totalDays": 1, "loginBonus": [{"missionId": 101, "missionGroupId": 1, "orderId": 1},
                                                           {"missionId": 102, "missionGroupId": 1, "orderId": 1}]})") {}
    // Taps the first button of each visible bonus window, which is what dismisses it.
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

// The badge is first asserted to exist, here and in the next test, so that a missing node is not
// taken for a hidden badge.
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
    // The windows must not overlap: while one bonus is up, neither the next nor the notice page
    // may show.
    EXPECT_FALSE(Shows("Pip") || Shows("This page is on the web."));
    TapTheBonus();
    StepSeconds(2);
    EXPECT_TRUE(Shows("Pip"));
    EXPECT_FALSE(Shows("Fenna") || Shows("This page is on the web."));
    // The same window is used for the second bonus, so what the first put under the decoration has
    // to be removed before the new one is added.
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
    // No text, no list and an empty list all have to end the loading display and open nothing. The
    // button must also work again after each, which the later rounds and the last answer rely on.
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
    // The first two numbers name the bonus, as in the login answer, and the third is the day. Day
    // 9 lies past the rows of the schedule, so no reward of today is shown, yet the window opens
    // and closes as usual.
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
    // Looked at after a single step, before today's reward has had its turn: day 3 leaves two days
    // behind it.
    EXPECT_EQ(marks(), 2u) << "days one and two";
    const size_t days = icons() - 1;
    EXPECT_GE(days, 3u) << "the week's icons and today's, shown large";
    StepSeconds(3);
    EXPECT_EQ(marks(), 3u) << "today's is stamped once it has been shown";
    // The stamp adds a third mark but changes no icon, so the large one of today is still there.
    EXPECT_EQ(icons(), days + 1);
}

TEST_F(HomeSceneTest, WithoutABonusListNoNoticePageOpens) {
    EXPECT_FALSE(Shows("This page is on the web."));
    EXPECT_FALSE(Shows("Daily Bonus"));
}

TEST_F(HomeWithEmptyBonusesTest, AnEmptyBonusListOpensNoBonusButTheNoticePage) {
    EXPECT_TRUE(Shows("This page is on the web."));
    // The notice page follows the presence of a bonus list in the login, not a bonus having been
    // shown.
    EXPECT_FALSE(Shows("Daily Bonus"));
}

TEST_F(HomeSceneTest, TheFavouriteIsSteppedOverInItsSlotBothWaysAndAnEmptySlotShowsNobody) {
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    // The favourite, 10001, stands in slot 0; slots 1 and 2 are empty. Home begins with the favourite's own place.
    constexpr int nobody = HomeScene::NoCharacter;
    std::vector<int> shown;
    // Steps run through the favourite's own place and the four slots in a ring. From that place
    // the first step skips slot 0, where the favourite stands, and lands on the empty slot 1; then
    // come slot 2, 10004 in slot 3, and the own place again. After one more step to slot 1, going
    // back skips slot 0 as well and reaches the own place, then slot 3.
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
    // The footer has to finish its slide first, as the back key is not taken during one.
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
    // Fields are separated by tabs. The cases have no field, a word for a number, an empty field
    // or one too many, and the last is well formed but changes nothing here; none may throw or
    // leave Home.
    for (const char* text : {"", "Face", "Face\tsmile", "Face\t", "Face\t2\textra", "Face\t1"}) {
        Audio::SequencerEvents()(text);
        Step();
    }
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, AFooterScreenThatIsNotBuiltLeavesHomeAsItWas) {
    // The screen is hidden on purpose, so that the move has nowhere to go.
    HideScreen(SceneID::EventMap);
    ASSERT_FALSE(GameSceneManager::Instance()->HasScreen(SceneID::EventMap));
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::EventMap);
    Step();
    EXPECT_FALSE(Shows(Main().GetCommonTxt("CbtError")));
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    // A refused move must also undo its own preparations: no transition left running and no fade
    // left over the screen.
    EXPECT_FALSE(GameSceneManager::Instance()->Busy());
    EXPECT_FALSE(Main().Fading());
}

TEST_F(HomeSceneTest, TheFooterTabsAndTheMissionsButtonOpenTheirScreensOverHome) {
    // The screens are replaced by bare ones before the first tap, so the test depends on the move
    // and not on what they contain.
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
        // Home is still beneath the new screen, so it was opened over Home and did not replace it.
        EXPECT_FALSE(GameSceneManager::Instance()->CurrentOnly()) << button;
        GameSceneManager::Instance()->MovePreOverlapScene();
        StepSeconds(2);
        // Asserted because each round starts from Home; without it a failed return would also
        // spoil the rounds that follow.
        ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home) << button;
    }
}

TEST_F(HomeSceneTest, TheGemCounterOpensTheStore) {
    Scenes::Find("Header/Bar/Gems")->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_TRUE(Shows("Gem Store"));
    // The store is a window of the common layer and not a scene, so the current scene stays Home.
    EXPECT_TRUE(HomeCommon::Instance()->IsPurchaseUIOpen());
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, TheHeadersEmblemComesBackAfterItsPictureWasLetGo) {
    // Searched anew at each call, since the node may be replaced whenever the emblem changes.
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
    // A visible node is not enough, for it could stand without a picture: the sprite must have
    // been loaded again after it was let go.
    EXPECT_TRUE(picture()->GetComponent<Image>()->GetSprite());
}

TEST_F(HomeSceneTest, AFrameAnimationOverAFooterSlideLeavesTheFooterWorking) {
    const Ref<HomeButtomMenuUI> footer = HomeCommon::Instance()->FooterMenu();
    // Whichever way the footer stands, one of the two starts a slide and the other waits for it.
    footer->Disable();
    footer->Enable();
    ASSERT_TRUE(footer->IsPlaying());
    // Comes while the slide is still running, as asserted just before. Both then get two seconds
    // to end.
    footer->FrameIn();
    StepSeconds(2);
    footer->Disable();
    footer->Enable();
    EXPECT_TRUE(footer->IsPlaying()) << "the footer still answers once the frame animation is over";
}

TEST_F(HomeSceneTest, AScreensCanvasesDrawThroughTheCommonCameraAndItsOwnCameraIsOff) {
    // Board names the screen's own camera and Plain names none, which covers both ways in which a
    // canvas can come without the common one. The root keeps its HelpScene component, because the
    // test reaches the screen through that class.
    ReplaceScreen(SceneID::Help, R"(Help:
  HelpScene:
  children:
    OwnEye:
      Camera: {background: ink}
    Board:
      Canvas: {mode: Camera, camera: OwnEye}
    Plain:
      Canvas: {mode: Camera}
)");
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Help);
    const Ref<Node> screen(&Help::HelpScene::Instance()->Owner());
    const Ref<Camera> common = HomeCommon::Instance()->CommonCamera();
    for (const char* name : {"Board", "Plain"}) {
        EXPECT_EQ(TransformEx::DeepFind(screen, name)->GetComponent<Canvas>()->GetCamera(), common) << name;
    }
    EXPECT_FALSE(TransformEx::DeepFind(screen, "OwnEye")->ActiveSelf()) << "the screen's own camera draws nothing";
}

TEST_F(HomeSceneTest, TheBackKeyWaitsForTheFooterAndAScreenComingBackOnTopHidesTheMenu) {
    const auto current = [] { return GameSceneManager::Instance()->CurrentSceneID(); };
    const auto back = [] {
        return GameSceneManager::Instance()->CurrentScene().As<HomeSceneCommon>()->OnBackButtonRecever();
    };
    ReplaceScreen(SceneID::Mission, "Screen: {NotingTitle: }");
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(current(), SceneID::Help);
    HomeCommon::Instance()->EnableCmnMenu();
    // No step may come between showing the menu and the back key, since this is the moment at
    // which the footer slides.
    ASSERT_TRUE(HomeCommon::Instance()->FooterMenu()->IsPlaying());
    EXPECT_FALSE(back()) << "not taken while the footer slides";
    StepSeconds(1);
    EXPECT_TRUE(HomeCommon::Instance()->CmnMenuVisible());
    EXPECT_EQ(current(), SceneID::Help);

    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Mission);
    StepSeconds(2);
    ASSERT_EQ(current(), SceneID::Mission);
    // The menu is brought out over the covering screen. When that screen leaves, Help comes back
    // on top and the menu is hidden without anyone asking.
    HomeCommon::Instance()->EnableCmnMenu();
    StepSeconds(1);
    GameSceneManager::Instance()->MovePreOverlapScene();
    StepSeconds(2);
    ASSERT_EQ(current(), SceneID::Help);
    EXPECT_FALSE(HomeCommon::Instance()->CmnMenuVisible());
}

TEST_F(HomeSceneTest, TheWornEmblemOutlastsTheHeaderThatShowedIt) {
    HomeCommon::Instance()->SetEmblem({ItemCategory::Emblem, 13003});
    StepSeconds(1);
    // Kept to show that a different common layer is there after the move. The emblem on the new
    // header can then only come from somewhere that outlasts the layer.
    const Ref<HomeCommon> before = HomeCommon::Instance();
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Help);
    ASSERT_NE(HomeCommon::Instance(), before) << "the screen alone took the common layer away";
    const Ref<Node> icon = Scenes::Find("Header/Bar/Player/Emblem/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<UIItemIcon>()->ItemID(), ItemID(ItemCategory::Emblem, 13003));
}

TEST_F(HomeSceneTest, TheHeaderShowsTheRankPlainAndTheCurrenciesInThousands) {
    network->answers["api/user/status"] =
        R"({"tamselUserId": 7, "name": "Tester", "friendcode": "100000007", "userLevel": 1234})";
    // The gem counter adds both kinds: 1,234,000 and 567 give 1,234,567. The two coins stay apart,
    // 2001 as gold and 2002 as souls. The rank of 1234 is written without a comma.
    network->answers["api/user/itemdata"] = R"({"items": [{"itemID": {"category": "Gem", "id": 1001}, "num": 1234000},
                                                           {"itemID": {"category": "Gem", "id": 1002}, "num": 567},
                                                           {"itemID": {"category": "Coin", "id": 2001}, "num": 98765},
                                                           {"itemID": {"category": "Coin", "id": 2002}, "num": 4321}]})";
    LoadPlayer();
    HomeCommon::Instance()->UpdateUserData();
    StepSeconds(1);
    const auto shown = [](const char* pill) {
        return Scenes::Find(std::string(pill) + "/Label")->GetComponent<Text>()->PlainText();
    };
    EXPECT_EQ(Scenes::Find("Rank/Value")->GetComponent<Text>()->PlainText(), "1234");
    EXPECT_EQ(shown("Header/Bar/Gems"), "1,234,567");
    EXPECT_EQ(shown("Header/Bar/Gold"), "98,765");
    EXPECT_EQ(shown("Header/Bar/Souls"), "4,321");
}

// The player's data tells the home of new counts of gems and coins, and the header shows them without being asked.
TEST_F(HomeSceneTest, NewCountsOfGemsAndCoinsReachTheHeaderByThemselves) {
    StepSeconds(1);
    network->answers["api/user/itemdata"] = R"({"items": [{"itemID": {"category": "Gem", "id": 1001}, "num": 2500},
                                                           {"itemID": {"category": "Coin", "id": 2001}, "num": 12345}]})";
    // Unlike the test before, nothing calls UpdateUserData here, so the header can only have
    // learned of the counts from the loading of the player.
    LoadPlayer();
    StepSeconds(1);
    const auto shown = [](const char* pill) {
        return Scenes::Find(std::string(pill) + "/Label")->GetComponent<Text>()->PlainText();
    };
    EXPECT_EQ(shown("Header/Bar/Gems"), "2,500");
    EXPECT_EQ(shown("Header/Bar/Gold"), "12,345");
}

TEST_F(HomeSceneTest, HidingTheCommonMenuClosesTheEquipmentWindowEvenWhenTheMenuIsHidden) {
    // The menu is hidden before the window opens. Were the second call to return early because
    // there is no menu to hide, the equipment window would stay open.
    HomeCommon::Instance()->DisableCmnMenu();
    StepSeconds(1);
    ASSERT_FALSE(HomeCommon::Instance()->CmnMenuVisible());
    const Ref<Equip::EquipDetailWindow> window = HomeCommon::Instance()->EquipWindow();
    window->PlayIn(PossessorEquipment::Instance().Find(WornSword)->StatusParamPack(),
                   Equip::EquipDetailWindow::ValidFunction_ALL);
    StepSeconds(1);
    ASSERT_TRUE(window->IsOpen());
    HomeCommon::Instance()->DisableCmnMenu();
    StepSeconds(1);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(HomeSceneTest, APurchaseConfirmationTellsWhatIsLacking) {
    // Takes what is owned and then what is needed: 50 less 30 leaves 20 to buy. Only the beginning
    // and the figures in brackets are compared, since the item's name stands between them.
    HomeCommon::Instance()->OpenPurchaseUIWithConfirm(ItemID::Gem(GemCategory::Free), 30, 50);
    StepSeconds(1);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<Text>(), [](const Ref<Text>& text) {
        return text->PlainText().starts_with("You need 20 more ") &&
               text->PlainText().find("(50 needed, 30 owned)") != std::string::npos;
    }));
}

TEST_F(HomeSceneTest, TheFooterTakesNeitherASlideNorALeaveWhileItSlides) {
    Ref<HomeButtomMenuUI> footer = HomeCommon::Instance()->FooterMenu();
    // Puts the footer straight into its shown position without a slide, so that Disable certainly
    // has one to start.
    footer->EnableLastFrame();
    footer->Disable();
    ASSERT_TRUE(footer->IsPlaying());
    footer->Enable();
    StepSeconds(2);
    // Had the earlier Enable been kept for later, the footer would be out by now and this call
    // would have nothing to start.
    footer->Enable();
    EXPECT_TRUE(footer->IsPlaying()) << "the slide asked for while it went was not taken, so it comes back now";

    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Help);
    // The move to a lone screen brought a new common layer, so the old footer can no longer be
    // used.
    footer = HomeCommon::Instance()->FooterMenu();
    HomeCommon::Instance()->EnableCmnMenu();
    ASSERT_TRUE(footer->IsPlaying());
    // Tapped during the slide, the button does nothing, and the screen is still Help two seconds
    // later. The same tap with the footer at rest leads home.
    Scenes::Find("Bar/Home")->GetComponent<Button>()->Click();
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Help);
    Scenes::Find("Bar/Home")->GetComponent<Button>()->Click();
    StepSeconds(3);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, AnEmptyTitleHidesTheTitleBlockAndItsGradation) {
    const Ref<HomeCommonHeader> header = HomeCommon::Instance()->HomeCommonHeader();
    const Ref<Node> owner(&header->Owner());
    // The empty title comes twice, so that hiding is checked from the first state and again after
    // a title was shown.
    for (const std::string title : {"", "Missions", ""}) {
        header->SetHomeHeaderTitle(title);
        for (const char* part : {"Title", "Gradation"}) {
            EXPECT_EQ(TransformEx::DeepFind(owner, part)->ActiveSelf(), !title.empty()) << part << " for " << title;
        }
    }
}

TEST_F(HomeSceneTest, APassportWindowOnItsWayOutTakesNoFurtherTap) {
    network->answers["api/item/passport"] = R"({"passport": [{"itemId": 15001, "duration": "3 days left"}]})";
    Scenes::FindComponents<PassportButtonUI>().at(0)->Owner().GetComponent<Button>()->Click();
    StepSeconds(1.5f);
    const Ref<PassportWindow> window = Scenes::FindComponent<PassportWindow>();
    ASSERT_TRUE(window);
    int closes = 0;
    window->OnClose().Add([&closes] { ++closes; });
    const Ref<Node> owner(&window->Owner());
    // The taps fall into successive steps while the window fades out. One close is reported for
    // the three, so listeners do not run again for a window already leaving.
    for (const char* part : {"Close", "Dimmer", "Close"}) {
        TransformEx::DeepFind(owner, part)->GetComponent<Button>()->Click();
        Step();
    }
    EXPECT_EQ(closes, 1);
    StepSeconds(1);
    EXPECT_FALSE(window->Owner().ActiveSelf());
}

TEST_F(HomeSceneTest, WithoutAFavouriteItsPlaceShowsTheFirstSlot) {
    std::string& characters = network->answers["api/user/charaandequip"];
    // The reference points into the scripted answers, so the edit changes what the next load
    // receives. The text replaced is 28 characters long, 23 up to the number and 5 for it. If it
    // is not found, replace throws and the test fails at once.
    characters.replace(characters.find(R"("favoriteCharacterId": 10001)"), 28, R"("favoriteCharacterId": 0)");
    LoadPlayer();
    Home().ChangeFavoriteCharacterSpine();
    EXPECT_EQ(Home().GetCharacter()._charaId, Rowan);
    // The first slot now stands in the favourite's place, so it is stepped over like a favourite.
    Home().ChangeSpine(1);
    EXPECT_EQ(Home().GetCharacter()._charaId, HomeScene::NoCharacter) << "the second slot, which is empty";
}

TEST_F(HomeSceneTest, TheModelStandsOnItsCentreBoneAndAPinchScalesItWithinItsLimits) {
    Home().ChangeFavoriteCharacterSpine();
    StepSeconds(1);
    ASSERT_TRUE(Home().SpineLoaded);
    const Ref<Skeleton> model = Home().Owner().GetComponentInChildren<Skeleton>();
    ASSERT_TRUE(model);
    const Ref<const Bone> centre = model->FindBone("Pos1");
    ASSERT_TRUE(centre);
    Node& node = model->Owner();
    // The bone's position is relative to the model, so it is scaled and added to the model's
    // place. The sum must fall on the parent's origin: the model is shifted until this bone, and
    // not its own origin, stands there.
    const Vec2 standing = Vec2(node.Position()) + centre->Position() * Vec2(node.WorldScale());
    EXPECT_NEAR(standing.x, node.Parent()->Position().x, 0.01f);
    EXPECT_NEAR(standing.y, node.Parent()->Position().y, 0.01f);
    EXPECT_TRUE(node.GetComponent<SkeletonRenderer>()->IsEnabled());

    const Ref<PinchManager> pinch = Home().Owner().GetComponent<PinchManager>();
    // Both changes go far beyond what is allowed and are held at 1.35 and 0.7. Depth is left at 1.
    pinch->OnPinchScale()(5);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.35f);
    pinch->OnPinchScale()(-5);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 0.7f);
    EXPECT_FLOAT_EQ(node.LocalScale().z, 1);
}

TEST_F(HomeSceneTest, ASequencerEventGivesTheModelAFaceWhileAVoiceSpeaks) {
    Home().ChangeFavoriteCharacterSpine();
    StepSeconds(1);
    const Ref<Skeleton> model = Home().Owner().GetComponentInChildren<Skeleton>();
    ASSERT_TRUE(model);
    Audio::SequencerEvents()("Face\t4");
    // Read without a step in between, because the next step takes the face away again when no
    // voice is speaking, as the last check shows.
    EXPECT_EQ(model->Motion(), "Face_Smile");
    Audio::SequencerEvents()("Face\t1");
    EXPECT_EQ(model->Motion(), "Idle");
    Audio::SequencerEvents()("Face\t5");
    Step();
    EXPECT_EQ(model->Motion(), "Idle") << "no voice speaks, so the face goes";
}

TEST_F(HomeSceneTest, TheBackgroundFollowsTheHourOfTheDevice) {
    const auto scenes = GameSceneManager::Instance();
    ReplaceScreen(SceneID::Mission, "Screen: {NotingTitle: }");
    for (const auto& [hour, background] : {std::pair{17, "MeadowNight"}, std::pair{20, "MeadowLateNight"},
                                           std::pair{3, "MeadowLateNight"}, std::pair{8, "MeadowMorning"}}) {
        constexpr int64_t MondayMidnight = 1767571200;
        // The hour is added as seconds to a midnight and turned into ticks, so 17 gives 61,200
        // seconds past it. The late night background covers hours on both sides of midnight, 20
        // and 3.
        WallClock::Simulate(WallClock::UnixEpochTicks + (MondayMidnight + hour * 3600) * WallClock::TicksPerSecond, 0);
        // The background is chosen when Home comes back on top, so another screen has to cover it
        // and leave again after the clock was changed.
        scenes->MoveNextOverlapScene(SceneID::Mission);
        StepSeconds(2);
        scenes->MovePreOverlapScene();
        StepSeconds(3);
        ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Home);
        const Ref<Node> landscape = TransformEx::DeepFind(Ref<Node>(&Home().Owner()), "Landscape");
        // The former landscape must have been removed and not just covered by the new one.
        ASSERT_EQ(landscape->ChildCount(), 1) << hour;
        EXPECT_THAT(landscape->Child(0)->Name(), testing::StartsWith(background)) << hour;
    }
}

TEST_F(HomeSceneTest, ALoginWithoutBannersHidesTheCarousel) {
    // The carousel exists but is inactive: the first search includes such nodes and the second
    // does not.
    EXPECT_TRUE(Scenes::FindComponents<Banner::HomeBannerWindow>(Inactive::Include).size() == 1u);
    EXPECT_FALSE(Scenes::FindComponent<Banner::HomeBannerWindow>());
}

TEST_F(HomeSceneTest, HomeAskedToOpenWithTheSideMenuHasItOutAndItTakesTheBackKey) {
    // Leaves Home first, so that the next move opens it afresh and hands it the argument.
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Home, ParamArguments::Of({{TamselDefine::HomeMenuOn, true}}));
    StepSeconds(4);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    // The key goes through the input queue as a real press would, so the test also covers who
    // receives it first. With the side menu out it is the menu, and only the second press asks
    // about returning to the title.
    InputQueue::PressKey(Key::Back);
    StepSeconds(1);
    EXPECT_FALSE(Shows("タイトルに戻りますか?")) << "the back key closed the side menu";
    InputQueue::PressKey(Key::Back);
    StepSeconds(1);
    EXPECT_TRUE(Shows("タイトルに戻りますか?"));
}

TEST_F(HomeSceneTest, ACharacterWithoutASpecialIllustrationHasNoButtonForIt) {
    Home().ChangeFavoriteCharacterSpine();
    // Switches to the illustration view, where the button would appear. It must exist and be
    // inactive.
    Scenes::Find("Switch")->GetComponent<Button>()->Click();
    StepSeconds(1);
    const Ref<Node> picture = TransformEx::DeepFind(Ref<Node>(&Home().Owner()), "Picture");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->ActiveSelf());
}

TEST_F(HomeSceneTest, TheGiftButtonWaitsWhileAProfileFromTheSideMenuIsUp) {
    const Ref<Menu::HomeMenuWindow> menu = Scenes::FindComponents<Menu::HomeMenuWindow>(Inactive::Include).at(0);
    // Taps the gift button and tells whether a gift box has come up.
    const auto gifts = [this] {
        TransformEx::DeepFind(Ref<Node>(&Home().Owner()), "Gifts")->GetComponent<Button>()->Click();
        StepSeconds(1);
        return static_cast<bool>(Scenes::FindComponent<Gift::GiftBoxWindow>());
    };
    Scenes::Find("Menu")->GetComponent<Button>()->Click();
    StepSeconds(1);
    const Ref<Button> profile = TransformEx::DeepFind(Ref<Node>(&menu->Owner()), "Profile")->GetComponent<Button>();
    // Both taps come before any step, so the second arrives while the first one's request is still
    // unanswered.
    profile->Click();
    profile->Click();
    StepSeconds(2);
    ASSERT_TRUE(menu->Opened());
    EXPECT_EQ(std::ranges::count_if(
                  network->sent, [](const std::string& sent) { return sent.find("getprofile") != std::string::npos; }),
              1)
        << "one profile for two taps";
    EXPECT_FALSE(gifts());
    // Closing the profile also closes the side menu that it came from, and with that the gift
    // button answers again.
    Scenes::FindComponent<CommonInfoWindow>()->Close();
    StepSeconds(1);
    EXPECT_FALSE(menu->Opened()) << "the profile closed";
    EXPECT_TRUE(gifts());
}

TEST_F(HomeSceneTest, TheBonusVoiceGoesBySeasonAndTimeOfDay) {
    // The cases fit three cues to a season, for morning, day and night in turn: 310 and 311 in
    // winter, 302 and 303 in spring. December counts with January and March with April. Hour 4 is
    // still night and 5 already morning, while 18 is day and 20 night. The first argument ends the
    // name, so 7 gives c7.
    for (const auto& [month, hour, cue] :
         {std::tuple{1, 8, "V310_c7"}, std::tuple{8, 20, "V306_c7"}, std::tuple{4, 12, "V302_c7"},
          std::tuple{10, 5, "V307_c7"}, std::tuple{12, 18, "V311_c7"}, std::tuple{3, 4, "V303_c7"}}) {
        EXPECT_EQ(LoginBonusWindow::LoginVoice(7, month, hour), cue) << month << " " << hour;
    }
}

TEST_F(HomeSceneTest, ABonusWithoutARowSaysSoWithoutAPresenterAndCountsTheDays) {
    const Ref<LoginBonusWindow> window = Scenes::FindComponents<LoginBonusWindow>(Inactive::Include).at(0);
    // No row matches this bonus, so there is nobody to present it. The count shown is the last
    // argument, 12, and not the day, which is 1.
    window->Init(999, 9, 1, 12);
    StepSeconds(1);
    EXPECT_TRUE(Shows("ログインボーナスマスターエラー"));
    EXPECT_FALSE(TransformEx::DeepFind(Ref<Node>(&window->Owner()), "Presenter")->ActiveSelf());
    const Ref<Node> days = TransformEx::DeepFind(Ref<Node>(&window->Owner()), "Days");
    EXPECT_EQ(TransformEx::DeepFind(days, "Count")->GetComponent<Text>()->PlainText(), "12");
}

TEST_F(HomeSceneTest, ASecondTapOnAClosingBonusIsIgnored) {
    const Ref<LoginBonusWindow> window = Scenes::FindComponents<LoginBonusWindow>(Inactive::Include).at(0);
    window->Init(101, 1, 3, 3);
    StepSeconds(3);
    const Ref<Button> dimmer = window->Owner().GetComponentInChildren<Button>();
    dimmer->Click();
    // Lands inside the fade of the first tap, which the assertion confirms. If the second tap
    // began the fade anew, the window would still be up a tenth of a second later.
    StepSeconds(0.15f);
    ASSERT_TRUE(window->Owner().ActiveInHierarchy());
    dimmer->Click();
    StepSeconds(0.1f);
    EXPECT_FALSE(window->Owner().ActiveInHierarchy()) << "it went when the first tap's fade ended";
}

TEST_F(HomeSceneTest, ShowingTheCommonMenuAsksAgainWhetherThereAreTips) {
    GameSceneManager::Instance()->MoveNextScene(SceneID::Help);
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Help);
    const Ref<Node> help =
        TransformEx::DeepFind(Ref<Node>(&HomeCommon::Instance()->HomeCommonHeader()->Owner()), "Help");
    ASSERT_FALSE(help->ActiveSelf()) << "the help screen has no tips of its own";
    // Tips that came without the header being told, as a screen's do when it comes back on top.
    GameSceneManager::Instance()->AttachTips(SceneID::Party, "", false);
    ASSERT_TRUE(GameSceneManager::Instance()->IsTipsValid());
    HomeCommon::Instance()->EnableCmnMenu();
    // Checked without a step: the header has updated its help button by the time the call returns.
    EXPECT_TRUE(help->ActiveSelf());
}

} // namespace
} // namespace Tamsel::Home
