// What the party page before a battle shows.

#include "engine/scene/Scenes.h"
#include "masterdata/battle/IStatusPackage.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

/// The party page that is shown, or null.
Ref<Party::PartySlotUI> ShownPage() {
    for (const Ref<Party::PartySlotUI>& page : Scenes::FindComponents<Party::PartySlotUI>()) {
        if (page->Owner().ActiveInHierarchy()) {
            return page;
        }
    }
    return nullptr;
}

std::string NameInSlot(int slot) {
    const Ref<Party::PartySlotUI> page = ShownPage();
    const Ref<Party::FormationUIIconCtrl> holder = page ? page->FindFromIndex(slot) : nullptr;
    const CharacterPack pack = holder ? holder->Character() : nullptr;
    return pack ? pack->Name() : "";
}

// Slots count from 1, as a player would; EMPTY stands for a slot without a member.
const Command expectSlot("expect slot", "SLOT NAME", [](Session& session, Arguments& arguments) {
    const int slot = arguments.TakeCount("SLOT") - 1;
    const std::string wanted = arguments.TakeRest("NAME");
    const auto shows = [&] { return NameInSlot(slot) == (wanted == "EMPTY" ? "" : wanted); };
    session.AwaitBackgroundWork();
    if (!shows()) {
        throw Failure("slot {} shows {}", slot + 1, NameInSlot(slot).empty() ? "nobody" : NameInSlot(slot));
    }
});

} // namespace
} // namespace Tamsel::Pilot
