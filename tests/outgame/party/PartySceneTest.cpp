/*
 * Plays the party editor scene and the screens laid over it as a player would: buttons are pressed
 * by name, cards and list cells are tapped, and time is stepped until the scene has settled. A
 * member change runs from a chosen slot to a chosen character, goes out as one request, and the
 * page then shows the party from the server's answer. Tests of a change therefore script the
 * answer first, act, and then check the recorded requests and the screens. A second fixture leaves
 * the opening of the scene to each test.
 */
#include "outgame/party/editor/PartyScene.h"
#include "app/main/MainServices.h"
#include "app/scene/SceneID.h"
#include "engine/ui/graphics/Text.h"
#include "framework/storage/LocalFileManager.h"
#include "outgame/characters/status/sort/SortPanels.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/editor/CharacterSelector.h"
#include "outgame/party/editor/PartyListUI.h"
#include "support/ExpectedErrors.h"
#include "support/ScriptedNetwork.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "ui/toggles/BoolToggles.h"
#include "userdata/UserPossessions.h"

#include "outgame/home/common/HomeSceneBase.h"

#include "app/scene/GameSceneManager.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/detail/CharacterDetailScene.h"
#include "outgame/party/formation/FormationScene.h"
#include "outgame/party/list/PCListUI.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "support/PlayerTest.h"
#include "userdata/UserData.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/models/PossessionCharacter.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Party {
namespace {

constexpr int Fenna = 10003;
// The server's party after slots 0 and 2 have changed places. It is a fixed text, sent back
// whatever member was chosen, so a test that reads the page afterwards expects Fenna in slot 0 in
// any case.
constexpr char Changed[] = R"({"members": [10003, 10002, 10001, 10004], "machinaId": 1})";

// Clicks the first active button with the name and ignores hidden ones. Without a match, FAIL
// records the failure and returns from this helper only, so the calling test goes on.
void Press(std::string_view name) {
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        if (button->Owner().Name() == name && button->Owner().ActiveInHierarchy()) {
            button->Click();
            return;
        }
    }
    FAIL() << "no button " << name;
}

