/*
 * Plays whole battles in the running game against scripted server answers, from the jumper's start
 * to the scene that follows. A test sets the answers, starts the quest or enters a shared battle,
 * and steps frames until input opens; then it acts on the flow, the facade or the score and checks
 * the score, the scene and the requests sent. The answers must be in place before the step that
 * asks for them. The singletons belong to the battle that is running, so they are fetched after it
 * has come up. Shared battles also need a state of the boss from the room before they open input.
 */
#include "battle/core/scene/BattleScene.h"
#include "api/records/CurrentQuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/combat/AttackAddition.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/entry/BattleJumper.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/MultiBattleParam.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/CombatSetting.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/presentation/effects/PopNumberTextCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/result/ResultScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "multiplayer/battle/MultiEventManager.h"
#include "platform/files/Files.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/dialog/CommonDialog.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Battle {
namespace {

// One member with three taps and 900 HP. Tests count on these numbers, and look for "run-7" again
// in the request that ends the quest.
constexpr char StartAnswer[] = R"({"QuestStartId": "run-7", "TeamSkillId": 0, "TeamSkillNeeds": 0,
    "Party": [{"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900}]})";

// Four members with 900 HP each, in party places 0 to 3. The damage shares and the party index
// that does not exist are worked out from this.
constexpr char FourAnswer[] = R"({"QuestStartId": "run-9", "Party": [
    {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10002, "InPartyIndex": 1, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10003, "InPartyIndex": 2, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10004, "InPartyIndex": 3, "TurnNum": 3, "MHp": 900}]})";

class BattleSceneTest : public Testing::PlayerTest {
protected:
    BattleSceneTest() {
        // The start answers do not name a quest, so this row decides which waves and enemies the
        // solo tests meet.
        quest = QuestMasterItemEx::Find(10, 1001, 100101);
        // The guide that a new player meets in this quest's battle has been shown: these tests are about the battle.
        GameMainManager::Instance()->UserData()->AddDispTutorial("firstcleartutrial" + std::to_string(quest->QuestId));
    }

    /// Starts the quest from a node of its own, as a screen would.
    Ref<BattleJumper> Start(Cell<std::vector<bool>> results) {
        const Ref<BattleJumper> jumper = Node::Create("Screen")->AddComponent<BattleJumper>();
        // The callback holds a copy of the cell, and copies share one vector, so the caller can
        // read the answer after Start has returned.
        jumper->Jump(quest, nullptr, [results](bool moved) { results->push_back(moved); });
        return jumper;
    }

    /// Steps until the battle takes the player's taps.
    void StepToInput() {
        // Looks the flow up anew in each step, because there is none until the battle scene has
        // built it.
        StepUntil([] {
            const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
            return flow && flow->UILock == BattleSceneFlow::EUILock::None;
        });
    }

    /// The one member of a shared battle's party.
    static MPMemberInfo Member() {
        // Has the same character, taps and HP as the solo answer, but handed over as a struct: no
        // start request is answered for a shared battle.
        MPMemberInfo member;
        member.Info = std::make_shared<Entities::CharaInfo>(Entities::CharaInfo{10001, 0, 1, Rarity{}});
        member.MHp = 900;
        member.TapCount = 3;
        return member;
    }

    /// Enters the quarry's shared battle by that road and steps until its event manager is there.
    template <class Param> Ref<Multi::MultiEventManager> EnterQuarry(BattleAwakeKind kind, const Param& param) {
        // Kept for the test's length, as the screen that starts a battle stays.
        coopJumper = Node::Create("Screen")->AddComponent<BattleJumper>();
        // Quest and Kind are set by hand before the jump, as JumpQuestBattle is given the
        // parameters alone.
        coopJumper->Quest = QuestMasterItemEx::Find(105, 10501, 100);
        coopJumper->Kind = kind;
        coopJumper->JumpQuestBattle(std::make_shared<MultiBattleParam>(param));
        // Waits for the event manager and not for open input, because a shared battle opens input
        // only after a Sync that the caller has yet to send.
        StepUntil([] { return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->MultiEvents(); });
        return BattleSceneFlow::Instance()->MultiEvents().As<Multi::MultiEventManager>();
    }

    /// The room tells of its boss in the quarry's mode.
    static void Sync(const Ref<Multi::MultiEventManager>& events, int64_t sequence, int64_t hp) {
        // The hp given here becomes the boss's HP when the battle builds it. Callers start with
        // sequence 1, 2 or 4, so the first state need not be number 1.
        Message::SyncResponse sync;
        sync.SequenceId = sequence;
        sync.Mode = 1;
        sync.Hp = hp;
        events->AddSyncEvent(sync);
    }

    /// Wins the quest with that answer to its end and says whether the result was told the clear moved the player
    /// on; the player's next quest is this one until then.
    bool WinMovesOn(const std::string& endAnswer) {
        network->answers["api/quest/start"] = StartAnswer;
        network->answers["api/quest/end"] = endAnswer;
        Start({});
        StepToInput();
        // Setting the result on the score is enough to end the battle; the running flow picks it
        // up, so no enemy has to be felled.
        BattleManager::Instance()->Score()->SetResult(BattleResult::Win);
        StepUntil([] {
            // The scene can be there before its data is, so both are awaited before ProgressNext
            // is asked.
            const Ref<Presentation::ResultScene> result = Scenes::FindComponent<Presentation::ResultScene>();
            return result && result->ResultDto;
        });
        return Scenes::FindComponent<Presentation::ResultScene>()->ResultDto->ProgressNext();
    }

