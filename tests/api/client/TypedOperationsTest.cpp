/*
 * Checks how typed calls become request lines and how answers become records. A scripted network
 * notes what is sent and answers from a table by path, so no server takes part.
 */
#include "api/records/QuestRecords.h"
#include "api/records/ServerOnlyRecords.h"
#include "api/records/UserRecords.h"
#include "masterdata/enums/MissionEnums.h"
#include "support/EngineTest.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel {
namespace {

class TypedOperationsTest : public Testing::EngineTest {
protected:
    Testing::ScriptedNetwork network;
};

TEST_F(TypedOperationsTest, PathsQueriesAndBodiesAreBuiltFromTheArguments) {
    network.GetMissionTypeData(RegularMissionType::DailyMission, {});
    // The id is above 4,294,967,295, the largest 32-bit value; cut to 32 bits it would appear in
    // the path as 705032704.
    network.GetCharacterDetail<UserCharaDetailResponse>(5'000'000'000, 45, {});
    network.GetQuests({10, 2}, {});
    // An unescaped & would end the value and begin a second parameter, so it must come out as %26.
    network.GetUserProfile("a&b c", {});
    network.UpdateUserTapjoyStatus(TapjoyStatus::TutorialGachaStart, {});
    network.UpdateTutorialStatusReview({});
    network.ContinueBattle({}, {});
    network.SelectDressCharacter(7, 1, {});
    // Posts without data still carry a body, which differs by call: null, an empty string or an
    // empty object.
    EXPECT_THAT(network.sent,
                testing::ElementsAre("GET api/mission/missionregulartypelist/DailyMission",
                                     "GET api/user/charadetail/5000000000/45", "GET api/quest/list/10/2",
                                     "GET api/user/getprofile?friendcode=a%26b%20c",
                                     "POST api/user/updatetapjoystatus?tapjoyStatus=TutorialGachaStart null",
                                     R"(POST api/user/updatereview "")", "POST api/quest/battlecontinuity {}",
                                     R"(POST api/character/dresschange {"charaId":7,"dressId":1})"));
}

TEST_F(TypedOperationsTest, AnswersAreReadIntoTheirRecords) {
    network.answers["api/user/login"] = R"({"TotalDays":3,"loginBonus":[],"updateMissionResponses":[{"missionId":9}]})";
    network.answers["api/quest/map"] = "";
    std::shared_ptr<LoginInformationResponse> login;
    // Filled at first, so that the null an empty answer gives can be told from a callback that
    // never ran.
    auto maps = std::make_shared<MapResponse>();
    network.GetLoginInformation({}, [&](auto answer) { login = answer; });
    network.GetMaps([&](auto answer) { maps = answer; });
    Step();

    ASSERT_TRUE(login);
    EXPECT_EQ(login->TotalDays, 3);
    EXPECT_EQ(login->UpdateMissionResponses.at(0).MissionId, 9);
    // An empty list is present, while a field that the answer lacks stays null.
    EXPECT_TRUE(login->LoginBonus);
    EXPECT_FALSE(login->Banner);
    EXPECT_FALSE(maps);
}

} // namespace
} // namespace Tamsel
