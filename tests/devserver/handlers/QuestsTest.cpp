/*
 * Plays quests through the HTTP calls and checks what a clear pays, what it opens and which
 * requests are refused. A quest normally runs in two steps: a start returns an id, and the end
 * must hand that id back; stories and the prologue are ended without one. `Win` chains both steps,
 * while `TryStart` and `TryEnd` expose them singly for the refusals. Progress builds up within a
 * test, so the order of the wins decides the expected numbers. Some tests replace master tables,
 * set server switches or edit the player's state directly to reach situations that requests alone
 * would not give.
 */
#include "api/records/FollowRecords.h"
#include "api/records/QuestRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/quests/QuestProgress.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "engine/codec/Json.h"
#include "framework/http/HttpTypes.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

class QuestsTest : public Testing::ServerTest {
protected:
    QuestsTest() { LogOn(); }

    // Group and stage are cut from the quest's number: 100101 gives group 10 and stage 1001. That
    // fits the island quests but not the characters' stories, such as 11000101, which are listed
    // under group 1 with the character's id as the stage. Party 0 is used, and without a support
    // no supporter is sent.
    Testing::HttpOutcome TryStart(int questId, std::shared_ptr<UseSupport> support = nullptr) {
        return Post("api/quest/start",
                    Json::Write(QuestStartRequest{questId / 10000, questId / 100, questId, 0, std::move(support)}));
    }

    // `maxLink` is the battle figure the tests vary to meet or miss a side goal; the party's last
    // HP ratio is fixed at 1. The start id is passed in so that a test can send a wrong, used or
    // empty one.
    Testing::HttpOutcome TryEnd(int questId, const std::string& startId, ProgressStatus status, int maxLink = 0) {
        const auto record = std::make_shared<BattleRecordDto>(BattleRecordDto{.MaxLink = maxLink, .LastHPRatio = 1});
        return Post("api/quest/end", Json::Write(QuestEndRequest{questId / 10000, questId / 100, questId, false, status,
                                                                 record, startId}));
    }

    // The quest must be open to the player, since the start's answer is read for its id without
    // first checking that it succeeded.
    QuestEndResponse Win(int questId, int maxLink = 0, std::shared_ptr<UseSupport> support = nullptr) {
        const auto start = Json::Read<QuestStartResponse>(TryStart(questId, std::move(support)).text);
        return Json::Read<QuestEndResponse>(TryEnd(questId, start.QuestStartId, ProgressStatus::Cleared, maxLink).text);
    }

    // Counts reward entries of one type, not the amounts in them: a single entry of 50 gems counts
    // as 1.
    static int Paid(const QuestEndResponse& end, QuestRewardType type) {
        return static_cast<int>(std::ranges::count(end.QuestRewardDtos, type, &QuestRewardDto::QuestRewardType));
    }
};

// The quest has three side goals. A win with `maxLink` 0 meets two, and the second win with 9
// meets the last, which also pays the reward for completing them all. The third win shows that
// this reward is not paid again.
TEST_F(QuestsTest, FirstClearsAndSideGoalsPayOnce) {
    const QuestEndResponse first = Win(100101);
    EXPECT_EQ(Paid(first, QuestRewardType::FirstClear), 1);
    EXPECT_EQ(Paid(first, QuestRewardType::MissionClear), 2);
    // The quest order puts 100102 before 100101, so winning 100101 alone still leaves 100102 as
    // the current one.
    EXPECT_EQ(first.CurrentQuest->QuestId, 100102);
    EXPECT_EQ(first.Proficiency->Party.size(), 4u);

    const QuestEndResponse second = Win(100101, 9);
    EXPECT_EQ(Paid(second, QuestRewardType::FirstClear), 0);
    EXPECT_EQ(Paid(second, QuestRewardType::MissionClear), 1);
    EXPECT_EQ(Paid(second, QuestRewardType::MissionComplete), 1);
    EXPECT_EQ(second.UserExp->BeforeExp, first.UserExp->AfterExp);
    EXPECT_EQ(Paid(Win(100101, 9), QuestRewardType::MissionComplete), 0);
}

