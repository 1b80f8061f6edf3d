/*
 * Moves a component's node under this one, then spreads this node's layer and the configured
 * drawing order over everything below it.
 */
#include "util/display/BehaviourLayerSetAnchor.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(BehaviourLayerSetAnchor) {
    FIELDS(SortingLayer, OderInLayer);
}

void BehaviourLayerSetAnchor::SetBehaviour(const Ref<Component>& component) {
    if (!component) {
        return;
    }
    Node& guest = component->Owner();
    // Read before the change of parent so that the same local numbers can be put back.
    const Vec3 position = guest.LocalPosition();
    guest.SetParent(Owner());
    guest.SetLocalPosition(position);
    ComponentEx::SyncLayer(guest, Owner().Layer());
    ComponentEx::SetSortingLayer(guest, SortingLayer, OderInLayer);
}

} // namespace Tamsel
