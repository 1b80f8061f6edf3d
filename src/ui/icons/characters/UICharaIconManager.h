#pragma once

#include "ui/icons/characters/UICharaIconCtrl.h"

namespace Tamsel {

class PrefabPooler;

/// Makes character icons and their holders, from a pool when it has one.
class UICharaIconManager : public Component {
    DESCRIBED(UICharaIconManager, Component);

public:
    Ref<UICharaIconCtrl> MakeCharaIcon(const Ref<Node>& parent, const Ref<UICharaIconCtrl>& ctrlPrefab = nullptr);

    /// Puts a new icon into a holder.
    Ref<UICharaIconCtrl> MakeCharaIconOnly(const Ref<UICharaIconCtrl>& ctrl);
    void DeleteIcon(const Ref<UICharaIconCtrl>& holder);
    void DeleteIcon(const Ref<UICharaIconBase>& icon);

private:
    template <class T> Ref<T> Make(const Ref<T>& prefab, const Ref<Node>& parent) const;
    void Discard(const Ref<Component>& made) const;

    Ref<UICharaIconBase> _iconPrefab;
    Ref<UICharaIconCtrl> _iconBasePrefab;
    Ref<PrefabPooler> _pooler;
};

} // namespace Tamsel
