/*
 * Plays quests through the server's HTTP API and checks which archive flags they leave behind. A
 * quest is started, then ended with a chosen status, and the flag list is fetched anew after each
 * step, so the tests judge what the server has stored and not what the end call answered.
 */
#include "api/records/QuestRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

class ArchiveTest : public Testing::ServerTest {
protected:
    ArchiveTest() { LogOn(); }

    std::string End(int questId, ProgressStatus status) {
        // One id fills the first three fields: 100101 / 10000 is 10 and 100101 / 100 is 1001. The
        // answer's QuestStartId goes into the end request below, which ties the end to this start.
        const auto start = Json::Read<QuestStartResponse>(
            Post("api/quest/start", Json::Write(QuestStartRequest{questId / 10000, questId / 100, questId, 0, nullptr}))
                .text);
        const auto record = std::make_shared<BattleRecordDto>(BattleRecordDto{.LastHPRatio = 1});
        return Post("api/quest/end", Json::Write(QuestEndRequest{questId / 10000, questId / 100, questId, false, status,
                                                                 record, start.QuestStartId}))
            .text;
    }

    std::vector<int> Flags() {
        return Json::Read<ArchiveProgressResponse>(Get("api/archive/progress").text).BindArchiveFlags;
    }
};

// The sample's first quest earns flag 2, which also opens movie 101; its third earns 3.
TEST_F(ArchiveTest, ClearedQuestsEarnTheirFlagsAndTheMoviesThatTheyOpen) {
    EXPECT_TRUE(Flags().empty());
    End(100101, ProgressStatus::Failed);
    EXPECT_TRUE(Flags().empty()) << "a lost quest earns nothing";
    End(100101, ProgressStatus::Cleared);
    EXPECT_EQ(Flags(), (std::vector<int>{2, 101}));
    End(100101, ProgressStatus::Cleared);
    End(100103, ProgressStatus::Cleared);
    EXPECT_EQ(Flags(), (std::vector<int>{2, 3, 101})) << "each flag once";
}

TEST_F(ArchiveTest, AMovieWaitsForItsOwnFlag) {
    // The two movies hang on different flags. The cleared quest earns flag 2 alone, so 101 has to
    // appear and 102, bound to flag 3, must not.
    _server.OverrideTable("ArchiveMovieMaster", R"([{"movieArchiveId":101,"bindArchiveFlag":2,"moviePath":"a.mkv"},)"
                                                R"({"movieArchiveId":102,"bindArchiveFlag":3,"moviePath":"b.mkv"}])");
    End(100101, ProgressStatus::Cleared);
    EXPECT_EQ(Flags(), (std::vector<int>{2, 101}));
}

} // namespace
} // namespace Tamsel
