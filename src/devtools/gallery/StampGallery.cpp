/*
 * Sends stamps from three sources to one display: the picker's choice under the current user's
 * name, a partner's from the user's own packs, and a stranger's fixed stamp without a name.
 */
#include "devtools/gallery/StampGallery.h"

#include "api/realtime/Entities.h"
#include "battle/presentation/stamp/StampDisplayCtrl.h"
#include "battle/presentation/stamp/StampUI.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "userdata/UserStatus.h"
#include "userdata/records/UserStampPackList.h"

namespace Tamsel {

DESCRIBE(StampGallery) {
    FIELDS(_picker, _pops, _status);
    METHODS(OpenPicker, PartnerStamp, StrangerStamp);
}

void StampGallery::WhenStarted() {
    _picker->OnStampSelectCallBack = Bind(this, [this](const Entities::Stamp& stamp) {
        _status->SetText(Format("Sent stamp {0} of pack {1}", stamp.StampId, stamp.StampPackId));
        const auto user = UserStatus::Current();
        _pops->PopStampInBattle(stamp, user ? user->UserName : std::string());
    });
}

void StampGallery::OpenPicker() {
    _picker->Open();
}

void StampGallery::PartnerStamp() {
    const auto user = UserStatus::Current();
    // One counter picks both pack and stamp. With four stamps in each pack, the calls ask for
    // stamp 0 of pack 0, 1 of pack 1, 2 of pack 0 and 3 of pack 1.
    const auto pack = user && user->Stamps ? (*user->Stamps)[_received % 2] : nullptr;
    const auto stamp = pack && pack->Length() > 0 ? (*pack)[_received % pack->Length()] : nullptr;
    // Counts even when no stamp was found, so an empty pack does not hold up the next call.
    ++_received;
    if (stamp) {
        _pops->PopStampInBattle(*stamp, "Maren");
    }
}

void StampGallery::StrangerStamp() {
    Entities::Stamp stamp;
    stamp.StampPackId = 1;
    stamp.StampId = 4;
    _pops->PopStampInBattle(stamp, {});
}

} // namespace Tamsel