/// The party editor over the player's first party: Rowan, Maren, Fenna and Pip.
class PartySceneTest : public Testing::PlayerTest {
protected:
    PartySceneTest() {
        StartAt(SceneID::Party);
        StepSeconds(3);
        CloseTips();
    }
    /// Taps through the first visit's tips, as a player would.
    void CloseTips() {
        // Ten rounds is an upper bound that keeps an endless tips window from hanging the test.
        // The path is compared as well as the name, since the party pages have Next buttons too.
        for (int page = 0; page < 10; ++page) {
            const auto buttons = Scenes::FindComponents<Button>();
            const auto next = std::ranges::find_if(buttons, [](const Ref<Button>& button) {
                return button->Owner().Name() == "Next" &&
                       button->Owner().Path().find("TipsWindow") != std::string::npos;
            });
            if (next == buttons.end()) {
                return;
            }
            (*next)->Click();
            StepSeconds(1);
        }
    }
    static PartyScene& Editor() { return *PartyScene::Instance(); }
    // Cards are taken in the order in which the search finds them, which the tests use as slot
    // order from 0. With fewer cards, at throws instead of reading past the end.
    static CharacterUI& Card(int slot) { return *Scenes::FindComponents<CharacterUI>().at(slot); }
    void TapCard(int slot) {
        Card(slot).SelectButton->Click();
        Step();
    }
    std::vector<std::string> Sent(std::string_view path) const {
        std::vector<std::string> found;
        std::ranges::copy_if(network->sent, std::back_inserter(found),
                             [&](const std::string& request) { return request.find(path) != std::string::npos; });
        return found;
    }
    static SceneID Current() { return GameSceneManager::Instance()->CurrentSceneID(); }
    /// The back key, as the screen on top hears it.
    static void Back() {
        GameSceneManager::Instance()->CurrentScene().As<Home::HomeSceneCommon>()->OnBackButtonRecever();
    }
    /// The formation screen's member choice for a slot of the party shown.
    void ChooseMemberFor(int slot) {
        // The slot is set first: it becomes the changeIndex of the request that the decision
        // sends.
        FormationScene::Instance()->SelectedSlot = slot;
        FormationScene::Instance()->NextProcess(FormationScene::ProcessID::ChooseMember);
        StepSeconds(2);
    }
    /// The characters that the member choice lists, in their order.
    static std::vector<Ref<FormationUIIconCtrl>> Listed() {
        // Hidden cells, cells without a character and icons outside the formation screen are left
        // out, so front() is a character that can be tapped.
        std::vector<Ref<FormationUIIconCtrl>> cells;
        for (const Ref<FormationUIIconCtrl>& cell : Scenes::FindComponents<FormationUIIconCtrl>()) {
            if (cell->Owner().ActiveInHierarchy() && cell->Character() &&
                cell->Owner().GetComponentInParent<FormationUI>()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Sends the events straight to the cell, without the pointer queue, and steps after each so
    // that Down is handled before Up.
    void TapListed(const Ref<FormationUIIconCtrl>& cell) {
        cell->Owner().GetComponent<UIDraggableItem>()->SendEvent(DraggableItemEvent::Down);
        Step();
        cell->Owner().GetComponent<UIDraggableItem>()->SendEvent(DraggableItemEvent::Up);
        Step();
    }
    /// The formation screen's page of the next party.
    void NextFormationParty() {
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            if (button->Owner().Name() == "Next" && button->Owner().GetComponentInParent<FormationPartyUI>()) {
                button->Click();
            }
        }
        StepSeconds(1);
    }
};

// The first tap picks the slot, the second the member: card 0 and then card 2 give changeIndex 0
// and setMember 10003. The cursor marks the slot until the change ends.
TEST_F(PartySceneTest, ASecondCardTappedDuringAChangeSendsItsMemberForTheFirstCardsPlace) {
    network->answers["api/party/change"] = Changed;
    TapCard(0);
    EXPECT_TRUE(Editor().IsChanging());
    EXPECT_TRUE(Card(0).Cursor->ActiveSelf());
    TapCard(2);
    StepSeconds(1);
    const auto changes = Sent("api/party/change");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(R"({"partyId":0,"changeIndex":0,"setMember":10003)"), std::string::npos) << changes[0];
    EXPECT_FALSE(Editor().IsChanging());
    EXPECT_FALSE(Card(0).Cursor->ActiveSelf());
    // The page shows the party as the server answered it.
    EXPECT_EQ(Editor().PartyList()->CurrentParty()->Characters()[0]->CharacterId(), Fenna);
    EXPECT_EQ(Player().PartyList()[0]->Members, (std::vector<int>{Fenna, Maren, Rowan, 10004}));
}

TEST_F(PartySceneTest, ACancelOrAScreenLaidOverTheEditorEndsTheChangeAndSendsNothing) {
    TapCard(1);
    Press("Cancel");
    StepSeconds(1);
    EXPECT_FALSE(Editor().IsChanging());
    EXPECT_FALSE(Card(1).Cursor->ActiveSelf());

    // A change begun from the carousel, and the character's detail opened before a card is chosen.
    const int current = Editor().Selector()->CurrentCharacterId();
    Press("Change");
    Step();
    ASSERT_TRUE(Editor().IsChanging());
    // No cancel is pressed here: laying the detail scene over the editor has to end the change by
    // itself.
    Editor().OpenCharacterDetail(PossessorCharacter::Instance().Find(current));
    StepSeconds(2);
    ASSERT_EQ(Current(), SceneID::CharacterDetail);
    EXPECT_FALSE(Editor().IsChanging());
    for (int press = 0; press < 2 && Current() != SceneID::Party; ++press) {
        Back();
        StepSeconds(2);
    }
    ASSERT_EQ(Current(), SceneID::Party);
    EXPECT_EQ(Editor().Selector()->CurrentCharacterId(), current) << "the carousel stays on its character";
    // If the old change had survived, this tap would complete it and send a request. Instead it
    // begins a new one, so nothing is sent and IsChanging is true.
    TapCard(3);
    StepSeconds(1);
    EXPECT_TRUE(Sent("api/party/change").empty());
    EXPECT_TRUE(Editor().IsChanging()) << "the card starts a change of its own";
}

TEST_F(PartySceneTest, TheGridButtonOpensTheFormationScreenOverTheEditor) {
    Press("Grid");
    StepSeconds(2);
    ASSERT_EQ(Current(), SceneID::Formation);
    EXPECT_EQ(FormationScene::Instance()->Processes().StackCount(), 1) << "on the party page";

    // The member choice: the decide button stays off until a character is chosen, and a decision sends one change.
    network->answers["api/party/change"] = Changed;
    ChooseMemberFor(0);
    // The button is still found and clicked, but with nobody chosen it has no effect, which shows
    // as an empty list of requests.
    Press("Decide");
    StepSeconds(1);
    EXPECT_TRUE(Sent("api/party/change").empty());
    // A tap on the first character of the list, and the decision pressed twice: one change, for that character.
    const auto listed = Listed();
    ASSERT_FALSE(listed.empty());
    const int chosen = listed.front()->Character()->CharacterId();
    TapListed(listed.front());
    // No step comes between the two presses, so the second arrives before a frame could have put
    // the button away.
    Press("Decide");
    Press("Decide");
    StepSeconds(2);
    const auto changes = Sent("api/party/change");
    ASSERT_EQ(changes.size(), 1u) << "one decision, one change";
    EXPECT_NE(changes[0].find(fmt::format(R"("changeIndex":0,"setMember":{})", chosen)), std::string::npos)
        << changes[0];
    EXPECT_EQ(FormationScene::Instance()->Processes().StackCount(), 1) << "back on the party page";

    // On the party page alone the back key leaves for the editor, which shows the party as the server answered it.
    // (A first press may only put away the common menu, as on every screen under it.)
    for (int press = 0; press < 2 && Current() != SceneID::Party; ++press) {
        Back();
        StepSeconds(2);
    }
    ASSERT_EQ(Current(), SceneID::Party);
    // Fenna comes from the scripted answer, whoever was chosen above, so this shows that the
    // editor took over the server's party.
    EXPECT_EQ(Editor().PartyList()->CurrentParty()->Characters()[0]->CharacterId(), Fenna);
}

// Paging on the formation screen writes the player's selected party, here from 0 to 1, and the
// editor must take it up on return although it was opened on party 0.
TEST_F(PartySceneTest, TheEditorShowsThePartyThatTheFormationScreenLeftSelected) {
    Press("Grid");
    StepSeconds(2);
    NextFormationParty();
    ASSERT_EQ(Player().SelectedParty(), 1);
    for (int press = 0; press < 2 && Current() != SceneID::Party; ++press) {
        Back();
        StepSeconds(2);
    }
    ASSERT_EQ(Current(), SceneID::Party);
    EXPECT_EQ(Editor().PartyList()->CurrentParty()->PartyIndex, 1) << "the page is the selected party";
    EXPECT_EQ(Player().SelectedParty(), 1);
}

TEST_F(PartySceneTest, TheFormationListSortedWhileHiddenShowsItsIconsWhenItIsShownAgain) {
    Press("Grid");
    StepSeconds(2);
    ChooseMemberFor(1);
    const auto lists = Scenes::FindComponents<PCListUICtrl>();
    const auto shown = std::ranges::find_if(lists, [](const Ref<PCListUICtrl>& list) {
        return list->Owner().ActiveInHierarchy() && list->Owner().GetComponentInParent<FormationUI>();
    });
    ASSERT_NE(shown, lists.end());
    const Ref<PCListUICtrl> list = *shown;
    // Hiding the list before the reload keeps the new icons from playing their entrance. Their
    // Anchor node must be active all the same once the list is shown, or the cells would stay
    // blank.
    list->Owner().SetActive(false);
    list->ReloadList(SortOrder::Level, Status::LiftOrder::Ascending, 0);
    list->Owner().SetActive(true);
    StepSeconds(2);
    // Counted so that the test can't pass by finding no filled cell at all.
    int filled = 0;
    for (const Ref<FormationUIIconCtrl>& cell : list->Owner().GetComponentsInChildren<FormationUIIconCtrl>()) {
        if (cell->Character()) {
            ++filled;
            const Ref<Node> anchor = cell->Owner().Find("Anchor");
            ASSERT_TRUE(anchor);
            EXPECT_TRUE(anchor->ActiveSelf()) << cell->Owner().Path() << " waits for an entrance that never plays";
        }
    }
    EXPECT_GT(filled, 0);
}

TEST_F(PartySceneTest, TheFormationListTellsATapFromASwipeAndAHold) {
    Press("Grid");
    StepSeconds(2);
    ChooseMemberFor(1);
    const std::vector<Ref<FormationUIIconCtrl>> cells = Listed();
    ASSERT_GE(cells.size(), 2u);
    // Points come from the cells' place on screen, because this test goes through the input queue
    // and not through SendEvent.
    const auto at = [](const Ref<FormationUIIconCtrl>& cell) { return UiSpace::ScreenRect(cell->Owner()).Center(); };
    // Waits until the queue is idle, so that each down, move and up is handled before the next is
    // added.
    const auto deliver = [this] { StepUntil(&InputQueue::IsIdle); };
    network->answers["api/party/change"] = Changed;

    // A press that moves sideways beyond the guard turns the page, here the only one, and chooses nobody.
    InputQueue::PointerDown(at(cells[1]));
    deliver();
    // Moves 90 units to the left with no vertical part, and the release follows at the same point,
    // so the whole gesture reads as a swipe.
    InputQueue::PointerMove(at(cells[1]) + Vec2{-90, 0});
    deliver();
    InputQueue::PointerUp(at(cells[1]) + Vec2{-90, 0});
    deliver();
    Press("Decide");
    StepSeconds(1);
    EXPECT_TRUE(Sent("api/party/change").empty()) << "a swipe is no choice";

    // A short tap chooses, and the decision names the one tapped.
    const int tapped = cells[0]->Character()->CharacterId();
    InputQueue::PointerDown(at(cells[0]));
    deliver();
    InputQueue::PointerUp(at(cells[0]));
    deliver();
    Press("Decide");
    StepSeconds(2);
    // Slot 1 was given to ChooseMemberFor, hence changeIndex 1. The Decide after the swipe sent
    // nothing, so the count is one.
    const auto changes = Sent("api/party/change");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(fmt::format(R"("changeIndex":1,"setMember":{})", tapped)), std::string::npos)
        << changes[0];

