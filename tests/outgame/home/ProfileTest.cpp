/*
 * Drives the profile, emblem and follow windows, and the header that opens a profile, against
 * scripted answers keyed by request path. A test sets its answers before the action that asks for
 * them, lets frames run, then judges by the labels on screen, the response a window holds and the
 * requests recorded in network->sent. Labels are looked up across the whole scene, so a window
 * left open still counts. The fixture loads a player with two emblems, 13001 unread and 13003
 * read.
 */
#include "outgame/home/profile/UserProfileWindow.h"
#include "support/ScriptedNetwork.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "outgame/home/profile/EmblemWindow.h"
#include "outgame/home/profile/FollowWindowCtrl.h"
#include "support/PlayerTest.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {
namespace {

// The name shown for emblem 13001; 13003 shows as Copper Ring.
constexpr char Crown[] = "Crown of the Isles";

class ProfileTest : public Testing::PlayerTest {
protected:
    ProfileTest() {
        // Must be set before LoadPlayer, which takes the player's items from this answer.
        network->answers["api/user/itemdata"] =
            R"({"items": [{"itemID": {"category": "Emblem", "id": 13001}, "num": 1},
                          {"itemID": {"category": "Emblem", "id": 13003, "read": true}, "num": 1}]})";
        LoadPlayer();
        // Forgets the requests made while loading, so that Sent counts only what a test causes.
        network->sent.clear();
    }
    // Both kinds of profile carry the same name, friend code and emblem; the player id and the
    // flag given to Init are what set them apart.
    Ref<UserProfileWindow> Show(bool mine, bool following = false) {
        const Ref<UserProfileWindow> window = Instantiate(Resources::Load<UserProfileWindow>("Home/Profile"));
        UserProfileResponse profile;
        profile.PlayerName = "Tester";
        profile.PlayerId = mine ? 7 : 9;
        profile.Friendcode = "100000007";
        profile.ProfileComment = "Hello";
        profile.PlayerEmblemId = 13003;
        profile.IsFollow = following;
        window->Init(profile, mine);
        Step(2);
        return window;
    }
    // Compares the whole text, so "Follow" is not found in a label that reads "Following". Labels
    // under an inactive node don't count.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
    // Presses the first visible label with these words and stops, so a repeated label gives one
    // click.
    static void Click(std::string_view words) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->PlainText() == words && text->Owner().ActiveInHierarchy()) {
                // The label sits beneath its button, so the button is looked for upwards.
                text->Owner().GetComponentInParent<Button>()->Click();
                return;
            }
        }
        // FAIL needs a function that returns void. It ends only this helper; the calling test runs
        // on with the failure recorded.
        FAIL() << "no button " << words;
    }
    // Matches any part of the recorded request, so a path without its page number counts the
    // requests for all pages together.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            network->sent, [&](const std::string& request) { return request.find(path) != std::string::npos; }));
    }
};

TEST_F(ProfileTest, AnEmptyAnswerForTheHeadersProfileOpensNothing) {
    // The description supplies the nodes that the header's fields refer to. Own/Profile uses the
    // same Home/Profile resource as the other tests, so its labels can be looked for in the same
    // way.
    const Ref<HomeCommonHeader> header = Make<HomeCommonHeader>(R"(
Header:
  HomeCommonHeader:
    {userRank: Rank, gemNum: Gems, goldNum: Gold, soulNum: Souls, emblemButton: Player, helpBtn: Help, purchaseButton: Buy,
     homeHeaderTitleObject: Title, homeHeaderTitleText: Title/Label, homeHeaderGradation: Title, homeProfile: Own,
     userProfile: Own/Profile}
  children:
    $item: {repeat: [Rank, Gems, Gold, Souls], text: ""}
    Player: {button: true}
    Help: {tap: true}
    Buy: {button: true}
    Title: {children: {Label: {text: ""}}}
    Own:
      HomeMenuWindow: {}
      Animator: {start: Away, Away: hidden, In: fade-in 0.1, Out: fade-out 0.1}
      children:
        Profile: {use: Home/Profile}
)");
    Step();
    // The loading indicator goes up with the request itself, before any frame has run.
    header->GetProfile();
    EXPECT_TRUE(Main().NowLoading());
    // Hands over the missing profile directly; the indicator must come down even though nothing
    // opens.
    header->OpenProfile(nullptr);
    Step(2);
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(Shows("Tester"));
    network->answers["api/user/getprofile?friendcode=100000007"] =
        R"({"playerName": "Tester", "playerId": 7, "friendcode": "100000007"})";
    // The same header must still work after the empty answer. "Rename" shows that it opened the
    // profile as the player's own.
    header->GetProfile();
    StepSeconds(1);
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_TRUE(Shows("Tester") && Shows("Rename"));
}