// The whole part of a ratio is the rank and the fraction is the way to the next: 60 of 100 gives
// 1.6 with 40 to go. After the second win, 120 lies 20 into a span of 200, so the ratio is 2.1 and
// 300 - 120 = 180 remain.
TEST_F(QuestsTest, ExperienceRatiosCountFromWhereTheRankBegins) {
    // Ranks begin at 0, 100, 300...; the first quest gives 60.
    const QuestEndResponse first = Win(100101);
    EXPECT_FLOAT_EQ(first.UserExp->BeforeRatio, 1);
    EXPECT_FLOAT_EQ(first.UserExp->AfterRatio, 1.6f);
    EXPECT_EQ(first.UserExp->NextExp, 40);
    const QuestEndResponse second = Win(100101);
    EXPECT_FLOAT_EQ(second.UserExp->AfterRatio, 2.1f) << "120 is 20 of the 200 from rank 2 to rank 3";
    EXPECT_EQ(second.UserExp->NextExp, 180);
}

// Bonds begin at 0, 100, 300...; machina levels at 0, 200, 600...
TEST_F(QuestsTest, BondAndMachinaRatiosCountFromWhereTheLevelBegins) {
    const QuestEndResponse first = Win(100101);
    // The formula holds only within the first bond level, below 100, which is why this checks a
    // new player's first win.
    for (const auto& [character, bond] : first.Proficiency->Party) {
        EXPECT_FLOAT_EQ(bond.AfterRatio, 1.0f + static_cast<float>(bond.AfterExp) / 100) << character;
    }
    ASSERT_TRUE(first.MachinaExp);
    const int machina = first.MachinaExp->AfterExp;
    // Below 200 the span is 200 wide, from there to 600 it is 400: 100 gives 1.5 and 300 gives
    // 2.25. The float divisors matter, since whole-number division would drop the fraction.
    const float level = machina < 200 ? 1 + machina / 200.0f : 2 + (machina - 200) / 400.0f;
    EXPECT_FLOAT_EQ(first.MachinaExp->AfterRatio, level);
}

TEST_F(QuestsTest, ABondLevelReachedGivesWhatItsRowsHoldForThatCharacterOnce) {
    // The second bond level, at 100, gives Rowan and Fenna two sky crystals each; each win of the first quest brings
    // 20.
    const ItemID crystals{ItemCategory::GrowthItem, 3001};
    // Asks the server anew at each call, and gives 0 when the player's list has no entry for the
    // crystals.
    const auto held = [&] {
        for (const auto& item : Json::Read<UserItemDataListResponse>(Get("api/user/itemdata").text).Items) {
            if (item.ItemID == crystals) {
                return item.Num;
            }
        }
        return 0;
    };
    // Adds up the crystals among the quest's own rewards. Without taking them into account, an
    // ordinary drop would look like a gift from the bond level.
    const auto dropped = [&](const QuestEndResponse& end) {
        int count = 0;
        for (const QuestRewardDto& paid : end.QuestRewardDtos) {
            count += ItemID(paid.ItemCategory, paid.ItemId) == crystals ? paid.Count : 0;
        }
        return count;
    };
    int paidLevels = 0;
    // Counting from 0, the fifth win brings a bond to 100; ten wins bring it to 200, short of the
    // third level at 300, so just one paying level falls into the loop.
    for (int win = 0; win < 10; ++win) {
        const int before = held();
        const QuestEndResponse end = Win(100101);
        int reached = 0;
        for (const int character : {10001, 10003}) {
            const UserExpDto& bond = end.Proficiency->Party.at(character);
            // True only for the win that crosses the line: 80 to 100 adds two crystals, 100 to 120
            // adds none.
            reached += bond.BeforeExp < 100 && bond.AfterExp >= 100 ? 2 : 0;
        }
        EXPECT_EQ(held(), before + dropped(end) + reached) << "win " << win;
        paidLevels += reached;
    }
    EXPECT_EQ(paidLevels, 4) << "each of the two once";
}

