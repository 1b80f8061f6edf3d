/*
 * Drives a gallery page that switches between two equipment panels and shows one character's slot
 * row beside them. The page settles on a character once at the start and keeps just the id, so
 * later steps look the record up again. Both panels and the slot row draw on one shared list,
 * which is why a page turn in either panel also refreshes the slots. A choice in the change panel
 * runs as a routine that waits for the server and then shows the new state.
 */
#include "outgame/equipment/list/gallery/EquipListGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/equipment/list/EquipItemList.h"
#include "outgame/equipment/list/EquipPanels.h"
#include "outgame/home/common/HomeCommon.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel::Equip {
namespace {

EquipItemInfoList& SharedList() {
    return Home::HomeCommon::Instance()->EquipItemList();
}

std::string NameOf(const EquipIcon::Pack& pack) {
    return pack ? pack->Name() : "nothing";
}

} // namespace

DESCRIBE(EquipListGallery) {
    FIELDS(_listPanel, _changePanel, _slots, _wearer, _status);
    METHODS(ShowList, ShowChange);
}

void EquipListGallery::WhenStarted() {
    const std::shared_ptr<UserData> player = UserData::Current();
    std::shared_ptr<UserCharacter> wearer = player->GetFavoriteCharacter();
    // Without a favorite the first owned character stands in; with no character at all the id
    // becomes 0.
    if (!wearer) {
        const auto characters = player->HasCharacters().GetDatas();
        wearer = characters.empty() ? nullptr : characters.front();
    }
    _characterId = wearer ? wearer->CharaID : 0;

    _slots->Init(&SharedList());
    _slots->OnEventCallBack = [self = Ref(this)](EquipUITapEvent kind, const EquipIcon::Pack& pack, int slot) {
        // The reference is tested first, since the callback may be called after the page is gone.
        if (self && kind == EquipUITapEvent::Up) {
            self->_status->SetText(Format("Slot {0} tapped: {1}", slot, NameOf(pack)));
        }
        return false;
    };
    _changePanel->OnResult.Add(this, [this](int64_t uniqueId) {
        // One change runs at a time: a result that arrives while the previous one is still running
        // is dropped, not queued.
        if (!_changing.IsRunning()) {
            _changing = StartRoutine(Change(uniqueId));
        }
    });
    // The shared list binds its packs again place by place whenever a panel rebuilds it, so the pack that the slot
    // holds may by then describe another piece: the slot takes the wearer's piece afresh with each page shown.
    for (const Ref<EquipItemListCtrl>& list : {_listPanel->List(), _changePanel->List()}) {
        list->List()->OnSetPageCallBack.Add(this, [this](int) { ShowWearer(); });
    }
    ShowWearer();
    ShowList();
}

std::shared_ptr<UserCharacter> EquipListGallery::Wearer() const {
    return UserData::Current()->HasCharacters()[_characterId];
}

void EquipListGallery::ShowWearer() {
    const std::shared_ptr<UserCharacter> wearer = Wearer();
    if (!wearer) {
        _wearer->SetText("The player has no character.");
        return;
    }
    _wearer->SetText(StatusUICharaParamPack::Create(wearer, true)->Name());
    _slots->SetUp(*wearer);
    _slots->Reset(*wearer);
}

void EquipListGallery::ShowList() {
    _changePanel->DisposePanel();
    _listPanel->Init();
    _listPanel->Open();
    _status->SetText("Hold a piece for its details; drag sideways to turn the page.");
}

void EquipListGallery::ShowChange() {
    _listPanel->DisposePanel();
    const std::shared_ptr<UserCharacter> wearer = Wearer();
    // Slot 0 is the one this page changes, here and in Change. A missing character or slot record
    // counts as unique id 0.
    const int64_t worn = wearer && wearer->EquipSlot ? (*wearer->EquipSlot)[0] : 0;
    _changePanel->Init(SharedList().Find(worn));
    _changePanel->Open();
    _status->SetText("Tap a piece, then Equip.");
}

Routine EquipListGallery::Change(int64_t uniqueId) {
    // The panel only reports the piece; putting it on is the screen's part, here as on a character's own screen.
    co_await UserData::Current()->ChangeEquip(_characterId, 0, uniqueId);
    // This has to follow the wait, so that the row and the worn id below are read after the change
    // has been asked for.
    ShowWearer();
    const std::shared_ptr<UserCharacter> wearer = Wearer();
    const int64_t worn = wearer && wearer->EquipSlot ? (*wearer->EquipSlot)[0] : 0;
    // The player may have gone back to the list during the wait. The change panel is set up again
    // only if it is still showing, so it does not open over the list.
    if (_changePanel->Owner().ActiveSelf()) {
        _changePanel->Init(SharedList().Find(worn));
        _changePanel->Open();
    }
    // The reported id and the held piece are given separately, as the slot is read back from the
    // user data. A reported 0 reads "nothing", 57 reads "#57".
    _status->SetText(Format("Equip reported {0}; the slot holds {1}.",
                            uniqueId == 0 ? "nothing" : Format("#{0}", uniqueId), NameOf(SharedList().Find(worn))));
}

} // namespace Tamsel::Equip
