/*
 * Runs the battle HUD over a live battle state and checks that changes to the score, party, mode
 * and enemies reach the nodes on screen. The fixture loads small master tables, seats a party of
 * four and begins the HUD; the tests then write to the counters that the HUD listens to, or call
 * it directly, and look nodes up by path. Enemy displays are joined to an enemy, follow its score
 * and are given back for reuse, so several tests look for leftovers of the enemy before. Where a
 * change takes time, a test steps frames, and calls UpdateUI beside them when bars or buff pages
 * have to move.
 */
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIBuffDisplay.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/hud/BattleUIPopSysWnd.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MultiEnums.h"
#include "support/ContentTest.h"
#include "support/Masters.h"
#include "support/SampleMember.h"
#include "ui/gauges/UIGaugeCtrlBase.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

// The tests lean on these rows. Enemy 3 has three modes and so three lives, and turns from the
// Size 0 monster into the Size 2 one at its second mode. Enemy 2 alone has a raid boss row, which
// gives it a rage gauge. The buffs' icon texts run from a to g in the order in which the tests add
// them, so a displayed string shows both which buffs are on a page and their order.
constexpr std::string_view Rows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[1, 1, 1, Red, 1000, 100, 0], [2, 1, 1, Blue, 1500, 100, 0], [3, 1, 1, Red, 900, 100, 0],
         [3, 2, 2, Red, 900, 100, 0], [3, 3, 2, Red, 900, 100, 0]]
MonsterMaster:
  columns: [MonsterId, Name, Size]
  rows: [[1, Slime, 0], [2, Giant, 2]]
RaidBossSettingMaster: {EnemyId: 2, RageId: 1, BreakGain: 0}
BuffMaster:
  columns: [Kind, Category, Affect, Timing, FixIconText]
  rows:
    - [AtkUp, Buff, 1, Always, a]
    - [AtkDown, Debuff, 1, Always, b]
    - [DefUp, Buff, 1, Always, c]
    - [DefDown, Debuff, 1, Always, d]
    - [HealUp, Buff, 1, Always, e]
    - [HealDown, Debuff, 1, Always, f]
    - [TurnCountUp, Buff, 1, Always, g]
)";

/// The HUD of the battle scene over a battle state with a party of four and, when asked, enemies.
class HudBattle : public Testing::ContentTest {
protected:
    // The order matters: the tables are in place before members and enemies are made from them,
    // the score is initialised from a party that is already filled, and the HUD begins last, when
    // there is a state for it to show.
    HudBattle() {
        Testing::UseMasters(Rows);
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        std::vector<Party::PartyMemberInfoPtr> infos;
        for (int i = 0; i < 4; ++i) {
            infos.push_back(Testing::SampleMember::InSlot(i));
        }
        EXPECT_TRUE(manager->Party()->ApplyParty(infos));
        manager->Score()->Init(*manager->Party());
        hud = Make<BattleUI>("Hud: {use: Battle/Hud}");
        hud->Begin();
    }

    // Puts an enemy into the battle and into the score, since the HUD tests need both. The
    // position is the count before the enemy is added, so the first one stands at 0 and the second
    // at 1.
    std::shared_ptr<Combat::EnemyMonster> AddEnemy(int id) {
        const auto enemy = Combat::EnemyMonster::Create(id);
        enemy->Position = manager->Enemys()->Count();
        manager->Enemys()->AddEnemy(enemy);
        manager->Score()->EnemysScore().AddEnemy(enemy);
        return enemy;
    }

    // Takes a party slot from 0 to 3, not a place in the turn rotation.
    std::shared_ptr<MemberScore> ScoreOf(int slot) const {
        return manager->Score()->GetScore((*manager->Party())[slot]);
    }

    // Cards are indexed by party slot as well, and keep that index when a new round moves them to
    // other seats.
    Ref<BattleUIPartyMenber> Card(int slot) const { return hud->Party()->Icons()[slot]; }

    Ref<BattleManager> manager;
    Ref<BattleUI> hud;
};

