#pragma once

#include "Prelude.h"

namespace Tamsel {

class PrefabPooler;
class UIItemIcon;

/// Lends out the standard item icon.
class CommonItemIconFactory : public Component {
    DESCRIBED(CommonItemIconFactory, Component);

public:
    /// With `fit` the icon takes its parent's size.
    Ref<UIItemIcon> Generate(const Ref<Node>& parent, bool fit = false);
    void Relese(const Ref<UIItemIcon>& icon);

private:
    Ref<UIItemIcon> _template;
    Ref<PrefabPooler> _pooler;
};

} // namespace Tamsel
