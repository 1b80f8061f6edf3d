// A character's growth: raising an ability a level and breaking a stance's limit, each for what its rows cost.

#include "api/records/CharacterRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {
namespace {

/// The coins that a stance's limit break costs.
constexpr ItemID StanceCoins = {ItemCategory::Coin, 2002};

/// One level at a time, and only an ability that the character has: every row of the level reached is charged, the
/// coins among them.
PCAbilityLevelUpResponse RaiseAbility(Call& call, const PCAbilityLevelUpRequest& request) {
    Player player(call);
    UserPCDataResponse& character = player.Character(request.CharaId);
    Require(request.Ability != nullptr, ResultCode::BadRequest);
    AbilityInfoBase* owned = FindFirst(character.HasAbilitys, &AbilityInfoBase::AbilityId, request.Ability->AbilityId);
    Require(owned, ResultCode::AbilityError);
    Require(request.Ability->Level == owned->Level + 1, ResultCode::BadRequest);
    const AbilityMasterItem& abilities = *call.Rules().AbilityItem;
    const auto master = Require(FirstRow(abilities.AbilityMaster, &RefAbilityMaster::AbilityId, owned->AbilityId),
                                ResultCode::NotHaveMaster);
    const auto isStep = [&](const AbilityEnhanceItemMaster& row) {
        return row.EnhanceId == master->EnhanceId && row.Level == request.Ability->Level;
    };
    const Rows<AbilityEnhanceItemMaster> costs = RowsWhere(abilities.EnhanceNeedItem(), isStep);
    Require(!costs.empty(), ResultCode::AbilityError); // It is at its top level.
    for (const Row<AbilityEnhanceItemMaster>& cost : costs) {
        player.Charge({cost->ItemCategory, cost->ItemId}, cost->Use);
    }
    owned->Level = request.Ability->Level;
    PCAbilityLevelUpResponse answer;
    answer.CharaId = character.CharaID;
    answer.Ability = std::make_shared<AbilityInfoBase>(*owned);
    answer.Items = player.Changed().items;
    return answer;
}

/// One level at a time, of a stance that the character has. The character's own symbols are spent first and symbols
/// of its rarity make up the rest; the row's own item columns are not read.
PCStanceLevelupResponse BreakStance(Call& call, const PCStanceLevelupRequest& request) {
    Player player(call);
    UserPCDataResponse& character = player.Character(request.CharaId);
    StanceData* stance = FindFirst(character.Stances, &StanceData::StanceId, request.StanceId);
    Require(stance, ResultCode::BadRequest);
    Require(request.AfterLevel == stance->CurrentLevel + 1, ResultCode::BadRequest);
    const PCMasterItem& rules = *call.Rules().PCItem;
    const auto isStep = [&](const StanceEnchantmentMaster& row) {
        return row.StanceId == request.StanceId && row.StanceLevel == request.AfterLevel;
    };
    const auto step = Require(FirstRow(rules.StanceEnchantmentMaster, isStep), ResultCode::BadRequest);
    const auto master = Require(RowAt(rules.PCMaster, character.CharaID), ResultCode::NotHaveMaster);
    const ItemID dedicated{ItemCategory::LimitBreakItem, character.CharaID};
    const ItemID generic{ItemCategory::LimitBreakItem, static_cast<int>(master->Rarity) + 1};
    const int fromDedicated = std::min(player.Count(dedicated), step->ItemNum);
    const int fromGeneric = step->ItemNum - fromDedicated;
    Require(player.Count(generic) >= fromGeneric && player.Count(StanceCoins) >= step->SoulCost, ResultCode::ItemShort);
    if (fromDedicated > 0) {
        player.Charge(dedicated, fromDedicated);
    }
    if (fromGeneric > 0) {
        player.Charge(generic, fromGeneric);
    }
    if (step->SoulCost > 0) {
        player.Charge(StanceCoins, step->SoulCost);
    }
    stance->CurrentLevel = request.AfterLevel;
    PCStanceLevelupResponse answer;
    answer.PCData = std::make_shared<UserPCDataResponse>(character);
    answer.Items = player.Changed().items;
    return answer;
}

const Routes routes = {
    Post(EndPoint::GetPCAbilityLevelup, &RaiseAbility),
    Post(EndPoint::GetStanceLevelup, &BreakStance),
};

} // namespace
} // namespace Tamsel::Server
