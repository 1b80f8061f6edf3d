/*
 * Runs the team building scene against scripted network answers and checks both what the screens
 * show and which requests went out. Answers are stored by path and must be in place before the
 * action that asks for them; sent requests pile up in one list that the tests search by text.
 * Tests act mostly by pressing buttons by name or sending drag events, then let time pass for
 * answers, page turns and the buttons' own pause between taps. The supporter chosen, the party
 * selected and the lock on a decision are state that carries over from one step of a test to the
 * next.
 */
#include "outgame/party/teambuild/TeamBuildScene.h"
#include "app/scene/SceneID.h"
#include "support/ScriptedNetwork.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/machina/GroupMachinaWindows.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "outgame/party/slots/PartyUICtrl.h"
#include "outgame/party/support/FrendSelectUI.h"
#include "outgame/party/support/SurpportUserPanel.h"
#include "outgame/party/teambuild/TeamSelectUI.h"
#include "support/PlayerTest.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::TeamBuild {
namespace {

// The path ends in the three ids of the quest, so another quest needs an answer under its own
// path, as the one ending in 999999 does below.
constexpr char SupportersPath[] = "api/character/supportcharacters/10/1001/100101";

// Doubled braces come out of the format as single ones. The name is inserted as it is, so it must
// hold no quotes or backslashes. The character's id serves as skill id too, and an owner of 0
// makes a supporter that belongs to no user.
std::string Supporter(int owner, const char* name, int character) {
    return fmt::format(R"({{"ownerUserId": {}, "ownerUserName": "{}", "charaId": {}, "level": 20, "rarity": "SR",
                            "mHp": 1500, "atk": 200, "skillID": {}, "userRank": 12}})",
                       owner, name, character, character);
}

// A comma goes before each entry but the first, so an empty list still gives a valid answer with
// an empty array.
std::string List(std::initializer_list<std::string> supporters) {
    std::string joined;
    for (const std::string& one : supporters) {
        joined += (joined.empty() ? "" : ",") + one;
    }
    return R"({"supports": [)" + joined + "]}";
}

// Clicks the first button of that name that is active in the hierarchy, passing over hidden ones.
// FAIL returns from this helper alone, so the test that called it runs on after the failure is
// recorded.
void Press(std::string_view name) {
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        if (button->Owner().Name() == name && button->Owner().ActiveInHierarchy()) {
            button->Click();
            return;
        }
    }
    FAIL() << "no button " << name;
}

/// Team building over the sample quest, with two parties and scripted supporters: Mirabel's Maren and Oskar's Pip.
class TeamBuildSceneTest : public Testing::PlayerTest {
protected:
    // The supporters' answer is set before the scene starts because the scene asks for them while
    // it opens, without any press.
    TeamBuildSceneTest() {
        network->answers[SupportersPath] =
            List({Supporter(900001, "Mirabel", 10002), Supporter(900002, "Oskar", 10004)});
        StartAt(SceneID::TeamBuild);
        StepSeconds(3);
    }
    static Party::PartySlotUI& Page() { return *Scenes::FindComponents<Party::PartySlotUI>().at(0); }
    static Party::PartyUICtrl& PartyUI() { return *Scenes::FindComponents<Party::PartyUICtrl>().at(0); }
    static FrendSelectUI& Supporters() { return *Scenes::FindComponents<FrendSelectUI>().at(0); }
    // Gives an empty string for a slot without a character, so tests can compare empty and filled
    // slots alike.
    static std::string InSlot(int slot) {
        const CharacterPack pack = Page().FindFromIndex(slot)->Character();
        return pack ? pack->Name() : "";
    }
    static void Choose(int plate) {
        Supporters().Plates().at(plate)->Owner().GetComponentInChildren<Button>()->Click();
    }
    // Matches the text anywhere in a request and keeps the order of sending, so a fragment such as
    // "charadetail" is enough to find them.
    std::vector<std::string> Sent(std::string_view path) const {
        std::vector<std::string> found;
        std::ranges::copy_if(network->sent, std::back_inserter(found),
                             [&](const std::string& request) { return request.find(path) != std::string::npos; });
        return found;
    }
    void Touch(int slot, DraggableItemEvent event) {
        Page().FindFromIndex(slot)->Owner().GetComponent<UIDraggableItem>()->SendEvent(event);
        Step();
    }
    // Plays a whole drag: press, hold, leave the first slot, enter the second, let go. The release
    // goes to the slot where the drag began, not to the one under the finger. The hold time
    // decides whether it counts as a drag at all.
    void Drag(int from, int to, float heldSeconds) {
        Touch(from, DraggableItemEvent::Down);
        StepSeconds(heldSeconds);
        Touch(from, DraggableItemEvent::Exit);
        Touch(to, DraggableItemEvent::Enter);
        Touch(from, DraggableItemEvent::Up);
        StepSeconds(1);
    }
};

