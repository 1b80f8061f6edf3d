#pragma once

#include "ui/icons/Marks.h"
#include "util/input/EventTriggerCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

class IEquipment;
class IStatusUIEquipItemParamPack;
class ItemID;
class StatusUIEquipParamPack;
class UIItemIcon;
class UIStatusLimitBreak;

/// The touches that equipment icons and lists pass on.
ENUM(EquipUITapEvent, int32_t, Down, Up, Enter, Exit);

/// One piece of equipment that the player owns: its item icon, with lock, wearer and limit break.
class EquipIcon : public AnimatorCtrl {
    DESCRIBED(EquipIcon, AnimatorCtrl);

public:
    using Pack = std::shared_ptr<StatusUIEquipParamPack>;

    /// Anything but an owned piece's pack unbinds it, and leaves it looking as it did.
    void Reset(const std::shared_ptr<IStatusUIEquipItemParamPack>& pack);
    void SetVisible(bool visible);
    void SetSelected(bool selected);

    std::optional<Tamsel::ItemID> ItemID() const;

    /// -1 when it is unbound.
    int64_t UniqueID() const;
    bool ValidIcon() const { return Info != nullptr; }
    bool Comp(int64_t uniqueId) const { return uniqueId > 0 && UniqueID() == uniqueId; }

    /// Made on first use.
    const Ref<UIItemIcon>& ItemIcon();
    void SetUserData(const Pack& pack);
    void ReUpdate() { SetUserData(Info); }
    void DisposeIcon();
    void SendEvent(EquipUITapEvent kind) { OnEventCallBack(kind, Info); }

    Pack Info;
    Event<EquipUITapEvent, Pack> OnEventCallBack;

protected:
    void WhenCreated() override;

private:
    Ref<Node> _lock;
    Ref<Node> _equiped;
    Ref<Graphic> _tapArea;
    Ref<Node> _anchor;
    Ref<Node> _iconAnchor;
    Ref<UIStatusLimitBreak> _limitBreak;
    Ref<Node> _roleAnchor;
    UIRoleCtrl _role;
    Ref<Node> _selected;
    bool _startsVisible = true;

    Ref<UIItemIcon> _itemIcon;
    EventTriggerCtrl TrCtrl;
};

/// Copies a piece of equipment into its icon, all of it every time.
struct EquipIconRefrector {
    /// Null hides the icon.
    static void Refrect(IEquipment* equipment, EquipIcon& icon);
};

} // namespace Tamsel
