/*
 * Checks how UserData takes in the server's answers and keeps the player's own choices in a local
 * cache. An operation runs as a routine: it sends its request, stores what the answer brings,
 * renews the character and equipment models where needed and calls back. The tests script the
 * answer, run the operation to its end or step through it, and then read the holdings and the
 * models. Several give empty or damaged input, which must leave the earlier state or the defaults
 * in place.
 */
#include "userdata/UserData.h"
#include "api/records/MissionRecords.h"
#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "framework/storage/LocalFileManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "platform/files/Files.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/dialog/CommonDialog.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/QuestStart.h"
#include "util/arguments/TamselDefine.h"

using namespace Tamsel;

namespace {

const ItemID Gold = ItemID::Coin(CoinCategory::Gold);

class UserDataTest : public Testing::PlayerTest {
protected:
    static std::vector<Ref<CommonDialog>> Dialogs() {
        return Main().WndAnchor()->GetComponentsInChildren<CommonDialog>();
    }
};

TEST_F(UserDataTest, CountsGemsAsPricesSeeThem) {
    EXPECT_EQ(Player().GetHaveItemFacade(ItemID::Gem(GemCategory::Free)), 100);
    EXPECT_EQ(Player().GetHaveItemFacade(ItemID::Gem(GemCategory::Compensation)), 30);
    EXPECT_EQ(Player().GetHaveItemFacade({ItemCategory::Extension, 6001}), 100);
    EXPECT_EQ(Player().HasCharacters().GetKeys(), (std::vector{10001, 10002, 10003, 10004}));
    // There is no party at index 2, which the test of saved choices below relies on.
    EXPECT_EQ(Player().PartyList()[2], nullptr);
}

TEST_F(UserDataTest, AnEmptyAnswerCountsAsLoadedAndAMissingOneDoesNot) {
    // An empty answer still completes its part of the load and just leaves no next quest.
    network->answers["api/quest/currentquest"] = "";
    LoadPlayer();
    EXPECT_EQ(Player().NextQuestData(), nullptr);

    network->answers.erase("api/user/followcount");
    // Started detached, because without the follow count this load does not finish and waiting for
    // its end would hang the test.
    const RoutineHandle loading = StartDetached(Main().LoadUserData());
    Step(10);
    EXPECT_TRUE(Player().ReadyStatus() && !Player().Ready() && loading.IsRunning());
}

TEST_F(UserDataTest, ChoicesSurviveASaveInTheMiddleOfALoad) {
    Player().SetSelectedParty(1);
    // The player has no party 2, and yet MainParty must still give a party, with Maren in front.
    Player().SetSelectedParty(2);
    Player().SetNormalBattleAuto(true);
    Player().TempData().EmblemId = 4;
    Main().SaveUserData();
    Finish(Main().LoadUserStatus());
    // This save falls between two loads. It must write the choices made above and not replace them
    // with defaults.
    Main().SaveUserData();
    LoadPlayer();
    EXPECT_EQ(Player().MainParty()->Members[0], Maren);
    EXPECT_TRUE(Player().NormalBattleAuto());
    EXPECT_EQ(Player().TempData().EmblemId, 4);
}

TEST_F(UserDataTest, ADamagedCacheChangesNothing) {
    // An entry reads group_stage_quest, so the first is group 12, stage 3. The other two have
    // parts that are not numbers and must be dropped without spoiling the first.
    Player().SetCache(R"({"SelectedParty": 1, "EventDirectionProgress": ["12_3_7", "13_x", "14_1_y"]})");
    // Group 12 is there already; the new progress replaces its stage 3 with 4.
    Player().SaveEventDirectionProgress({12, 4, 1});
    const std::string before = Player().Cache();
    // The text breaks off in the middle. The selected party of 0 before the break must not be
    // taken over either.
    Player().SetCache(R"({"SelectedParty": 0, "Disp)");
    EXPECT_EQ(Player().Cache(), before);
    EXPECT_EQ(Player().GetEventDirectionProgress(12)->StageId, 4);
    for (const int group : {1, 13, 14}) {
        EXPECT_FALSE(Player().GetEventDirectionProgress(group)) << group;
    }
}

TEST_F(UserDataTest, ADamagedCacheFileGivesTheDefaults) {
    const std::string file = LocalFileManager::GetFilePath({}, TamselDefine::UserDataSaveKey);
    for (const bool wrapperIsDamaged : {true, false}) {
        // Set again in each round, so the defaults found afterwards cannot be left over from the
        // round before.
        Player().SetSelectedParty(1);
        Player().SetNormalBattleAuto(true);
        Main().SaveUserData();
        // Two kinds of damage: the file itself is cut in half, or a sound file holds broken JSON.
        if (wrapperIsDamaged) {
            const std::string kept = Platform::Files::Read(file).value();
            Platform::Files::Write(file, kept.substr(0, kept.size() / 2));
        } else {
            LocalFileManager::Save(TamselDefine::UserDataSaveKey, std::string(R"({"SelectedParty": 1, "Normal)"));
        }
        LoadPlayer();
        EXPECT_EQ(Player().SelectedParty(), 0) << wrapperIsDamaged;
        EXPECT_FALSE(Player().NormalBattleAuto()) << wrapperIsDamaged;
        EXPECT_EQ(Player().MainParty()->PartyIndex, 0) << wrapperIsDamaged;
    }
}

TEST_F(UserDataTest, OnlyAWonQuestIsApplied) {
    const std::string rewards = R"({"userExp": {"afterRatio": 12.97}, "pcAdd": [{"charaID": 10005}],
        "items": [{"itemID": {"category": "Emblem", "id": 3}, "num": 1}], "currentQuest": {"groupId": 11},
        "machinaExp": {"groupMachinaId": 1, "afterExp": 40}, "proficiency": {"party": {"10002": {"afterExp": 9}}}})";
    // The answer is full of rewards, so an unchanged rank shows that the status decides and not
    // the content.
    Finish(Player().QuestClear({.Status = ProgressStatus::Failed}), "api/quest/end", rewards);
    EXPECT_EQ(Player().UserLevel, 3);