// The player id is looked up through the friend code, then used for the support and for the
// follow. Both wins send the same support, so the follow between them is the one thing that can
// turn `IsFollow` to true.
TEST_F(QuestsTest, TheSupportUserSaysWhetherThePlayerFollowsThem) {
    const std::string mirabel = "100900001";
    const int id = Json::Read<UserProfileResponse>(Get("api/user/getprofile?friendcode=" + mirabel).text).PlayerId;
    const auto support = std::make_shared<UseSupport>(id, 10002);
    const QuestEndResponse before = Win(100101, 0, support);
    ASSERT_TRUE(before.SupportUser);
    EXPECT_EQ(before.SupportUser->UserId, id);
    EXPECT_EQ(before.SupportUser->FriendCode, mirabel);
    EXPECT_FALSE(before.SupportUser->IsFollow);

    EXPECT_TRUE(Json::Read<bool>(Post("api/favorite/user/add", Json::Write(FavoriteRequest{id})).text));
    EXPECT_TRUE(Win(100101, 0, support).SupportUser->IsFollow);
}

TEST_F(QuestsTest, ClearingAnIslandOpensTheNextOneAndItsHardMap) {
    QuestEndResponse last;
    // The order follows the locks: 100201, for instance, is refused to a new player. Numbers
    // ending in 00 are stories, and so is 100303 in spite of its number, hence its own condition.
    for (const int questId : {100102, 100101, 100100, 100103, 100201, 100200, 100202, 100301, 100302, 100303}) {
        // `last` ends up holding the answer to 100303, the clear that completes the island; the
        // maps it opened are read from that answer alone.
        if (questId % 100 == 0 || questId == 100303) {
            // The island's stories end without a start.
            last = Json::Read<QuestEndResponse>(TryEnd(questId, "", ProgressStatus::Cleared).text);
        } else {
            last = Win(questId);
        }
    }
    std::vector<int> openedMaps;
    for (const OpenQuestDto& opened : last.OpenQuestDtos) {
        // An opened entry with stage 0 stands for a whole map. The expected groups are 11, the
        // next island, and 20, the hard map, in that order.
        if (opened.StageId == 0) {
            openedMaps.push_back(opened.GroupId);
        }
    }
    EXPECT_THAT(openedMaps, testing::ElementsAre(11, 20));
    const auto maps = Json::Read<MapResponse>(Get("api/quest/map").text).Maps;
    const auto windmill = std::ranges::find(maps, 10, &MapDto::GroupId);
    ASSERT_NE(windmill, maps.end());
    EXPECT_EQ(windmill->Progress, ProgressStatus::Cleared);
}

