#pragma once

#include "Prelude.h"

namespace Tamsel {

class ItemID;
class UIItemIcon;

/// A slot that borrows the standard item icon. In content it is just the slot's node.
class UIItemIconCommonCtrl {
public:
    bool Valid() const { return static_cast<bool>(_anchor); }

    /// Borrows the icon, if it has none, and fits it to the slot.
    void Ready();

    // These do nothing before Ready.
    void SetItemID(const std::optional<ItemID>& item);
    void SetNum(int num);
    void SetActive(bool active);

    /// Gives the icon back.
    void Dispose();

    Ref<UIItemIcon> Entity;

    RECORD(UIItemIconCommonCtrl, _anchor);

private:
    Ref<Node> _anchor;
};

} // namespace Tamsel
