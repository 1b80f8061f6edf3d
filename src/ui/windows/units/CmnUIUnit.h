#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

class ItemID;

/// Base of the panels that are stacked inside the information window.
class CmnUIUnit : public Component {
    DESCRIBED(CmnUIUnit, Component);

public:
    /// May run twice.
    virtual void Dispose() = 0;

protected:
    void WhenDestroyed() override { Dispose(); }

    /// 0 without a player.
    static int OwnedCount(const ItemID& item);

    /// What kind of equipment that is; none unless the player owns it.
    static std::optional<ItemID> OwnedEquipment(int64_t uniqueId);
};

/// How a window's setter holds a unit: by its template, from which it makes one for each opening.
template <class T> class CmnUnitCtrl {
public:
    virtual ~CmnUnitCtrl() = default;

    virtual void Make(const Ref<Node>& folder) { Entity = Instantiate(_template, folder); }

    void Dispose() {
        if (const Ref<T> unit = std::exchange(Entity, nullptr)) {
            unit->Dispose();
            ComponentEx::Discard(unit->Owner());
        }
    }

    Ref<T> Entity;

    RECORD(CmnUnitCtrl, _template);

private:
    Ref<T> _template;
};

/// The same for a bare spacer.
class CmnRectCtrl {
public:
    void Make(const Ref<Node>& folder) { Entity = Instantiate(_template, folder); }
    void Dispose() { ComponentEx::Discard(std::exchange(Entity, nullptr)); }

    Ref<Node> Entity;

    RECORD(CmnRectCtrl, _template);

private:
    Ref<Node> _template;
};

} // namespace Tamsel