// While locked, the stage still appears in the stage list, but its quest list is empty and
// starting its first quest is refused. Paying the 100 gold lifts all three, and the player's 20000
// gold becomes 19900.
TEST_F(QuestsTest, AnItemLockedStageOpensOnceForItsKeysAndThenListsItsQuests) {
    // The first stage wants 100 gold to open; the others are as the sample has them.
    std::string stages = "[";
    for (const auto& [group, stage, rule, value] :
         std::vector<std::tuple<int, int, const char*, int>>{{10, 1001, "AllWays", 0},
                                                             {10, 1002, "StageClear", 1001},
                                                             {10, 1003, "StageClear", 1002},
                                                             {11, 1101, "AllWays", 0},
                                                             {11, 1102, "StageClear", 1101},
                                                             {11, 1103, "StageClear", 1102},
                                                             {20, 2001, "AllWays", 0}}) {
        // Doubled braces come out as single ones in the JSON. The comma is left out for the first
        // row only, when the text is still just the opening bracket; the closing bracket is added
        // as the table is handed over.
        stages +=
            fmt::format(R"({}{{"groupId":{},"stageId":{},"appearType":"{}","appearValue":{},"isOpenItem":{},)"
                        R"("openItemId":{},"to":"2099-12-31T00:00:00+00:00"}})",
                        stages.size() > 1 ? "," : "", group, stage, rule, value, stage == 1001, stage == 1001 ? 1 : 0);
    }
    _server.OverrideTable("StageMaster", stages + "]");
    _server.OverrideTable("OpenItemMaster",
                          R"([{"openItemId":1,"itemCategoryId":"Coin","itemId":2001,"itemNum":100}])");

    // Fetches the stage list afresh each time, so the same call shows the lock before and after
    // the opening.
    const auto first = [&] { return Json::Read<StageResponse>(Get("api/quest/stage/10").text).Stages.at(0); };
    EXPECT_TRUE(first().IsItemLocked);
    EXPECT_TRUE(Json::Read<QuestResponse>(Get("api/quest/list/10/1001").text).Quests.empty());
    EXPECT_FALSE(TryStart(100101).succeeded);

    const auto open = [&] { return Post("api/quest/stageopen", Json::Write(OpenStageRequest{10, 1001})); };
    const Testing::HttpOutcome opened = open();
    ASSERT_TRUE(opened.succeeded) << opened.text;
    const auto answer = Json::Read<StageResponse>(opened.text);
    ASSERT_EQ(answer.Items.size(), 1u);
    EXPECT_EQ(answer.Items[0].Num, 20000 - 100);
    EXPECT_EQ(answer.Stages.size(), 3u);
    EXPECT_FALSE(first().IsItemLocked);
    EXPECT_FALSE(Json::Read<QuestResponse>(Get("api/quest/list/10/1001").text).Quests.empty());

    // Opened once: a second opening, or one of a stage that is still locked, is refused.
    EXPECT_FALSE(open().succeeded);
    // Stage 1002 has no opening item and waits for 1001 to be cleared, so having paid for 1001
    // does not help it.
    EXPECT_FALSE(Post("api/quest/stageopen", Json::Write(OpenStageRequest{10, 1002})).succeeded);
}

// Group 1 takes the character's id as the stage. The story's number follows from it: 10016 is 16
// past 10000, which gives 11001601. An unknown character yields an empty list with a successful
// answer, whereas an unknown stage of an island map is an error.
TEST_F(QuestsTest, ACharactersStoriesListTheirOwnAndNoneForACharacterWithoutAStoryButAnUnknownStageIsRefused) {
    const auto stories = [&](int character) {
        return Json::Read<QuestResponse>(Get(fmt::format("api/quest/list/1/{}", character)).text).Quests;
    };
    const std::vector<QuestDto> rowan = stories(10001);
    ASSERT_EQ(rowan.size(), 1u);
    EXPECT_EQ(rowan[0].QuestId, 11000101);
    EXPECT_EQ(rowan[0].QuestType, QuestType::Story);
    ASSERT_EQ(stories(10002).size(), 1u);
    EXPECT_EQ(stories(10002)[0].QuestId, 11000201);
    ASSERT_EQ(stories(10016).size(), 1u);
    EXPECT_EQ(stories(10016)[0].QuestId, 11001601);
    EXPECT_TRUE(stories(10017).empty()) << "no character has that id";
    EXPECT_FALSE(Get("api/quest/list/10/1009").succeeded) << "a story map has no such stage";
}

TEST_F(QuestsTest, TheMapListHoldsTheRunningEventsAndAStageTellsItsTimeAndItsKey) {
    const auto maps = Json::Read<MapResponse>(Get("api/quest/map").text).Maps;
    // True only when the map is listed exactly once, so a duplicate fails as well as a gap.
    const auto listed = [&](int group) { return std::ranges::count(maps, group, &MapDto::GroupId) == 1; };
    EXPECT_TRUE(listed(10) && listed(501) && listed(502) && listed(504));
    EXPECT_FALSE(listed(509)) << "the autumn event ended before the sample's time";

    const auto stages = Json::Read<StageResponse>(Get("api/quest/stage/501").text).Stages;
    ASSERT_EQ(stages.size(), 4u);
    const int64_t end = DateTimeOffset(2030, 12, 31, 23, 59, 0, TimeSpan::FromHours(9)).ToUnixSeconds();
    // The remaining time is in seconds up to the map's end, which is set in a zone nine hours
    // ahead of UTC. The tolerance of 60 leaves room for time passing between the start time and
    // the request.
    EXPECT_NEAR(static_cast<double>(stages[0].RemainTime), static_cast<double>(end - StartTime().ToUnixSeconds()), 60)
        << "a stage without an end of its own ends with its map";
    EXPECT_EQ(stages[0].Progress, ProgressStatus::New);
    EXPECT_TRUE(stages[2].IsItemLocked);
    EXPECT_EQ(stages[2].Progress, ProgressStatus::Locked) << "shut by its key";
    EXPECT_EQ(Json::Read<StageResponse>(Get("api/quest/stage/10").text).Stages.at(0).RemainTime, 0)
        << "the story has no end";

    const auto quests = Json::Read<QuestResponse>(Get("api/quest/list/501/50101").text).Quests;
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_FALSE(quests[0].IsLock);
    // A quest that needs a key is listed and marked as locked, unlike the quests of a stage shut
    // by its item, which are left out of the list.
    EXPECT_TRUE(quests[1].IsLock) << "the key-keeper takes a key";
}

