#pragma once

#include "Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel {

class ItemID;

/// Something that shows an item's picture, which ItemIconDistributor delivers. Its class is a Trackable.
class IItemIconRequestItem {
public:
    virtual ~IItemIconRequestItem() = default;

    /// Null clears it.
    virtual void SetIcon(std::shared_ptr<const Sprite> sprite) = 0;
    virtual std::optional<Tamsel::ItemID> ItemID() const = 0;
};

} // namespace Tamsel