// An area reports the gesture that it stands for and not the one that was made: a plain tap on the
// frame arrives as LongTap, and a long tap on the skill arrives as Tap. Both handlers are called
// directly with the opposite gesture to prove this.
TEST_F(HudBattle, CardsStayHiddenUntilShownAndTheirAreasReportFixedGestures) {
    for (const auto& card : hud->Party()->Icons()) {
        EXPECT_FALSE(card->Owner().ActiveSelf());
    }
    hud->Party()->SetVisible(true);
    std::vector<std::pair<int, TapEvent>> taps;
    hud->Party()->OnSkillBtnClickCallBack.Add([&](int index, TapEvent tap) { taps.emplace_back(index, tap); });
    Card(2)->Owner().Find("Frame")->GetComponent<UITappableObject>()->OnClickCallBack(TapEvent::Tap);
    Card(1)->Owner().Find("Skill")->GetComponent<UITappableObject>()->OnClickCallBack(TapEvent::LongTap);
    EXPECT_EQ(taps, (std::vector<std::pair<int, TapEvent>>{{2, TapEvent::LongTap}, {1, TapEvent::Tap}}));
}

TEST_F(HudBattle, AKnockOutShowsItsMarkUntilARevivalPlaysItOff) {
    hud->Party()->SetVisible(true);
    // Held by reference, so that hp.Value() below is the member's HP at that moment and the damage
    // lands exactly on zero, whatever the sample member's HP is.
    const auto& hp = *ScoreOf(0)->HP;
    const auto mark = Card(0)->KnockOut();
    // Member 1 is hurt but never falls, so the gain of 5 is a heal and not a revival. A card that
    // played its mark off on every gain of HP would fail here.
    ScoreOf(1)->HP->add(-10);
    ScoreOf(1)->HP->add(5);
    EXPECT_FALSE(Card(1)->KnockOut()->Owner().ActiveSelf()) << "a heal of a member who stands leaves the mark alone";
    ScoreOf(0)->HP->add(-hp.Value());
    EXPECT_TRUE(mark->Owner().ActiveSelf());
    ScoreOf(0)->HP->add(25);
    EXPECT_TRUE(mark->Owner().ActiveSelf()) << "it plays off first";
    // The mark is switched off only once its animation has ended, and one second is enough for
    // that.
    StepSeconds(1);
    EXPECT_FALSE(mark->Owner().ActiveSelf());
}

TEST_F(HudBattle, TheOwnMembersMarkShowsOnlyAmongSeveralPlayers) {
    const auto mark = Card(0)->Owner().Find("Your");
    ASSERT_TRUE(mark);
    Card(0)->SetYour(true);
    EXPECT_FALSE(mark->ActiveSelf()) << "alone, every member is the player's own";
    // SetYour looks at this flag when it is called, so it is called again after the flag changes.
    manager->IsMultiBattle = true;
    Card(0)->SetYour(true);
    EXPECT_TRUE(mark->ActiveSelf());
    Card(0)->SetYour(false);
    EXPECT_FALSE(mark->ActiveSelf());
}

// The text shows the remaining count and the gauge the share already paid, which run in opposite
// directions. With a maximum of 4 and 3 left, one is paid and the gauge stands at 1/4; after two
// more it reads x1 and stands at 3/4.
TEST_F(HudBattle, TheRebirthCounterSaysWhatIsLeftAndItsGaugeWhatIsPaid) {
    hud->Party()->SetVisible(true);
    const auto text = Card(1)->Owner().Find("Frame/KnockOut/Rebirth")->GetComponent<Text>();
    const auto gauge = Card(1)->Owner().Find("Frame/KnockOut/Need")->GetComponent<UIGaugeCtrlBase>();
    ASSERT_TRUE(gauge);
    auto& rebirth = *ScoreOf(1)->RebirthCount;
    // The maximum is set before the value, because the gauge's share is worked out against it.
    rebirth.SetMax(4);
    rebirth.set(3);
    EXPECT_EQ(text->GetText(), "x3");
    EXPECT_FLOAT_EQ(gauge->GaugeRatio(), 0.25f);
    rebirth.add(-2);
    EXPECT_EQ(text->GetText(), "x1");
    EXPECT_FLOAT_EQ(gauge->GaugeRatio(), 0.75f);
}

TEST_F(HudBattle, TheActingMembersSkillIsOfferedOnlyUntilItsFirstTap) {
    hud->Party()->SetVisible(true);
    // The test asks the battle who acts, because the skill is offered on the acting member's card.
    const auto member = manager->RotationMember();
    ASSERT_TRUE(member);
    const auto usable = Card(member->InPartyIndex())->Owner().Find("Skill/Usable/Ready");
    auto& coolDown = *ScoreOf(member->InPartyIndex())->SkillCoolDown;
    // The skill's counter is filled to its maximum of 2 before the turn count is touched, so that
    // from here on only the number of taps left decides whether the mark shows.
    coolDown.SetMax(2);
    coolDown.set(2);
    manager->Score()->TurnNum.set(3);
    EXPECT_TRUE(usable->ActiveSelf()) << "the turn begins";
    manager->Score()->TurnNum.add(-1);
    EXPECT_FALSE(usable->ActiveSelf()) << "a tap was spent";
}