    Finish(Player().QuestClear({.Status = ProgressStatus::Cleared}));
    // 12.97 counts as rank 12, since the fraction is cut off and not rounded.
    EXPECT_EQ(Player().UserLevel, 12);
    EXPECT_TRUE(PossessorCharacter::Instance().Find(10005) && Player().HasEmblem()[3]);
    EXPECT_EQ(Player().HasMachinas()[1]->Exp, 40);
    EXPECT_EQ(Player().HasProficiencys()[Maren], 9);
    // The current quest was in group 10 before the answer moved it to 11.
    EXPECT_EQ(Player().TempData().BeforeNewQuest->GroupId, 10);

    // This answer has no experience and an empty quest, so the rank and the next quest must stay
    // as they were.
    Finish(Player().QuestClear({.Status = ProgressStatus::Complete}), "api/quest/end", R"({"currentQuest": {}})");
    EXPECT_EQ(Player().UserLevel, 12);
    EXPECT_EQ(Player().NextQuestData()->GroupId, 11);
}

TEST_F(UserDataTest, StartingAQuestStoresItsCost) {
    Finish(Player().QuestStart<QuestStartResponse>({}), "api/quest/start",
           R"({"items": [{"itemID": {"category": "Coin", "id": 2001}, "num": 320}]})");
    // The answer gives what is left after paying, and that replaces the old count.
    EXPECT_EQ(Player().HasItems()[Gold], 320);
}

TEST_F(UserDataTest, ADrawIsOwnedOnceAcceptedAndLeavesNoStaleWearer) {
    const std::string draw = R"({"pcAdd": [{"charaID": 10008}]})";
    // Kept so that the end of the test can tell the renewed model from the old one. Equipment that
    // still pointed to the old model would show outdated values.
    const auto oldRowan = PossessorEquipment::Instance().Find(WornSword)->Owner();
    Finish(Player().RetryGacha({}), "api/gacha/execute", draw);
    // A draw that can be repeated is merely shown; the character is owned after the decision.
    EXPECT_FALSE(Player().HasCharacters()[10008]);
    Finish(Player().DecideRetryGacha({}), "api/gacha/retrydecision", draw);
    EXPECT_TRUE(PossessorCharacter::Instance().Find(10008));
    EXPECT_NE(PossessorEquipment::Instance().Find(WornSword)->Owner(), oldRowan);
}

