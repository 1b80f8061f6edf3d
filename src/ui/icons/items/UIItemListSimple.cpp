/*
 * Sends clicks in the inner list on to OnSelected. The list is bound to a method and not to
 * OnSelected itself, so a handler set after creation is still reached.
 */
#include "ui/icons/items/UIItemListSimple.h"

#include "engine/reflect/Describe.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(UIItemListSimple) {
    FIELDS(_iconList, _linkable);
    OPTIONAL_FIELDS(_jointPooler);
}

void UIItemListSimple::WhenCreated() {
    _iconList.OnClick = Bind(this, &UIItemListSimple::OnSelectedCallBack);
}

void UIItemListSimple::Dispose() {
    _iconList.Dispose();
    if (_jointPooler) {
        _jointPooler->Clear();
    }
}

} // namespace Tamsel
