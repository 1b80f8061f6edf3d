/*
 * Drives the controls of a running battle: speed, auto play, skip, skill buttons, menu, link veil,
 * target choice and two script nodes. Each test enters a real quest battle, then presses a button
 * or calls the flow's handler directly and steps frames until the flow has reacted. UILock decides
 * which inputs are taken: None opens them, Soft refuses skips and skill taps but lets a long press
 * through, and Hard refuses the speed button. Saved options live in UserData and outlast the
 * battle, so tests set them before entering or read them after a click.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/QuestBattleTest.h"
#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/windows/BattleMenuWindow.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"

namespace Tamsel::Battle {
namespace {

using Presentation::ConfirmResult;
using TapKind = UITappableObject::TapEvent;
using Lock = BattleSceneFlow::EUILock;

class BattleControlsTest : public Testing::QuestBattleTest {
protected:
    /// Enters the quest's battle and waits until the first member may tap, or for a scripted battle, until its
    /// script holds the first turn.
    Ref<BattleSceneFlow> Enter(int questId = 100101) {
        // Takes stage 1001 in both cases and hides the inherited Enter, whose wait for an open
        // lock does not suit a battle whose script holds the first turn. For that quest the
        // Balloon node is the sign that the script is running.
        Jump(1001, questId);
        if (questId == 100102) {
            StepUntil([] { return static_cast<bool>(Scenes::Find("Balloon")); });
        } else {
            StepUntil([] { return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == Lock::None; });
        }
        return BattleSceneFlow::Instance();
    }

    static UserData& Player() { return *GameMainManager::Instance()->UserData(); }
    // Needs a battle that is already up, unlike Player, which tests also use before Enter to
    // preset saved options.
    static std::shared_ptr<BattleScore> Score() { return BattleManager::Instance()->Score(); }
    static Ref<Presentation::BattleUI> Hud() { return Scenes::FindComponent<Presentation::BattleUI>(); }

    // A button that is hidden or not found counts as not interactable too, so false alone does not
    // tell disabled from hidden.
    static bool Interactable(std::string_view button) {
        const Ref<Node> node = Scenes::Find(button);
        return node && node->GetComponent<Engine::Button>()->IsInteractable();
    }

    static bool Lit(std::string_view button) {
        // Find passes over inactive nodes, so finding the Lit child means that it is being shown.
        const Ref<Node> lit = Scenes::Find(std::string(button) + "/Lit");
        return static_cast<bool>(lit);
    }

    // Counts the logged requests whose line contains the path anywhere, so a path that is part of
    // a longer one matches both.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            network->sent, [&](const std::string& line) { return line.find(path) != std::string::npos; }));
    }
};

TEST_F(BattleControlsTest, TheSpeedButtonTogglesDoubleSpeedAndRemembersIt) {
    const Ref<BattleSceneFlow> flow = Enter();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Interactable("Top/Buttons/Speed"));

    Scenes::Find("Top/Buttons/Speed")->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(BattleManager::Instance()->GameSpeed().DefaultGameSpeed(), 2) << "hit stops return to double speed";
    EXPECT_TRUE(Player().NormalBattleAccel());
    EXPECT_TRUE(Lit("Top/Buttons/Speed"));

    // The lock is set by hand and the handler called directly, which shows that the handler itself
    // checks the lock and does not rely on the button being disabled.
    flow->UILock = Lock::Hard;
    flow->OnAccelBtnClick();
    EXPECT_EQ(Time::Scale(), 2) << "ignored while the flow holds the screen";
    // The lock has to go before the next call, which would otherwise be ignored as well and leave
    // the scale at 2.
    flow->UILock = Lock::None;

    flow->OnAccelBtnClick();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Player().NormalBattleAccel());
    EXPECT_FALSE(Lit("Top/Buttons/Speed"));
}

TEST_F(BattleControlsTest, AutoPlayTapsTheBoardAfterItsDelayUntilItIsSwitchedOff) {
    const Ref<BattleSceneFlow> flow = Enter();
    EXPECT_FALSE(Score()->AutoPlay);
    Scenes::Find("Top/Buttons/Auto")->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(Score()->AutoPlay);
    EXPECT_TRUE(Player().NormalBattleAuto());
    EXPECT_FLOAT_EQ(flow->AutoTapCounter(), 2) << "the auto-play delay";
    EXPECT_TRUE(Lit("Top/Buttons/Auto"));

    // TurnNum holds the taps left in the turn. Nothing in the test touches the board, so a lower
    // number can only come from auto play.
    const int taps = Score()->TurnNum.Value();
    StepUntil([&] { return Score()->TurnNum.Value() < taps; });
    EXPECT_TRUE(Score()->AutoPlay) << "auto play goes on from tap to tap";

    // Switching off has to undo three things: the battle's flag, the saved option and the
    // countdown to the next tap, which goes back to 0.
    flow->OnAutoPlayBtnClick();
    EXPECT_FALSE(Score()->AutoPlay);
    EXPECT_FALSE(Player().NormalBattleAuto());
    EXPECT_FLOAT_EQ(flow->AutoTapCounter(), 0);
}

TEST_F(BattleControlsTest, TheChosenSpeedAndAutoPlayCarryIntoTheNextBattle) {
    // Set before Enter, since the flow takes the options over while the battle opens.
    Player().SetNormalBattleAccel(true);
    Player().SetNormalBattleAuto(true);
    Enter();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(Score()->AutoPlay);
    EXPECT_TRUE(Lit("Top/Buttons/Speed"));
}

TEST_F(BattleControlsTest, AScriptedBattleDisablesAutoPlayAndStartsWithoutIt) {
    Player().SetNormalBattleAuto(true);
    Enter(100102);
    // The saved option is on, yet the script wins: a tap made by auto play could break into the
    // scripted turn. Speed and menu stay usable.
    EXPECT_FALSE(Score()->AutoPlay);
    EXPECT_FALSE(Interactable("Top/Buttons/Auto"));
    EXPECT_TRUE(Interactable("Top/Buttons/Speed"));
    EXPECT_TRUE(Interactable("Top/Buttons/Menu"));
}

TEST_F(BattleControlsTest, AMultiplayerBattleHidesSpeedAndAutoPlayAndIgnoresTheirHandlers) {
    Player().SetNormalBattleAccel(true);
    Player().SetNormalBattleAuto(true);
    const Ref<BattleSceneFlow> flow = Enter();
    // The battle opened as a solo one, so double speed and auto play are already running here. The
    // flag alone changes nothing; InitButtons has to run again, and it must undo both as well as
    // hide the buttons.
    BattleManager::Instance()->IsMultiBattle = true;
    flow->InitButtons();
    EXPECT_EQ(Time::Scale(), 1) << "peers play at one speed";
    EXPECT_FALSE(Score()->AutoPlay);
    EXPECT_FALSE(Scenes::Find("Top/Buttons/Speed")) << "hidden";
    EXPECT_FALSE(Scenes::Find("Top/Buttons/Auto")) << "hidden";
    flow->OnAccelBtnClick();
    flow->OnAutoPlayBtnClick();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Score()->AutoPlay);
    EXPECT_TRUE(Player().NormalBattleAccel()) << "the solo setting is kept for the next solo battle";
    // Set back so that whatever still runs on this manager sees a solo battle again.
    BattleManager::Instance()->IsMultiBattle = false;
}

TEST_F(BattleControlsTest, ASkipAsksFirstAndPassesTheTurnOnlyOnYes) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto first = BattleManager::Instance()->RotationMember();
    // The window is still closed, and a plain search passes over inactive nodes.
    const auto window = Scenes::FindComponent<Presentation::BattleUIPopConfirmWnd>(Inactive::Include);
    ASSERT_TRUE(window);

    flow->OnSkipBtnEvent();
    StepUntil([&] { return window->WindowActive(); });
    window->OnResult(ConfirmResult::No);
    // The answer is handled by the Confirm thread over later frames; checking before it ends would
    // prove nothing about No.
    StepUntil([&] { return !flow->Threads().IsActive(BattleSceneFlow::BattleSceneThread::Confirm); });
    EXPECT_EQ(BattleManager::Instance()->RotationMember(), first) << "No keeps the turn";
    EXPECT_EQ(Score()->TurnNum.Value(), 3);

    flow->OnSkipBtnEvent();
    StepUntil([&] { return window->WindowActive(); });
    window->OnResult(ConfirmResult::Yes);
    // Both conditions are needed: the rotation can move on while the flow still holds input, and
    // the rest of the test starts from an open lock.
    StepUntil([&] { return BattleManager::Instance()->RotationMember() != first && flow->UILock == Lock::None; });

    // Without confirmation the skip goes at once; under a soft lock it is not taken at all.
    Player().SetBtlConfigSkip(true);
    const auto second = BattleManager::Instance()->RotationMember();
    flow->UILock = Lock::Soft;
    flow->OnSkipBtnEvent();
    Step();
    EXPECT_FALSE(flow->Threads().IsActive(BattleSceneFlow::BattleSceneThread::Confirm));
    flow->UILock = Lock::None;
    flow->OnSkipBtnEvent();
    // Only the rotation is awaited, with nobody answering a window; a skip that still asked would
    // never get past this line.
    StepUntil([&] { return BattleManager::Instance()->RotationMember() != second; });
    EXPECT_FALSE(window->WindowActive());
}

TEST_F(BattleControlsTest, ASkipWithNoTapsLeftDoesNothing) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto first = BattleManager::Instance()->RotationMember();
    // Removes the taps while the lock stays open, so it is the tap count and not the lock that
    // refuses the skip.
    Score()->TurnNum.set(0);
    flow->OnSkipBtnEvent();
    // A few frames pass so that a window, had one been asked for, would have had time to show.
    Step(3);
    EXPECT_EQ(BattleManager::Instance()->RotationMember(), first);
    EXPECT_FALSE(Hud()->OpenedWindow()) << "no window for a skip that cannot be taken";
}

TEST_F(BattleControlsTest, ASkipConfirmedOnceTheTapsAreGoneAsksForNothing) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto first = BattleManager::Instance()->RotationMember();
    const auto window = Scenes::FindComponent<Presentation::BattleUIPopConfirmWnd>(Inactive::Include);
    flow->OnSkipBtnEvent();
    StepUntil([&] { return window->WindowActive(); });
    // The taps vanish while the window is open, after the check made at the click has passed. The
    // count must therefore be checked again when Yes arrives, or a turn without taps would be
    // skipped.
    Score()->TurnNum.set(0);
    window->OnResult(ConfirmResult::Yes);
    Step(5);
    EXPECT_EQ(BattleManager::Instance()->RotationMember(), first);
    EXPECT_EQ(flow->UILock, Lock::None) << "no skip was taken";
}

TEST_F(BattleControlsTest, SkillButtonsNeedOpenInputButALongPressOnlyAnUnheldScreen) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto window = Scenes::FindComponent<Presentation::BattleUIPopConfirmWnd>(Inactive::Include);
    // The skill handler takes a place in the party, so the member whose turn it is has to be
    // translated into that index first.
    const int rotation = BattleManager::Instance()->RotationMember()->InPartyIndex();

    flow->UILock = Lock::Soft;
    flow->OnSkillBtnEvent(rotation, TapKind::Tap);
    Step(2);
    EXPECT_FALSE(window->WindowActive()) << "a tap needs input fully open";
    flow->OnSkillBtnEvent(rotation, TapKind::LongTap);
    Step(2);
    const auto detail = Scenes::FindComponent<Presentation::BattleUIMemberDetailWnd>(Inactive::Include);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->WindowActive()) << "a long press works under a soft lock";
    Hud()->CloseOverwrapWindow();
    // Waits until the detail window has gone, so that it cannot be the reason why a later tap
    // opens nothing.
    StepUntil([&] { return !detail->WindowActive(); });

    flow->UILock = Lock::None;
    // The party has four members, so the remainder wraps from index 3 to 0 and always names
    // somebody whose turn it is not.
    flow->OnSkillBtnEvent((rotation + 1) % 4, TapKind::Tap);
    Step(2);
    EXPECT_FALSE(window->WindowActive()) << "only the member whose turn it is";
    // The confirm window opens even though the skill is uncharged; the charge matters only after
    // Yes, when the skill is dropped and no lock is left behind.
    flow->OnSkillBtnEvent(rotation, TapKind::Tap);
    StepUntil([&] { return window->WindowActive(); });
    window->OnResult(ConfirmResult::Yes);
    StepUntil([&] { return !flow->Threads().IsActive(BattleSceneFlow::BattleSceneThread::Confirm); });
    Step(2);
    EXPECT_EQ(flow->UILock, Lock::None) << "an uncharged skill, though confirmed, leaves input open";
}

TEST_F(BattleControlsTest, TheMenusRetireEndsTheBattleAsLost) {
    const Ref<BattleSceneFlow> flow = Enter();
    Scenes::Find("Top/Buttons/Menu")->GetComponent<Engine::Button>()->Click();
    const Ref<Presentation::BattleMenuWindow> menu = Hud()->Menu();
    ASSERT_TRUE(menu && menu->OnDecide);
    // Calling the callback is the decision itself, so the test does not depend on the buttons
    // inside the menu. It is asserted above, since it is set only once the menu has been opened.
    menu->OnDecide();
    StepUntil([this] { return Sent("api/quest/end") == 1; });
    // Read as soon as the end request has been counted and before further steps, so that the last
    // line sent is still that request.
    EXPECT_NE(network->sent.back().find(R"("status":"Failed")"), std::string::npos) << network->sent.back();
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() != SceneID::Puzzle; });
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleControlsTest, TheMenuOpenedWhileATapResolvesStaysOpenIntoTheNextInputRound) {
    const Ref<BattleSceneFlow> flow = Enter();
    // Auto play is used to get one tap on the board. The soft lock shows that the tap is being
    // resolved, and switching off at that point keeps a second tap from starting when input opens
    // again.
    flow->OnAutoPlayBtnClick();
    StepUntil([&] { return flow->UILock == Lock::Soft; });
    flow->OnAutoPlayBtnClick();
    Scenes::Find("Top/Buttons/Menu")->GetComponent<Engine::Button>()->Click();
    const Ref<Presentation::BattleMenuWindow> menu = Hud()->Menu();
    ASSERT_TRUE(menu && menu->Busy());

    StepUntil([&] { return flow->UILock == Lock::None; });
    // Five more frames let the new input round do its opening work, which is where a menu would be
    // closed by mistake.
    Step(5);
    EXPECT_TRUE(menu->Busy()) << "the new input round leaves the player's menu open";
    EXPECT_TRUE(Scenes::FindComponent<Presentation::BattleMenuContents>());

    // The end of the battle still closes it.
    Hud()->CloseOverwrapWindow();
    StepUntil([&] { return !menu->Busy(); });
}

TEST_F(BattleControlsTest, AFocusedLinkVeilsTheBoardUntilTheFocusEnds) {
    const Ref<BattleSceneFlow> flow = Enter();
    // The veil is inactive while input is open, so the search goes through its active parent, the
    // board.
    const Ref<Node> veil = Scenes::Find("Board")->Find("Veil");
    ASSERT_TRUE(veil);
    EXPECT_FALSE(veil->ActiveSelf()) << "input is open";
    flow->OnSelectedPanel(true, veil, 3, Element::Red);
    EXPECT_TRUE(veil->ActiveSelf());
    // The end of a focus comes without a node and with a count of 0; the handler has to accept the
    // null.
    flow->OnSelectedPanel(false, nullptr, 0, Element::Red);
    EXPECT_FALSE(veil->ActiveSelf());
}

TEST_F(BattleControlsTest, TappingTheFocusedEnemyAgainRemovesTheFocus) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto slime = BattleManager::Instance()->Enemys()->GetMonsters().front();
    const auto focused = [&] { return Score()->FocusEnemy() == slime; };
    // The battle may open with this enemy focused or not. The loop expects the opposite after the
    // first tap and the starting state after the second, so it holds either way.
    const bool before = focused();
    for (const bool expected : {!before, before}) {
        flow->CreateChangeTargetEvent(slime, TapKind::Tap);
        // The change of target runs as an event over the next frames, not inside the call.
        Step(2);
        EXPECT_EQ(focused(), expected);
    }
    EXPECT_EQ(flow->UILock, Lock::None);
}

TEST_F(BattleControlsTest, ChangingTheTargetToNoneRemovesTheFocusAndKeepsInputOpen) {
    const Ref<BattleSceneFlow> flow = Enter();
    auto event = std::make_shared<Events::ChangeTargetEvent>();
    // A plain EnemyMonsterBase that belongs to no wave stands for no target; the pointer itself is
    // not null.
    event->EnemyMonsterBase = std::make_shared<Entities::EnemyMonsterBase>();
    flow->EventWorker().Update(event);
    // Here the event's own flag, and not UILock, is what shows that the change does not hold up
    // input.
    EXPECT_FALSE(event->IsSerial);
    EXPECT_FALSE(Score()->FocusEnemy());
}

TEST_F(BattleControlsTest, ScriptNodesReadTheFeverGaugeAndFillTheSkillGauge) {
    Enter();
    // The fever check sends a full gauge one way and anything short of it the other; the colour queued on each way
    // shows which was taken.
    const auto node = [](int type, int id, const std::string& rest) {
        // The doubled braces are literal ones in the format string. The rest is pasted in after
        // the id, so it must be one or more complete pairs without outer braces: id 3 with the
        // panels pair gives {"NodeID":3,"panels":"r"}. An empty rest would leave a comma and break
        // the JSON.
        return NodeSerializeInfo{type, fmt::format(R"({{"NodeID":{},{}}})", id, rest)};
    };
    const std::string feverCheck = Json::Write(
        SerializableProcessData{
            5,
            {node(1, 1, R"("Exits":[{"Name":"Next","NextNodeID":2}])"),
             node(108, 2, R"("Exits":[{"Name":"Full","NextNodeID":3},{"Name":"Idle","NextNodeID":4}])"),
             node(1301, 3, R"("panels":"r")"), node(1301, 4, R"("panels":"b")")}},
        Json::Dialect::Plain);
    // nextafter gives the largest float below 1, so a check with any tolerance would call it full
    // and pick Red in place of Blue.
    for (const auto& [gauge, element] : {std::pair(1.0f, Element::Red), {std::nextafter(1.0f, 0.0f), Element::Blue}}) {
        Score()->Fever.set(gauge);
        // Each pass gets a runner of its own, so the colour picked in the first cannot be mistaken
        // for the result of the second.
        const Ref<BattleEventer> runner = Node::Create("Eventer")->AddComponent<BattleEventer>();
        runner->Play(feverCheck);
        Step(3);
        EXPECT_EQ(runner->PickElement(), element) << gauge;
    }

    // A skill gauge already full stays full, and its listeners hear of the whole range as added.
    const auto member = BattleManager::Instance()->Party()->GetAllMember()[Score()->GetRotationId(0)];
    const auto coolDown = Score()->GetScore(member)->SkillCoolDown;
    ASSERT_GT(coolDown->Max(), 0);
    // Filled before the listener is added, so the only change it can hear is the one made by the
    // script.
    coolDown->set(coolDown->Max());
    // An amount of -1 cannot come from a fill, which keeps a listener that was never called apart
    // from one told of 0.
    int added = -1;
    coolDown->OnChangeCallBack.Add([&](const auto&, int amount) { added = amount; });
    const std::string enableSkill = Json::Write(
        SerializableProcessData{5,
                                {node(1, 1, R"("Exits":[{"Name":"Next","NextNodeID":2}])"),
                                 node(11, 2, R"("MemberPossition":0,"Exits":[{"Name":"Next","NextNodeID":-1}])")}},
        Json::Dialect::Plain);
    const Ref<BattleEventer> runner = Node::Create("Eventer")->AddComponent<BattleEventer>();
    runner->Play(enableSkill);
    Step(3);
    EXPECT_EQ(coolDown->Value(), coolDown->Max());
    // The value did not move, since it was full already, yet the amount reported is the whole
    // range and not the difference of 0. Listeners that need the real change cannot take it from
    // this argument.
    EXPECT_EQ(added, coolDown->Max());
}

} // namespace
} // namespace Tamsel::Battle
