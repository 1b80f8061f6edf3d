/*
 * Tests the result's parts one at a time: bond rewards, machina, missions, drops, bond line and
 * party. Most tests make a part from YAML, wrap a response as an IResultDto and pass it to Ready,
 * which decides Valid and fills the nodes. Where presentation matters, Open runs as a routine
 * while StepSeconds moves time, and Skip, Close or Dispose follows. The master rows written in a
 * test decide the expected levels and totals, so both have to change together. Tests that need the
 * persistent scene or a loaded player use the richer fixtures.
 */
#include "battle/presentation/result/ProficiencyRankUpWindow.h"
#include "battle/presentation/result/ResultData.h"
#include "battle/presentation/result/ResultDropItemIcon.h"
#include "battle/presentation/result/ResultDropItemsModule.h"
#include "battle/presentation/result/ResultMachinaModule.h"
#include "battle/presentation/result/ResultMissionModule.h"
#include "battle/presentation/result/ResultPartyModule.h"
#include "engine/format/Format.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/party/machina/GroupMachinaUINode.h"
#include "support/ContentTest.h"
#include "support/ExpectedErrors.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "ui/details/GroupMachinaBonusNode.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"
#include "util/playback/AnimatorCtrl.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

// Wraps a response for Ready. The quest may be null; the mission test passes one, because its
// party id decides whether the result ends there.
std::shared_ptr<const IResultDto> Result(const std::shared_ptr<UserQuestEndResponse>& response,
                                         Row<RefQuestMaster> quest = nullptr) {
    return std::make_shared<ResultResponseDto>(ResultSceneArgment{response, 0, false, std::move(quest)});
}

using ResultParts = Testing::ContentTest;

/// With the persistent scene, whose factories lend the boxes their item icons.
using ResultDrops = Testing::MainSceneTest;

TEST_F(ResultParts, ABondRiseListsEachNewLevelNewestFirstAndPagesRoundAgain) {
    // Level 2 points to effect 5, which has two rows, and also has an item reward; level 3 points
    // to effect 6 with a single story row. That is why the two levels give lists of different
    // length.
    Testing::UseMasters(R"(
PlayerCharacterMaster: {Id: 7, ProficiencyId: 3}
StanceMaster: {Id: 7, StanceId: 1, TypeId: 2}
ProficiencyMaster:
  Id: 3
  columns: [Level, Exp, EffectId]
  rows: [[1, 0, 0], [2, 100, 5], [3, 300, 6]]
ProficiencyEffectMaster:
  columns: [EffectId, ProficiencyCategory, Value1]
  rows: [[5, CharStance, 2], [5, CharSkillUp, 0], [6, CharStory, 1]]
ProficiencyRewardMaster: {Id: 1, Level: 2, PatternId: 7, ItemCategory: GrowthItem, ItemId: 3001, ItemNum: 2}
ItemMaster: {CategoryId: GrowthItem, ItemId: 3001, Name: Sky Crystal}
)");
    ProficiencyRewords rewords;
    // Rises from level 1 to level 3, so levels 2 and 3 are listed and the starting level is not.
    rewords.Ready({7, 0, 1, 3});
    // Level 3: a story whose quest is missing gives an empty line, then the voice; level 2: stance, skill, item, voice.
    ASSERT_EQ(rewords.stack.size(), 6U);
    // Level 3 gives two lines and level 2 gives four. Newest first puts level 3 at indexes 0 and 1
    // and level 2 at 2 to 5, with each level's voice line last.
    EXPECT_EQ(rewords.stack[0], "");
    EXPECT_EQ(rewords.stack[1], "ボイスが解放されました");
    EXPECT_EQ(rewords.stack[5], "ボイスが解放されました");
    EXPECT_EQ(ProficiencyRewords::GetRewors(7, 3, 9).size(), 0U) << "a level without a row has no lines at all";

    // The number of texts is the page size: three texts show three lines at a time.
    std::vector<UITextCtrl> texts(3);
    rewords.stack.push_back("seventh");
    // Apply returns the page it shows, the asked number wrapped round the page count. Seven lines
    // over three texts make three pages, so 1 and 2 come back as they are and 3 becomes 0. With
    // the six lines from before the push there would be two pages, and 2 would already wrap.
    EXPECT_EQ(rewords.Apply(1, texts), 1);
    EXPECT_EQ(rewords.Apply(2, texts), 2) << "the seventh line is a page of its own";
    EXPECT_EQ(rewords.Apply(3, texts), 0) << "after the last page comes the first";
}