TEST_F(ProfileTest, OwnProfilesOfferEditsAndOthersAFollow) {
    const Ref<UserProfileWindow> mine = Show(true);
    EXPECT_TRUE(Shows("Rename") && Shows("Edit") && Shows("Change"));
    EXPECT_FALSE(Shows("Follow"));
    EXPECT_TRUE(Shows("Copper Ring"));
    // The first window has to go before the second is checked, since its edit labels would still
    // be found in the scene.
    Destroy(mine->Owner());
    Step();
    Show(false);
    EXPECT_FALSE(Shows("Rename") || Shows("Edit") || Shows("Change"));
    EXPECT_TRUE(Shows("Follow"));
}

TEST_F(ProfileTest, AnEmblemWithoutARowShowsNone) {
    const Ref<UserProfileWindow> window = Instantiate(Resources::Load<UserProfileWindow>("Home/Profile"));
    UserProfileResponse profile;
    profile.PlayerEmblemId = 99999;
    window->Init(profile, true);
    // No frame runs after Init, so the emblem label must be set by Init itself.
    EXPECT_TRUE(Shows("No emblem"));
}

TEST_F(ProfileTest, AnEmblemThatIsWornStaysWhicheverWayTheListCloses) {
    const Ref<UserProfileWindow> window = Show(true);
    window->OnEmblemChangeButton();
    StepSeconds(1);
    network->answers["api/user/updateprofile"] =
        R"({"playerName": "Tester", "playerId": 7, "profileComment": "Hello", "playerEmblemId": 13001})";
    // The list opens on the tab with 13001, which is not yet worn, so this is the button that gets
    // pressed.
    Click("Wear");
    StepSeconds(1);
    EXPECT_TRUE(Shows("Worn"));
    Main().InfoWnd()->Close(true); // not the list's own button
    StepSeconds(1);
    // Closing from outside must still pass the choice back to the profile's response, which began
    // with 13003.
    EXPECT_EQ(window->Response()->PlayerEmblemId, 13001);
    EXPECT_TRUE(Shows(Crown)) << "the name follows the icon";
    EXPECT_FALSE(Shows("Copper Ring"));
}

TEST_F(ProfileTest, AFollowTheServerRefusesChangesNothing) {
    const Ref<UserProfileWindow> window = Show(false);
    int accepted = 0;
    window->OnFollowClicked = [&] { ++accepted; };
    network->answers["api/favorite/user/add"] = "false";
    Click("Follow");
    Click("Follow"); // while the first is under way
    StepSeconds(1);
    // Two clicks give one request: the second is dropped, not kept for later.
    EXPECT_EQ(Sent("favorite/user/add"), 1);
    EXPECT_FALSE(window->Response()->IsFollow);
    // The callback reports an accepted change, not a click, so a refusal leaves it uncalled.
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(Shows("フォローに失敗しました"));
}

TEST_F(ProfileTest, AnAcceptedFollowAndUnfollowFlipTheMark) {
    const Ref<UserProfileWindow> window = Show(false);
    int accepted = 0;
    window->OnFollowClicked = [&] { ++accepted; };
    network->answers["api/favorite/user/add"] = "true";
    network->answers["api/favorite/user/remove"] = "true";
    Click("Follow");
    StepSeconds(1);
    EXPECT_TRUE(window->Response()->IsFollow && Shows("Following"));
    Click("Following");
    StepSeconds(1);
    EXPECT_FALSE(window->Response()->IsFollow || Shows("Following"));
    // One call for the follow and one for the unfollow.
    EXPECT_EQ(accepted, 2);
}

