/*
 * Drives the event manager of a shared battle with the messages that a room sends and checks what
 * comes of them in the boss's HP, the score's result, the log and the text displays. The fixture
 * builds the battle first, then the manager from a layout, and leaves syncs off. From there a
 * newer state is taken into LatestSync at once, but reaches the boss only when SyncCtrl(true) runs
 * or while syncs are already on. Gains and the result's teardown wait for the same switch, so the
 * order of SyncCtrl and the message calls decides what each of those tests sees. The remaining
 * tests cover players, stamps, queued skills, the clock, request ids and the continue window.
 */
#include "multiplayer/battle/MultiEventManager.h"
#include "battle/combat/CombatFixture.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/stamp/StampDisplayCtrl.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "multiplayer/battle/MultiAffect.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "multiplayer/battle/MultiLogger.h"
#include "support/PlayerTest.h"
#include "ui/buttons/UIButtonObj.h"
#include "userdata/UserData.h"

#include <regex>
#include <set>

namespace Tamsel::Multi {
namespace {

using Battle::BattleResult;

/// A shared battle against the quarry's golem with the player's first character, and its event manager with the
/// displays that it fills. No channel: the room's messages are handed to the manager's receivers as they would arrive.
class MultiEventManagerTest : public Testing::PlayerTest {
protected:
    MultiEventManagerTest() {
        const Ref<Node> battle = Node::Create("Battle");
        manager = battle->AddComponent<Battle::BattleManager>();
        manager->IsMultiBattle = true;
        // The keys are group, stage and quest, in that order.
        manager->Quest = QuestMasterItemEx::Find(105, 10501, 100);
        EXPECT_TRUE(manager->Party()->ApplyParty({std::make_shared<Battle::Combat::Testing::StatsInfo>(
            Battle::Combat::Testing::MemberStats{.CharacterId = Rowan}, 0)}));
        // The score is set up from the party, so the party has to be applied before this.
        manager->Score()->Init(*manager->Party());
        Battle::EnemySyncInfo start{.Mode = 1, .Hp = 24000};
        // From here on the boss stands at 24000 HP, the figure that the tests compare against.
        // BossHp reads the first monster, so it can be called only after this.
        manager->ReadyEnemy(&start);
        // The single log entry with Addition 0 is enough here, since the attacks in these tests
        // carry no addition. The display names must match the child nodes below, which TextOf and
        // Hits look up by path.
        events = Make<MultiEventManager>(R"(
Events:
  Multi::MultiEventManager:
    _timeCounter: {Counter: Time}
    _usersDisp: Players
    _contributionPop: {_contribution: Gain}
    _stampDisp: Pops
    _atkLogger: {_nodePrefabs: [{Addition: 0, Prefab: Log/Templates/Hit}], _pooler: Log, _anchor: Log/Hits}
  children:
    Time: {text: ""}
    Players: {text: ""}
    Gain: {text: ""}
    Pops: {use: Battle/StampPops}
    Log: {use: Multi/BattleLog}
)");
        events->Ready();
        // Each test starts with syncs held, so one that expects a state on the boss has to switch
        // them on itself.
        events->SyncCtrl(false);
    }

    static Message::SyncResponse Sync(int64_t sequence, int64_t hp) {
        Message::SyncResponse sync;
        sync.SequenceId = sequence;
        sync.Mode = 1;
        sync.Hp = hp;
        return sync;
    }

    /// The partners' hits that the log shows.
    int Hits() const {
        // Entries are counted by being active, because a pooled entry can stay under the anchor
        // after it has played.
        int shown = 0;
        for (const Ref<Node>& entry : events->Owner().Find("Log/Hits")->Children()) {
            shown += entry->ActiveSelf() && entry->GetComponent<MultiLogNodeAttack>() ? 1 : 0;
        }
        return shown;
    }

    int64_t BossHp() const { return manager->Score()->GetScore(manager->Enemys()->GetMonsters().front())->HP->Value(); }

    std::string TextOf(std::string_view path) const {
        return events->Owner().Find(path)->GetComponent<Text>()->GetText();
    }

