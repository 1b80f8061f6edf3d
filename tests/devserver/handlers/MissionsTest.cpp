/*
 * Checks how missions are listed, how far they have come and how their rewards are paid, one at a
 * time or a whole list at once. A mission is addressed by its id, its group and its order, where
 * the order is the step within a series; paying a step moves the series on to the next. The
 * fixture's constructor sends the day's login, without which the login mission would have no
 * progress to pay for.
 */
#include "api/records/MissionRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "framework/http/ErrorResult.h"
#include "masterdata/enums/ResultCode.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

class MissionsTest : public Testing::ServerTest {
protected:
    MissionsTest() {
        LogOn();
        // The day's login, which the game sends from its title.
        Login();
    }

    LoginInformationResponse Login() {
        return Json::Read<LoginInformationResponse>(Post("api/user/login", Json::Write(LoginRequest{})).text);
    }

    std::vector<MissionUserResponse> Regular() {
        return Json::Read<MissionListResponse>(Get("api/mission/regularlist").text).MissionResponses;
    }

    // Points into the list passed in, so the list has to outlive the result. Callers keep it in a
    // variable or use the result within the same expression.
    static const MissionUserResponse* Find(const std::vector<MissionUserResponse>& list, int id, int group) {
        const auto found = std::ranges::find_if(list, [&](const MissionUserResponse& mission) {
            return mission.MissionId == id && mission.MissionGroupId == group;
        });
        return found == list.end() ? nullptr : &*found;
    }

    Testing::HttpOutcome Receive(int id, int group, int order) {
        return Post("api/mission/missionreward", Json::Write(MissionRequest{id, group, order}));
    }
};

TEST_F(MissionsTest, ASeriesShowsItsNextStepAndPaysEachStepOnce) {
    const auto before = Regular();
    const MissionUserResponse* login = Find(before, 3, 1);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->OrderId, 1);
    EXPECT_EQ(login->CurrentNum, 1) << "the first day of logins";
    // The login series has -1 where the daily mission below has a positive time left.
    EXPECT_EQ(login->Limit, -1);
    const MissionUserResponse* daily = Find(before, 2, 1);
    ASSERT_TRUE(daily);
    EXPECT_GT(daily->Limit, 0) << "until the day turns";

    const Testing::HttpOutcome paid = Receive(3, 1, 1);
    ASSERT_TRUE(paid.succeeded) << paid.text;
    const auto answer = Json::Read<MissionRewardResponse>(paid.text);
    ASSERT_EQ(answer.RewardItems.size(), 1u);
    EXPECT_EQ(answer.RewardItems[0].Num, 30);
    ASSERT_TRUE(answer.MissionList);
    // The reward's answer carries the list as it is after payment, so the next step can be read
    // without another request.
    const MissionUserResponse* next = Find(answer.MissionList->MissionResponses, 3, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->OrderId, 2) << "on to three days";
    EXPECT_FALSE(next->RewardGet);

    // Step 1 has been paid and step 2 is not reached yet. Both are refused with the same result
    // code.
    for (const int order : {1, 2}) {
        const Testing::HttpOutcome refused = Receive(3, 1, order);
        EXPECT_FALSE(refused.succeeded) << "paid once, or not reached";
        EXPECT_TRUE(KestroFW::ErrorResult::HasError(refused.text, static_cast<int>(ResultCode::MissionRewardCount)))
            << refused.text;
    }
    EXPECT_FALSE(Receive(3, 3, 1).succeeded) << "no quest of Windmill Isle is cleared";
}

TEST_F(MissionsTest, AllOfAListArePaidTogetherByItsIdAndAnEmptyOneIsRefused) {
    const auto bulk = [&](int id) {
        return Post("api/mission/bulkmissionreward", Json::Write(MissionBulkRequest{.MissionId = id}));
    };
    const Testing::HttpOutcome paid = bulk(3);
    ASSERT_TRUE(paid.succeeded) << paid.text;
    EXPECT_EQ(Json::Read<MissionRewardResponse>(paid.text).RewardItems.size(), 2u) << "the login and the rank";
    // The first call has emptied the list of what can be paid. A repeat is refused instead of
    // being answered with no items.
    EXPECT_FALSE(bulk(3).succeeded);
    EXPECT_TRUE(Find(Regular(), 2, 1) && !Find(Regular(), 2, 1)->RewardGet) << "the daily list is left alone";
}

TEST_F(MissionsTest, AnEventListHoldsItsOwnStepsAndTheLoginTellsOfRewards) {
    const auto event =
        Json::Read<EventMissionListResponse>(Get("api/mission/eventmissionlist/501").text).MissionResponses;
    ASSERT_EQ(event.size(), 2u);
    EXPECT_EQ(event[0].MissionId, 501);
    EXPECT_GT(event[0].Limit, 0) << "the event's end";

    EXPECT_TRUE(Login().HasMissionReward);
    // The login, the rank and the daily mission are the three rewards open to a new player. The
    // login tells of rewards until the last of them is taken, even though the two series have
    // moved on to further steps by then.
    for (const auto& [id, group] : {std::pair(3, 1), {3, 2}, {2, 1}}) {
        ASSERT_TRUE(Receive(id, group, 1).succeeded);
    }
    EXPECT_FALSE(Login().HasMissionReward);
}

TEST_F(MissionsTest, ARegularListIsHadAloneByItsTypesName) {
    const auto listOf = [&](const std::string& type) { return Get("api/mission/missionregulartypelist/" + type); };
    for (const auto& [type, id] : {std::pair("DailyMission", 2), {"TotalMission", 3}}) {
        const Testing::HttpOutcome got = listOf(type);
        ASSERT_TRUE(got.succeeded) << got.text;
        const auto list = Json::Read<MissionListResponse>(got.text).MissionResponses;
        ASSERT_FALSE(list.empty()) << type;
        // This would hold for an empty list too, which is why emptiness is ruled out first.
        EXPECT_TRUE(std::ranges::all_of(list, [id](const MissionUserResponse& one) { return one.MissionId == id; }));
        // Compared with the full list, so that the single list neither misses a mission of its
        // type nor adds one.
        EXPECT_EQ(list.size(), static_cast<size_t>(std::ranges::count(Regular(), id, &MissionUserResponse::MissionId)));
    }
    EXPECT_FALSE(listOf("NoSuchMission").succeeded);
}

} // namespace
} // namespace Tamsel