// The window animates on its own node, and Line is the inactive pattern from which a bonus line is
// made for each level gained. The short In and Out waits keep a stepped test brief.
constexpr std::string_view MachinaYaml = R"(
Machina:
  ResultMachinaModule: {machinaExp: Gauge, rankUpWnd: Up}
  children:
    Gauge: {use: Gauges/Experience}
    Up:
      MachinaRankUpWindow: {befor: Before, after: After, bonusPrefab: Line, anchor: Lines, animator: .}
      AnimatorCtrl:
      Animator: {In: wait 0.1, Out: wait 0.1}
      children:
        Before: {text: ""}
        After: {text: ""}
        Lines: {column: 4}
        Line: {active: false, GroupMachinaBonusNode: {level: Level, bonus: Bonus}, children: {Level: {text: ""}, Bonus: {text: ""}}}
)";

TEST_F(ResultParts, AMachinaWithoutARowOrIdIsNotShownAndARiseListsItsBonusesNewestFirst) {
    // The table repeats to levels 1 to 6 with totals 0, 100 and so on up to 500; $n counts from 1
    // and $i from 0, so level 3 needs 200.
    Testing::UseMasters(R"(
GroupMachinaMaster: {GroupMachinaId: 1, Name: Sprocket, ExpTableId: 1}
GroupMachinaExpTableMaster: {ExpTableId: 1, repeat: 6, Level: $n, TotalNeed: =100*$i}
)");
    const auto machina = Make<ResultMachinaModule>(MachinaYaml);
    auto response = std::make_shared<UserQuestEndResponse>();
    machina->Ready(Result(response));
    EXPECT_FALSE(machina->Valid());
    // The record exists now, but no row has id 9, so the part stays invalid even though it has a
    // ratio to show.
    response->MachinaExp = std::make_shared<UserMachinaExpDto>();
    response->MachinaExp->GroupMachinaId = 9;
    response->MachinaExp->AfterRatio = 4.5f;
    machina->Ready(Result(response));
    EXPECT_FALSE(machina->Valid()) << "a machina that the tables do not know is not opened";

    response->MachinaExp->GroupMachinaId = 1;
    // From 3.2 to 5.1 the machina reaches levels 4 and 5, which gives the two bonus lines checked
    // below, 5 before 4.
    response->MachinaExp->BeforeRatio = 3.2f;
    response->MachinaExp->AfterRatio = 5.1f;
    machina->Ready(Result(response));
    EXPECT_TRUE(machina->Valid());
    // The kept totals start at the level before the rise. Level 2 lies below that range and gets
    // the same fallback as a level past the end, the last total of 500.
    EXPECT_EQ(machina->Exps.GetNeed(3), 200);
    EXPECT_EQ(machina->Exps.GetNeed(7), 500) << "levels 3 to 7 are kept; past them the last one's total";
    EXPECT_EQ(machina->Exps.GetNeed(2), 500);
    const auto window = machina->Owner().Find("Up")->GetComponent<MachinaRankUpWindow>();
    ASSERT_EQ(window->Nodes().size(), 2U);
    EXPECT_EQ(window->Nodes()[0]->Owner().Find("Level")->GetComponent<Text>()->PlainText(), "Lv.5");
    EXPECT_EQ(window->Nodes()[1]->Owner().Find("Level")->GetComponent<Text>()->PlainText(), "Lv.4");

    // Puts the window in the state it has during a rise. No time is stepped after Close, so the
    // lines have to be gone at once and not after the 0.1 s Out animation.
    window->Owner().SetActive(true);
    machina->Close();
    EXPECT_TRUE(window->Nodes().empty()) << "leaving removes the lines first";
}