TEST_F(ProfileTest, TheEmblemListOpensOnTheFirstRarityHeldAndMarksWhatIsNew) {
    const Ref<EmblemWindow> list = Instantiate(Resources::Load<EmblemWindow>("Home/Emblems"));
    UserProfileResponse profile;
    profile.PlayerEmblemId = 13001;
    network->answers["api/item/emblemread"] = "true";
    list->Init(profile);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->EmblemId(), 13001);
    EXPECT_TRUE(Shows("Worn") && Shows("NEW")) << "marks show the state from before the tab was seen";
    StepSeconds(1);
    // Seeing the tab reports its new emblem once, and the accepted answer marks it read in the
    // player's data too.
    EXPECT_EQ(Sent("emblemread"), 1);
    EXPECT_TRUE(Player().HasEmblem()[13001]->Read());
    // Of the two emblems held, 13001 is gold and 13003 bronze, so the silver tab has no rows and
    // shows its notice.
    list->ChangeTab(EmblemRarity::Silver);
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_TRUE(Shows("No emblems of this kind yet."));
}

TEST_F(ProfileTest, WithoutAGoldEmblemTheListOpensOnTheNextGradeHeld) {
    network->answers["api/user/itemdata"] =
        R"({"items": [{"itemID": {"category": "Emblem", "id": 13003, "read": true}, "num": 1}]})";
    // Loads the player again, since the fixture's constructor has already loaded one who holds the
    // gold emblem.
    LoadPlayer();
    const Ref<EmblemWindow> list = Instantiate(Resources::Load<EmblemWindow>("Home/Emblems"));
    list->Init(UserProfileResponse{});
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->EmblemId(), 13003) << "the bronze tab, the first that holds one";
    // A node called New lies beneath each tab, so every search starts from its own tab.
    const Ref<Node> tabs = TransformEx::DeepFind(Ref<Node>(&list->Owner()), "Tabs");
    for (const char* tab : {"Gold", "Silver", "Bronze", "Event"}) {
        EXPECT_FALSE(TransformEx::DeepFind(TransformEx::DeepFind(tabs, tab), "New")->ActiveSelf())
            << tab << ": nothing new there, the ring was seen";
    }
}

TEST_F(ProfileTest, TheFollowLimitGrowsWithTheRank) {
    // The rows fit ten at rank 1, two more for each rank up to 10, then five more at each full
    // ten: rank 9 gives 10 + 8 * 2 = 26, rank 19 still 28, and rank 50 gives 28 + 4 * 5 = 48.
    for (const auto& [rank, limit] :
         {std::pair{0, 0}, {1, 10}, {2, 12}, {9, 26}, {10, 28}, {19, 28}, {20, 33}, {50, 48}}) {
        EXPECT_EQ(FollowWindowCtrl::FollowLimit(rank), limit) << rank;
    }
}

TEST_F(ProfileTest, AnEmptyFollowAnswerLeavesTheRows) {
    const Ref<FollowWindowCtrl> window = Instantiate(Resources::Load<FollowWindowCtrl>("Home/Follows"));
    window->Owner().SetActive(true);
    network->answers["api/favorite/users/1"] =
        R"({"pageNum": 1, "pageMax": 1, "userNum": 1, "users": [{"friendcode": "100900001", "name": "Mirabel"}]})";
    window->GetFollowUsers();
    StepSeconds(1);
    EXPECT_TRUE(Shows("Mirabel"));
    EXPECT_TRUE(Shows("1/14")) << "a player of rank 3 may follow fourteen";
    // Neither tab's empty answer takes the rows away or leaves the indicator up.
    network->answers["api/favorite/users/1"] = "";
    network->answers["api/favorite/supportusers/1"] = "";
    // The rows from the first load must outlast both rounds, as neither brings new ones.
    for (const auto load : {&FollowWindowCtrl::GetFollowUsers, &FollowWindowCtrl::GetSupportUsers}) {
        ((*window).*load)();
        StepSeconds(1);
        EXPECT_FALSE(Main().NowLoading());
        EXPECT_TRUE(Shows("Mirabel"));
    }
}

