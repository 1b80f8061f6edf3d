/*
 * Fills a compact plate from a parameter pack. Apply and BeginDiff share ShowPiece for the icon,
 * level and limit break, and differ only in whether the status part takes the pack's numbers or
 * compares its own with them.
 */
#include "outgame/equipment/detail/EquipDetailPlate.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/status/UIBaseStatus.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Equip {

DESCRIBE(EquipDetailPlate) {
    FIELDS(_icon, _status);
    OPTIONAL_FIELDS(_level, _switch, _limit);
}

void EquipDetailPlate::ShowPiece(const StatusUIEquipParamPack& pack) {
    _icon->SetItemID(pack.ItemID());
    ItemIconDistributor::Apply();
    if (_level) {
        ComponentEx::SetText(_level, pack.Level());
    }
    if (_limit) {
        _limit->SetLimitBreak(pack.LimitBreak());
    }
}

void EquipDetailPlate::Apply(const StatusUIEquipParamPack& pack) {
    ShowPiece(pack);
    _status->Apply(&pack);
}

void EquipDetailPlate::BeginDiff(const StatusUIEquipParamPack& pack) {
    // The icon, level and limit break change to the new piece at once; only the numbers stay those
    // of the former one.
    ShowPiece(pack);
    _status->BeginDiff(pack);
}

void EquipDetailPlate::SetValid(bool valid) {
    if (_switch) {
        _switch->SetSwitch(valid);
    }
}

void EquipDetailPlate::WhenDisabled() {
    // The icon is a required field, yet it's checked here before it is given back.
    if (_icon) {
        _icon->Dispose();
    }
}

} // namespace Tamsel::Equip