    // Counts the sent lines that contain the text. A line holds the body as well as the path, and
    // a longer path with the same beginning counts too, so give enough of the path to be distinct.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            network->sent, [&](const std::string& line) { return line.find(path) != std::string::npos; }));
    }

    Row<RefQuestMaster> quest;
    Ref<BattleJumper> coopJumper;
};

TEST_F(BattleSceneTest, ASoloStartEntersTheBattleWithTheAnswersParameters) {
    network->answers["api/quest/start"] = StartAnswer;
    const Cell<std::vector<bool>> results;
    const Ref<BattleJumper> jumper = Start(results);
    EXPECT_TRUE(jumper->Busy());
    // This callback would add a false. The list being exactly {true} therefore shows both that the
    // first start succeeded and that the second was never answered.
    jumper->Jump(quest, nullptr, [results](bool) { results->push_back(false); });
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Puzzle; });

    EXPECT_EQ(*results, std::vector<bool>{true}) << "a second start while busy is ignored and never answered";
    EXPECT_EQ(Sent("api/quest/start"), 1);
    const Ref<BattleManager> manager = BattleManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Quest, quest);
    // Stops the test here if there are no parameters, since the next line reads through the
    // pointer.
    ASSERT_TRUE(manager->Param);
    EXPECT_EQ(manager->Param->QuestUniqueID(), "run-7");
    EXPECT_FALSE(manager->IsMultiBattle);
    EXPECT_FALSE(manager->IsIntroductionButtle);
    EXPECT_NE(manager->Seed, 0U);
}

TEST_F(BattleSceneTest, AStartAnsweredWithNothingSaysSoAndStaysWhereItWas) {
    network->answers["api/quest/start"] = "";
    const Cell<std::vector<bool>> results;
    const Ref<BattleJumper> jumper = Start(results);
    // Waits for the jumper to be free, because a start that fails brings no change of scene to
    // wait for.
    StepUntil([&] { return !jumper->Busy(); });

    EXPECT_EQ(*results, std::vector<bool>{false});
    EXPECT_TRUE(Main().IsSystemMessageBusy()) << "the player is told that the start did not go through";
    EXPECT_NE(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Puzzle);
}

TEST_F(BattleSceneTest, LeavingTheBattleAlwaysPutsTheTimeScaleBack) {
    network->answers["api/quest/start"] = StartAnswer;
    Start({});
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Puzzle; });
    // Set after the battle scene is current, so that its start cannot overwrite the 2. Leaving
    // must then bring the scale from 2 to 1.
    Time::SetScale(2);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Home; });
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleSceneTest, TheQuestEndReportsTheOutcomeWithTheStartId) {
    const Cell<std::shared_ptr<UserQuestEndResponse>> answer;
    // Runs the request alone, without a battle: everything it reports comes from the arguments. An
    // answer of "{}" still has to give the callback a response object.
    Finish(BattleScene::EndQuestRequest(
               quest, "run-7", [answer](const std::shared_ptr<UserQuestEndResponse>& got) { answer.Set(got); }, false),
           "api/quest/end", "{}");
    EXPECT_TRUE(*answer);
    // An assertion that ends the test, because back() on an empty list below would be undefined.
    ASSERT_EQ(Sent("api/quest/end"), 1);
    const std::string& body = network->sent.back();
    EXPECT_NE(body.find(R"("questStartId":"run-7")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("status":"Failed")"), std::string::npos) << body;
}

// Counts members, not entries: ids of 0 and below are empty places. {10001, 0, 10002, 10003,
// 10004} has five entries but four members and is valid, {0, -1} has no member, and five real ids
// are one too many.
TEST_F(BattleSceneTest, ParametersAreValidOnlyWithOneToFourMembersAndAQuest) {
    const auto party = [](std::vector<int> ids) {
        auto param = std::make_shared<BattleStartParam>();
        for (const int id : ids) {
            param->Party.push_back(std::make_shared<JsonMemberInfo>());
            param->Party.back()->_characterId = id;
        }
        return param;
    };
    // Hides the fixture's quest of the same name; here it is the server's record of the three ids,
    // which Valid has to match to a master row.
    const auto quest = std::make_shared<UserCurrentQuestDataResponse>(UserCurrentQuestDataResponse{10, 1001, 100101});
    const struct {
        std::vector<int> ids;
        bool valid;
    } cases[] = {{{10001}, true},
                 {{10001, 0, 10002, 10003, 10004}, true},
                 {{}, false},
                 {{0, -1}, false},
                 {{10001, 10002, 10003, 10004, 10005}, false}};
    for (const auto& [ids, valid] : cases) {
        BattleArgment argment;
        argment.Param = party(ids);
        argment.QuestData = quest;
        EXPECT_EQ(argment.Valid(), valid) << ids.size() << " entries";
    }
    // The party is one that passed above, so only the quest id 999 can make this invalid.
    BattleArgment unknown;
    unknown.Param = party({10001});
    unknown.QuestData = std::make_shared<UserCurrentQuestDataResponse>(UserCurrentQuestDataResponse{10, 1001, 999});
    EXPECT_FALSE(unknown.Valid()) << "a quest without a row";
}

