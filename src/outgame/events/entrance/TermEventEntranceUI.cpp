/*
 * Fills the front of an event entrance from its map record and the matching table row. Every
 * button asks Controllable at the moment of the tap, so the opening animation blocks them all
 * without switching any off.
 */
#include "outgame/events/entrance/TermEventEntranceUI.h"

#include "api/quill/QuillPages.h"
#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/events/entrance/TermEventUtil.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/text/UITextCtrlObj.h"

namespace Tamsel::Events {

DESCRIBE(TermEventEntranceUI) {
    FIELDS(_txtTerm, _btnQuest, _btnNotice, _btnShop, _btnOrder);
    type.States({"In"});
}

void TermEventEntranceUI::Ready(std::shared_ptr<MapDto> dto) {
    // The table may have no row for the map: the date then stays blank and the notice button does
    // nothing.
    const Row<WorldMapMaster> map = QuestMasterItemEx::Find(dto->GroupId);
    // The clock of the end's own offset, wherever the device stands.
    _txtTerm->SetText(map ? Format("{0:yyyy/MM/dd H:mm} まで", map->To) : "");
    _btnQuest->SetListener(Bind(this, [this, dto] {
        if (Controllable()) {
            TermEventUtil::JumpEventQuests(dto);
        }
    }));
    _btnNotice->SetListener(Bind(this, [this, dto, map] {
        if (Controllable() && map) {
            const auto settings = MainServices::ApplicationSettingManager();
            QuillWebView::Show(
                dto->Title, settings->GetNoticeURL(std::to_string(map->TestPageIndex), std::to_string(map->PageIndex)));
        }
    }));
    // These buttons keep a plain function, so it holds a reference and refuses the jump once the
    // front is gone.
    const Function<bool()> controllable = [ui = Ref<TermEventEntranceUI>(this)] { return ui && ui->Controllable(); };
    _btnOrder.Ready(dto->GroupId, controllable);
    _btnShop.Ready(dto->GroupId, controllable);
    // Holds the opening at its first frame until the manager plays it.
    SetFirstFrame("In");
}

} // namespace Tamsel::Events