// There are two mission panels, while the test supplies three missions, so Ready also has to cope
// with more results than panels. The 0.5 s clips leave room to look inside a step.
constexpr std::string_view MissionYaml = R"(
Missions:
  ResultMissionModule: {missionPanel: [M1, M2], animator: .}
  AnimatorCtrl:
  Animator: {In: wait 0.5, Reword1: wait 0.5, Reword2: wait 0.5, Complete: wait 0.5, Out: wait 0.1}
  children:
    M$n: {repeat: 2, use: Status/Mission}
)";

QuestRewardDto Reward(QuestRewardType type, int id) {
    return {type, ItemCategory::GrowthItem, id, 0, 1, 0};
}

// Follows the steps In, Reword2, Complete with one tap during In, after checking how Ready sorts
// the mission rewards.
TEST_F(ResultParts, MissionsPlayTheirRewardStepsAndATapJumpsOnlyTheRunningStep) {
    const auto missions = Make<ResultMissionModule>(MissionYaml);
    const auto animator = missions->Owner().GetComponent<AnimatorCtrl>();
    auto response = std::make_shared<UserQuestEndResponse>();
    missions->Ready(Result(response));
    EXPECT_FALSE(missions->Valid());

    response->QuestMissionDto = std::make_shared<QuestMissionDto>();
    response->QuestMissionDto->QuestMissionResults = {
        {1, MissionStatus::Clear, "one"}, {2, MissionStatus::FirestClear, "two"}, {3, MissionStatus::Clear, "three"}};
    // MissionClear rewards are collected in order, giving ids 1 and 3. MissionComplete keeps a
    // single reward, so id 4 replaces id 2. The enemy drop belongs to neither and is passed over.
    response->QuestMissionDto->QuestRewardDto = {
        Reward(QuestRewardType::MissionClear, 1), Reward(QuestRewardType::MissionComplete, 2),
        Reward(QuestRewardType::MissionClear, 3), Reward(QuestRewardType::MissionComplete, 4),
        Reward(QuestRewardType::EnemyDrop, 5)};
    auto fixed = std::make_shared<RefQuestMaster>();
    fixed->PartyId = 3;
    missions->Ready(Result(response, fixed));
    EXPECT_TRUE(missions->Valid());
    EXPECT_TRUE(missions->KillAll()) << "a fixed party's result ends with the missions";
    ASSERT_EQ(missions->Rewords().size(), 2U);
    EXPECT_EQ(missions->Rewords()[1].Id, ItemID(ItemCategory::GrowthItem, 3));
    ASSERT_TRUE(missions->Complete());
    EXPECT_EQ(missions->Complete()->Id, ItemID(ItemCategory::GrowthItem, 4)) << "the later complete reward holds";

    const RoutineHandle open = missions->StartRoutine(missions->Open());
    StepSeconds(0.1f);
    EXPECT_TRUE(animator->IsCurrentAnimation("In"));
    missions->Skip();
    StepSeconds(0.1f);
    // Two collected rewards select the Reword2 clip; Reword1 is not played before it.
    EXPECT_TRUE(animator->IsCurrentAnimation("Reword2")) << "a tap jumps In to its end, and the rewards follow";
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->IsCurrentAnimation("Reword2")) << "the next step plays in full unless tapped again";
    // Reword2 began around 0.1 s and lasts 0.5 s. The checks at 0.2 s and 0.5 s fall inside it,
    // and this step leads to 0.8 s, inside Complete.
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->IsCurrentAnimation("Complete"));
    StepSeconds(0.6f);
    EXPECT_FALSE(open.IsRunning());
}

