/*
 * Covers the parameters a battle starts from and the argument object that gathers them. Single
 * battles read them from a JSON answer in either of two spellings, shared battles from a room's
 * member records, and both are then read through the same member interface. The argument object is
 * filled by Init and completed by the routine Make, which for the introduction replaces the given
 * parameters with packaged ones. The last test collects the asset paths of that introduction
 * battle and loads them one by one.
 */
#include "battle/core/param/BattleParam.h"
#include "api/records/CurrentQuestRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/MultiBattleParam.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/assets/Resources.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/EnemyMasterManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "support/ContentTest.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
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
    // The second entry has 9, so a value taken from the last entry would show here.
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
    // An entry without HasAbilitys gives a null list, not an empty one, so callers have to test
    // the pointer before they read it.
    EXPECT_EQ(members[1]->Abilitys(), nullptr);

    // The answer holds one mission result, which makes 0 the only valid index. Indexes outside the
    // list give null instead of failing.
    EXPECT_TRUE(param.GetMission(0));
    EXPECT_EQ(param.GetMission(1), nullptr) << "an index equal to the count";
    EXPECT_EQ(param.GetMission(-1), nullptr);

    // Two droppers of one enemy are handed out one per death, in list order, and only once.
    const auto dropper = param.QuestDropper();
    // Enemy 1 has the chests 1 and 3, with enemy 2's dropper between them. Popping goes by enemy
    // id and uses the entry up, so the third call finds nothing.
    EXPECT_EQ(dropper->PopDropper(1)->ChestId, 1);
    EXPECT_EQ(dropper->PopDropper(1)->ChestId, 3);
    EXPECT_EQ(dropper->PopDropper(1), nullptr);
    // The same object comes back on a second request, which is what lets the entries already
    // popped stay popped.
    EXPECT_EQ(param.QuestDropper(), dropper);

    dropper->IncrimentDrop(5);
    dropper->IncrimentDrop(5);
    dropper->IncrimentDrop(6);
    // The counter is kept per key: 5 was passed twice and 6 once.
    EXPECT_EQ(dropper->MemoryDroppers, (std::map<int, int>{{5, 2}, {6, 1}}));
}

TEST(BattleParam, ReadsThePartyAsTheServerSpellsIt) {
    // CharaId, TapCount and Limitlevel stand here for what the members return as CharacterId,
    // TurnNum and LimitLevel. The test above uses CharacterId and TurnNum as keys, so the reader
    // has to accept both spellings.
    const auto param = JsonDotNetSerializer::Deserialize<BattleStartParam>(
        R"({"Party": [{"CharaId": 101, "TapCount": 3, "Limitlevel": 2, "InPartyIndex": 1}]})");
    const auto members = param.Members();
    ASSERT_EQ(members.size(), 1U);
    EXPECT_EQ(members[0]->CharacterId(), 101);
    EXPECT_EQ(members[0]->TurnNum(), 3);
    EXPECT_EQ(members[0]->LimitLevel(), 2);
    // The index is read from the entry and not from its place in the list, where this one is
    // first.
    EXPECT_EQ(members[0]->InPartyIndex(), 1);
}

TEST(BattleParam, ASharedBattlesMembersAreWhatTheRoomSays) {
    // These records are filled by position, so the order of the numbers matters: the inner braces
    // hold the character id, costume, level and rarity, and the 130 after them is the limit level.
    MPMemberInfo member{{std::make_shared<Entities::CharaInfo>(Entities::CharaInfo{10002, 260, 60, Rarity::SR}), 130,
                         12000, 3400, 2100, 1500, 25, 150, 3, 40001}};
    member.HasAbilitys = {{{300, 4}, {7, 2}}};
    member.InPartyIndex = 2;
    MultiBattleStartParam start;
    start.Party = {{member}};

    // The parameter object is a temporary that is gone after this statement. The members are
    // shared pointers held by the vector, so they can still be read below.
    const std::vector<Party::PartyMemberInfoPtr> members = MultiBattleParam(start).Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->CharacterId(), 10002);
    // The room says 260, and a byte keeps 260 - 256 = 4. The ability id 300 below is also too
    // large for a byte but comes through whole, so that cut applies to the costume alone.
    EXPECT_EQ(members[0]->DressId(), 4) << "the costume is cut to a byte";
    EXPECT_EQ(members[0]->Level(), 60);
    EXPECT_EQ(members[0]->LimitLevel(), 130);
    EXPECT_EQ(members[0]->TurnNum(), 3);
    EXPECT_EQ(members[0]->InPartyIndex(), 2);
    const auto abilities = members[0]->Abilitys();
    ASSERT_TRUE(abilities);
    ASSERT_EQ(abilities->size(), 2u);
    EXPECT_EQ((*abilities)[0]->AbilityId(), 300);
    EXPECT_EQ((*abilities)[0]->Level(), 4);
    EXPECT_EQ((*abilities)[1]->AbilityId(), 7);
    EXPECT_EQ((*abilities)[1]->Level(), 2);
}