// After one round the rotation starts at slot 1, so card 1 takes Seat1 and card 0, which led
// before, goes to the last seat. The seat is read from the card's parent node, as a swap moves the
// cards between seats and leaves their index alone. The swap is run to its end before the parents
// are read.
TEST_F(HudBattle, ANewRoundReseatsTheCardsFromItsFirstMember) {
    hud->Party()->SetVisible(true);
    manager->Score()->ProgressRound();
    RunToEnd(hud->Party()->PlaySwap());
    const auto seatOf = [&](int slot) { return Card(slot)->Owner().Parent()->Name(); };
    const int first = manager->Score()->GetRotationId(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(seatOf(1), "Seat1");
    EXPECT_EQ(seatOf(0), "Seat4");
}

TEST_F(HudBattle, TheFeverButtonAndWaveFollowTheScore) {
    const auto wave = hud->Owner().Find("Top/Wave/Count")->GetComponent<Text>();
    // The wave is stored from 0 and shown from 1, so a stored 0 reads 1 and a stored 1 reads 2.
    // The number after the slash is 0 because the tables here hold no waves.
    hud->UpdateWave();
    EXPECT_EQ(wave->GetText(), "1/0") << "a battle without wave rows";
    manager->Score()->Wave.set(1);
    hud->UpdateWave();
    EXPECT_EQ(wave->GetText(), "2/0");
    manager->IsMultiBattle = true;
    hud->UpdateWave();
    EXPECT_FALSE(wave->Owner().Parent()->ActiveSelf()) << "hidden among several players";

    const auto percent = hud->Owner().Find("Fever/Bar/Percent")->GetComponent<Text>();
    hud->FeverButton()->Fever(0.72f);
    EXPECT_EQ(percent->GetText(), "72%");
    const auto full = hud->Owner().Find("Fever/Bar/Full");
    hud->FeverButton()->Fever(1);
    EXPECT_TRUE(full->ActiveSelf());
    manager->Mode().Set(PuzzleMode::Fever);
    // The same value is passed again after the mode change, since the mark is decided anew in this
    // call.
    hud->FeverButton()->Fever(1);
    EXPECT_FALSE(full->ActiveSelf()) << "a full gauge during the fever is not offered again";
    EXPECT_EQ(percent->GetText(), "100%");
}

// A window that is given up lives on until the frame ends. Were it handed out again in that time,
// the new message would vanish with it; the step below passes the end of the frame and shows that
// the second window survives.
TEST_F(HudBattle, AMessageAskedForAsTheLastOneGoesGetsAWindowOfItsOwn) {
    const auto first = hud->UseSystemMsg();
    ASSERT_TRUE(first);
    hud->UnuseSystemMsg();
    const auto next = hud->UseSystemMsg();
    EXPECT_NE(next.Get(), first.Get()) << "the window that goes at the end of the frame is not handed out again";
    Step();
    EXPECT_TRUE(next);
}

TEST_F(HudBattle, ABuffLinePagesNewestFirstAndAForcedPageStaysForAFullSpan) {
    // A line of five to a page that keeps time with the cards' lines.
    const auto line = Make<BattleUIBuffDisplay>("Line: {text: \"\", BattleUIBuffDisplay: {text: ., horizontal: true}}");
    line->Init(nullptr, hud->Party()->GetComponent<BattleUIBuffIconFactory>());
    // Plays the given time frame by frame. The line is updated after the HUD, so that it sees the
    // HUD's page timing of the same frame.
    const auto play = [&](float seconds) {
        // As the flow does: the HUD's step ends every frame.
        for (float t = 0; t < seconds; t += Time::Delta()) {
            Step();
            hud->UpdateUI(Time::Delta());
            line->UpdateDisplay();
        }
    };
    const auto text = line->GetComponent<Text>();
    const std::vector kinds{BuffKind::AtkUp,  BuffKind::AtkDown,  BuffKind::DefUp,      BuffKind::DefDown,
                            BuffKind::HealUp, BuffKind::HealDown, BuffKind::TurnCountUp};
    // Rows fill the pages in the order they come, five to a page, and a page reads from its newest
    // row to its oldest. The first five give edcba on page 0; the next two go to page 1 and read
    // gf.
    for (size_t i = 0; i < 5; ++i) {
        line->UpdateBuff(kinds[i], true);
    }
    EXPECT_EQ(line->Page(), 0) << "a fifth row asks for page 1, which does not exist";
    EXPECT_EQ(text->GetText(), "edcba");
    // The sixth row is the first to have a page 1 to go to, and adding it turns the line there at
    // once.
    line->UpdateBuff(kinds[5], true);
    EXPECT_EQ(line->Page(), 1);
    line->UpdateBuff(kinds[6], true);
    EXPECT_EQ(text->GetText(), "gf");
    line->UpdateBuff(kinds[6], true);
    EXPECT_EQ(line->Count(), 7) << "a kind that shows already adds nothing";

    // The forced page has been up for 1 second here and for 3.2 after the next call, by which time
    // it has turned exactly once. Without the skipped tick, a buff added just before a tick would
    // be shown for only a moment.
    play(1);
    EXPECT_EQ(line->Page(), 1) << "the tick after a forced page leaves it";
    play(2.2f);
    EXPECT_EQ(line->Page(), 0) << "the next one turns it";
    EXPECT_EQ(text->GetText(), "edcba");
    play(3);
    EXPECT_EQ(line->Page(), 1);

    // Removing the last kind takes g off page 1, which is showing, and leaves f; the page itself
    // stays because it still has a row.
    line->UpdateBuff(kinds[6], false);
    EXPECT_EQ(line->Count(), 6);
    EXPECT_EQ(text->GetText(), "f") << "a buff that ends leaves the page that shows it at once";
    line->UpdateBuff(kinds[6], false);
    EXPECT_EQ(line->Count(), 6) << "a kind that is not shown takes nothing away";

    // ALL is not a kind of its own here: switching it off empties the whole line.
    line->UpdateBuff(BuffKind::ALL, false);
    EXPECT_EQ(text->GetText(), "");
}

// These marks are told which page to show and keep no time themselves. Seven buffs fill pages 0
// and 1, so a request for page 2 wraps round to page 0. The five to a page and the newest-first
// order are those of the line on the cards.
TEST_F(HudBattle, TheMemberDetailsBuffMarksPageThroughEveryBuff) {
    const auto marks = Make<MemberDitailUIBuffIcons>("Marks: {text: \"\", MemberDitailUIBuffIcons: {text: .}}");
    BuffCtrl buffs;
    for (const BuffKind kind : {BuffKind::AtkUp, BuffKind::AtkDown, BuffKind::DefUp, BuffKind::DefDown,
                                BuffKind::HealUp, BuffKind::HealDown, BuffKind::TurnCountUp}) {
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(10);
        info.SetTurn(3);
        buffs.AddBuff(info, BuffValueKind::Auto);
    }
    const auto text = marks->GetComponent<Text>();
    marks->Ready(buffs);
    EXPECT_EQ(text->GetText(), "edcba");
    marks->UpdateDisplay(1, false);
    EXPECT_EQ(text->GetText(), "gf") << "seven buffs make two pages";
    marks->UpdateDisplay(2, false);
    EXPECT_EQ(marks->Page(), 0);
    EXPECT_EQ(text->GetText(), "edcba");
}

// Follows two displays from joining to being given back. Three joins leave two displays, because
// joining an enemy that already has one adds nothing. After that the test checks that neither
// gauge nor subscription outlives the link between display and enemy.
TEST_F(HudBattle, EnemyDisplaysJoinOnceAndLetGoOfTheirEnemyWhenUnjoined) {
    const auto enemy = AddEnemy(1);
    const auto other = AddEnemy(2);
    const auto& enemies = hud->EnemyUI();
    enemies->JoinEnemy(enemy, {});
    enemies->JoinEnemy(enemy, {});
    enemies->JoinEnemy(other, {});
    EXPECT_EQ(enemies->Infos().size(), 2U);
    const auto display = enemies->Item(enemy);
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->Owner().Find("enemy0focus"));
    EXPECT_TRUE(display->Owner().Find("enemy0detail"));
    EXPECT_FALSE(display->Owner().Find("Lives")->ActiveSelf()) << "one life shows no counter";

    enemies->SetTarget(enemy);
    EXPECT_TRUE(enemies->Reticle()->Owner().ActiveSelf());
    enemies->SetTarget(nullptr);
    EXPECT_FALSE(enemies->Reticle()->Owner().ActiveSelf());

    const auto score = manager->Score()->GetScore(enemy);
    // Half of the 1000 HP is taken. The front bar drops to 0.5 straight away while the back bar
    // still stands at 1, and the gap between them is what keeps the displays busy until the trail
    // has caught up or a lock closes it.
    score->HP->add(-500);
    EXPECT_FLOAT_EQ(display->hpGauge(), 0.5f) << "the first hit drops the bar from the full HP that it shows";
    EXPECT_FLOAT_EQ(display->hpBack(), 1.0f) << "and the trail starts at full";
    EXPECT_TRUE(enemies->Busy());
    enemies->SetHPLock(true);
    EXPECT_FALSE(enemies->Busy()) << "a lock ends the move at once";
    EXPECT_FLOAT_EQ(display->hpBack(), 0.5f);

    const auto raging = enemies->Item(other);
    ASSERT_TRUE(raging->Rage) << "the raid boss has a rage gauge";
    const auto rageScore = manager->Score()->GetScore(other);
    // The score's callback is invoked by hand in place of a real change of rage. After the unjoin
    // the same callback must be empty, or it would reach into a display that may already serve
    // another enemy.
    rageScore->OnRageStatusSet(MultiBattleStatus::Rage, 0.5f);
    EXPECT_TRUE(raging->Rage->Now());
    enemies->UnjoinEnemy(raging);
    EXPECT_EQ(raging->Rage, nullptr) << "a display given back carries no gauge to its next enemy";
    EXPECT_FALSE(rageScore->OnRageStatusSet) << "nor hears the old enemy's rage";

    enemies->UnjoinEnemy(display);
    EXPECT_EQ(enemies->Item(enemy), nullptr);
    // Calls the callback as a buff change would. The score is still held here, so a subscription
    // left behind would raise the display's count to 1.
    score->Buff->OnChangeBuffCallBack(BuffKind::AtkUp, true);
    EXPECT_EQ(display->BuffDisp()->Count(), 0) << "the display no longer hears the enemy's buffs";
    enemies->Clear();
    EXPECT_TRUE(enemies->Infos().empty());
}