// Folder receives the boxes, Focus is where special ones are presented, and None is the node for
// an empty result, hidden until Ready finds nothing to show.
constexpr std::string_view DropsYaml = R"(
Drops:
  ResultDropItemsModule: {tbSetting: Result/Boxes, dropGroupTypeSetting: Result/DropGroups, itemFolder: Folder, specialAnchor: Focus, emptyUI: None}
  children:
    Folder: {}
    Focus: {}
    None: {active: false}
)";

TEST_F(ResultDrops, TheFirstTenShowWithABoxAndASkipOpensTheOrdinaryOnesAtOnce) {
    const auto drops = Make<ResultDropItemsModule>(DropsYaml);
    const Ref<Node> none = drops->Owner().Find("None");
    drops->Ready(Result(std::make_shared<UserQuestEndResponse>()));
    EXPECT_TRUE(drops->Icons().empty());
    EXPECT_TRUE(none->ActiveSelf()) << "an empty row says so";
    auto response = std::make_shared<UserQuestEndResponse>();
    for (int i = 0; i < 12; ++i) {
        // Ids run from 100 to 111. The second drop names chest 9, which has no row, so eleven
        // remain and the limit of ten cuts off id 111. From index 1 on, an icon therefore holds
        // the drop one place further along.
        response->QuestRewardDtos.push_back(
            {QuestRewardType::EnemyDrop, ItemCategory::GrowthItem, 100 + i, i == 1 ? 9 : 1, 1, 0});
    }
    // Drop 3 becomes icon 2 because drop 1 is left out; the skip checks below rely on that shift.
    response->QuestRewardDtos[3].Special = 1;
    // A second Ready on the same part replaces the empty result, so the hint has to be hidden
    // again as well.
    drops->Ready(Result(response));
    ASSERT_EQ(drops->Icons().size(), 10U);
    EXPECT_FALSE(none->ActiveSelf());
    EXPECT_EQ(drops->Icons()[1]->DropDto->Item().ID(), 102) << "a box without a chest row is left out";
    EXPECT_EQ(drops->Icons()[9]->DropDto->Item().ID(), 110);
    // Kept apart from the boxes, because Icons() is empty after Dispose and the item icons are
    // still to be checked then.
    std::vector<Ref<UIItemIcon>> itemIcons;
    for (const auto& icon : drops->Icons()) {
        EXPECT_FALSE(icon->Owner().ActiveSelf()) << "a box waits hidden for its entry";
        ASSERT_TRUE(icon->ItemIcon());
        itemIcons.push_back(icon->ItemIcon());
    }

    const RoutineHandle open = drops->StartRoutine(drops->Open());
    StepSeconds(0.2f);
    EXPECT_TRUE(drops->Icons()[0]->Owner().ActiveSelf());
    // Comes at 0.2 s, while the boxes are still entering. If it were kept, the first boxes would
    // open at once and none would be playing at 1.5 s.
    drops->Skip();
    StepSeconds(1.3f);
    EXPECT_FALSE(drops->SkipRequest) << "a skip during the entry is dropped";
    EXPECT_TRUE(drops->Icons()[0]->IsPlaying() || drops->Icons()[1]->IsPlaying()) << "the boxes open one by one";
    // Now the boxes are opening, so the skip counts: the ordinary ones before icon 2 finish at
    // once and the special one starts within 0.1 s.
    drops->Skip();
    StepSeconds(0.1f);
    EXPECT_TRUE(drops->Icons()[2]->IsCurrentAnimation("Special")) << "a special box still plays in full";
    EXPECT_FALSE(drops->Icons()[3]->IsPlaying()) << "and the boxes after it wait for it";
    StepSeconds(5);
    EXPECT_FALSE(open.IsRunning());
    // The ordinary boxes behind the special one also end up open and still, with no further tap.
    for (size_t i = 3; i < drops->Icons().size(); ++i) {
        EXPECT_FALSE(drops->Icons()[i]->IsPlaying());
    }
    for (const auto& itemIcon : itemIcons) {
        EXPECT_TRUE(itemIcon->Owner().ActiveInHierarchy()) << "an opened box shows its item";
    }
    drops->Dispose();
    EXPECT_TRUE(drops->Icons().empty());
    // Lets a frame pass after Dispose, so that the check covers the time when the boxes themselves
    // are gone.
    Step();
    for (const auto& itemIcon : itemIcons) {
        ASSERT_TRUE(itemIcon) << "the item icon outlives its box, back in its pool";
        EXPECT_FALSE(itemIcon->Owner().ActiveSelf());
    }
}

