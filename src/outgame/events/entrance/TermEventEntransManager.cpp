/*
 * Fills an event entrance and plays it in: the front, the guide and a row of character icons.
 * Ready must come first, since it obtains the map record that the rest is filled from and that
 * Valid reports on. The icons last only while the entrance is enabled; Refresh makes them again on
 * return.
 */
#include "outgame/events/entrance/TermEventEntransManager.h"

#include "masterdata/table/RowSearch.h"
#include "outgame/events/entrance/TermEventUtil.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "outgame/events/entrance/TermEventEntranceUI.h"
#include "ui/skeleton/HomeUIStaffAnchor.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Events {

DESCRIBE(TermEventEntransManagerBase) {}

DESCRIBE(TermEventEntransManager) {
    FIELDS(_ui, _staff, _specials);
}

void TermEventEntransManager::WhenCreated() {
    // The guide stays hidden until Ready has given her the id of the event.
    _staff._staff->Owner().SetActive(false);
}

Routine TermEventEntransManager::Ready(int mapId, std::shared_ptr<MapDto> dto) {
    _dto = dto;
    if (!_dto) {
        const Cell<std::shared_ptr<MapDto>> found;
        co_await TermEventUtil::FindMapDto(mapId, found);
        _dto = *found;
        if (!_dto) {
            // The record stays null, so Valid returns false and the scene can tell that the event
            // was not found.
            co_return;
        }
    }
    _ui->Ready(_dto);

    // Each event has a guide of its own, by its map id.
    _staff._staff->StaffID = _dto->GroupId;
    _staff._staff->Owner().SetActive(true);
    _staff._anime->SetFirstFrame("In");

    MakeSpecials(mapId);
}

void TermEventEntransManager::MakeSpecials(int mapId) {
    // Ready may run again on the same entrance; without this the icons would be added a second
    // time.
    ClearSpecials();
    for (const auto& row : RowsWhere(MasterManager::Current().QuestMasterItems->EventIncreaseMaster,
                                     &WorldItemIncreaseRateMaster::GroupId, mapId)) {
        const Ref<UICharaIcon> icon = Instantiate(_specials._prefab, _specials._folder);
        icon->Owner().SetActive(true);
        icon->SetCharacter(row->CharacterId, 0);
        // The icon names who rings more, not how strong the player's own is.
        icon->SetLevel(std::nullopt);
        _icons.push_back(icon);
    }
}

void TermEventEntransManager::PlayIn() {
    _ui->Play("In");
    _staff._anime->Play("In");
    // The greeting waits for the end of the guide's entry animation.
    _staff._anime->OnAnimationEnd().Add(this, [this] { _staff._staff->PlayVoice(_staff._voice); });
}

void TermEventEntransManager::Refresh() {
    _ui->RefreshShop();
    // The characters went when the screen above switched the entrance off.
    if (_dto && _icons.empty()) {
        MakeSpecials(_dto->GroupId);
    }
}

void TermEventEntransManager::ClearSpecials() {
    // The exchange empties _icons before the first node is destroyed, so the member holds no
    // reference to a removed icon.
    for (const Ref<UICharaIcon>& icon : std::exchange(_icons, {})) {
        ComponentEx::DestroyNode(icon);
    }
}

} // namespace Tamsel::Events