TEST_F(BattleSceneTest, ParametersWithoutAPartyLeaveForTheJunction) {
    network->answers["api/quest/start"] = R"({"QuestStartId": "run-8", "Party": []})";
    Start({});
    // The battle has to be entered first. Without this wait the next one would be met at once by
    // the scene the test starts in.
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Puzzle; });
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() != SceneID::Puzzle; });
    // Gives the scene time to be taken down, as the current scene's id changes before the old
    // instance has to be gone.
    StepSeconds(1);
    EXPECT_FALSE(BattleScene::Instance()) << "the battle scene is gone";
    EXPECT_EQ(Sent("api/quest/end"), 0);
}

// Master data that a battle cannot play, as a server may send it, ends in "The data could not be read." and leaves the
// battle at once: no waves, an enemy without its row, a gap between waves, a group that could not be loaded (as the
// enemies' are when a monster is missing).
TEST_F(BattleSceneTest, MasterDataThatTheBattleCannotPlayIsToldAndLeft) {
    // Read and decoded once and then kept; each case below changes a copy, so no case sees the
    // damage of the one before.
    static const auto record =
        MasterItem::Decode(Platform::Files::Read(Resources::DefaultFolder() / PackedMasters::ClientRecordFile).value());
    // Builds a change that replaces the JSON of one master type. The check for the key guards
    // against a misspelt name, which would add a new entry and leave the real rows whole.
    const auto rows = [](const char* key, const char* json) {
        return [key, json](MasterItem& changed, MasterGroup&) {
            ASSERT_TRUE(changed.MasterByType.contains(key)) << key;
            changed.MasterByType[key] = json;
        };
    };
    // The first three cases change the record's JSON, the last two clear a pointer in the combined
    // group. Both kinds share one signature, and each ignores the argument it has no use for. The
    // gap is a single wave row with WaveCount 2 and none with 1.
    const std::pair<const char*, std::function<void(MasterItem&, MasterGroup&)>> cases[] = {
        {"no waves", rows("waveMaster", "[]")},
        {"no enemy rows", rows("enemyMaster", "[]")},
        {"a gap", rows("waveMaster", R"([{"WaveId":100101,"WaveCount":2,"SerialNumber":1,"EnemyId":1}])")},
        {"no panels", [](MasterItem&, MasterGroup& masters) { masters.PanelMasterItems = nullptr; }},
        {"no enemies", [](MasterItem&, MasterGroup& masters) { masters.EnemyItem = nullptr; }},
    };
    for (const auto& [name, change] : cases) {
        MasterItem changed = *record;
        MasterGroup unchanged;
        // Runs before the record is combined, so that changed JSON reaches the group. The group
        // passed here is a throwaway, so for the pointer cases this call has no effect.
        change(changed, unchanged);
        MasterGroup masters = MasterItemEx::CombineMasterSet(changed);
        // Runs again on the combined group, where the pointer cases take hold. For the JSON cases
        // it only rewrites the same text in a record that has already been used.
        change(changed, masters);
        MasterManager::Instance()->Install(masters);
        network->answers["api/quest/start"] = StartAnswer;
        Start({});
        // Makes sure the battle scene did come up, so that the wait for leaving it is not met
        // before the battle was entered.
        StepUntil([] { return BattleScene::Instance() != nullptr; });
        StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() != SceneID::Puzzle; });
        EXPECT_TRUE(Main().IsSystemMessageBusy()) << name;
        // Goes home between the cases so that the next start begins from the same scene, with no
        // battle scene left.
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
        StepUntil(
            [] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Home && !BattleScene::Instance(); });
        // The message must be closed before the next case, or its check for a message would be met
        // by this one.
        StepUntil([] { return !Main().IsSystemMessageBusy(); });
    }
    // Covers all five cases together: none of these battles was reported as ended.
    EXPECT_EQ(Sent("api/quest/end"), 0);
}

TEST_F(BattleSceneTest, ASkippedTurnGoesRoundThePartyAndTheEnemiesToTheNextRound) {
    network->answers["api/quest/start"] = StartAnswer;
    Start({});
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Puzzle; });
    StepToInput();
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    EXPECT_EQ(score->TurnNum.Value(), 3) << "the member's taps";
    EXPECT_EQ(score->TotalRound.Value(), 0) << "the first turn does not advance the round";

    // Stands for the player ending the turn without using the three taps.
    flow->RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    Step();
    // Checked before the wait below, since input was still open when the event was requested and
    // the wait would otherwise pass without a turn having been played.
    EXPECT_NE(flow->UILock, BattleSceneFlow::EUILock::None) << "the skip closed input";
    StepUntil([&] { return flow->UILock == BattleSceneFlow::EUILock::None; });
    EXPECT_EQ(score->TotalRound.Value(), 1);
    // The taps are back at the member's 3 for the new round.
    EXPECT_EQ(score->TurnNum.Value(), 3);
    EXPECT_EQ(Sent("api/quest/end"), 0);
}

