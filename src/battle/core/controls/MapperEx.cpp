#include "battle/core/controls/MapperEx.h"

#include "app/main/GameMainManager.h"
#include "battle/core/party/PartyData.h"
#include "userdata/UserData.h"

namespace Tamsel::Battle {

std::shared_ptr<Entities::MemberBase> MapperEx::ToMemberBase(const Party::PartyMember& member) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const int userId = main && main->UserData() ? main->UserData()->UserId : 0;
    // TODO(multiplayer): the owner of a member lent by another player.
    return std::make_shared<Entities::MemberBase>(Entities::MemberBase{.UserId = userId,
                                                                       .OwnerUserId = userId,
                                                                       .CharacterId = member.CharacterId(),
                                                                       .InPartyIndex = member.InPartyIndex()});
}

} // namespace Tamsel::Battle
