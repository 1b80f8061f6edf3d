/*
 * Checks that the total combat worked out from a display pack equals the total the player's own
 * record reports, for one character and one worn piece of equipment. Each half starts from a
 * single owned record and takes it down two paths, the possessor's lookup and a pack given to the
 * calculator, so a change to either path alone makes the totals part.
 */
#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/battle/TotalCombat.h"
#include "support/PlayerTest.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {
namespace {

using OwnedTotalCombatTest = Testing::PlayerTest;

// What a pack shows leaves out the stance, which the player's own character counts in full.
TEST_F(OwnedTotalCombatTest, APackOfWhatThePlayerOwnsCountsItsFullTotal) {
    const TotalCombat& power = MasterManager::Current().DefineMasterItems->TotalCombatCalculator;
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    // The false asks for a pack that wears its equipment; a naked one would lack the sword's
    // share.
    const auto character = StatusUICharaParamPack::Create(Player().HasCharacters()[Rowan], false);
    EXPECT_EQ(power.CalcTotalCombat(*character, false), rowan->FullTotalStatus());

    const auto sword = PossessorEquipment::Instance().Find(WornSword);
    const auto piece = StatusUIEquipParamPack::Create(Player().HasEquips()[WornSword]);
    // The flag differs by kind: a character is matched with false, a piece of equipment with true.
    EXPECT_EQ(power.CalcTotalCombat(*piece, true), sword->TotalStatus());
}

} // namespace
} // namespace Tamsel
