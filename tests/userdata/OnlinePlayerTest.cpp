/*
 * Plays the client's player data against a running development server. Each test starts as a guest
 * and loads the player, then changes equipment, stances, abilities or quests through UserData and
 * compares what the client's models show with what the server answers. The figures must agree
 * because both sides work out stats and power for themselves. One test restarts the game as well,
 * to prove that the changes were kept on the server.
 */
#include "api/records/FollowRecords.h"
#include "api/records/QuestRecords.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/characters/status/StatusParamList.h"
#include "support/Masters.h"
#include "support/OnlineGameTest.h"
#include "ui/status/UIPartyTotalCombat.h"
#include "userdata/UserData.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/QuestStart.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

#include <cmath>

namespace Tamsel {
namespace {

constexpr int Rowan = 10001;
constexpr int Maren = 10002;
constexpr int Wren = 10006;
// This names the kind of equipment. The player's own piece has a separate unique id, which the
// tests look up through this one.
constexpr int HarbourShield = 20003;

/// The client's player against the development server, as the title loads it.
class OnlinePlayerTest : public Testing::OnlineGameTest {
protected:
    /// With the sample's tables, which the title would have loaded.
    void LoadPlayer() {
        Testing::UsePackedMasters();
        RunToEnd(Main().LoadUserData());
        ASSERT_TRUE(Player().Ready());
    }

    static UserData& Player() { return *Main().UserData(); }
    // Looked up anew at each call, so that a reading comes from the model held now and not from
    // one that a load has replaced.
    static std::shared_ptr<PossessionCharacter> Model(int characterId) {
        return PossessorCharacter::Instance().Find(characterId);
    }

    // A copy of the four stats and the power, taken so that the state before a change or a restart
    // can be compared with the state after it.
    struct Shown {
        StatusModel status;
        int power = 0;