/// One drop, of a group or of the quest.
struct Drop final : IDipDropDto {
    int reward = 0;
    int ChestId() const override { return 1; }
    int RewardType() const override { return reward; }
    int Num() const override { return 3; }
    ItemID Item() const override { return ItemID(ItemCategory::GrowthItem, 3001); }
    bool Special() const override { return false; }
};

TEST_F(ResultDrops, ABoxMarksOnlyAGroupsDropTakesItsGridsCellAndASkipBringsItHomeMidPresentation) {
    // The sizes differ on purpose: the box is 120, the anchor 104 and the grid's cell 90, so a
    // size of 90 can only have come from the grid.
    const Ref<Node> grid = Make(R"(
Grid:
  size: [400, 200]
  grid: {cellSize: 90, spacing: 10, columns: 4}
  children:
    Box$n:
      repeat: 2
      size: 120
      ResultDropItemIcon: {iconAnchor: Inner/Icon, tweenObject: Inner, num: Count, rewardTypeIcon: Mark}
      Animator: {In: wait 0.1, Special: call MoveDirectPosition 1 > wait 2}
      children:
        Inner: {size: 120, children: {Icon: {size: 104}}}
        Count: {UITextCtrlObj: {textCtrl: Text}, children: {Text: {text: ""}}}
        Mark: {image: ~}
    Focus: {pos: [300, 300]}
)");
    const auto box = [&](int n) { return grid->Find(Format("Box{0}", n))->GetComponent<ResultDropItemIcon>(); };
    for (int n = 1; n <= 2; ++n) {
        auto drop = std::make_shared<Drop>();
        // Box 1 gets reward type 0, a drop of the quest, and box 2 gets type 1, a drop of a group.
        drop->reward = n - 1;
        ASSERT_TRUE(box(n)->Ready(drop));
        ASSERT_TRUE(box(n)->ItemIcon());
        EXPECT_EQ(box(n)->ItemIcon()->Owner().Size(), Vec2(90)) << "the grid's cell";
        EXPECT_EQ(box(n)->Owner().Find("Mark")->ActiveSelf(), n == 2) << "a group's drop alone is marked";
        EXPECT_EQ(box(n)->Owner().Find("Count/Text")->GetComponent<Text>()->PlainText(), "x3");
    }

    const Ref<Node> inner = box(2)->Owner().Find("Inner");
    // The Special clip starts the move through its call and then waits 2 s, so 0.5 s later the
    // presentation is still running.
    box(2)->Special(grid->Find("Focus"));
    StepSeconds(0.5f);
    EXPECT_NE(inner->LocalPosition(), Vec3(0)) << "on its way to the focus";
    // Skip puts the inner node back within the call, with no frame in between. The check a second
    // later shows that nothing goes on moving it.
    box(2)->Skip();
    EXPECT_EQ(inner->LocalPosition(), Vec3(0));
    StepSeconds(1);
    EXPECT_EQ(inner->LocalPosition(), Vec3(0)) << "the tween ended with the skip";
}