    Ref<Battle::BattleManager> manager;
    Ref<MultiEventManager> events;
};

TEST_F(MultiEventManagerTest, OnlyANewerSyncIsTakenAndItReachesTheBossOnlyWhileSyncsAreOn) {
    // An older state and a repeat of the latest are both passed over.
    const std::tuple<int64_t, int64_t, int64_t> arrivals[] = {
        {5, 19500, 19500}, {3, 19700, 19500}, {5, 19000, 19500}, {6, 19400, 19400}};
    // Sequence 5 is taken with 19500. Then 3 is older and the second 5 is no newer, so 19700 and
    // 19000 are dropped, and 6 brings 19400. Newness goes by the sequence alone, not by the HP,
    // which may be higher or lower.
    for (const auto& [sequence, hp, kept] : arrivals) {
        events->AddSyncEvent(Sync(sequence, hp));
        EXPECT_EQ(events->LatestSync()->SequenceId, sequence == 6 ? 6 : 5) << "after " << sequence;
        EXPECT_EQ(events->LatestSync()->Hp, kept) << "after " << sequence << " with " << hp;
    }
    EXPECT_EQ(BossHp(), 24000) << "held while the party acts";
    // The latest state, 19400, has been taken but not yet put on the boss, which is what FitSync
    // reports.
    EXPECT_FALSE(events->FitSync());

    events->SyncCtrl(true);
    EXPECT_EQ(BossHp(), 19400);
    EXPECT_TRUE(events->FitSync());

    events->AddSyncEvent(Sync(7, 18000));
    EXPECT_EQ(BossHp(), 18000) << "applied as it arrives while on";

    Message::JoinResponse joined;
    joined.JoinUserId = Player().UserId + 1;
    joined.JoinUserName = std::string("Brisa");
    // The partner is made known first. The log shows nothing for an unknown player, so without
    // this join the zero hits below would prove nothing about the sequence.
    events->AddJoinEvent(joined);
    Message::AttackResponse older;
    older.SequenceId = 4;
    older.Mode = 1;
    // An HP of 1 is far from 18000, so an old attack that got through would show at once.
    older.Hp = 1;
    older.OwnerId = Player().UserId + 1;
    events->AddAttackEvent(older);
    EXPECT_EQ(events->LatestSync()->SequenceId, 7);
    EXPECT_EQ(BossHp(), 18000) << "an attack older than the latest sync changes nothing";
    EXPECT_EQ(Hits(), 0) << "and is not logged";

    joined.JoinUserId = Player().UserId;
    joined.JoinUserName = Player().UserName;
    // The player joins too, so that his attack goes unlogged for being his own and not for want of
    // a name.
    events->AddJoinEvent(joined);
    Message::AttackResponse own;
    // Sequence 8 follows the 7 taken above, so this attack's state counts as new.
    own.SequenceId = 8;
    own.Mode = 1;
    own.Hp = 17500;
    own.OwnerId = Player().UserId;
    events->AddAttackEvent(own);
    EXPECT_EQ(events->LatestSync()->Hp, 17500) << "the own attack's state is the room's too";
    EXPECT_EQ(BossHp(), 17500);
    EXPECT_EQ(Hits(), 0) << "the own attack is not logged";

    // The same attack with sequence 9 is now newer than the 8 just taken, and its owner is a known
    // partner, so both conditions for a log entry hold.
    older.SequenceId = 9;
    events->AddAttackEvent(older);
    EXPECT_EQ(Hits(), 1) << "a partner's newer attack is";
}

TEST_F(MultiEventManagerTest, ContributionsWaitForTheNextSwitchOnThatShowsANewState) {
    Message::ContributionResponse gain;
    gain.Contribution = 30;
    events->GetContribution(gain);
    gain.Contribution = 12;
    events->GetContribution(gain);
    // Gains that arrive while syncs are off are added up and not shown: 30 and 12 wait as 42.
    EXPECT_EQ(TextOf("Gain"), "");
    // The switch needs a state that has not been applied yet. Without this sync, SyncCtrl(true)
    // would leave the gain waiting, as the second half of the test shows.
    events->AddSyncEvent(Sync(1, 23000));
    events->SyncCtrl(true);
    EXPECT_EQ(TextOf("Gain"), "+42");
    // Showing the gain uses it up, so the next one starts from nothing and not from 42.
    EXPECT_FALSE(events->Contribution().PopContribution);

    // Off and on again with no new state in between: nothing is applied, and a gain keeps waiting.
    events->SyncCtrl(false);
    gain.Contribution = 5;
    events->GetContribution(gain);
    events->SyncCtrl(true);
    // The latest state was applied at the first switch and none has come since, so it still fits.
    EXPECT_TRUE(events->FitSync());
    // The display keeps its old text; the 5 is neither shown nor added to the 42.
    EXPECT_EQ(TextOf("Gain"), "+42");
    ASSERT_TRUE(events->Contribution().PopContribution);
    EXPECT_EQ(events->Contribution().PopContribution->Contribution, 5);
}

TEST_F(MultiEventManagerTest, TheRoomsResultIsFixedAtOnceAndTheTeardownWaitsForSyncsToBeOn) {
    int fixed = 0;
    // The callback stands for the teardown, and the counter tells when it runs as well as how
    // often.
    events->OnResultFix = [&] { ++fixed; };
    Message::ResultResponse result;
    result.Result = MultiResultType::Lose;
    events->AddResultEvent(result);
    // The score takes the result while syncs are still off; only the callback is held back.
    EXPECT_EQ(manager->Score()->Result(), BattleResult::TimeOut) << "a lost room is a battle out of time";
    EXPECT_EQ(fixed, 0);
    // The held teardown runs within this call, with no frame stepped in between.
    events->SyncCtrl(true);
    EXPECT_EQ(fixed, 1);

    // A second result replaces the first in the score and runs the callback again, so the count
    // goes from 1 to 2.
    result.Result = MultiResultType::Win;
    events->AddResultEvent(result);
    EXPECT_EQ(manager->Score()->Result(), BattleResult::Win);
    EXPECT_EQ(fixed, 2) << "with syncs on the teardown runs as the result comes";
}

TEST_F(MultiEventManagerTest, PlayersComeFromJoinsAndRankingsOnceEach) {
    Message::RankingResponse ranking;
    Entities::PlayerInfo partner;
    partner.UserId = 77;
    partner.Name = std::string("Brisa");
    partner.Chara = std::make_shared<Entities::CharaInfo>();
    partner.Chara->Id = 10002;
    // 300 does not fit in the eight bits of FavoriteDressId. Only the low byte is kept: 300 - 256
    // = 44.
    partner.Chara->DressId = 300;
    ranking.Players = std::vector{partner};
    std::vector<size_t> heard;
    events->OnRankingUpdated.Add([&](const Message::RankingResponse& got) { heard.push_back(got.Players->size()); });
    // A ranking adds players that no join has announced, so the partner has a name and is counted
    // without a JoinResponse.
    events->OnRankingEvent(ranking);
    EXPECT_EQ(heard, std::vector<size_t>{1});
    EXPECT_EQ(events->GetUserName(77), "Brisa");
    EXPECT_EQ(events->Users().at(77)->Response.FavoriteDressId, static_cast<uint8_t>(300 & 0xFF));
    EXPECT_EQ(TextOf("Players"), "1人");

    Message::JoinResponse join;
    // The same id under another name must neither rename the player nor count him twice.
    join.JoinUserId = 77;
    join.JoinUserName = std::string("Someone else");
    events->AddJoinEvent(join);
    EXPECT_EQ(events->GetUserName(77), "Brisa") << "a known player stays as he is";
    // Only the id changes, so player 78 goes by "Someone else" and the count rises to 2.
    join.JoinUserId = 78;
    events->AddJoinEvent(join);
    EXPECT_EQ(TextOf("Players"), "2人");
    // An id that nobody has joined under gives an empty name and not an error.
    EXPECT_EQ(events->GetUserName(1), "");

    // Stamps pop with their senders' names, and with none for a sender that no message has named.
    for (const int sender : {77, 1}) {
        // 77 is known from the ranking and 1 from nothing, so one pop carries a name and the other
        // an empty text.
        Message::StampResponse stamp;
        stamp.OwnerId = sender;
        stamp.PackId = 1;
        stamp.StampId = 2;
        events->AddStampEvent(stamp);
    }
    Step();
    // A multiset leaves the order of the pops open but still counts each one, so a missing or
    // doubled pop fails the comparison.
    std::multiset<std::string> names;
    for (const auto& pop :
         events->Owner().Find("Pops")->GetComponentsInChildren<Battle::UI::Stamp::StampIconDisplay>()) {
        names.insert(pop->Owner().Find("Name")->GetComponent<Text>()->GetText());
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"Brisa", ""}));
}