TEST_F(BattleSceneTest, LinksFeedTheRotationMemberTheGaugeAndTheMana) {
    network->answers["api/quest/start"] = FourAnswer;
    Start({});
    StepToInput();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const auto rowan = manager->RotationMember();
    ASSERT_TRUE(rowan);
    // The colour checks below depend on this member being red, so the test stops if the master
    // data says otherwise.
    ASSERT_EQ(rowan->Element(), Element::Red);

    EXPECT_TRUE(facade->StashEnergy(Element::Red, 3, rowan, false)) << "his own colour";
    // Heal panels are refused, and so is a link of no panels. Neither may add to the bonus count
    // or to the list of charcoals checked next.
    EXPECT_FALSE(facade->StashEnergy(Element::Heal, 3, rowan, false));
    EXPECT_FALSE(facade->StashEnergy(Element::Blue, 0, rowan, false));
    EXPECT_EQ(score->Records.ColorBonusCount.Value(), 1);
    // Three red panels on a red member give 3 x 2 = 6. The list has this one entry, so the two
    // refused links left nothing behind.
    EXPECT_EQ(score->GetScore(rowan)->Round.GetAtkCharcoals(), std::vector<int>{6}) << "his colour counts double";

    // Four panels give four mana, although blue is not the member's colour.
    facade->CalcLinkedPanel(AtkType::Normal, Element::Blue, 4);
    EXPECT_EQ(score->Mana.Value(), 4);

    manager->Mode().Set(PuzzleMode::Fever);
    facade->CalcLinkedPanel(AtkType::Normal, Element::Blue, 4);
    EXPECT_EQ(score->Mana.Value(), 4) << "a fever link feeds the members only";
    // Back to the normal mode, so that the next check fails or passes because of the fallen member
    // and not because of the fever.
    manager->Mode().Set(PuzzleMode::Normal);

    score->GetScore(rowan)->HP->set(0);
    facade->CalcLinkedPanel(AtkType::Normal, Element::Blue, 4);
    EXPECT_EQ(score->Mana.Value(), 4) << "nor does a link of a fallen member";
}

// Damage is split evenly between the members with HP left, in whole numbers: 100 over three is 33
// each, and the remaining 1 is dealt to nobody.
TEST_F(BattleSceneTest, DirectDamageOnAFallenMemberIsSharedByThoseStanding) {
    network->answers["api/quest/start"] = FourAnswer;
    Start({});
    StepToInput();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    // Reads the score at each call, so the same helper gives the HP after every round of damage.
    const auto hp = [&](int slot) { return score->GetScore((*manager->Party())[slot])->HP->Value(); };
    // Sets the HP directly, without a hit, so no damage is shared out by the fall itself.
    const auto fell = [&](int slot) { score->GetScore((*manager->Party())[slot])->HP->set(0); };

    fell(0);
    facade->DamagedPartyDirect(100, Element::None);
    EXPECT_EQ(hp(1), 900 - 33);
    EXPECT_EQ(hp(2), 900 - 33);
    EXPECT_EQ(hp(3), 900 - 33);

    fell(1);
    fell(2);
    facade->DamagedPartyDirect(100, Element::None);
    // The last member had 867 after the first round and has 767 now, the whole 100 being his.
    EXPECT_EQ(hp(3), 900 - 33 - 100) << "the one left takes it all";

    fell(3);
    // The number of members standing is now zero, which must not be used as a divisor.
    facade->DamagedPartyDirect(100, Element::None);
    EXPECT_EQ(hp(0), 0) << "with nobody standing nothing happens";
}

TEST_F(BattleSceneTest, TheFinalHitStopHoldsThePresentationsAndEndsAtNormalSpeed) {
    network->answers["api/quest/start"] = StartAnswer;
    Start({});
    StepToInput();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    // A chosen speed of 2 makes the end of the test tell: returning to the player's speed would
    // give 2, while the final hit stop must leave 1.
    BattleManager::Instance()->GameSpeed().SetScale(2);
    facade->HitStopFinal();
    Step();
    EXPECT_TRUE(facade->FinalHit);
    EXPECT_FALSE(facade->DirectionCounter().Empty()) << "the poison routines wait for it";
    EXPECT_FLOAT_EQ(Time::Scale(), HitStopSetting{}.TimeScale);
    // Asks for another scale while the final hit stop runs. If it were taken, the scale would
    // change from the setting's value.
    facade->HitStop(0.5f, 1);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), HitStopSetting{}.TimeScale) << "no other hit stop meanwhile";

    // Ends only when the flag falls by itself; the counter must be empty by then, or whatever
    // waits for it would hang.
    StepUntil([&] { return !facade->FinalHit; });
    EXPECT_EQ(Time::Scale(), 1) << "normal speed, not the chosen one";
    EXPECT_TRUE(facade->DirectionCounter().Empty());
}

TEST_F(BattleSceneTest, ACriticalNumberWithoutItsTagStillPlaysItsEffectAndStopsTheHit) {
    network->answers["api/quest/start"] = StartAnswer;
    Start({});
    StepToInput();
    const Ref<Text> text = Node::Create("Number")->AddComponent<Text>();
    // None may exist yet, or the search after the number is set could find an older effect.
    ASSERT_FALSE(Scenes::Find("Critical(Clone)"));
    PopNumberTextCtrl(text).SetNumber(12, text->Owner(), AttackAddition::Critical, true);
    Step();
    // Each digit becomes a sprite of its own: 12 gives cd1 and then cd2.
    EXPECT_EQ(text->GetText(), R"(<sprite name="cd1"><sprite name="cd2">)");
    EXPECT_TRUE(Scenes::Find("Critical(Clone)")) << "the critical's effect plays at the number";
    // The slower time comes from the critical's own setting and not from the ordinary hit stop.
    EXPECT_FLOAT_EQ(Time::Scale(), BattleSetting::Instance()->Combat()->Critical().CriticalHitStopTimeScale());
}