// The node built here gives the battle an effect manager whose three pools are one and the same.
// The enemy with the rage gauge joins first on purpose, so that a gauge added to its display would
// show up in the second one if that were copied from it.
TEST_F(HudBattle, ADisplayCopiedFromTheTemporaryPoolCarriesNoGaugeOfAnotherEnemy) {
    Make(R"(
Effects:
  BTLEffectManager: {poolEffect: Pool, poolUIEffect: Pool, poolTemp: Pool, commonEffectSetting: {}, fixLocationAnchor: .}
  children:
    Pool: {PrefabPooler: {objectFolder: .}}
)");
    const auto raging = AddEnemy(2);
    const auto plain = AddEnemy(1);
    const auto& enemies = hud->EnemyUI();
    enemies->JoinEnemy(raging, {});
    enemies->JoinEnemy(plain, {});
    ASSERT_TRUE(enemies->Item(raging)->Rage);
    const auto display = enemies->Item(plain);
    EXPECT_EQ(display->Rage, nullptr);
    // A frame passes before the children are searched, so that a node on its way out at the end of
    // the frame is not counted.
    Step();
    EXPECT_EQ(display->RageAnchor()->GetComponentInChildren<UIEnemyRageUI>(), nullptr);
}

// A display that was given back at 0 HP is followed by an enemy joining at 750 of 1000. Both bars
// have to start at 0.75 without a move, because a trail running up from the old value would look
// like a change in HP and hold the battle as busy.
TEST_F(HudBattle, AnEnemyDisplayJoinsShowingItsEnemysHPAtRest) {
    const auto& enemies = hud->EnemyUI();
    const auto first = AddEnemy(1);
    enemies->JoinEnemy(first, {});
    manager->Score()->GetScore(first)->HP->set(0);
    // The lock ends the bar's move at once, so the display goes back empty and at rest. It is
    // lifted again before the next enemy, whose later hit has to move the trail.
    enemies->SetHPLock(true);
    enemies->UnjoinEnemy(enemies->Item(first));
    enemies->SetHPLock(false);

    const auto next = AddEnemy(1);
    manager->Score()->GetScore(next)->HP->add(-250);
    enemies->JoinEnemy(next, {});
    const auto display = enemies->Item(next);
    ASSERT_TRUE(display);
    const float ratio = manager->Score()->GetScore(next)->HP->Ratio();
    EXPECT_FLOAT_EQ(display->hpGauge(), ratio) << "not the empty bar of the enemy before";
    EXPECT_FLOAT_EQ(display->hpBack(), ratio);
    EXPECT_FALSE(enemies->Busy());

    manager->Score()->GetScore(next)->HP->add(-500);
    EXPECT_TRUE(enemies->Busy());
    for (float t = 0; t < 0.8f; t += Time::Delta()) {
        Step();
        hud->UpdateUI(Time::Delta());
    }
    EXPECT_FALSE(enemies->Busy()) << "the back bar has caught up after its delay and move time";
}

