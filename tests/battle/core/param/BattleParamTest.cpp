#include "battle/core/param/BattleParam.h"
#include "app/arguments/ParamArguments.h"
#include "app/arguments/TamselDefine.h"
#include "battle/core/manager/BattleManager.h"
#include "support/ContentTest.h"
#include "util/serialization/JsonDotNetSerializer.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle {
namespace {

TEST(BattleParam, ReadsTheQuestStartAnswer) {
    const auto param = JsonDotNetSerializer::Deserialize<BattleStartParam>(R"({
        "QuestStartId": "run-1", "TeamSkillId": 7, "TeamSkillNeeds": 30,
        "Party": [{"CharacterId": 101, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900, "SkillID": 5, "GroupMachinaId": 4,
                   "HasAbilitys": [{"AbilityId": 11, "Level": 2}]},
                  {"CharacterId": 102, "InPartyIndex": 1, "GroupMachinaId": 9}],
        "Droppers": [{"EnemyId": 1, "ChestId": 1}, {"EnemyId": 2, "ChestId": 2}, {"EnemyId": 1, "ChestId": 3}],
        "Missions": {"QuestMissionResults": [{}]}
    })");
    EXPECT_EQ(param.QuestUniqueID(), "run-1");
    EXPECT_FALSE(param.IsMultiBattle());
    EXPECT_EQ(param.TeamSkillId(), 7);
    EXPECT_EQ(param.TeamSkillNeeds(), 30);
    EXPECT_EQ(param.GroupMachinaId(), 4) << "the first entry's";

    const auto members = param.Members();
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0]->CharacterId(), 101);
    EXPECT_EQ(members[0]->TurnNum(), 3);
    EXPECT_EQ(members[0]->MHp(), 900);
    EXPECT_EQ(members[0]->SkillID(), 5);
    ASSERT_TRUE(members[0]->Abilitys());
    EXPECT_EQ(members[0]->Abilitys()->at(0)->AbilityId(), 11);
    EXPECT_EQ(members[0]->Abilitys()->at(0)->Level(), 2);
    EXPECT_EQ(members[1]->Abilitys(), nullptr);

    EXPECT_TRUE(param.GetMission(0));
    EXPECT_EQ(param.GetMission(1), nullptr) << "an index equal to the count";
    EXPECT_EQ(param.GetMission(-1), nullptr);

    // Two droppers of one enemy are handed out one per death, in list order, and only once.
    const auto dropper = param.QuestDropper();
    EXPECT_EQ(dropper->PopDropper(1)->ChestId, 1);
    EXPECT_EQ(dropper->PopDropper(1)->ChestId, 3);
    EXPECT_EQ(dropper->PopDropper(1), nullptr);
    EXPECT_EQ(param.QuestDropper(), dropper);

    dropper->IncrimentDrop(5);
    dropper->IncrimentDrop(5);
    dropper->IncrimentDrop(6);
    EXPECT_EQ(dropper->MemoryDroppers, (std::map<int, int>{{5, 2}, {6, 1}}));
}

TEST(BattleParam, ReadsThePartyAsTheServerSpellsIt) {
    const auto param = JsonDotNetSerializer::Deserialize<BattleStartParam>(
        R"({"Party": [{"CharaId": 101, "TapCount": 3, "Limitlevel": 2, "InPartyIndex": 1}]})");
    const auto members = param.Members();
    ASSERT_EQ(members.size(), 1U);
    EXPECT_EQ(members[0]->CharacterId(), 101);
    EXPECT_EQ(members[0]->TurnNum(), 3);
    EXPECT_EQ(members[0]->LimitLevel(), 2);
    EXPECT_EQ(members[0]->InPartyIndex(), 1);
}

TEST(BattleParam, AnEmptyPartyHasNoGroupMachina) {
    EXPECT_EQ(BattleStartParam().GroupMachinaId(), 0);
    EXPECT_EQ(BattleStartParam().GetMission(0), nullptr);
}

TEST(BattleParam, ArgumentsDefaultAndMarkTheIntroduction) {
    BattleArgment argment;
    argment.Init(ParamArguments::Of({{TamselDefine::BattleParam, std::make_shared<BattleStartParam>()}}));
    EXPECT_TRUE(argment.Param);
    EXPECT_EQ(argment.WakeKind, BattleAwakeKind::Normal);
    EXPECT_EQ(argment.MultiBattleId, 0);
    EXPECT_FALSE(argment.IntroductionButtle()) << "no quest record is not the introduction";
    EXPECT_FALSE(argment.Valid());

    argment.Init(ParamArguments::Of({{TamselDefine::Quest, std::make_shared<UserCurrentQuestDataResponse>()},
                                     {TamselDefine::BattleOption, BattleAwakeKind::MultiJoine},
                                     {TamselDefine::BattleId, int64_t{77}}}));
    EXPECT_TRUE(argment.IntroductionButtle());
    EXPECT_EQ(argment.WakeKind, BattleAwakeKind::MultiJoine);
    EXPECT_EQ(argment.MultiBattleId, 77);
}

} // namespace
} // namespace Tamsel::Battle

namespace Tamsel::Battle {
namespace {

using IntroductionParameters = Testing::ContentTest;

TEST_F(IntroductionParameters, TheIntroductionTakesItsPartyFromThePackageAndEveryBattleSeedsItself) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    BattleArgment argment;
    argment.Init(ParamArguments::Of({{TamselDefine::Quest, std::make_shared<UserCurrentQuestDataResponse>()},
                                     {TamselDefine::BattleParam, std::make_shared<BattleStartParam>()}}));
    const RoutineHandle making = StartDetached(argment.Make());
    Step();
    EXPECT_FALSE(making.IsRunning());
    ASSERT_TRUE(argment.Param) << "read from the package even though parameters were given";
    EXPECT_EQ(argment.Param->Members().size(), 4U);
    EXPECT_EQ(argment.Param->Members()[0]->CharacterId(), 10001);
    EXPECT_FALSE(manager->IsMultiBattle);
    EXPECT_NE(manager->Seed, 0U);
}

} // namespace
} // namespace Tamsel::Battle
