#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

class ItemID;

/// The common face of item icons.
class UIItemIconBase : public Component {
    DESCRIBED(UIItemIconBase, Component);

public:
    virtual void SetItemID(const std::optional<Tamsel::ItemID>& item) = 0;
    virtual std::optional<Tamsel::ItemID> ItemID() const = 0;

    /// Shows a piece of equipment that the player owns.
    virtual void SetUniqueEquipId(int64_t) {}
    virtual void EnableLongTap(bool /*sell*/, bool /*link*/) {}

protected:
    /// Shows `foundation` as the base of an emblem that has a row, and hides it for anything else. Tells which it was.
    static bool ShowEmblemBase(const Ref<Image>& foundation, const std::optional<Tamsel::ItemID>& item);
};

/// The name of the colour in which an owned amount is written.
inline const char* AmountColor(int need, int have) {
    return have < need ? "red" : "white";
}

} // namespace Tamsel