// A wrong id does not use up the start, so the true id still works afterwards. Ending as failed
// does use it up: the same id cannot then be turned into a clear. As nothing was cleared, 100103
// stays shut.
TEST_F(QuestsTest, ALockedQuestAndAnEndWithoutItsStartAreRefused) {
    EXPECT_FALSE(TryStart(100201).succeeded);
    const std::string startId = Json::Read<QuestStartResponse>(TryStart(100101).text).QuestStartId;
    EXPECT_FALSE(TryEnd(100101, "forged", ProgressStatus::Cleared).succeeded);
    EXPECT_TRUE(TryEnd(100101, startId, ProgressStatus::Failed).succeeded);
    EXPECT_FALSE(TryEnd(100101, startId, ProgressStatus::Cleared).succeeded);
    EXPECT_FALSE(TryStart(100103).succeeded);
}

// The switch is looked at when a quest is started and leaves nothing behind: 100302, started a
// moment before, is refused once it is off.
TEST_F(QuestsTest, TheOpenQuestsSwitchOpensEveryQuestWhileItIsOn) {
    _server.SetSwitch("open-quests", "on");
    EXPECT_TRUE(TryStart(100302).succeeded) << "the last quest of the third stage";
    EXPECT_TRUE(TryStart(110101).succeeded) << "on the next island";
    _server.SetSwitch("open-quests", "off");
    EXPECT_FALSE(TryStart(100302).succeeded);
}

TEST_F(QuestsTest, AFreshPlayerMeetsTheLessonFirst) {
    EXPECT_EQ(Json::Read<UserCurrentQuestDataResponse>(Get("api/quest/currentquest").text).QuestId, 100102);
    // This start is left open; `Win` then starts the quest again and ends it with the newer id.
    EXPECT_TRUE(TryStart(100102).succeeded);
    const QuestEndResponse lesson = Win(100102);
    EXPECT_EQ(lesson.CurrentQuest->QuestId, 100101);
}

TEST_F(QuestsTest, APlayerWhoseIntroductionIsAheadMeetsThePrologueFirstUntilItIsClearedOrSkipped) {
    const auto current = [&] { return Json::Read<UserCurrentQuestDataResponse>(Get("api/quest/currentquest").text); };
    EXPECT_EQ(current().QuestId, 100102) << "the introduction was behind this player from the start";
    _server.SetSwitch("introduction", "on");
    _server.AsPlayer([](Server::Call& call) {
        // A history begun now, with the switch on, has the introduction ahead. The player's own
        // history began at the log-on in the constructor, before the switch, so its flag has to be
        // set by hand.
        Server::QuestHistory history;
        history.Begin(call);
        EXPECT_TRUE(history.tutorialAhead);
        call.Mine<Server::QuestHistory>().tutorialAhead = true;
    });
    EXPECT_EQ(current().QuestId, 20101);

    // The prologue is ended without a start, with neither a battle record nor a start id in the
    // request.
    const Testing::HttpOutcome told =
        Post("api/quest/end", Json::Write(QuestEndRequest{2, 201, 20101, false, ProgressStatus::Cleared}));
    ASSERT_TRUE(told.succeeded) << told.text;
    EXPECT_EQ(Json::Read<QuestEndResponse>(told.text).CurrentQuest->QuestId, 100102);

    // Skipped instead, it leads to the islands as well.
    _server.AsPlayer([](Server::Call& call) { call.Mine<Server::QuestHistory>().results.clear(); });
    EXPECT_EQ(current().QuestId, 20101);
    ASSERT_TRUE(Post("api/quest/tutorialskip", "\"\"").succeeded);
    EXPECT_EQ(current().QuestId, 100102);
}

