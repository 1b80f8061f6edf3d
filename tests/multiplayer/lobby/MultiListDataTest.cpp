/*
 * Checks the lobby's list model in its two parts. Each edit of the search puts a new request in
 * place of the old one and tells the watchers, and the session's quests are reduced to the
 * difficulties and stages that can be chosen.
 */
#include "multiplayer/lobby/MultiListData.h"

#include "masterdata/enums/MultiEnums.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tamsel::Multi {
namespace {

TEST(MultiListDataTest, EditsReplaceTheRequestAndKeepTheOtherListAsItWas) {
    MultiListData model;
    int told = 0;
    // The subscription is kept in a variable so that the watch lasts for the whole test.
    const Subscription watching = model.OnSearchParam().Changed.Add([&](const auto&) { ++told; });
    model.AddStageId(3);
    model.AddStageId(1);
    // The ids went in as 3 and then 1 and are kept in ascending order.
    EXPECT_THAT(static_cast<const std::vector<int>&>(model.GetSearchParam()->StageIds), testing::ElementsAre(1, 3));
    EXPECT_TRUE(model.GetSearchParam()->QuestIds.IsNull()) << "stage edits leave the difficulties absent";
    model.RemoveStageId(3);
    EXPECT_THAT(static_cast<const std::vector<int>&>(model.GetSearchParam()->StageIds), testing::ElementsAre(1));

    // Holding the old request keeps it alive, so the new one cannot be given the same address and
    // pass for it.
    const auto before = model.GetSearchParam();
    model.RemoveQuestId(300);
    EXPECT_NE(model.GetSearchParam(), before) << "a removal of nothing is a new request all the same";
    // The removal turns an absent list into an empty one, a difference that IsNull can tell.
    EXPECT_FALSE(model.GetSearchParam()->QuestIds.IsNull());
    EXPECT_TRUE(model.GetSearchParam()->QuestIds.empty());
    model.AddQuestId(300);
    model.AddQuestId(100);
    EXPECT_THAT(static_cast<const std::vector<int>&>(model.GetSearchParam()->QuestIds), testing::ElementsAre(100, 300));
    EXPECT_THAT(static_cast<const std::vector<int>&>(model.GetSearchParam()->StageIds), testing::ElementsAre(1));
    // The first AddStageId tells twice, once for the empty request and once for the edit. The
    // other five edits tell once each, the removal of nothing included: 2 + 5 = 7.
    EXPECT_EQ(told, 7) << "the first edit stores an empty request first";
}

TEST(MultiListDataTest, TheSessionOffersDefinedDifficultiesAndDistinctStagesInOrder) {
    MultiListData model;
    EXPECT_TRUE(model.GetMultiSessionDifficulty().empty());
    auto session = std::make_shared<MultiSessionResponse>();
    // 300 occurs twice and is offered once, and 999 is no defined difficulty and is left out. Its
    // stage {6, 2} is offered all the same, and the two quests of {5, 2} give one stage.
    session->Quests = std::vector<MultiQuestDto>{{5, 2, 300}, {5, 2, 100}, {4, 1, 300}, {6, 2, 999}};
    model.SetMultiSessionData(session);
    EXPECT_THAT(model.GetMultiSessionDifficulty(), testing::ElementsAre(MultiDifficulty::EASY, MultiDifficulty::HARD));
    EXPECT_THAT(model.GetMultiSessionStage(),
                testing::ElementsAre(StageParam{4, 1}, StageParam{5, 2}, StageParam{6, 2}))
        << "one stage id of two maps keeps the order of first sight";
}

} // namespace
} // namespace Tamsel::Multi