// The argument is the number of lives left, counted from 1, so 1, 2 and 3 take the first three
// colours and 0 is clear. The wrap is not a plain cycle through the four: (5 - 1) % 4 would give
// colors[0], but 5 lives show colors[1].
TEST_F(HudBattle, LifeColoursCycleAfterTheLastLife) {
    const auto enemies = hud->EnemyUI();
    const std::vector<Color> colors{*Color::Parse("#ff8a7a"), *Color::Parse("#ffc94d"), *Color::Parse("#6b45d9"),
                                    *Color::Parse("#14a3a8")};
    EXPECT_EQ(enemies->RemainColor(0), Color::Clear);
    EXPECT_EQ(enemies->RemainColor(1).ToHex(false), colors[0].ToHex(false));
    EXPECT_EQ(enemies->RemainColor(2).ToHex(false), colors[1].ToHex(false));
    EXPECT_EQ(enemies->RemainColor(3).ToHex(false), colors[2].ToHex(false));
    EXPECT_EQ(enemies->RemainColor(5).ToHex(false), colors[1].ToHex(false));
}

// With three lives left the fill has the colour of life 3 and the plate behind it that of life 2,
// which is uncovered as the bar empties. After the change of mode the plate has moved on to the
// colour of life 1. An enemy on its last life has its plate switched off.
TEST_F(HudBattle, AnEnemysBarShowsItsNextLifesColourBehindItAndANewFormResizesIt) {
    const auto enemies = hud->EnemyUI();
    const auto lives = AddEnemy(3);
    const auto single = AddEnemy(1);
    enemies->JoinEnemy(lives, {});
    enemies->JoinEnemy(single, {});
    const auto plate = [&](const std::shared_ptr<Combat::EnemyMonster>& enemy) {
        return enemies->Item(enemy)->Owner().Find("Bar/Plate")->GetComponent<Image>();
    };
    EXPECT_EQ(plate(lives)->GetColor().ToHex(false), enemies->RemainColor(2).ToHex(false));
    EXPECT_TRUE(plate(lives)->IsEnabled());
    EXPECT_EQ(enemies->Item(lives)->Owner().Find("Bar/Fill")->GetComponent<Image>()->GetColor().ToHex(false),
              enemies->RemainColor(3).ToHex(false));
    EXPECT_TRUE(enemies->Item(lives)->Owner().Find("Lives")->ActiveSelf());
    EXPECT_FALSE(plate(single)->IsEnabled()) << "the last life has nothing behind it";

    // The next life is a larger monster: the display takes its colours and its size again.
    const auto display = enemies->Item(lives);
    // The scale is read after a frame has passed, here and after each change below. Size 0 gives
    // 0.85 and Size 2 gives 1.15.
    Step();
    EXPECT_FLOAT_EQ(display->Owner().LocalScale().x, 0.85f);
    // The enemy changes first and the HUD is told afterwards, since the display reads the new mode
    // from the enemy.
    lives->GoNextMode();
    enemies->ModeChangeEnemy(lives);
    Step();
    EXPECT_EQ(plate(lives)->GetColor().ToHex(false), enemies->RemainColor(1).ToHex(false));
    EXPECT_FLOAT_EQ(display->Owner().LocalScale().x, 1.15f);

    // Hidden a while, as through a fever, and shown again, it keeps its size.
    enemies->SetVisibleAll(false);
    Step();
    enemies->SetVisibleAll(true);
    Step();
    EXPECT_FLOAT_EQ(display->Owner().LocalScale().x, 1.15f);
    EXPECT_FLOAT_EQ(enemies->Item(single)->Owner().LocalScale().x, 0.85f);
}