TEST_F(BattleSceneTest, ASkillThatCannotBeUsedLeavesInputOpen) {
    network->answers["api/quest/start"] = FourAnswer;
    Start({});
    StepToInput();
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    // The party has places 0 to 3, so 7 finds no score. Place 0 exists, but its skill has no
    // charge at the start of a battle.
    for (const int index : {7, 0}) {
        auto event = std::make_shared<Events::SkillEvent>();
        event->Index = index;
        event->MemberBase = std::make_shared<Entities::MemberBase>();
        event->MemberBase->InPartyIndex = index;
        // Handed straight to the worker, so that IsSerial can be read right after the call, before
        // the flow takes another step.
        flow->EventWorker().Update(event);
        EXPECT_FALSE(event->IsSerial) << "party index " << index << ": no score, or a skill not charged";
    }
    Step();
    EXPECT_EQ(flow->UILock, BattleSceneFlow::EUILock::None);
    // A refused skill must leave the default speed alone too, or later hit stops would return to a
    // wrong one.
    EXPECT_EQ(BattleManager::Instance()->GameSpeed().DefaultGameSpeed(), 1) << "the speed hit stops return to";
}

TEST_F(BattleSceneTest, ARetireReportsADefeatAndLeavesForTheJunction) {
    network->answers["api/quest/start"] = StartAnswer;
    network->answers["api/quest/end"] = "{}";
    Start({});
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Puzzle; });
    StepToInput();

    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    // Puts the retire in as the main flow, as a confirmed choice in the menu would, without going
    // through a window.
    flow->NextMainFlow(flow->FlowRetire());
    StepUntil([this] { return Sent("api/quest/end") == 1; });
    EXPECT_NE(network->sent.back().find(R"("status":"Failed")"), std::string::npos) << network->sent.back();
    EXPECT_NE(network->sent.back().find(R"("questStartId":"run-7")"), std::string::npos);
    // Read at the moment the request has gone out, so the effect must have been removed before the
    // report. A time-out differs here and keeps its effect.
    EXPECT_FALSE(Scenes::Find("Lose(Clone)")) << "a defeat takes its lose effect away once it has played";
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() != SceneID::Puzzle; });
}

TEST_F(BattleSceneTest, AWinWhoseQuestEndBringsNoRecordGoesHomeWithoutTheResult) {
    // A failed request goes to the scene's error handling and from there to the title; only an answer that holds
    // nothing comes back here.
    network->answers["api/quest/start"] = StartAnswer;
    // Valid JSON that holds no record. The request itself succeeds, which is what sets this case
    // apart from a failed one.
    network->answers["api/quest/end"] = "null";
    Start({});
    StepToInput();
    BattleManager::Instance()->Score()->SetResult(BattleResult::Win);
    bool result = false;
    bool junction = false;
    // Looks at the scene in every step and keeps what it saw with |=, because a result or junction
    // that came and went would not show at the end.
    StepUntil([&] {
        result |= GameSceneManager::Instance()->CurrentSceneID() == SceneID::Result;
        // The junction would send the player home as well, but only after it had come up.
        junction |= GameSceneManager::Instance()->CurrentSceneID() == SceneID::Junction;
        return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Home;
    });
    EXPECT_EQ(Sent("api/quest/end"), 1);
    EXPECT_FALSE(result);
    EXPECT_FALSE(junction) << "a won battle goes straight home";
}

TEST_F(BattleSceneTest, AWinThatLeavesTheNextQuestAsItWasIsNoFirstClear) {
    // The answer names quest 100101, the one just played and already the player's next, so nothing
    // moved on.
    EXPECT_FALSE(WinMovesOn(R"({"currentQuest": {"groupId": 10, "stageId": 1001, "questId": 100101}})"));
}

TEST_F(BattleSceneTest, AWinThatMovesTheNextQuestOnIsAFirstClear) {
    // The answer names 100102 where the player stood at 100101, and this difference is what makes
    // it a first clear.
    EXPECT_TRUE(WinMovesOn(R"({"currentQuest": {"groupId": 10, "stageId": 1001, "questId": 100102}})"));
}

TEST_F(BattleSceneTest, AQuestOfATutorialMapIsReportedClearedWhenItsTimeRanOutAndShowsNoResult) {
    network->answers["api/quest/start"] = StartAnswer;
    network->answers["api/quest/end"] = "{}";
    Start({});
    StepToInput();
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Changes a copy of the map, because the row itself is shared master data and a changed type
    // would reach other tests. The battle has to be given the copy before its result is set.
    auto tutorial = std::make_shared<WorldMapMaster>(*manager->Map);
    tutorial->MapType = MapType::Tutorial;
    manager->Map = tutorial;
    // A time-out would be reported as "Failed" on another map, as the next test shows; the
    // tutorial type alone turns it into "Cleared".
    manager->Score()->SetResult(BattleResult::TimeOut);
    bool result = false;
    StepUntil([&] {
        result |= GameSceneManager::Instance()->CurrentSceneID() == SceneID::Result;
        return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Junction;
    });
    ASSERT_EQ(Sent("api/quest/end"), 1);
    // Searches for the line instead of taking the last one, since further requests may have been
    // sent by the time the junction is current.
    const auto end = std::ranges::find_if(
        network->sent, [](const std::string& line) { return line.find("api/quest/end") != std::string::npos; });
    EXPECT_NE(end->find(R"("status":"Cleared")"), std::string::npos) << *end;
    EXPECT_FALSE(result);
}