TEST_F(MultiEventManagerTest, PartnersSkillsAreQueuedWhileTheBattleIsOpenAndOnlyLoggedAfterItsEnd) {
    Message::AffectResponse affect;
    affect.OwnerId = 77;
    // The affect ids expected below come from this skill's master record, not from the message,
    // which carries only the skill id.
    affect.SkillId = 10003;
    events->AddAffectEvent(affect);
    ASSERT_EQ(events->AffectQueue().size(), 1u);
    EXPECT_EQ(events->AffectQueue().front()->AffectIds, (std::vector<int16_t>{1, 2, 3}));
    // A queued skill is what the battle sees as an interrupting event.
    EXPECT_TRUE(events->ExistInterraptEvent());

    // Owner and skill are varied one at a time: first the player's own id with a known skill, then
    // a partner with a skill id that has no record.
    affect.OwnerId = Player().UserId;
    events->AddAffectEvent(affect);
    affect.OwnerId = 77;
    affect.SkillId = 999999;
    events->AddAffectEvent(affect);
    EXPECT_EQ(events->AffectQueue().size(), 1u) << "the own skill and an unknown one are passed over";

    manager->Score()->SetResult(BattleResult::Win);
    // The partner and the skill are again those that were queued at the start, so only the result
    // set above can keep this one out.
    affect.SkillId = 10003;
    events->AddAffectEvent(affect);
    EXPECT_EQ(events->AffectQueue().size(), 1u);
}