TEST(BattleParam, AnEmptyPartyHasNoGroupMachina) {
    // With no first entry to ask, the answer is 0 and nothing is dereferenced; the mission lookup
    // likewise copes with parameters that have no missions.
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

    // The same object is filled a second time, so values left from the first Init must give way. A
    // quest record with nothing set in it is what marks the introduction, whereas a missing
    // record, as above, does not.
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
    // The manager is not handed to the argument. It is made first, and the results of Make are
    // read from it afterwards.
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    BattleArgment argment;
    argment.Init(ParamArguments::Of({{TamselDefine::Quest, std::make_shared<UserCurrentQuestDataResponse>()},
                                     {TamselDefine::BattleParam, std::make_shared<BattleStartParam>()}}));
    const RoutineHandle making = StartDetached(argment.Make());
    Step();
    // One step is enough for Make to finish; the checks below rely on it having run to its end.
    EXPECT_FALSE(making.IsRunning());
    ASSERT_TRUE(argment.Param) << "read from the package even though parameters were given";
    // The parameters passed in had an empty party, so four members can only have come from the
    // package.
    EXPECT_EQ(argment.Param->Members().size(), 4U);
    EXPECT_EQ(argment.Param->Members()[0]->CharacterId(), 10001);
    EXPECT_FALSE(manager->IsMultiBattle);
    EXPECT_NE(manager->Seed, 0U);
}

// The introduction's battle is fought before anything is downloaded: every object that its loader asks for, for its
// party, its waves and its script, is shipped under its folder.
TEST_F(IntroductionParameters, TheIntroductionIsValidAndShipsWhatItsLoaderAsksFor) {
    Node::Create("Battle")->AddComponent<BattleManager>();
    BattleArgment argment;
    argment.Init(ParamArguments::Of({{TamselDefine::Quest, std::make_shared<UserCurrentQuestDataResponse>()}}));
    StartDetached(argment.Make());
    Step();
    // This has to hold before the quest row is used: its WaveId selects the enemies further down.
    ASSERT_TRUE(argment.Valid()) << "its quest row comes with the introduction's own record";
    const Row<RefQuestMaster> quest = argment.Quest();
    const MasterGroup& masters = MasterManager::Current();

    // Five fixed paths. The script found by the loop below brings the count to six, so the size
    // check also catches a second matching event.
    std::vector<std::string> paths = {BattleEventerCtrl::EventerPath, BuffSetting::AssetPath,
                                      "PC/LinkRatioMaster.bytes", "PC/LinkRatioFeverMaster.bytes",
                                      "Panels/Skin/PanelSkinDefault.asset"};
    for (const auto& event : masters.QuestMasterItems->Events) {
        // The introduction's script is the event whose group, stage and quest are all 0.
        if (event->GroupId == 0 && event->StageId == 0 && event->QuestId == 0) {
            paths.push_back(fmt::format(BattleEventer::FilePathFormat, event->EventName));
        }
    }
    ASSERT_EQ(paths.size(), 6U) << "the introduction has its script";
    const PlayerCharacterMasterManager characters;
    for (const auto& member : argment.Param->Members()) {
        const int id = member->CharacterId();
        const Row<PlayerCharacterMaster> character = characters[id];
        ASSERT_TRUE(character) << id;
        paths.push_back(PlayerCharacterMasterManager::GetBattleIconPath(id, 0, false));
        paths.push_back(PlayerCharacterMasterManager::GetBattleIconPath(id, 0, true));
        paths.push_back(PlayerCharacterMasterManager::GetSpinePath(id, 0));
        paths.push_back(PlayerCharacterMasterManager::GetBustUpImagePath(id, 0));
        // Both results are dereferenced on the spot, so each character of this party must have an
        // effect path for either value of the flag.
        paths.push_back(*PlayerCharacterMasterManager::GetAtkEffectPath(*character, false));
        paths.push_back(*PlayerCharacterMasterManager::GetAtkEffectPath(*character, true));
        paths.push_back(fmt::format("Fever/FeverDir{}.asset", EnumName(character->Element)));
    }
    // A set, because one enemy may stand in several waves and its assets need checking only once.
    // Waves name enemies by EnemyId, while the asset paths below go by MonsterId, hence the second
    // pass over the enemy rows.
    std::set<int> enemies;
    for (const auto& wave : masters.QuestMasterItems->Waves) {
        if (wave->WaveId == quest->WaveId) {
            enemies.insert(wave->EnemyId);
        }
    }
    // Without this check a quest with no waves would add no enemy paths, and the test would pass
    // without having looked at any.
    EXPECT_FALSE(enemies.empty());
    for (const auto& enemy : masters.EnemyItem->EnemyMaster) {
        if (enemies.contains(enemy->EnemyId)) {
            paths.push_back(EnemyMasterManager::GetSpinePath(enemy->MonsterId));
            paths.push_back(EnemyMasterManager::GetAIPath(enemy->MonsterId));
        }
    }
    for (const std::string& path : paths) {
        // A non-fatal check, so that one run names all the missing paths.
        EXPECT_TRUE(Resources::Load(IntroResourceManager::FullName(path), Asset::StaticType())) << path;
    }
}

} // namespace
} // namespace Tamsel::Battle