TEST_F(QuestsTest, SkippingTheTutorialClearsItsQuestsAndPaysOnce) {
    // The first island becomes the tutorial map; its first quest is played before the skip.
    _server.OverrideTable("WorldMapMaster", R"([
        {"groupId":10,"mapGroup":1,"difficulty":"Normal","mapType":"Tutorial","appearType":"AllWays","to":"2099-12-31T00:00:00+00:00"},
        {"groupId":11,"mapGroup":2,"difficulty":"Normal","mapType":"Story","appearType":"MapClear","appearValue":10,"to":"2099-12-31T00:00:00+00:00"},
        {"groupId":20,"mapGroup":1,"difficulty":"Hard","mapType":"Story","appearType":"MapClear","appearValue":10,"to":"2099-12-31T00:00:00+00:00"}])");
    Win(100101);
    // Besides counting gems, every call checks that both tutorial flags are down. The flags are
    // raised after the first call, so the next one also proves that the skip lowered them.
    const auto gems = [&] {
        int count = 0;
        _server.AsPlayer([&](Server::Call& call) {
            auto& open = call.Mine<Server::TutorialProgress>().open;
            EXPECT_FALSE(open.ShouldSkillTree || open.ShouldGoHome);
            count = Server::Player(call).Count({ItemCategory::Gem, 1002});
        });
        return count;
    };
    const int before = gems();
    _server.AsPlayer([](Server::Call& call) {
        call.Mine<Server::TutorialProgress>().open = {.ShouldGoHome = true, .ShouldSkillTree = true};
    });
    // The request id is the caller's choice: repeating one must return the very same text as
    // before, while a new one is handled as a fresh skip.
    const auto skip = [&](const std::string& requestId) {
        const Testing::HttpOutcome outcome = Post("api/quest/tutorialskip", "\"\"", {.requestId = requestId});
        EXPECT_TRUE(outcome.succeeded) << outcome.text;
        return outcome.text;
    };

    const std::string first = skip("first");
    const auto answer = Json::Read<TutorialSkipResponse>(first);
    // Five more quests with a first-clear reward of 50 gems and three stories with one of 30, the quests' plain
    // clear coins, each kind as one entry, and the illustration of the third quest's first clear.
    EXPECT_THAT(answer.QuestRewardDtos,
                testing::UnorderedElementsAre(testing::Field(&QuestRewardDto::Count, 250 + 90),
                                              testing::Field(&QuestRewardDto::Count, 400 + 500 + 600 + 700 + 800),
                                              testing::Field(&QuestRewardDto::Count, 1)));
    // With the whole tutorial map cleared, the current quest is on the next island.
    EXPECT_EQ(answer.CurrentQuest->QuestId, 110101);
    EXPECT_EQ(gems(), before + 340);
    const auto maps = Json::Read<MapResponse>(Get("api/quest/map").text).Maps;
    const auto windmill = std::ranges::find(maps, 10, &MapDto::GroupId);
    ASSERT_NE(windmill, maps.end());
    EXPECT_EQ(windmill->Progress, ProgressStatus::Cleared);

    EXPECT_EQ(skip("first"), first);
    // A fresh skip succeeds but finds nothing left to clear, so the gems stay at 340 above the
    // start.
    const auto again = Json::Read<TutorialSkipResponse>(skip("second"));
    EXPECT_TRUE(again.QuestRewardDtos.empty());
    EXPECT_TRUE(again.Items.empty());
    EXPECT_EQ(gems(), before + 340);
}

} // namespace
} // namespace Tamsel