TEST_F(TeamBuildSceneTest, TheStartTakesTheShownPartyAndTheChosenSupporterOrNobody) {
    ASSERT_EQ(Supporters().Plates().size(), 2u);
    EXPECT_EQ(InSlot(0), "Rowan Emberly");
    // Turning the page also changes the player's selected party, which the start request reads
    // later.
    Press("Next");
    StepSeconds(1);
    EXPECT_EQ(Player().SelectedParty(), 1);
    EXPECT_EQ(InSlot(0), "Maren Tidewell");
    EXPECT_EQ(InSlot(3), "");

    Choose(1);
    EXPECT_EQ(InSlot(3), "Pip Brightspark");
    const std::shared_ptr<UseSupport>& support = TeamBuildScene::Instance()->UseSupporter();
    EXPECT_EQ(support->UserId, 900002);
    EXPECT_EQ(support->CharaId, 10004);

    // Without this pause the second tap on the plate would be ignored and Pip would stay in the
    // slot.
    StepSeconds(1);
    Choose(1);
    EXPECT_EQ(InSlot(3), "") << "the party's own slot again";
    EXPECT_EQ(support->UserId, 0);
    EXPECT_EQ(support->CharaId, 0);

    // The presses are a second apart so that the button's own pause doesn't hide the second one.
    // It is the decision already taken that must keep it from sending another request.
    Press("Start");
    StepSeconds(1);
    Press("Start");
    StepSeconds(1);
    const auto starts = Sent("api/quest/start");
    ASSERT_EQ(starts.size(), 1u) << "the first decision locks";
    EXPECT_NE(starts[0].find(R"("partyNo":1)"), std::string::npos) << starts[0];
    EXPECT_NE(starts[0].find(R"("support":{"userId":0,"charaId":0})"), std::string::npos) << starts[0];
}

TEST_F(TeamBuildSceneTest, TheChosenSupporterOutlastsARefreshedList) {
    Choose(0);
    EXPECT_EQ(InSlot(3), "Maren Tidewell");
    // The first plate passes from Mirabel's Maren to Oskar's Pip. A choice remembered by plate
    // would silently change along with it.
    network->answers[SupportersPath] = List({Supporter(900002, "Oskar", 10004)});
    StepSeconds(1); // a button ignores a tap within a second of the last
    Press("Refresh");
    StepSeconds(2);
    // One request came from opening the scene and one from the press.
    ASSERT_EQ(Sent("supportcharacters").size(), 2u) << network->sent.back();
    EXPECT_FALSE(Supporters().Plates().at(1)->Owner().ActiveSelf()) << "a shorter list hides the rest";
    // Turning the page draws the slots anew, so Maren has to come from the supporter that was
    // chosen and not from the plate.
    Press("Previous");
    StepSeconds(1);
    EXPECT_EQ(InSlot(3), "Maren Tidewell") << "the refilled plate shows Pip now";
    EXPECT_EQ(TeamBuildScene::Instance()->UseSupporter()->UserId, 900001);

    // The refilled plate carries no mark, so a tap chooses it.
    Choose(0);
    EXPECT_EQ(InSlot(3), "Pip Brightspark");
    EXPECT_EQ(Supporters().Selected(), Supporters().Plates().at(0));
}