        bool operator==(const Shown& other) const {
            return power == other.power && status.Hp == other.status.Hp && status.Atk == other.status.Atk &&
                   status.Def == other.status.Def && status.Heal == other.status.Heal;
        }
    };
    static Shown ShownOf(int characterId) {
        return {Model(characterId)->FullStatus(), Model(characterId)->FullTotalStatus()};
    }
};

TEST_F(OnlinePlayerTest, WornEquipmentAndStancesShowAtOnceAndStayAfterARestart) {
    StartAsGuest();
    LoadPlayer();
    int64_t shield = 0;
    // Keeps the unique id of the matching piece, or 0 if the guest owns none, which the assertion
    // below catches.
    for (const auto& equipment : Player().HasEquips().GetDatas()) {
        shield = equipment->EquipID == HarbourShield ? equipment->UniqueID : shield;
    }
    ASSERT_NE(shield, 0);
    const Shown bare = ShownOf(Maren);
    const int shieldDef = Player().HasEquips()[shield]->Def;

    RunToEnd(Player().ChangeEquip(Maren, 0, shield));
    EXPECT_EQ(ShownOf(Maren).status.Def, bare.status.Def + shieldDef);
    // Defence must rise by exactly the shield's value, but for power it is enough that it grows.
    EXPECT_GT(ShownOf(Maren).power, bare.power);

    // Moving it takes it from Maren.
    const Shown wrenBare = ShownOf(Wren);
    RunToEnd(Player().ChangeEquip(Wren, 0, shield));
    // All four stats and the power must return to the first reading, so nothing of the shield may
    // linger on its former wearer.
    EXPECT_EQ(ShownOf(Maren), bare);
    EXPECT_EQ(ShownOf(Wren).status.Def, wrenBare.status.Def + shieldDef);
    // The wearer reached through the equipment must be the very model that the character list
    // holds, not a copy of it.
    EXPECT_EQ(PossessorEquipment::Instance().Find(shield)->Owner(), Model(Wren));

    // Rowan's other stance changes his stats at once.
    const Shown firstStance = ShownOf(Rowan);
    bool changed = false;
    // The stance id is the character id times ten plus one: 10001 gives 100011.
    RunToEnd(Player().ChangeStance(Rowan, 100011, [&](bool ok) { changed = ok; }));
    ASSERT_TRUE(changed);
    EXPECT_FALSE(ShownOf(Rowan) == firstStance);

    // Read before the restart, when the models hold changes made in this session. After it the
    // same values can come just from a fresh load.
    const Shown maren = ShownOf(Maren);
    const Shown wren = ShownOf(Wren);
    const Shown rowan = ShownOf(Rowan);
    Restart();
    StartGame();
    WaitForTitle();
    LoadPlayer();
    EXPECT_EQ(ShownOf(Maren), maren);
    EXPECT_EQ(ShownOf(Wren), wren);
    EXPECT_EQ(ShownOf(Rowan), rowan);
}

TEST_F(OnlinePlayerTest, AClearedQuestShowsItsRewardsWithoutAReloadAndALostOneChangesNothing) {
    StartAsGuest();
    LoadPlayer();
    // Copied by value, because clearing the quest moves NextQuestData on to another one.
    const UserCurrentQuestDataResponse quest = *Player().NextQuestData();
    // Starts the quest, ends it with the given status and returns the answer to the end. The end
    // request must carry the id that the start handed out. If the start brought no answer, an
    // empty id is sent so that the test can go on to report it.
    const auto play = [&](ProgressStatus status) {
        std::shared_ptr<QuestStartResponse> started;
        RunToEnd(Player().QuestStart<QuestStartResponse>({quest.GroupId, quest.StageId, quest.QuestId},
                                                         [&](auto answer) { started = answer; }));
        EXPECT_TRUE(started);
        std::shared_ptr<UserQuestEndResponse> ended;
        RunToEnd(Player().QuestClear({.GroupId = quest.GroupId,
                                      .StageId = quest.StageId,
                                      .QuestId = quest.QuestId,
                                      .Status = status,
                                      .QuestStartId = started ? started->QuestStartId : ""},
                                     [&](auto answer) { ended = answer; }));
        return ended;
    };
    const int16_t rank = Player().UserLevel;
    const std::vector<int> counts = Player().HasItems().GetDatas();
    const size_t characters = PossessorCharacter::Instance().Characters().size();

    // The loss comes first, so the readings taken above still serve as the starting point for the
    // win.
    play(ProgressStatus::Failed);
    EXPECT_EQ(Player().UserLevel, rank);
    EXPECT_EQ(Player().HasItems().GetDatas(), counts);
    EXPECT_EQ(Player().NextQuestData()->QuestId, quest.QuestId);

    const auto ended = play(ProgressStatus::Cleared);
    ASSERT_TRUE(ended && ended->UserExp && !ended->Items.empty());
    // The rank is the whole part of the ratio, so 2.4 would show as rank 2.
    EXPECT_EQ(Player().UserLevel, static_cast<int16_t>(std::floor(ended->UserExp->AfterRatio)));
    for (const UserItemDataResponse& item : ended->Items) {
        // The answer's number is the new total held, not the amount gained, so it is compared
        // directly.
        EXPECT_EQ(Player().HasItems()[item.ItemID], item.Num) << EnumName(item.ItemID.Category()) << item.ItemID.ID();
    }
    EXPECT_EQ(PossessorCharacter::Instance().Characters().size(), characters + ended->PCAdd.size());
    EXPECT_NE(Player().NextQuestData()->QuestId, quest.QuestId);
    // The quest just cleared is remembered apart from the new current one.
    EXPECT_EQ(Player().TempData().BeforeNewQuest->QuestId, quest.QuestId);
}

TEST_F(OnlinePlayerTest, AProfileShowsThePartyEditorsTotalsOfTheFirstParty) {
    StartAsGuest();
    LoadPlayer();
    const std::shared_ptr<UserParty> first = Player().PartyList()[0];
    ASSERT_TRUE(first);
    const int leader = (*first)[0];
    const int second = (*first)[1];
    // A slot of 0 is empty, and the test needs a second member to wear the shield.
    ASSERT_GT(second, 0);

    // The second member in a piece with an ability; the leader with a raised ability and his first stance set.
    int64_t shield = 0;
    for (const auto& equipment : Player().HasEquips().GetDatas()) {
        shield = equipment->EquipID == HarbourShield ? equipment->UniqueID : shield;
    }
    ASSERT_TRUE(shield != 0 && Player().HasEquips()[shield]->HasAbility());
    RunToEnd(Player().ChangeEquip(second, 0, shield));
    const std::shared_ptr<HasAbilityInfo> ability = Player().HasCharacters()[leader]->HasAbility(0);
    ASSERT_TRUE(ability);
    // One level above the present one; the model is read again afterwards to make sure the server
    // took it.
    const int raised = ability->Level + 1;
    RunToEnd(Player().EnhanceAbility(leader, ability->AbilityId, static_cast<uint8_t>(raised)));
    ASSERT_EQ(Player().HasCharacters()[leader]->Find(ability->AbilityId)->Level, raised);
    bool set = false;
    RunToEnd(Player().ChangeStance(leader, leader * 10 + 1, [&](bool ok) { set = ok; }));
    ASSERT_TRUE(set);
    ASSERT_TRUE(Model(leader)->IsSetStance());

    // The totals as the party editor builds them, from the common list's packs of the party's members.
    StatusParamList<StatusUICharaParamPack> list;
    StatusParamListMaker::MakePCList(list);
    const auto members = std::make_shared<UIPartyTotalCombat::Members>();
    for (int slot = 0; slot < 4; ++slot) {
        // An empty slot stays in the list as null, so the members keep their positions.
        members->push_back((*first)[slot] > 0 ? list.FindFromID((*first)[slot]) : nullptr);
    }
    const auto totals = Make<UIPartyTotalCombat>("Totals: {use: Status/PartyTotal}");
    totals->Init(members);
    int withEquipment = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const auto member = Model((*first)[slot]);
        withEquipment += member ? member->NakedStatus().Hp + member->EquipStatus().Hp : 0;
    }
    // Without a stance that adds HP, a total that wrongly included stances would look the same as
    // the right one.
    ASSERT_GT(Model(leader)->StanceStatus().Hp, 0);
    EXPECT_EQ(totals->HP(), withEquipment) << "the party's HP counts what its members wear, not their stances";

    const auto profile =
        Json::Read<UserProfileResponse>(Get("api/user/getprofile?friendcode=" + Player().Friendcode).text);
    EXPECT_EQ(profile.TotalHP, totals->HP());
    EXPECT_EQ(profile.CombatPower, totals->Combat());
}

TEST_F(OnlinePlayerTest, ASupportersPowerInTheListsIsThatOfItsDetail) {
    StartAsGuest();
    LoadPlayer();
    const auto supporters = Json::Read<FavoriteResponses>(Get("api/favorite/supportusers/1").text);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(supporters.Users.empty());
    for (const UserListResponse& user : supporters.Users) {
        const auto detail = Json::Read<SupportUserCharacterResponse>(
            Get(fmt::format("api/user/charadetail/{}/{}", user.UserId, user.SupportCharacterId)).text);
        ASSERT_TRUE(detail.Character) << user.Name;
        // The client's model works out the power from the detail, and the list must have sent the
        // same figure.
        const CharacterDetail::SupportCharacterDetailModel model(detail);
        EXPECT_EQ(user.SupportCharacterCombatPower, model.FullTotalStatus()) << user.Name;
    }
}

} // namespace
} // namespace Tamsel
