/*
 * Passes MarkCount, 5, to Init on creation, and on enabling hands the player's party count to Use,
 * if user data is there.
 */
#include "outgame/party/slots/PartyUIPager.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "userdata/UserData.h"

namespace Tamsel::Party {

DESCRIBE(PartyUIPager) {}

void PartyUIPager::WhenCreated() {
    Init(MarkCount);
}

void PartyUIPager::WhenEnabled() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (main && main->UserData()) {
        Use(main->UserData()->PartyList().Count());
    }
}

} // namespace Tamsel::Party