// The Rage entry is marked as decreasing, so it shows what is left: a value of 0.3 stands at 0.7.
// The Break entry has no such mark and shows 0.4 as it is. Applying a status switches the other
// entry's bar off, and None leaves neither.
TEST_F(HudBattle, ARageGaugeShowsOneModeAtATime) {
    const auto rage = Make<UIEnemyRageUI>(R"(
Rage:
  UIEnemyRageUI: {rages: [{status: Rage, obj: Rage, decrease: true}, {status: Break, obj: Break}]}
  children:
    Rage: {use: Gauges/Bar, active: false}
    Break: {use: Gauges/Bar, active: false}
)");
    rage->Apply(MultiBattleStatus::Rage, 0.3f);
    ASSERT_TRUE(rage->Now());
    EXPECT_FLOAT_EQ(rage->Now()->obj->GaugeRatio(), 0.7f);
    rage->Apply(MultiBattleStatus::Break, 0.4f);
    EXPECT_FALSE(rage->Owner().Find("Rage")->ActiveSelf());
    EXPECT_FLOAT_EQ(rage->Now()->obj->GaugeRatio(), 0.4f);
    rage->Apply(MultiBattleStatus::None, 0);
    EXPECT_EQ(rage->Now(), nullptr);
    EXPECT_FALSE(rage->Owner().Find("Break")->ActiveSelf());
}