TEST_F(UserDataTest, APurchaseReportsWhatWasGained) {
    std::shared_ptr<UserData::UserShopBuyResponse> bought;
    Finish(Player().BuyShopItem({}, [&](auto answer) { bought = answer; }), "api/shop/buy",
           R"({"items": [{"itemID": {"category": "Coin", "id": 2001}, "num": 505}], "dresses": [{"characterId": 1}],
               "equips": [{"uniqueID": 20, "equipID": 20001}],
               "buys": [{"itemID": {"category": "Equipment", "id": 20001}, "num": 3}]})");
    // The answer says 505 and the player had 500, so the caller is told of a gain of 5.
    EXPECT_EQ(bought->Items[0].Num, 5);
    ASSERT_EQ(bought->AllItems().size(), 1u);
    // The 3 bought and the one new piece are the same equipment, 20001, and are joined into one
    // entry of 4.
    EXPECT_EQ(bought->AllItems()[0].Num, 4);
    EXPECT_TRUE(PossessorEquipment::Instance().Find(20));
}

TEST_F(UserDataTest, ASaleRemovesWhatTheAnswerListsAndShowsItsDialogsInTurn) {
    // Two swords are offered but the answer lists just number 12, and that one alone may go. The
    // entry of category None must not reach the holdings.
    network->answers["api/equipment/sell"] = R"({"uniqueIDs": [12], "giftBoxSent": true,
        "gotItems": [{"itemID": {"category": "Coin", "id": 2001}, "num": 900}, {"itemID": {"category": "None"}}]})";
    bool calledBack = false;
    const RoutineHandle sale = StartDetached(Player().SellEquip({WornSword, SpareSword}, [&](auto answer) {
        // The callback has to run after the coins are stored and before the first dialog appears.
        calledBack = answer && Player().HasItems()[Gold] == 900 && Dialogs().empty();
    }));
    Step(10);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(PossessorEquipment::Instance().Equipments().size(), 1u);
    EXPECT_EQ(Player().HasItems()[Gold], 900);
    EXPECT_FALSE(Player().HasItems().GetKeys().front().Category() == ItemCategory::None);
    // The second has no title, and so the layout of a warning.
    for (const auto& [key, shown] : {std::pair{"SellMessage", &CommonDialog::Message},
                                     std::pair{"SendedGiftBox", &CommonDialog::WarningMessage}}) {
        StepUntil([] { return Dialogs().size() == 1 && Dialogs()[0]->IsWaiting(); });
        EXPECT_EQ(((*Dialogs()[0]).*shown)(), GameMainManager::GetCommonTxt(key));
        EXPECT_TRUE(sale.IsRunning());
        // Setting a result closes the dialog and lets the sale go on to the next one.
        Dialogs()[0]->Result = 0;
    }
    StepSeconds(1);
    EXPECT_FALSE(sale.IsRunning());
}

TEST_F(UserDataTest, WhatArrivesOutsideAQuestClearReachesTheModels) {
    Finish(Player().OpenGift(int64_t{5}, {}), "api/gift/open", R"({"pcAdd": [{"charaID": 10005}]})");
    EXPECT_TRUE(PossessorCharacter::Instance().Find(10005));
    // Taking in a new character renews the models, and the sword must point to the Rowan that is
    // held now.
    EXPECT_EQ(PossessorEquipment::Instance().Find(WornSword)->Owner(), PossessorCharacter::Instance().Find(Rowan));

    Finish(Player().SkipTutorial(), "api/quest/tutorialskip",
           R"({"pcAdd": [{"charaID": 10006}], "userExp": {"afterRatio": 9.0}})");
    EXPECT_TRUE(PossessorCharacter::Instance().Find(10006));
    // Skipping the tutorial takes the characters but not the experience, so the rank stays at 3
    // despite the 9.0.
    EXPECT_EQ(Player().UserLevel, 3);

    const auto shared = std::make_shared<UserMultiResultResponse>();
    shared->UserEquipItem = {std::make_shared<UserEquipItem>(30, 20001)};
    Finish(Player().UpdateMultiResultResponse(shared));
    EXPECT_TRUE(PossessorEquipment::Instance().Find(30));
    // The result has no experience yet, so the rank has nothing to follow.
    EXPECT_EQ(Player().UserLevel, 3);

    // A won battle of several raises the rank that the headers show.
    shared->UserExp = std::make_shared<MultiExpDto>(MultiExpDto{.AfterRatio = 5.4F, .BeforeRatio = 3.0F});
    Finish(Player().UpdateMultiResultResponse(shared));
    // The whole part of 5.4.
    EXPECT_EQ(Player().UserLevel, 5);
}