    // On the character table, holding a character opens its detail.
    Press("Table");
    StepSeconds(2);
    Ref<FormationUIIconCtrl> held;
    for (const Ref<FormationUIIconCtrl>& cell : Scenes::FindComponents<FormationUIIconCtrl>()) {
        if (!held && cell->Owner().ActiveInHierarchy() && cell->Character() &&
            cell->Owner().GetComponentInParent<PCTableUI>()) {
            held = cell;
        }
    }
    ASSERT_TRUE(held);
    const Vec2 place = at(held);
    const int heldId = held->Character()->CharacterId();
    InputQueue::PointerDown(place);
    deliver();
    // The hold time lies between the two waits: 0.3 seconds are not enough, 1.3 in all are. The
    // release comes last, as lifting earlier would cut the hold short.
    StepSeconds(0.3f);
    EXPECT_EQ(Current(), SceneID::Formation) << "not yet held long enough";
    StepSeconds(1);
    InputQueue::PointerUp(place);
    StepSeconds(2);
    ASSERT_EQ(Current(), SceneID::CharacterDetail);
    EXPECT_EQ(::Tamsel::CharacterDetail::CharacterDetailScene::Instance()->Model()->CharacterId(), heldId);
}

// The arguments carry a quest, here an empty record, and the character whose detail is to open.
// The formation scene puts the table over its party page, so the stack counts 2, and the detail
// scene is then laid on top. One back press uncovers the formation screen.
TEST_F(PartySceneTest, AFormationScreenOpenedForAStoryShowsTheTableAndThenTheCharactersDetail) {
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    GameSceneManager::Instance()->MoveNextOverlapScene(
        SceneID::Formation, ParamArguments::Of({{TamselDefine::Quest, std::make_shared<RefQuestMaster>()},
                                                {TamselDefine::Character, rowan->StatusParamPack()}}));
    StepSeconds(4);
    ASSERT_EQ(Current(), SceneID::CharacterDetail);
    EXPECT_EQ(FormationScene::Instance()->Processes().StackCount(), 2) << "the table over the party page";
    Back();
    StepSeconds(2);
    EXPECT_EQ(Current(), SceneID::Formation);
}