TEST_F(BattleSceneTest, ATimeOutReportsADefeatAndLeavesItsLoseEffectStanding) {
    network->answers["api/quest/start"] = StartAnswer;
    network->answers["api/quest/end"] = "{}";
    Start({});
    StepToInput();
    // The same result as in the tutorial test, but with the map left as it is, so the ordinary
    // defeat is reported.
    BattleManager::Instance()->Score()->SetResult(BattleResult::TimeOut);
    StepUntil([this] { return Sent("api/quest/end") == 1; });
    EXPECT_NE(network->sent.back().find(R"("status":"Failed")"), std::string::npos) << network->sent.back();
    EXPECT_TRUE(Scenes::Find("Lose(Clone)"));
}

TEST_F(BattleSceneTest, HitsLowerTheShownEnemiesAndTheLastWaveFelledWinsTheQuest) {
    // The first slime leaves a chest, which is counted before the win.
    network->answers["api/quest/start"] = R"({"QuestStartId": "run-7", "Party": [
        {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900}],
        "Droppers": [{"EnemyId": 1, "ItemCategory": "Coin", "ItemId": 2001, "Count": 100, "ChestId": 1}]})";
    network->answers["api/quest/end"] = "{}";
    Start({});
    const auto inputOpen = [] {
        return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
    };
    StepUntil(inputOpen);
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    // Marked as true damage so that the amount is taken as given; the checks below expect exactly
    // 100 to go.
    const auto hit = [](int damage) {
        auto attack = std::make_shared<Combat::BattleAttackInfo>();
        attack->Damage = damage;
        attack->SetTrueDamage(true);
        return attack;
    };
    const auto hp = [&](const std::shared_ptr<Combat::EnemyMonster>& enemy) {
        return score->GetScore(enemy)->HP->Value();
    };
    // Hits each enemy of the current wave for far more than its HP, then skips the turn. It asks
    // the manager for the monsters at each call, so the second call meets the second wave.
    const auto fellWave = [&] {
        for (const auto& enemy : manager->Enemys()->GetMonsters()) {
            facade->DamagedSingleEnemy(hit(1000000), enemy);
        }
        // The deaths are seen to once the turn goes on.
        flow->RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    };

    const auto slime = manager->Enemys()->GetMonsters().front();
    // Taken from the score and not written as a number, so the test does not depend on the slime's
    // HP in the master data.
    const int full = hp(slime);
    const Ref<Presentation::UIEnemysInfoCtrl> hud = Scenes::FindComponent<Presentation::BattleUI>()->EnemyUI();
    // Hidden on purpose, so that the check after the hit proves that the hit brought it back.
    hud->Owner().SetActive(false);
    facade->DamagedSingleEnemy(hit(100), slime);
    EXPECT_EQ(hp(slime), full - 100) << "as its number pops";
    EXPECT_TRUE(hud->Owner().ActiveSelf()) << "a hit shows the enemies' HP";
    // Takes the slime off the display while it is alive. The hit that follows must be dropped, so
    // the HP stays at full - 100 and does not fall to full - 200.
    hud->UnjoinEnemy(hud->Item(slime));
    facade->DamagedSingleEnemy(hit(100), slime);
    EXPECT_EQ(hp(slime), full - 100) << "an enemy no longer shown takes nothing";
    // The slime has to be joined again before the wave is felled; unshown, it would take no damage
    // and the wave would not end.
    hud->JoinEnemy(slime, {});

    fellWave();
    // Wave counts from 0, so 1 is the second wave. Input is awaited as well, because the number
    // can change while the board is still closed.
    StepUntil([&] { return score->Wave.Value() == 1 && inputOpen(); });
    EXPECT_EQ(manager->Enemys()->Count(), 2) << "the second wave";
    EXPECT_EQ(Sent("api/quest/end"), 0);
    EXPECT_EQ(manager->Param->QuestDropper()->MemoryDroppers[1], 1) << "its spark reached the counter";

    // No wave follows this one, so felling it must lead to the report, without the result being
    // set by the test.
    fellWave();
    StepUntil([this] { return Sent("api/quest/end") == 1; });
    EXPECT_NE(network->sent.back().find(R"("status":"Cleared")"), std::string::npos) << network->sent.back();
}