TEST_F(ProfileTest, TheFollowPagesStopAtTheLast) {
    const Ref<FollowWindowCtrl> window = Instantiate(Resources::Load<FollowWindowCtrl>("Home/Follows"));
    window->Owner().SetActive(true);
    network->answers["api/favorite/users/1"] =
        R"({"pageNum": 1, "pageMax": 2, "userNum": 11, "users": [{"friendcode": "100900001", "name": "Mirabel"}]})";
    network->answers["api/favorite/users/2"] =
        R"({"pageNum": 2, "pageMax": 2, "userNum": 11, "users": [{"friendcode": "100900002", "name": "Osric"}]})";
    window->GetFollowUsers();
    StepSeconds(1);
    // True moves forward, here from page 1 to page 2, the last by pageMax.
    window->Owner().GetComponentInChildren<UIArrowPager>()->OnArrowClick(true);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Osric"));
    EXPECT_FALSE(Shows("Mirabel")) << "the first page's rows have gone";
    // Without this the loads of pages 1 and 2 would be counted below.
    network->sent.clear();
    window->Owner().GetComponentInChildren<UIArrowPager>()->OnArrowClick(true);
    StepSeconds(1);
    EXPECT_EQ(Sent("api/favorite/users"), 0) << "there is no third page";
    EXPECT_TRUE(Shows("Osric"));
}

TEST_F(ProfileTest, AFollowedCharacterThatTheServerNoLongerHasOpensNoDetail) {
    const Ref<FollowWindowCtrl> window = Instantiate(Resources::Load<FollowWindowCtrl>("Home/Follows"));
    window->Owner().SetActive(true);
    network->answers["api/favorite/users/1"] = R"({"pageNum": 1, "pageMax": 1, "userNum": 1, "users":
        [{"friendcode": "100900001", "userId": 900001, "name": "Mirabel", "supportCharacterId": 10004}]})";
    window->GetFollowUsers();
    StepSeconds(1);
    // Kept to compare with afterwards, as opening the detail would change the current scene.
    const auto before = GameSceneManager::Instance()->CurrentSceneID();
    // The path joins the row's userId and supportCharacterId; the answer is an object with no
    // character in it.
    network->answers["api/user/charadetail/900001/10004"] = "{}";
    const Ref<Node> character = TransformEx::DeepFind(Ref<Node>(&window->Owner()), "Character");
    ASSERT_TRUE(character);
    character->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_EQ(Sent("charadetail/900001/10004"), 1);
    EXPECT_TRUE(Shows(FollowWindowCtrl::NoUserMessage));
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), before) << "no screen opens for a missing character";
}

TEST_F(ProfileTest, SearchingOnesOwnCodeSearchesForNobody) {
    const Ref<FollowWindowCtrl> window = Instantiate(Resources::Load<FollowWindowCtrl>("Home/Follows"));
    std::vector<std::string> searched;
    window->OnSearchClicked = [&](const std::string& code, bool) { searched.push_back(code); };
    window->GetUserProfile("100000007");
    window->GetUserProfile("100900001");
    // One's own code still reaches the callback, but as an empty string, while another player's
    // goes through unchanged. No frame is needed in between.
    EXPECT_EQ(searched, (std::vector<std::string>{"", "100900001"}));
}

TEST_F(ProfileTest, AnAcceptedRenameIsShownAndSentAndACancelledOneIsNeither) {
    Show(true);
    // The cancelled round has to come first: after an accepted one the new name would already be
    // on screen and the request already counted.
    for (const bool accept : {false, true}) {
        Click("Rename");
        StepSeconds(1);
        InputQueue::TypeText("Io");
        // Typed text waits in the queue, so frames must run before the dialog is answered.
        Step(2);
        Scenes::Find(accept ? "Buttons/Yes" : "Buttons/No")->GetComponent<Button>()->Click();
        StepSeconds(1);
        EXPECT_EQ(Shows("TesterIo"), accept) << "typed after the name it had";
        EXPECT_EQ(Sent("api/user/updateprofile"), accept ? 1 : 0);
    }
    // The recorded request includes its body, so the name that was sent can be checked here.
    EXPECT_THAT(network->sent.back(), testing::HasSubstr(R"("playerName":"TesterIo")"));
}

} // namespace
} // namespace Tamsel::Home