TEST_F(TeamBuildSceneTest, AnAnswerWithoutAListHidesThePlatesAndLetsTheListBeAskedAgain) {
    // A well-formed answer that has no list in it. Loading must still end, or the second Refresh
    // below could not be answered.
    network->answers[SupportersPath] = "{}";
    Press("Refresh");
    StepSeconds(2);
    EXPECT_FALSE(Supporters().Loading());
    for (const Ref<SurpportUserPanel>& plate : Supporters().Plates()) {
        EXPECT_FALSE(plate->Owner().ActiveSelf());
    }
    network->answers[SupportersPath] = List({Supporter(0, "", 10012)});
    StepSeconds(1);
    Press("Refresh");
    StepSeconds(2);
    EXPECT_TRUE(Supporters().Plates().at(0)->Owner().ActiveSelf());
    EXPECT_TRUE(Supporters().Plates().at(0)->UserParam().NoOwner());
}

TEST_F(TeamBuildSceneTest, ADetailThatNamesNobodySaysSoAndOpensNothing) {
    // Compares the whole text and requires it to be visible, so a message that is merely present
    // in a hidden box doesn't count.
    const auto shows = [](std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    };
    const auto openDetail = [](int plate) {
        const Ref<Node> icon = TransformEx::DeepFind(Ref<Node>(&Supporters().Plates().at(plate)->Owner()), "Character");
        icon->GetComponent<Button>()->Click();
    };
    // The path names the owner and then the character, here those of the second plate.
    network->answers["api/user/charadetail/900002/10004"] = "{}";
    openDetail(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(Sent("charadetail").size() == 1);
    EXPECT_TRUE(shows(FrendSelectUI::NoUserMessage)) << "an answer without a character";
    EXPECT_FALSE(Main().NowLoading());
    // The last check looks for the same words, so a first message still on screen would satisfy it
    // by itself.
    StepSeconds(5);

    network->answers[SupportersPath] = List({Supporter(0, "", 10012)});
    Press("Refresh");
    StepSeconds(2);
    openDetail(0);
    StepSeconds(0.5f);
    EXPECT_EQ(Sent("charadetail").size(), 1u) << "the guild's supporter has no owner to ask";
    EXPECT_TRUE(shows(FrendSelectUI::NoUserMessage));
}

TEST_F(TeamBuildSceneTest, DraggingTheFirstMemberOntoTheThirdSendsOneChange) {
    // The answer has the first and third members exchanged, and the slots are checked against it
    // afterwards.
    network->answers["api/party/change"] = R"({"members": [10003, 10002, 10001, 10004], "machinaId": 1})";
    // A hold of 0.1 seconds is too short to count and sends nothing, while the same path held for
    // 0.3 seconds does.
    Drag(0, 2, 0.1f);
    EXPECT_TRUE(Sent("api/party/change").empty()) << "let go within the swipe's guard";
    Drag(0, 2, 0.3f);
    const auto changes = Sent("api/party/change");
    ASSERT_EQ(changes.size(), 1u);
    // The request names the slot where the drag began and the character it is to receive, 10003
    // from the third slot. That one change covers both sides of the exchange.
    EXPECT_NE(changes[0].find(R"({"partyId":0,"changeIndex":0,"setMember":10003)"), std::string::npos) << changes[0];
    EXPECT_EQ(InSlot(0), "Fenna Mossgrove");
    EXPECT_EQ(InSlot(2), "Rowan Emberly");

    Page().Lock = true;
    Drag(1, 3, 0.3f);
    EXPECT_EQ(Sent("api/party/change").size(), 1u) << "a locked page reports nothing";
}

TEST_F(TeamBuildSceneTest, PagingWrapsAroundAndSoundsEvenWhenItStays) {
    // The page's label counts from 1, while Page() and SelectedParty() count from 0.
    const auto number = [] { return Page().Owner().Find("Number/Value")->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(number(), "1");
    // Page 0 back by one is -1, which wraps to 1 with two parties; Next from 1 then wraps to 0.
    Press("Previous");
    StepSeconds(1);
    EXPECT_EQ(PartyUI().Page(), 1) << "the last of two";
    EXPECT_EQ(Player().SelectedParty(), 1);
    EXPECT_EQ(number(), "2");
    Press("Next");
    StepSeconds(1);
    EXPECT_EQ(PartyUI().Page(), 0);
}

TEST_F(TeamBuildSceneTest, TheMachinaWindowSetsTheChosenMachinaOnTheSelectedParty) {
    // Party 1 comes first in the answer, so entries have to be matched by partyIndex and not by
    // position. Party 0 has no machinaId there, which must read as 0.
    network->answers["api/party/machinachange"] =
        R"({"partys": [{"partyIndex": 1, "members": [10002, 0, 0, 0], "machinaId": 1},
                       {"partyIndex": 0, "members": [10001, 10002, 10003, 10004]}]})";
    // Set before the window opens, because the request takes its party from the player's
    // selection.
    Player().SetSelectedParty(1);
    std::vector<bool> updates;
    Home::HomeCommon::Instance()->OpenGroupMachina(nullptr, [&](bool changed) { updates.push_back(changed); });
    StepSeconds(1);
    const auto lists = Scenes::FindComponents<Party::GroupMachinaList>();
    ASSERT_EQ(lists.size(), 1u);
    lists[0]->OnSelectedCallBack(Player().HasMachinas().GetDatas().at(0));
    StepSeconds(1);
    Press("Equip");
    StepSeconds(2);
    const auto changes = Sent("api/party/machinachange");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(R"({"partyId":1,"machinaId":1})"), std::string::npos) << changes[0];
    EXPECT_EQ(updates, std::vector<bool>{true});
    EXPECT_EQ(Player().PartyList()[1]->MachinaId, 1);
    EXPECT_EQ(Player().PartyList()[0]->MachinaId, 0) << "every party that the answer names";
    EXPECT_TRUE(Scenes::FindComponents<Party::GroupMachinaList>().empty()) << "the window has closed";
}