// Walks both ways into a shared battle. A created room brings its own id, 77, and no time to
// continue; a return has no id of its own, so the jumper's 5 is used, and it brings a continue
// deadline.
TEST_F(BattleSceneTest, TheRoomsAnswersGiveASharedBattleItsIdAndDeadlines) {
    const Row<RefQuestMaster> quarry = QuestMasterItemEx::Find(105, 10501, 100);
    const MPMemberInfo member = Member();
    MultiBattleCreateParam created;
    created.Party = std::vector{member};
    created.BattleSeconds = 1800;
    created.BattleId = 77;
    MultiBattleInterraptParam back;
    // Copies only the base part, party and length, out of the created room's answer. The id 77
    // stays behind, which is why 5 is expected on this road.
    static_cast<MultiBattleStartParam&>(back) = created;
    // Given in minutes, while the manager keeps seconds: 3 becomes the 180 in the table below.
    back.RestOfMinute = 3;
    struct Road {
        BattleParamPtr param;
        int64_t battleId;
        float continueIn;
    };
    for (const Road& road : {Road{std::make_shared<MultiBattleParam>(created), 77, 0},
                             Road{std::make_shared<MultiBattleParam>(back), 5, 180}}) {
        const Ref<BattleJumper> jumper = Node::Create("Screen")->AddComponent<BattleJumper>();
        jumper->Quest = quarry;
        // Set on both roads, so that the created room's 77 is seen to win over it.
        jumper->BattleId = 5;
        jumper->Kind = road.continueIn > 0 ? BattleAwakeKind::MultiContinue : BattleAwakeKind::MultiHost;
        // Taken just before the jump, as the deadlines count from there: the limit is expected at
        // now + 1800, give or take a second.
        const float now = static_cast<float>(Time::UnscaledNow());
        jumper->JumpQuestBattle(road.param);
        EXPECT_EQ(jumper->Finaly, BattleJumper::Result::Success);
        // Waits for the parameters as well as the manager, since the manager can exist before it
        // has been handed them.
        StepUntil([] { return BattleManager::Instance() && BattleManager::Instance()->Param; });
        const Ref<BattleManager> manager = BattleManager::Instance();
        EXPECT_TRUE(manager->IsMultiBattle);
        EXPECT_EQ(manager->Quest, quarry);
        EXPECT_EQ(manager->MultiBattleId, road.battleId) << "a created room's id, else the one the jumper held";
        EXPECT_NEAR(manager->MultiLimitTime, now + 1800, 1);
        if (road.continueIn > 0) {
            EXPECT_NEAR(manager->MultiContinueTime, now + road.continueIn, 0.5);
        } else {
            // Zero stands for no continue deadline.
            EXPECT_EQ(manager->MultiContinueTime, 0);
        }
        EXPECT_EQ(manager->Party()->Count(), 1);
        // Leaves this battle before the next road, so that the wait for a manager is not answered
        // by the old one.
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
        StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Home; });
    }
}

TEST_F(BattleSceneTest, ASharedBattleWaitsForTheRoomsStateOfTheBossAndBuildsItFromThat) {
    const MPMemberInfo member = Member();
    MultiBattleStartParam start;
    start.Party = std::vector{member};
    start.BattleSeconds = 1800;
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiJoine, start);
    // No state has been sent, so five seconds must pass without the lock opening or an enemy
    // appearing.
    StepSeconds(5);
    EXPECT_EQ(BattleSceneFlow::Instance()->UILock, BattleSceneFlow::EUILock::Soft)
        << "no state, no battle: the menu alone";
    EXPECT_TRUE(BattleManager::Instance()->Enemys()->GetMonsters().empty());

    Sync(events, 4, 9000);
    StepToInput();
    const auto monsters = BattleManager::Instance()->Enemys()->GetMonsters();
    // Stops the test if there is no boss, since front() on an empty list would be undefined.
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(BattleManager::Instance()->Score()->GetScore(monsters.front())->HP->Value(), 9000);
    EXPECT_TRUE(events->SyncOn());

    // The room's win, while its states are shown, lets the manager go at once; no later message is taken.
    Message::ResultResponse won;
    won.Result = MultiResultType::Win;
    // No step follows this call: the manager must be gone and the result set by the time it
    // returns.
    events->AddResultEvent(won);
    EXPECT_FALSE(BattleSceneFlow::Instance()->MultiEvents());
    EXPECT_EQ(BattleManager::Instance()->Score()->Result(), BattleResult::Win);
}

TEST_F(BattleSceneTest, ComingBackToAFallenPartyOpensTheContinueWindowWithTheTimeThatIsLeft) {
    const MPMemberInfo member = Member();
    MultiBattleInterraptParam back;
    back.Party = std::vector{member};
    back.BattleSeconds = 1800;
    // Two minutes from the room's answer, expected below as 120 seconds on the unscaled clock.
    back.RestOfMinute = 2;
    const float now = static_cast<float>(Time::UnscaledNow());
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiContinue, back);
    Sync(events, 2, 20000);
    // The window appears before its contents have loaded, so each link is tested in turn before
    // the next is used.
    StepUntil([events] { return events && events->ContinueWindow() && events->ContinueWindow()->Contents(); });
    EXPECT_EQ(BattleManager::Instance()->Score()->Result(), BattleResult::Continue);
    EXPECT_NEAR(events->ContinueTime, now + 120, 0.5) << "two minutes from the room's answer";
    // Hard and not Soft: waiting for the room's first state still leaves the menu, while this
    // window shuts that out as well.
    EXPECT_EQ(BattleSceneFlow::Instance()->UILock, BattleSceneFlow::EUILock::Hard) << "the board waits behind it";
    EXPECT_EQ(BattleManager::Instance()->Enemys()->GetMonsters().size(), 1u);
}

