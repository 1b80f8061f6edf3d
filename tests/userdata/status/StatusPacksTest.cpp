/*
 * Checks what a character's display pack takes from the owned record, namely its rarity, the
 * stance in use and the equipment worn. The tests get the player's live record, change it where
 * needed, build a pack from it and read the pack back through its accessors. Worn equipment is
 * compared as pairs of id and level.
 */
#include "userdata/status/StatusUICharaParamPack.h"

#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/PlayerTest.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {
namespace {

/// The sample player's packs: Rowan, an R in the tables, wears the Emberbrand in his one slot.
class StatusPacksTest : public Testing::PlayerTest {
protected:
    // Hands out the shared record itself, so a change made through it changes the sample player
    // for the rest of the test.
    static std::shared_ptr<UserCharacter> Record(int id) { return UserPossessions::Current()->HasCharacters()[id]; }
    static std::vector<std::pair<int, int>> Worn(const StatusUICharaParamPack& pack) {
        std::vector<std::pair<int, int>> worn;
        // DoEquips calls back once for each worn piece, so a pack without equipment gives an empty
        // list.
        pack.DoEquips([&](int id, int level) { worn.emplace_back(id, level); });
        return worn;
    }
};

TEST_F(StatusPacksTest, ACharacterPackShowsTheRarityItHasGrownToAndTheStanceThatIsSet) {
    const auto rowan = Record(Rowan);
    // SR can only come from the record, since the tables still say R.
    rowan->Rarity = Rarity::SR;
    // The levels differ on purpose: the unset stance comes first with level 2, so reading level 1
    // proves that IsSet decides and not the position or the higher level.
    rowan->Stances = {std::make_shared<StanceData>(StanceData{.StanceId = 100011, .CurrentLevel = 2}),
                      std::make_shared<StanceData>(StanceData{.StanceId = 100012, .CurrentLevel = 1, .IsSet = true})};
    const auto pack = StatusUICharaParamPack::Create(rowan, /*naked=*/false);
    EXPECT_EQ(pack->Rar(), Rarity::SR);
    ASSERT_TRUE(pack->CurrentStance());
    EXPECT_EQ(pack->CurrentStance()->CurrentLevel(), 1) << "the second stance, which is set";
    EXPECT_EQ(pack->CurrentStance()->SubRole(), CharacterRole::Healer);
}

TEST_F(StatusPacksTest, AReloadWearsTheEquipmentEvenForAPackMadeWithout) {
    const auto pack = StatusUICharaParamPack::Create(Record(Rowan), /*naked=*/false);
    EXPECT_EQ(Worn(*pack), (std::vector<std::pair<int, int>>{{20002, 5}}));
    const auto naked = StatusUICharaParamPack::Create(Record(Rowan), /*naked=*/true);
    EXPECT_TRUE(Worn(*naked).empty());
    // The naked choice holds only until the next Reload, which fills in the equipment from the
    // record.
    naked->Reload();
    EXPECT_EQ(Worn(*naked), (std::vector<std::pair<int, int>>{{20002, 5}}));
}

} // namespace
} // namespace Tamsel