TEST_F(ResultParts, TheStatusBondLineShowsItsNumbersOrTheMaximum) {
    Testing::UseMasters(R"(
ProficiencyMaster:
  Id: 1
  columns: [Level, Exp, EffectId]
  rows: [[1, 0, 0], [2, 100, 0], [3, 300, 0]]
)");
    const auto line = Make<ProficiencyDescriptor>(R"(
Bond:
  ProficiencyDescriptor: {proficiency: Now, proficiencySlashObject: Slash, nextProficiency: Next, maxObject: Max, proficiencyIcons: [I1, I2, I3]}
  children:
    Now: {text: ""}
    Slash: {text: /}
    Next: {text: ""}
    Max: {text: MAX, active: false}
    I$n: {repeat: 3, solid: gold}
)");
    const auto shown = [&](const char* name) { return line->Owner().Find(name)->ActiveSelf(); };
    // Level 2.5 is level 2 on its way to level 3, so the next total is the 300 of level 3's row.
    // Level 2 lights one icon, and I2, visible in the YAML, has to be switched off.
    line->SetProficiencyUI(2.5f, 0, 0);
    EXPECT_EQ(line->Owner().Find("Next")->GetComponent<Text>()->PlainText(), "300");
    EXPECT_FALSE(shown("Max"));
    EXPECT_TRUE(shown("I1"));
    EXPECT_FALSE(shown("I2")) << "a level lights one icon fewer than itself";
    // Equal numbers mean that the maximum is reached: the MAX node takes the place of the figures
    // and their slash.
    line->SetProficiencyText(300, 300);
    EXPECT_TRUE(shown("Max"));
    EXPECT_FALSE(shown("Now"));
    EXPECT_FALSE(shown("Slash"));
}

class ResultPartyTest : public Testing::MainSceneTest {};

TEST_F(ResultPartyTest, ThePartyShowsOwnMembersWithTheirBondAndOthersWithTheirPlayer) {
    // Hides the free function of the same name inside this test and always passes a null quest.
    const auto Result = [](const std::shared_ptr<UserQuestEndResponse>& response) -> std::shared_ptr<const IResultDto> {
        return std::make_shared<ResultResponseDto>(ResultSceneArgment{response, 0, false, nullptr});
    };
    Testing::UseMasters(R"(
PlayerCharacterMaster: [{Id: 1, FullName: Rowan Emberly, ProficiencyId: 1}, {Id: 2, FullName: Maren Tidewell, ProficiencyId: 1}]
ProficiencyMaster:
  Id: 1
  columns: [Level, Exp, EffectId]
  rows: [[1, 0, 0], [2, 100, 0], [3, 300, 0]]
)");
    const auto party = Make<ResultPartyModule>(R"(
Party:
  ResultPartyModule: {members: [M1, M2, M3]}
  children:
    M$n: {repeat: 3, use: Result/Member}
)");
    auto response = std::make_shared<UserQuestEndResponse>();
    party->Ready(Result(response));
    EXPECT_FALSE(party->Valid());

    response->ResultUser = std::make_shared<ResultUserDto>();
    // The first number is the member's user id: 0 for the player's own member, and 55 for the one
    // borrowed from the support user of the same id.
    response->ResultUser->Party = {{0, 1, 0, 10, Rarity::R}, {55, 2, 0, 20, Rarity::R}};
    response->SupportUser = std::make_shared<SupportUserDto>(SupportUserDto{55, "", 12, "CODE", true, ""});
    party->Ready(Result(response));
    const auto bondFill = [&] {
        return party->Members()[0]->Owner().Find("Bond/Bar/Fill")->GetComponent<Image>()->FillAmount();
    };
    EXPECT_EQ(bondFill(), 0.0f) << "an own member without a bond record keeps an empty gauge";

    response->Proficiency = std::make_shared<RefResultProficiencyDto>();
    // Bond records are keyed by character id, so this one belongs to character 1. From 1.5 to 2.17
    // it crosses level 2, which is what makes RankUp true.
    response->Proficiency->Party[1] = UserExpDto{300, 150, 50, 2.17f, 1.5f};
    party->Ready(Result(response));
    EXPECT_TRUE(party->Valid());
    const auto& slots = party->Members();
    EXPECT_FALSE(slots[2]->Owner().ActiveSelf()) << "a slot past the party stays hidden";
    EXPECT_TRUE(slots[0]->RankUp.RankUp());
    EXPECT_FALSE(slots[1]->RankUp.RankUp()) << "a borrowed member has no bond";
    EXPECT_FALSE(slots[1]->Owner().Find("Bond")->ActiveSelf());
    EXPECT_EQ(slots[1]->Owner().Find("Support/Player")->GetComponent<Text>()->PlainText(),
              "ユーザーデータが削除されています。");
    EXPECT_TRUE(slots[1]->Owner().Find("Support/Following")->ActiveSelf());
    EXPECT_EQ(slots[0]->InfoProfic.GetNeed(2), 100);
    // The table ends at level 3, so a higher level falls back to that row's total, 300.
    EXPECT_EQ(slots[0]->InfoProfic.GetNeed(8), 300) << "past the last level the gauge is full";

    const RoutineHandle open = party->StartRoutine(party->Open());
    StepSeconds(4);
    // The window is still open after Open has ended: the routine does not wait for it to be
    // dismissed, and it is Close that takes it away.
    EXPECT_TRUE(slots[0]->Owner().Find("BondUp")->ActiveSelf()) << "the rise opens the bond window";
    EXPECT_FALSE(open.IsRunning());
    party->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(slots[0]->Owner().Find("BondUp")->ActiveSelf());
}