TEST_F(PartySceneTest, AChangeInTheEquipmentWindowShowsAtOnceInTheCarouselsDetail) {
    // Brings the carousel to Rowan, who also stands in card 0, so the equipment window and the
    // detail show the same character.
    Editor().Selector()->ResetList(false, Rowan);
    Step();
    ASSERT_EQ(Editor().Selector()->CurrentCharacterId(), Rowan);
    const auto& detail = *Scenes::FindComponent<CharacterSelectorUI>()->CharacterDetail;
    const std::string before = detail.HpValueText->GetText();
    Card(0).EquipButton->Click();
    StepSeconds(1);
    ASSERT_TRUE(Home::HomeCommon::Instance()->EquipWindow()->IsOpen()) << "Rowan's sword opens its window";
    // Raises the sword's HP in the owned record directly and then calls OnUpdate, in place of a
    // change made through the window's own buttons.
    UserPossessions::Current()->HasEquips()[WornSword]->Hp += 50;
    Home::HomeCommon::Instance()->EquipWindow()->OnUpdate();
    Step();
    // Equality with FullStatus shows that the text follows the current data, and the inequality
    // below rules out that both simply stayed as they were.
    EXPECT_EQ(detail.HpValueText->GetText(),
              std::to_string(PossessorCharacter::Instance().Find(Rowan)->FullStatus().Hp));
    EXPECT_NE(detail.HpValueText->GetText(), before);
}

