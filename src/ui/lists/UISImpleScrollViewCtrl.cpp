/*
 * Makes and removes the nodes behind a typed list: Add() in the header takes one from MakeNode(),
 * and Clear() returns it to the pooler or, without one, destroys it.
 */
#include "ui/lists/UISImpleScrollViewCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void UISImpleScrollViewCtrlBase::Refine(Describer<UISImpleScrollViewCtrlBase>& type) {
    type["_pooler"].optional = true;
}

void UISImpleScrollViewCtrlBase::Clear() {
    // The list is emptied before the loop, so code that runs during removal finds no entries.
    for (const auto& entry : std::exchange(_nodes, {})) {
        if (entry && _pooler) {
            _pooler->Despawn(Ref<Node>(entry->Owner()));
        } else {
            ComponentEx::DestroyNode(entry);
        }
    }
}

Ref<Node> UISImpleScrollViewCtrlBase::MakeNode() const {
    const Ref<Node> node =
        _pooler ? _pooler->Spawn(_prefab, _folder) : ComponentEx::InstantiatePregfab(_prefab, _folder);
    if (node) {
        node->SetLocalPosition(Vec3(0));
        node->SetLocalScale(Vec3(1));
        node->SetActive(true);
    }
    return node;
}

} // namespace Tamsel