class ResultMachinaCardTest : public Testing::PlayerTest {};

TEST_F(ResultMachinaCardTest, ThePartAndItsRiseWindowShowThePlayersOwnMachina) {
    // Both cards are called Card. The window finds its own one below Up, and the part finds the
    // one beside Up.
    const auto machina = Make<ResultMachinaModule>(R"(
Machina:
  ResultMachinaModule: {machinaUI: Card, machinaExp: Gauge, rankUpWnd: Up}
  children:
    Card: {GroupMachinaUINode: {machinaName: Name}, children: {Name: {text: ""}}}
    Gauge: {use: Gauges/Experience}
    Up:
      MachinaRankUpWindow: {machinaUI: Card, befor: Before, after: After, bonusPrefab: Line, anchor: Lines, animator: .}
      AnimatorCtrl:
      Animator: {In: wait 0.1, Out: wait 0.1}
      children:
        Card: {GroupMachinaUINode: {machinaName: Name}, children: {Name: {text: ""}}}
        Before: {text: ""}
        After: {text: ""}
        Lines: {column: 4}
        Line: {active: false, GroupMachinaBonusNode: {level: Level, bonus: Bonus}, children: {Level: {text: ""}, Bonus: {text: ""}}}
)");
    auto response = std::make_shared<UserQuestEndResponse>();
    // Machina 1 goes from 1.75 to 2.25, so it crosses level 2 and the rise window has something to
    // show.
    response->MachinaExp = std::make_shared<UserMachinaExpDto>(UserExpDto{600, 250, 150, 2.25f, 1.75f}, 1);
    machina->Ready(std::make_shared<ResultResponseDto>(ResultSceneArgment{response, 0, false, nullptr}));
    ASSERT_TRUE(machina->Valid());
    // Neither Open nor a time step has run, so Ready alone fills the card of the part and that of
    // the window.
    EXPECT_EQ(machina->Owner().Find("Card/Name")->GetComponent<Text>()->PlainText(), "Sprocket");
    EXPECT_EQ(machina->Owner().Find("Up/Card/Name")->GetComponent<Text>()->PlainText(), "Sprocket");
}

} // namespace
} // namespace Tamsel::Battle::Presentation
