/*
 * Runs a ResultController through small page lists made of timed parts, then checks what
 * ResultResponseDto and ResultData derive from a quest's answer. The page tests share one rhythm:
 * build the pages, call Ready where there are parts, call Play, then alternate Tap with
 * StepSeconds and read the parts' counters. The steps matter because the parts count their time
 * frame by frame. The data tests need no stepping: they fill a response, wrap it and compare the
 * drops, rates and level-up flags.
 */
#include "battle/presentation/result/ResultController.h"
#include "battle/presentation/result/ResultData.h"
#include "battle/presentation/result/ResultDropItemsModule.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "support/ContentTest.h"
#include "support/Masters.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {

/// A part that presents for a set time and records what was asked of it.
class TimedPart final : public ResultModule {
    DESCRIBED(TimedPart, ResultModule);

public:
    bool valid = true;
    bool killAll = false;
    float seconds = 0.5f;
    int readied = 0, skipped = 0, closed = 0, opened = 0, finished = 0;
    bool skipNow = false;

    bool Valid() const override { return valid; }
    bool KillAll() const override { return killAll; }
    void Ready(const std::shared_ptr<const IResultDto>&) override { ++readied; }
    // Only raises a flag; a running Open notices it when it resumes from its current frame, so a
    // test has to step time after a tap before the part ends.
    void Skip() override {
        ++skipped;
        skipNow = true;
    }
    void Dispose() override {}
    Routine Open() override {
        ++opened;
        // Clears a skip left from before this opening, so a part that is opened again runs its
        // full time.
        skipNow = false;
        float left = seconds;
        while (left > 0 && !skipNow) {
            co_await NextFrame();
            // Counts down by frame time, so the default 0.5 s passes within a StepSeconds(1) but
            // not within a StepSeconds(0.1f).
            left -= Time::Delta();
        }
        ++finished;
    }
    void Close() override { ++closed; }
};

// No fields are described, so the YAML names the part as a bare TimedPart: {} and the tests set
// valid and killAll in code.
DESCRIBE(TimedPart) {}

namespace {

class ResultPages : public Testing::ContentTest {
protected:
    // Splices the given YAML list in as the controller's pages. The parts A, B and C exist
    // whichever pages name them, and are stored in that order, so parts[0] is A and parts[2] is C.
    Ref<ResultController> MakePages(std::string_view pages) {
        std::string yaml = R"(
Result:
  ResultController: {skip: Tap, taouchDisplay: Prompt, pages: )";
        yaml += pages;
        yaml += R"(}
  children:
    Tap: {size: 100, Button: {}}
    Prompt: {size: 10}
    A: {TimedPart: {}}
    B: {TimedPart: {}}
    C: {TimedPart: {}}
)";
        const auto ctrl = Make<ResultController>(yaml);
        for (const char* name : {"A", "B", "C"}) {
            parts.push_back(ctrl->Owner().Find(name)->GetComponent<TimedPart>());
        }
        return ctrl;
    }

    bool PromptShown(const Ref<ResultController>& ctrl) { return ctrl->Owner().Find("Prompt")->ActiveSelf(); }

    std::vector<Ref<TimedPart>> parts;
};

