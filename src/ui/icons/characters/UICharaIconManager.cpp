/*
 * Builds a holder, puts an icon under its anchor, and takes both down again. Make and Discard
 * branch on the same _pooler, so what was spawned from the pool is despawned and what was
 * instantiated is destroyed; _pooler must therefore not change while icons are out.
 */
#include "ui/icons/characters/UICharaIconManager.h"

#include "engine/reflect/Describe.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(UICharaIconManager) {
    FIELDS(_iconPrefab);
    OPTIONAL_FIELDS(_iconBasePrefab, _pooler);
}

template <class T> Ref<T> UICharaIconManager::Make(const Ref<T>& prefab, const Ref<Node>& parent) const {
    return _pooler ? _pooler->Spawn(prefab, parent) : Instantiate(prefab, parent);
}

Ref<UICharaIconCtrl> UICharaIconManager::MakeCharaIcon(const Ref<Node>& parent,
                                                       const Ref<UICharaIconCtrl>& ctrlPrefab) {
    // The caller's prefab wins over the default one, which is optional in content.
    return MakeCharaIconOnly(Make(ctrlPrefab ? ctrlPrefab : _iconBasePrefab, parent));
}

Ref<UICharaIconCtrl> UICharaIconManager::MakeCharaIconOnly(const Ref<UICharaIconCtrl>& ctrl) {
    const Ref<UICharaIconBase> icon = Make(_iconPrefab, ctrl->IconAnchor());
    ctrl->Init(icon);
    icon->Owner().SetActive(true);
    return ctrl;
}

void UICharaIconManager::DeleteIcon(const Ref<UICharaIconCtrl>& holder) {
    // The icon is taken out and discarded on its own before the holder it sits in. A holder
    // without an icon gives null, which Discard skips.
    Discard(holder->Dispose());
    Discard(holder);
}

void UICharaIconManager::DeleteIcon(const Ref<UICharaIconBase>& icon) {
    Discard(icon);
}

void UICharaIconManager::Discard(const Ref<Component>& made) const {
    if (made && _pooler) {
        PrefabPoolNode::Despawn(made->Owner());
    } else if (made) {
        Destroy(made->Owner());
    }
}

} // namespace Tamsel
