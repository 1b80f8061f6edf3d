/*
 * Makes each copy by plain instantiation, so nothing is kept for reuse.
 */
#include "util/pooling/IObjectGenerator.h"

#include "util/extensions/ComponentEx.h"

namespace Tamsel {

Ref<Node> SimopleObjGenerator::Spawn(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return ComponentEx::InstantiatePregfab(prefab, parent);
}

} // namespace Tamsel
