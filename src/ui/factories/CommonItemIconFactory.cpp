/*
 * Lends icons from a pool and, on each loan, writes back the position, size and number override
 * that an earlier borrower may have changed.
 */
#include "ui/factories/CommonItemIconFactory.h"

#include "engine/reflect/Describe.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(CommonItemIconFactory) {
    FIELDS(_template, _pooler);
}

Ref<UIItemIcon> CommonItemIconFactory::Generate(const Ref<Node>& parent, bool fit) {
    const Ref<UIItemIcon> icon = _pooler->Spawn(_template, parent);
    icon->Owner().SetAnchoredPosition({0, 0});
    // A reused icon may still have a fitted size, so the template's is restored.
    icon->Owner().SetSize(fit ? parent->Size() : _template->Owner().Size());
    icon->OverrideNumValid.reset();
    icon->Owner().SetActive(true);
    return icon;
}

void CommonItemIconFactory::Relese(const Ref<UIItemIcon>& icon) {
    if (icon) {
        icon->Dispose();
        _pooler->Despawn(icon);
    }
}

} // namespace Tamsel
