#include "util/pooling/PrefabPoolNode.h"

#include "engine/reflect/Describe.h"
#include "util/pooling/PrefabPooler.h"
#include "util/pooling/PrefabPoolerManager.h"

namespace Tamsel {

DESCRIBE(PrefabPoolNode) {
    // A pool gives each object that it makes one.
    type.AddedByCode();
    FIELDS(original, pooler);
}

bool PrefabPoolNode::Despawn(const Ref<Node>& obj) {
    const auto node = obj ? obj->GetComponent<PrefabPoolNode>() : nullptr;
    if (!node) {
        Destroy(obj);
        return false;
    }
    node->Despawn();
    return true;
}

void PrefabPoolNode::Despawn() {
    if (PrefabPoolerManager::ExistPooler(pooler)) {
        pooler->Despawn(Ref(this));
    }
}

void PrefabPoolNode::SetDefault(const Ref<Node>& parent) {
    Owner().SetParent(parent);
    ResetTrans();
}

void PrefabPoolNode::ResetTrans() {
    if (!original) {
        return;
    }
    // Measured from the anchors, as in a fresh copy: a template has no parent rectangle to be local to.
    Owner().SetLocalPosition(original->LocalPosition());
    Owner().SetAnchoredPosition(original->AnchoredPosition());
    Owner().SetLocalScale(original->LocalScale());
    Owner().SetLocalEulerAngles(original->LocalEulerAngles());
}

} // namespace Tamsel