TEST_F(HudBattle, AnEnemysGraphShowsItsChargeOnItsHPDisplay) {
    const auto enemy = AddEnemy(1);
    hud->EnemyUI()->JoinEnemy(enemy, {});
    const Ref<BattleSceneFacade> facade = manager->Owner().AddComponent<BattleSceneFacade>();
    // The facade's HUD reference is filled through the field's offset from the type information,
    // with no setter involved. The check for null has to come before the offset is used, and the
    // cast holds only while the field is a Ref to BattleUI.
    const Engine::FieldInfo* field = TypeOf<BattleSceneFacade>().FindField("_battleUI");
    ASSERT_NE(field, nullptr);
    *reinterpret_cast<Ref<BattleUI>*>(reinterpret_cast<char*>(facade.Get()) + field->offset) = hud;
    // Proves that the reference arrived, so that a failure further down is about the graph and not
    // about this wiring.
    ASSERT_EQ(facade->GetEnemyHPDisp(enemy), hud->EnemyUI()->Item(enemy));

    // Round start: three boxes, two of them lit. A turn: the charge goes away.
    Combat::EnemyAISequenceCtrl ai(enemy);
    // The list holds two separate chains. PlayBeginRound runs nodes 1, 2 and 3, which set a limit
    // of 3 and a charge of 2; Play runs nodes 4 and 5, which take the charge away. A next node of
    // -1 ends a chain.
    ai.SetSerializable(R"({"NodeID": 9, "Nodes": [
        {"TypeID": 1005, "Json": "{\"NodeID\":1,\"Exits\":[{\"Name\":\"Next\",\"NextNodeID\":2}]}"},
        {"TypeID": 1030, "Json": "{\"NodeID\":2,\"Exits\":[{\"Name\":\"Exit\",\"NextNodeID\":3}],\"limit\":3}"},
        {"TypeID": 1032, "Json": "{\"NodeID\":3,\"Exits\":[{\"Name\":\"Exit\",\"NextNodeID\":-1}],\"charge\":2}"},
        {"TypeID": 1000, "Json": "{\"NodeID\":4,\"Exits\":[{\"Name\":\"Next\",\"NextNodeID\":5}]}"},
        {"TypeID": 1031, "Json": "{\"NodeID\":5,\"Exits\":[{\"Name\":\"Exit\",\"NextNodeID\":-1}]}"}]})");
    const Ref<UIUnitGaugeCtrlBase> boxes = hud->EnemyUI()->Item(enemy)->Charger();
    ASSERT_TRUE(ai.PlayBeginRound());
    EXPECT_TRUE(boxes->Owner().ActiveSelf());
    // For a gauge made of boxes this is the number that are lit, so 2 of 3 gives 2 and not two
    // thirds.
    EXPECT_FLOAT_EQ(boxes->GaugeRatio(), 2);
    ASSERT_TRUE(ai.Play());
    EXPECT_FALSE(boxes->Owner().ActiveSelf());
    EXPECT_FALSE(ai.Playing());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