TEST_F(MultiEventManagerTest, TheRemainingTimeRoundsUpToWholeSecondsAndStopsAtZero) {
    // The limit is a point on the unscaled clock, not a duration. 125.2 seconds left round up to
    // 126, shown as 02:06; a second later 124.2 round up to 125.
    events->LimitTime(static_cast<float>(Time::UnscaledNow()) + 125.2f);
    EXPECT_EQ(TextOf("Time"), "02:06");
    StepSeconds(1);
    EXPECT_EQ(TextOf("Time"), "02:05");
    // A limit three seconds in the past shows zero, not a negative time.
    events->LimitTime(static_cast<float>(Time::UnscaledNow()) - 3);
    EXPECT_EQ(TextOf("Time"), "00:00");
}

TEST_F(MultiEventManagerTest, RequestIdsAreTheUserIdAndThirtyTwoHexDigitsEachItsOwn) {
    std::set<std::string> ids;
    // The whole id has to match: the user id, an underscore and 32 lowercase hex digits with
    // nothing after them.
    const std::regex form(std::to_string(Player().UserId) + "_[0-9a-f]{32}");
    for (int i = 0; i < 50; ++i) {
        const std::string id = events->MakeRequestId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
    }
    // The set drops repeats, so it holds 50 entries only if no two ids were equal.
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(MultiEventManagerTest, HomeInTheContinueWindowSendsNothingAndLeavesAtOnce) {
    // The fixture's manager has no continue window, so this test makes one of its own.
    const Ref<MultiEventManager> withWindow = Make<MultiEventManager>(R"(
Events:
  Multi::MultiEventManager: {_wndContinue: Continue}
  children:
    Continue: {Multi::MultiContinueWindow: {_prefab: Multi/ContinueContents}}
)");
    withWindow->Ready();
    int exits = 0;
    int continues = 0;
    // The first callback is for continuing, the second for leaving. Both are counted, so a click
    // that ran either of them twice would show.
    RoutineHandle shown = withWindow->StartRoutine(withWindow->ActContine([&] { ++continues; }, [&] { ++exits; }));
    // The window's contents are looked up only after it has had time to open.
    StepSeconds(0.5f);
    ASSERT_TRUE(withWindow->ContinueWindow()->Contents());
    withWindow->ContinueWindow()->Contents()->HomeBtn()->Owner().GetComponent<Button>()->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(continues, 0);
    // The routine has to end with the choice, or whoever waits on it would never go on.
    EXPECT_FALSE(shown.IsRunning());
}

TEST_F(MultiEventManagerTest, AppliedAffectsLeaveTheQueueOneARunAndAnEmptyQueueEndsAtOnce) {
    // With nothing queued the routine ends inside StartRoutine, so a caller loses no frame to it.
    RoutineHandle empty = events->StartRoutine(events->ApplyAffect());
    EXPECT_FALSE(empty.IsRunning());
    Message::AffectResponse affect;
    affect.OwnerId = 77;
    affect.SkillId = 10003;
    events->AddAffectEvent(affect);
    // The same message twice gives two entries, since the queue does not merge equal skills. One
    // run takes one of them and leaves the other for the next.
    events->AddAffectEvent(affect);
    events->StartRoutine(events->ApplyAffect());
    StepSeconds(0.1f);
    EXPECT_EQ(events->AffectQueue().size(), 1u);
}

} // namespace
} // namespace Tamsel::Multi