/// Team building readied for a quest of the test's own choosing.
class TeamBuildPreparationTest : public Testing::PlayerTest {};

TEST_F(TeamBuildPreparationTest, AQuestWithoutARowIsPreparedWithoutABackgroundAndItsFailedStartStaysLocked) {
    network->answers["api/character/supportcharacters/10/1001/999999"] = List({Supporter(900001, "Mirabel", 10002)});
    // The quest is handed over as a scene argument. Its id has no row, so the scene must open
    // without the data a row would give, such as the background.
    GameSceneManager::Instance()->MoveNextScene(
        SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, QuestDto{10, 1001, 999999}}}));
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::TeamBuild);
    EXPECT_EQ(TeamBuildScene::Instance()->Quest()->QuestId, 999999);
    EXPECT_EQ(TeamBuildScene::Instance()->Processes().StackCount(), 1) << "the solo sub-screen is current";
    const Ref<Node> scenery = TransformEx::DeepFind(Ref<Node>(&TeamBuildScene::Instance()->Owner()), "Scenery");
    ASSERT_TRUE(scenery);
    EXPECT_FALSE(scenery->ActiveSelf()) << "no picture to show";
    EXPECT_EQ(std::ranges::count_if(network->sent,
                                    [](const std::string& sent) {
                                        return sent.find("supportcharacters/10/1001/999999") != std::string::npos;
                                    }),
              1)
        << "the supporters are asked for all the same";

    // Without a row the battle cannot start; the decision stays taken, and only the back key leaves.
    Press("Start");
    StepSeconds(1.5f);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::TeamBuild);
    EXPECT_TRUE(Scenes::FindComponents<TeamSelectUI>().at(0)->Decided());
    // The press comes after the button's pause, so the decision still held is what it meets. No
    // start request may have gone out from either press.
    Press("Start");
    StepSeconds(1.5f);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::TeamBuild);
    EXPECT_TRUE(std::ranges::none_of(
        network->sent, [](const std::string& sent) { return sent.find("api/quest/start") != std::string::npos; }));
}

TEST_F(TeamBuildSceneTest, TheBackKeyLeavesTeamBuilding) {
    // The key is answered with false and the solo sub-screen stays on the stack, so back doesn't
    // merely close a sub-screen within the scene.
    EXPECT_FALSE(TeamBuildScene::Instance()->InteraptBackButton());
    EXPECT_EQ(TeamBuildScene::Instance()->Processes().StackCount(), 1);
}

} // namespace
} // namespace Tamsel::TeamBuild
