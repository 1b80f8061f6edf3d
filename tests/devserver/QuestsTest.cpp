/*
 * Plays story quests through the start and end endpoints as a logged-on player and checks rewards,
 * unlocking and refusals. A start yields an id that the matching end must hand back, so the
 * helpers pair the two calls. Progress builds up within a test, so the order of the wins matters.
 */
#include "api/records/QuestRecords.h"
#include "engine/codec/Json.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

class QuestsTest : public Testing::ServerTest {
protected:
    QuestsTest() { LogOn(); }

    Testing::HttpOutcome TryStart(int questId) {
        // The map and stage ids are the quest id's leading digits: 100101 gives 10 and 1001.
        return Post("api/quest/start", Json::Write(QuestStartRequest{questId / 10000, questId / 100, questId}));
    }

    Testing::HttpOutcome TryEnd(int questId, const std::string& startId, ProgressStatus status, int maxLink = 0) {
        const auto record = std::make_shared<BattleRecordDto>(BattleRecordDto{.MaxLink = maxLink, .LastHPRatio = 1});
        return Post("api/quest/end", Json::Write(QuestEndRequest{questId / 10000, questId / 100, questId, false, status,
                                                                 record, startId}));
    }

    // Expects an unlocked quest, since the start's answer supplies the id for the end.
    QuestEndResponse Win(int questId, int maxLink = 0) {
        const auto start = Json::Read<QuestStartResponse>(TryStart(questId).text);
        return Json::Read<QuestEndResponse>(TryEnd(questId, start.QuestStartId, ProgressStatus::Cleared, maxLink).text);
    }

    static int Paid(const QuestEndResponse& end, QuestRewardType type) {
        return static_cast<int>(std::ranges::count(end.QuestRewardDtos, type, &QuestRewardDto::QuestRewardType));
    }
};

TEST_F(QuestsTest, FirstClearsAndSideGoalsPayOnce) {
    const QuestEndResponse first = Win(100101);
    EXPECT_EQ(Paid(first, QuestRewardType::FirstClear), 1);
    // Two side goals are met even with a link of 0; the second win's link of 9 meets the last one,
    // which also pays the completion reward, once.
    EXPECT_EQ(Paid(first, QuestRewardType::MissionClear), 2);
    EXPECT_EQ(first.CurrentQuest->QuestId, 100102);
    EXPECT_EQ(first.Proficiency->Party.size(), 4u);

    const QuestEndResponse second = Win(100101, 9);
    EXPECT_EQ(Paid(second, QuestRewardType::FirstClear), 0);
    EXPECT_EQ(Paid(second, QuestRewardType::MissionClear), 1);
    EXPECT_EQ(Paid(second, QuestRewardType::MissionComplete), 1);
    // Experience carries on from where the first win left it.
    EXPECT_EQ(second.UserExp->BeforeExp, first.UserExp->AfterExp);
    EXPECT_EQ(Paid(Win(100101, 9), QuestRewardType::MissionComplete), 0);
}

TEST_F(QuestsTest, ClearingAnIslandOpensTheNextOneAndItsHardMap) {
    QuestEndResponse last;
    // Listed in unlocking order, as a quest is refused until the one before it is cleared.
    for (const int questId : {100101, 100102, 100103, 100201, 100202, 100301, 100302}) {
        last = Win(questId);
    }
    std::vector<int> openedMaps;
    for (const OpenQuestDto& opened : last.OpenQuestDtos) {
        // A stage id of 0 marks an entry that opens a whole map, with the map's id in GroupId.
        if (opened.StageId == 0) {
            openedMaps.push_back(opened.GroupId);
        }
    }
    EXPECT_THAT(openedMaps, testing::ElementsAre(11, 20));
    EXPECT_EQ(Json::Read<MapResponse>(Get("api/quest/map").text).Maps.at(0).Progress, ProgressStatus::Cleared);
}

TEST_F(QuestsTest, ALockedQuestAndAnEndWithoutItsStartAreRefused) {
    EXPECT_FALSE(TryStart(100201).succeeded);
    const std::string startId = Json::Read<QuestStartResponse>(TryStart(100101).text).QuestStartId;
    EXPECT_FALSE(TryEnd(100101, "forged", ProgressStatus::Cleared).succeeded);
    // The forged attempt did not use up the start, so the real id still works here. Ending as
    // failed does use it up, so the same id cannot then claim a clear.
    EXPECT_TRUE(TryEnd(100101, startId, ProgressStatus::Failed).succeeded);
    EXPECT_FALSE(TryEnd(100101, startId, ProgressStatus::Cleared).succeeded);
    // The failed run cleared nothing, so the following quest stays locked.
    EXPECT_FALSE(TryStart(100102).succeeded);
}

} // namespace
} // namespace Tamsel
