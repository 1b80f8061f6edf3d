/*
 * Binds one owned piece of equipment to an icon and redraws it from that piece's pack. Reset
 * stores the pack in Info, and the drawing, the ids and the touch events all read it from there.
 * The item icon itself is made under _iconAnchor when it is first asked for. EquipIconRefrector
 * drives all this from an equipment model, binding the pack before it shows the icon.
 */
#include "outgame/equipment/EquipIcon.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "userdata/models/IEquipment.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(EquipIcon) {
    FIELDS(_startsVisible);
    OPTIONAL_FIELDS(_lock, _equiped, _tapArea, _anchor, _iconAnchor, _limitBreak, _roleAnchor, _role, _selected,
                    _itemIcon);
}

void EquipIcon::WhenCreated() {
    Super::WhenCreated();
    if (_tapArea) {
        TrCtrl.init(Ref<Node>(_tapArea->Owner()));
        // Info is read when the touch arrives, so listeners get the piece bound at that moment,
        // not the one bound when the handler was added.
        const auto forward = [this](PointerEventType type, EquipUITapEvent kind) {
            TrCtrl.Add(type, Bind(this, [this, kind] { SendEvent(kind); }));
        };
        forward(PointerEventType::PointerDown, EquipUITapEvent::Down);
        forward(PointerEventType::PointerUp, EquipUITapEvent::Up);
        forward(PointerEventType::PointerEnter, EquipUITapEvent::Enter);
        forward(PointerEventType::PointerExit, EquipUITapEvent::Exit);
    }
    SetVisible(_startsVisible);
}

// Each bind clears the selection mark, so a caller that wants the new piece marked must call
// SetSelected after this.
void EquipIcon::Reset(const std::shared_ptr<IStatusUIEquipItemParamPack>& pack) {
    Info = std::dynamic_pointer_cast<StatusUIEquipParamPack>(pack);
    ReUpdate();
    SetSelected(false);
}

void EquipIcon::SetVisible(bool visible) {
    ComponentEx::SetActiveSafe(_anchor, visible);
}

void EquipIcon::SetSelected(bool selected) {
    ComponentEx::SetActiveSafe(_selected, selected);
}

std::optional<ItemID> EquipIcon::ItemID() const {
    return Info ? std::optional(Tamsel::ItemID::Equipment(Info->ID())) : std::nullopt;
}

int64_t EquipIcon::UniqueID() const {
    return Info ? Info->HaveID() : -1;
}

// Stays null when the layout has neither a ready-made icon nor an anchor to make one under.
const Ref<UIItemIcon>& EquipIcon::ItemIcon() {
    if (!_itemIcon && _iconAnchor) {
        _itemIcon = Home::HomeCommon::MakeCommonUIItemIcon(_iconAnchor);
    }
    return _itemIcon;
}

void EquipIcon::SetUserData(const Pack& pack) {
    if (!pack) {
        return;
    }
    if (_iconAnchor) {
        ItemIcon()->SetItemID(pack->ItemID());
        ItemIconDistributor::Apply();
        _itemIcon->SetLevel(pack->Level());
    }
    ComponentEx::SetActiveSafe(_lock, pack->Locked());
    ComponentEx::SetActiveSafe(_equiped, pack->Equipped());

    const bool owned = pack->UserInfo != nullptr;
    ComponentEx::SetActive(_limitBreak, owned);
    if (_limitBreak && owned) {
        _limitBreak->SetLimitBreak(pack->LimitBreak());
    }
    // The role node is for layouts without an item icon: with _iconAnchor set it stays hidden,
    // even for an owned piece.
    ComponentEx::SetActiveSafe(_roleAnchor, !_iconAnchor && owned);
    _role.SetRole(pack->Role());
}

void EquipIcon::DisposeIcon() {
    if (_itemIcon) {
        _itemIcon->Dispose();
    }
}

// A null piece leaves Info alone, so UniqueID and ValidIcon go on answering for the piece bound
// before.
void EquipIconRefrector::Refrect(IEquipment* equipment, EquipIcon& icon) {
    if (equipment) {
        icon.Reset(equipment->StatusParamPack());
    }
    icon.SetVisible(equipment != nullptr);
}

} // namespace Tamsel