TEST_F(ResultPages, ATapSkipsAnOpeningPageAndTheNextTapTurnsIt) {
    const auto ctrl = MakePages("[{contents: [{module: A}, {module: B, waitFront: true}]}, {contents: [{module: C}]}]");
    ctrl->Ready(nullptr);
    EXPECT_EQ(parts[0]->readied, 1);
    EXPECT_FALSE(parts[0]->Owner().ActiveSelf()) << "readied parts wait hidden";
    int ends = 0;
    ctrl->Play(0);
    // Subscribing after Play is early enough here, because the end comes only with the last tap.
    ctrl->OnAnimationEnd().Add([&] { ++ends; });
    StepSeconds(0.1f);
    EXPECT_EQ(parts[0]->opened, 1);
    EXPECT_EQ(parts[1]->opened, 0) << "B waits for A";
    EXPECT_FALSE(PromptShown(ctrl));

    // This tap falls 0.1 s into A's 0.5 s, so it is taken as a skip. B then opens without a flag
    // of its own and runs its full 0.5 s within the next steps.
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_EQ(parts[0]->skipped, 1);
    EXPECT_EQ(parts[1]->opened, 1);
    StepSeconds(1);
    EXPECT_TRUE(PromptShown(ctrl)) << "the skipping tap does not leave the page";
    EXPECT_EQ(parts[2]->opened, 0);

    // With both parts done the same call now means leaving: A and B are closed and the second page
    // opens.
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_EQ(parts[0]->closed, 1);
    EXPECT_EQ(parts[1]->closed, 1);
    EXPECT_EQ(parts[2]->opened, 1);
    StepSeconds(1);
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_FALSE(ctrl->IsPlaying());
    EXPECT_EQ(parts[2]->closed, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ResultPages, InvalidPartsOpenNothingAndAnUnskippablePageIgnoresTheSkip) {
    const auto ctrl = MakePages("[{skippable: false, contents: [{module: A}, {module: B}]}]");
    ctrl->Ready(nullptr);
    // Set after Ready on purpose: validity is asked again when the page opens, not fixed while the
    // parts are readied.
    parts[1]->valid = false;
    ctrl->Play(0);
    StepSeconds(0.1f);
    // A is still running here. The tap must neither reach its Skip nor be remembered, or the page
    // would leave by itself once A's 0.5 s are over.
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_EQ(parts[0]->skipped, 0);
    EXPECT_EQ(parts[1]->opened, 0);
    EXPECT_FALSE(parts[1]->Owner().ActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(ctrl->IsPlaying()) << "a tap during the opening only clears with it";
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_FALSE(ctrl->IsPlaying());
}

TEST_F(ResultPages, AutoNextPagesLeaveByThemselvesAndAKillAllPageEndsTheResultUnclosed) {
    const auto ctrl = MakePages(
        "[{autoNext: true, autoNextSec: 0, contents: [{module: A}]}, {autoNext: true, autoNextSec: 5, contents: "
        "[{module: B}]}, {contents: [{module: C}]}, {contents: [{module: A}]}]");
    ctrl->Ready(nullptr);
    // C sits on the third of four pages. The fourth reuses A, so A's opened count would reach 2 if
    // the controller went on past the page that ends the result.
    parts[2]->killAll = true;
    ctrl->Play(0);
    // A takes about 0.5 s and its page leaves with no wait, so at 0.7 s B is already open.
    StepSeconds(0.7f);
    EXPECT_EQ(parts[0]->closed, 1) << "a page of no time goes without a tap";
    EXPECT_EQ(parts[1]->opened, 1);
    // About 1.3 s in, B has finished near 1.0 s and the 5 s countdown has most of its time left,
    // so the tap below is what turns the page.
    StepSeconds(0.6f);
    EXPECT_TRUE(PromptShown(ctrl)) << "the countdown shows the prompt";
    ctrl->Tap();
    StepSeconds(0.7f);
    EXPECT_EQ(parts[2]->opened, 1) << "a tap cuts the countdown short";
    ctrl->Tap();
    StepSeconds(0.1f);
    EXPECT_FALSE(ctrl->IsPlaying());
    EXPECT_EQ(parts[2]->closed, 0);
    EXPECT_EQ(parts[0]->opened, 1) << "no page after the ending one";
}

TEST_F(ResultPages, AControllerWithoutPagesEndsAtOnce) {
    const auto ctrl = MakePages("[]");
    ctrl->Play(0);
    StepSeconds(0.05f);
    EXPECT_FALSE(ctrl->IsPlaying());
}

using ResultDataTest = Testing::ContentTest;

// Builds a reward of two growth items; only the type, item id, chest and special mark vary between
// the tests' rewards.
QuestRewardDto Reward(QuestRewardType type, int id, int chest = 1, int16_t special = 0) {
    return {type, ItemCategory::GrowthItem, id, chest, 2, special};
}

TEST_F(ResultDataTest, DropsAreTheEnemyDropsAndClearRewardsInOrder) {
    auto response = std::make_shared<UserQuestEndResponse>();
    // Of the five types only EnemyDrop and Clear count as drops, so ids 2 and 4 remain, in the
    // order of the list.
    response->QuestRewardDtos = {Reward(QuestRewardType::FirstClear, 1), Reward(QuestRewardType::EnemyDrop, 2, 3, 1),
                                 Reward(QuestRewardType::MissionClear, 3), Reward(QuestRewardType::Clear, 4),
                                 Reward(QuestRewardType::MissionComplete, 5)};
    const ResultResponseDto dto({response, 1001, false, nullptr});
    const auto drops = dto.DropDtos();
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops[0]->Item(), ItemID(ItemCategory::GrowthItem, 2));
    EXPECT_EQ(drops[0]->ChestId(), 3);
    EXPECT_TRUE(drops[0]->Special());
    EXPECT_EQ(drops[0]->RewardType(), 0);
    EXPECT_EQ(drops[1]->Num(), 2);
    EXPECT_FALSE(drops[1]->Special());
    EXPECT_EQ(dto.MultiMemberDtos(), nullptr);

    // The dto shares the response, and DropDtos works from its present content, so replacing the
    // list changes the next call's answer.
    response->QuestRewardDtos = {Reward(QuestRewardType::FirstClear, 1)};
    EXPECT_TRUE(dto.DropDtos().empty());

    const ResultDropItemsModule::MultiDropDto box(
        {1, MultiItemBoxType::Gold, MultiRewardGroupType::Mvp,
         std::make_shared<MultiItemDto>(MultiItemDto{3, ItemID::Coin(CoinCategory{})})});
    EXPECT_EQ(box.ChestId(), 3);
    EXPECT_EQ(box.RewardType(), 3);
    EXPECT_EQ(box.Num(), 3);
    EXPECT_FALSE(box.Special()) << "a shared battle's box is never special";
}

TEST_F(ResultDataTest, IncreaseRatesCountOncePerMatchingMemberOfTheQuestsGroup) {
    Testing::UseMasters(R"(
QuestMaster: [{GroupId: 7, StageId: 1, QuestId: 1}, {GroupId: 8, StageId: 1, QuestId: 1}]
WorldItemIncreaseRateMaster:
  - {GroupId: 7, CharacterId: 1001, ItemCategory: GrowthItem, ItemId: 5, Rate: 10}
  - {GroupId: 7, CharacterId: 1002, ItemCategory: GrowthItem, ItemId: 5, Rate: 5}
  - {GroupId: 8, CharacterId: 1001, ItemCategory: GrowthItem, ItemId: 6, Rate: 50}
)");
    auto response = std::make_shared<UserQuestEndResponse>();
    response->ResultUser = std::make_shared<ResultUserDto>();
    // Pairs of user id and character id: character 1001 comes twice, under users 1 and 2, and 1002
    // once.
    response->ResultUser->Party = {{1, 1001}, {2, 1001}, {1, 1002}};
    auto quest = std::make_shared<RefQuestMaster>();
    quest->GroupId = 7;
    const ResultResponseDto dto({response, 0, false, quest});
    // The two 1001 members give 10 each and 1002 gives 5, so 10 + 10 + 5 = 25. Item 6 stays at 0
    // because its row belongs to group 8.
    EXPECT_EQ(dto.GetIncreaseRatio({ItemCategory::GrowthItem, 5}), 25) << "own and support copies both count";
    EXPECT_EQ(dto.GetIncreaseRatio({ItemCategory::GrowthItem, 6}), 0);
    // Two rows of group 7 match, but both name item 5, so the list holds one entry.
    EXPECT_EQ(dto.GetIncreaseItems().size(), 1U);

    quest->GroupId = 9;
    EXPECT_TRUE(ResultResponseDto({response, 0, false, quest}).GetIncreaseItems().empty());
}

TEST_F(ResultDataTest, LevelUpsCompareWholeLevels) {
    ResultData data;
    auto response = std::make_shared<UserQuestEndResponse>();
    // The last two numbers are the level after and the level before, with the progress to the next
    // level as the fraction. From 3.1 to 3.9 the whole level stays 3, so no rise is reported.
    response->UserExp = std::make_shared<UserExpDto>(UserExpDto{0, 0, 0, 3.9f, 3.1f});
    data.Response.SetValue(response);
    EXPECT_FALSE(data.GetUserLevelUpFlg());
    EXPECT_FALSE(data.GetMachinaLevelUpFlg());
    EXPECT_FALSE(data.GetMemberLevelUpFlg());
    response->Proficiency = std::make_shared<RefResultProficiencyDto>();
    // A gain of only 0.05 is a rise, since it crosses from level 1 to level 2. The data already
    // holds this response, so the added record is seen without setting it again.
    response->Proficiency->Party[1001] = UserExpDto{0, 0, 0, 2.0f, 1.95f};
    EXPECT_TRUE(data.GetMemberLevelUpFlg());
    EXPECT_TRUE(data.GetLevelUpFlg());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