TEST_F(BattleSceneTest, ABrokenChannelTakesTheOpenContinueWindowAwayWithTheBattle) {
    const MPMemberInfo member = Member();
    MultiBattleInterraptParam back;
    back.Party = std::vector{member};
    back.BattleSeconds = 1800;
    back.RestOfMinute = 2;
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiContinue, back);
    Sync(events, 2, 20000);
    StepUntil([events] { return events && events->ContinueWindow() && events->ContinueWindow()->Contents(); });
    // Kept in a reference of its own, so it can be looked at after the event manager and its
    // window are gone.
    const Ref<Multi::MultiContinueContents> contents = events->ContinueWindow()->Contents();

    // Called directly, in place of a connection that really breaks.
    BattleSceneFlow::Instance()->OnNetWorkError();
    EXPECT_FALSE(events->ContinueWindow()->Busy()) << "it reports no choice";
    // Destroyed or merely hidden will both do: a reference to a destroyed object tests false, and
    // the second half is then not evaluated.
    StepUntil([contents] { return !contents || !contents->Owner().ActiveInHierarchy(); }, 5);
    EXPECT_TRUE(!contents || !contents->Owner().ActiveInHierarchy()) << "it does not stay over the lobby";
}

TEST_F(BattleSceneTest, ARetireThatTheRoomsWinOvertakesStillTakesTheIndicatorDown) {
    const MPMemberInfo member = Member();
    MultiBattleStartParam start;
    start.Party = std::vector{member};
    start.BattleSeconds = 1800;
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiJoine, start);
    Sync(events, 1, 9000);
    StepToInput();

    // The other players' win has come in while the retire is on its way.
    BattleManager::Instance()->Score()->SetResult(BattleResult::Win);
    // Starts the retire when the score already holds the win. It must neither turn the result into
    // a defeat nor leave its loading indicator up.
    BattleSceneFlow::Instance()->NextMainFlow(BattleSceneFlow::Instance()->FlowRetire());
    Step(3);
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(BattleSceneFlow::Instance()->MultiEvents()) << "the win's step lets the manager go";
    EXPECT_EQ(BattleManager::Instance()->Score()->Result(), BattleResult::Win);
}

TEST_F(BattleSceneTest, ASharedBattlesTimeOutLetsItsEventManagerGoFirst) {
    MultiBattleStartParam start;
    start.Party = std::vector{Member()};
    start.BattleSeconds = 1800;
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiJoine, start);
    Sync(events, 1, 9000);
    StepToInput();
    // Held for the checks below, which read the flow itself after the time-out has begun.
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    // Runs the time-out flow directly, so the test need not wait for the 1800 seconds to pass.
    flow->NextMainFlow(flow->FlowTimeOut());
    Step(2);
    EXPECT_FALSE(flow->MultiEvents()) << "no later message of the room is taken";
    EXPECT_EQ(BattleManager::Instance()->Score()->Result(), BattleResult::TimeOut);
}

TEST_F(BattleSceneTest, ALostChannelLeavesForTheLobbyWithTheBattleToEnterAgain) {
    // Both lists are empty, so the lobby can learn of the battle only from the lookup by id.
    network->answers["api/multi/list"] = R"({"battles":[]})";
    network->answers["api/multi/mylist"] = R"({"battles":[]})";
    // The key includes the query, so this answer is for battle 77 alone, the id that the created
    // room gave. Neither a result nor a continue is set, so the battle is still open to enter.
    network->answers["api/multi/battle?battleId=77"] =
        R"({"battle":{"battleId":77,"groupId":105,"stageId":10501,"questId":100,"result":"None","continue":"None"}})";
    MultiBattleCreateParam created;
    created.Party = std::vector{Member()};
    created.BattleSeconds = 1800;
    created.BattleId = 77;
    const Ref<Multi::MultiEventManager> events = EnterQuarry(BattleAwakeKind::MultiHost, created);
    Sync(events, 1, 9000);
    StepToInput();

    // Stands for the loss of the channel. Unlike the test with the open continue window, this one
    // goes on through the dialog to the lobby.
    BattleSceneFlow::Instance()->OnNetWorkError();
    const auto dialog = [] {
        // Takes the last dialog under the anchor, the newest one, and gives an empty reference
        // while there is none, as back() needs at least one entry.
        const auto dialogs = Main().WndAnchor()->GetComponentsInChildren<CommonDialog>();
        return dialogs.empty() ? Ref<CommonDialog>() : dialogs.back();
    };
    StepUntil([&] { return static_cast<bool>(dialog()); });
    // Leaves the dialog half a second to open before it is answered.
    StepSeconds(0.5f);
    // Setting the result stands for the player's press of the button; the move to the lobby waits
    // for it.
    dialog()->Result = CommonDialog::Accepted;
    StepUntil([] { return GameSceneManager::Instance()->CurrentSceneID() == SceneID::MultiList; });
    // The lobby sends its requests after it has become the current scene, so they need some time
    // before they are counted.
    StepSeconds(1);
    EXPECT_EQ(Sent("api/multi/battle?battleId=77"), 1) << "the lobby looks the battle up to offer it again";
}

} // namespace
} // namespace Tamsel::Battle