/// The editor as team building opens it, for the map of the quest at hand.
class PartyForMapTest : public Testing::PlayerTest {};

TEST_F(PartyForMapTest, TheIconsShowTheIncreasesOfTheMapsEvent) {
    GameSceneManager::Instance()->MoveNextScene(SceneID::Party, ParamArguments::Of({{TamselDefine::MapId, 10}}));
    StepSeconds(3);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Party);
    EXPECT_EQ(MainServices::IncreaseDispFactory()->EventId(), 10);
}

// Three parties are needed to tell the neighbours apart: with two, both would show the same
// number. The answer is edited before LoadPlayer, and the scene is opened after it. From index 0
// the numbers wrap to 3, 1, 2; one page on they are 1, 2, 3.
TEST_F(PartyForMapTest, ThePageShowsItsNumberBetweenThoseOfThePartiesBeforeAndAfterIt) {
    std::string& parties = network->answers["api/party/data"];
    const std::string second = R"({"partyIndex": 1, "members": [10002, 0, 0, 0]})";
    parties.replace(parties.find(second), second.size(),
                    second + R"(, {"partyIndex": 2, "members": [10003, 0, 0, 0]})");
    LoadPlayer();
    StartAt(SceneID::Party);
    StepSeconds(3);
    const PartyListUI& list = *Scenes::FindComponent<PartyListUI>();
    const auto numbers = [&] {
        return std::vector<std::string>{list.PrevTeamNumberText->GetText(), list.PartyUI->TeamNumberText->GetText(),
                                        list.NextTeamNumberText->GetText()};
    };
    EXPECT_EQ(numbers(), (std::vector<std::string>{"3", "1", "2"}));
    list.NextPartyButton->Click();
    StepSeconds(1);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(PartySceneTest, DuringAChangeOnlyTheChosenCardShowsTheCursorAndNoCardOpensADetail) {
    TapCard(2);
    // Slot 2 alone has the cursor, but the detail button is off on all four cards, the chosen one
    // included.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Card(slot).Cursor->ActiveSelf(), slot == 2) << slot;
        EXPECT_FALSE(Card(slot).DetailButton->IsInteractable()) << slot;
    }
    const Ref<Button> carouselDetail = Scenes::FindComponent<CharacterSelectorUI>()->OpenCharacterDetailButton;
    EXPECT_FALSE(carouselDetail->IsInteractable());
    Press("Cancel");
    StepSeconds(1);
    EXPECT_TRUE(Card(0).DetailButton->IsInteractable());
    EXPECT_TRUE(carouselDetail->IsInteractable());
}