TEST_F(UserDataTest, AMissionCallsBackBeforeItsCountsAndEndsWithItsWindow) {
    const std::string coins = R"([{"itemID": {"category": "Coin", "id": 2001}, "num": 800}])";
    network->answers["api/mission/bulkmissionreward"] =
        R"({"rewardItems": )" + coins + R"(, "updateUserItems": )" + coins + "}";
    int goldAtCallback = 0;
    const RoutineHandle mission = StartDetached(
        Player().ClearMission(MissionBulkRequest{}, [&](auto) { goldAtCallback = Player().HasItems()[Gold]; }));
    Step(60);
    // The callback still sees the old 500; the new count of 800 is stored after it.
    EXPECT_EQ(goldAtCallback, 500);
    EXPECT_EQ(Player().HasItems()[Gold], 800);
    // The mission waits for its reward window, so it ends when the window is closed and not when
    // the counts are in.
    EXPECT_TRUE(mission.IsRunning());
    Main().RewardWnd()->Close();
    Step(60);
    EXPECT_FALSE(mission.IsRunning());
}

TEST_F(UserDataTest, GrowthShowsThroughTheModelsThatScreensHold) {
    // Fetched once and kept through both operations, as a screen would do, so the changes must
    // show through this same model.
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    Finish(Player().EnhanceAbility(Rowan, 10001, 2), "api/character/abilitylevelup",
           R"({"charaId": 10001, "ability": {"abilityId": 10001, "level": 2}})");
    EXPECT_EQ(rowan->CharacterAbilities().front()->Level(), 2);

    // One entry with the value 4, the node to be opened.
    const auto chosen = std::make_shared<std::vector<int>>(1, 4);
    const auto tree = std::make_shared<UserSkillTree>();
    Finish(Player().OpenSkinnTree(rowan->Entity(), chosen, /*gem=*/false, tree), "api/skill/character",
           R"({"pcData": {"charaID": 10001, "level": 2, "atk": 330}, "opendNodeIDs": [4]})");
    EXPECT_TRUE(tree->IsOpend(4));
    // 330 from the answer and 120 from the worn sword.
    EXPECT_EQ(rowan->FullStatus().Atk, 450);

    Finish(Player().OpenSkinnTree(rowan->Entity(), chosen, /*gem=*/false, tree), "api/skill/character", "");
    // The chosen nodes are cleared even when the answer is empty.
    EXPECT_TRUE(chosen->empty());
}

TEST_F(UserDataTest, EmptyAnswersChangeNothing) {
    Finish(Player().SellEquip({SpareSword}), "api/equipment/sell", "");
    EXPECT_TRUE(Player().HasEquips()[SpareSword] && Main().IsSystemMessageBusy());

    // Counts the three calls that must report a failure: the stance, the name and the item list.
    int failures = 0;
    Finish(Player().ChangeStance(Rowan, 1, [&](bool ok) { failures += !ok; }), "api/character/stancechange", "");
    Finish(Player().UpdateUserName("New", {}, [&] { ++failures; }), "api/user/updatename", "");
    network->answers["api/user/itemdata"] = "{}";
    Player().UpdateItemList([&] { ++failures; });
    network->answers["api/quest/stageopen"] = "";
    // Switched on here to prove that a failed OpenStage takes the loading display away again,
    // though its callback must not run.
    Main().SetNowLoading(true);
    Player().OpenStage({}, [](auto) { ADD_FAILURE(); });
    // The item list and the stage were started without waiting, so they need a few frames to end.
    Step(3);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(Player().UserName, "Tester");
    EXPECT_EQ(Player().Gem(), 100);
    EXPECT_FALSE(Main().NowLoading());
}

} // namespace
