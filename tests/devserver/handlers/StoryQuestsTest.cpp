/*
 * Drives quests through verify, start and end requests, and checks when a story may be read, what
 * its end pays and when the next stage opens. Stories go to End without a start, which the server
 * refuses them, while battles go through Win, which starts first. Each test builds on the clears
 * made earlier in its own body.
 */
#include "api/records/QuestRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

/// Story quests on the sample's island: a story is verified before it plays and cleared by its end alone.
class StoryQuestsTest : public Testing::ServerTest {
protected:
    StoryQuestsTest() { LogOn(); }

    // The parent ids are cut from the quest id by whole division: 100303 gives stage 1003 and,
    // above it, 10.
    Testing::HttpOutcome Verify(int questId) {
        return Get(fmt::format("api/quest/verifyquest/{}/{}/{}", questId / 10000, questId / 100, questId));
    }

    // Leaves the start id empty, since a story is never started.
    QuestEndResponse End(int questId, bool skipped = false) {
        const Testing::HttpOutcome outcome =
            Post("api/quest/end", Json::Write(QuestEndRequest{questId / 10000,
                                                              questId / 100,
                                                              questId,
                                                              skipped,
                                                              ProgressStatus::Cleared,
                                                              std::make_shared<BattleRecordDto>(),
                                                              {}}));
        EXPECT_TRUE(outcome.succeeded) << questId << ": " << outcome.text;
        return Json::Read<QuestEndResponse>(outcome.text);
    }

    // The end must carry the QuestStartId that the start answered with. The result is simply
    // declared as Cleared with an empty battle record, so no battle is played out.
    QuestEndResponse Win(int questId) {
        const auto start = Json::Read<QuestStartResponse>(
            Post("api/quest/start", Json::Write(QuestStartRequest{questId / 10000, questId / 100, questId, 0, nullptr}))
                .text);
        return Json::Read<QuestEndResponse>(
            Post("api/quest/end",
                 Json::Write(QuestEndRequest{questId / 10000, questId / 100, questId, false, ProgressStatus::Cleared,
                                             std::make_shared<BattleRecordDto>(), start.QuestStartId}))
                .text);
    }

    static bool Opens(const QuestEndResponse& end, int stageId) {
        return std::ranges::any_of(end.OpenQuestDtos,
                                   [&](const OpenQuestDto& open) { return open.StageId == stageId; });
    }
};

TEST_F(StoryQuestsTest, AStoryPlaysOnceItHasAppearedAndItsFirstEndPays) {
    EXPECT_TRUE(Verify(100100).succeeded);
    EXPECT_FALSE(Verify(100303).succeeded) << "the story after the keeper waits for the keeper";
    // These are the ids of the story just verified, so the refusal comes from its kind and not
    // from a lock.
    EXPECT_FALSE(Post("api/quest/start", Json::Write(QuestStartRequest{10, 1001, 100100, 0, nullptr})).succeeded)
        << "a story is no battle to start";

    const QuestEndResponse first = End(100100);
    ASSERT_EQ(first.QuestRewardDtos.size(), 1u);
    EXPECT_EQ(first.QuestRewardDtos[0].QuestRewardType, QuestRewardType::FirstClear);
    EXPECT_TRUE(End(100100, true).QuestRewardDtos.empty()) << "a story read again, or skipped, pays nothing more";
}

TEST_F(StoryQuestsTest, AStageOpensOnceItsStoryIsReadToo) {
    Win(100102);
    Win(100101);
    EXPECT_FALSE(Opens(Win(100103), 1002)) << "the landing is still unread";
    // The story's own end reports the opening, even when skipped, because the three battles were
    // already won.
    EXPECT_TRUE(Opens(End(100100, true), 1002));
    EXPECT_TRUE(Verify(100200).succeeded);
}

} // namespace
} // namespace Tamsel