TEST_F(PartySceneTest, AChangeForASlotBeyondTheFourthOrACharacterNotOwnedSendsNothing) {
    // Slots run from 0 to 3, so 4 is refused with a logged error and no change begins; the
    // character offered next then has no slot to go to. The expected error is announced before the
    // call that logs it.
    Testing::ExpectLoggedError("invalid member index : 4");
    Editor().OnClickPartyMember(4);
    Editor().OnClickChangeMember(PossessorCharacter::Instance().Find(Fenna));
    StepSeconds(1);
    EXPECT_TRUE(Sent("api/party/change").empty());
    EXPECT_FALSE(Editor().IsChanging());

    // A record whose last slot names a character that the player does not own, chosen by its card.
    Testing::ExpectLoggedError("invalid character id : 99999");
    // Written straight into the record. Card 0 starts a valid change, and card 3 then offers
    // 99999, which is refused: the error is logged, the change ends and nothing is sent.
    Player().PartyList()[0]->SetMember(3, 99999);
    TapCard(0);
    TapCard(3);
    StepSeconds(1);
    EXPECT_TRUE(Sent("api/party/change").empty());
    EXPECT_FALSE(Editor().IsChanging());
}

TEST_F(PartySceneTest, TheCarouselsOrderSwitchIsKeptForTheSortPanel) {
    const Ref<OrderAscendingSwitch> order = Scenes::FindComponent<CharacterSelectorUI>()->OrderAscendingSwitch;
    // The opposite of the present state is used so that the switch really changes, whichever way
    // it starts.
    const bool ascending = !order->IsOn();
    order->SetOn(ascending, true);
    Step();
    EXPECT_EQ(LocalFileManager::Load(Sort::CharacterSortUIController::Key, Sort::CharacterSortSetting{}).Ascending,
              ascending);
}

TEST_F(PartySceneTest, TheFormationScreenChangesAMemberOfThePartyThatItShows) {
    Press("Grid");
    StepSeconds(2);
    NextFormationParty();
    ASSERT_EQ(Player().SelectedParty(), 1);
    // The answer is for party index 1, the page in view. The request must name that party too, and
    // not the first one, on which the editor was opened.
    network->answers["api/party/change"] = R"({"partyIndex": 1, "members": [10003, 0, 0, 0]})";
    ChooseMemberFor(0);
    const auto listed = Listed();
    ASSERT_FALSE(listed.empty());
    const Ref<PCListUI> list = listed.front()->Owner().GetComponentInParent<PCListUI>();
    ASSERT_TRUE(list);
    // The count covers all four owned characters, including the one already in this party.
    EXPECT_EQ(list->Owner().Parent()->Find("Bar/Count/Value")->GetComponent<Text>()->GetText(), "4") << "every one";
    TapListed(listed.front());
    Press("Decide");
    StepSeconds(2);
    const auto changes = Sent("api/party/change");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(R"("partyId":1,)"), std::string::npos) << changes[0];
}

} // namespace
} // namespace Tamsel::Party
