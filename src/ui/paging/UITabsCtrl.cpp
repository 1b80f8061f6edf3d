/*
 * Each button selects its tab through Set, which updates the button, contents and colour of every
 * tab in one pass and stores the current id. Init ends with the same call, so a locked control
 * selects nothing there either.
 */
#include "ui/paging/UITabsCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void UITabsCtrl::TabPackage::Refine(Describer<TabPackage>& type) {
    type["_contents"].optional = true;
    type["_colorGraph"].optional = true;
}

void UITabsCtrl::Init() {
    for (int id = 0; id < std::ssize(_tabs); ++id) {
        _tabs[id]._tabButton.SetListener(Bind(this, [this, id] { Set(id); }));
    }
    Set(0);
}

void UITabsCtrl::Set(int id) {
    if (_lock || id < 0 || id >= std::ssize(_tabs)) {
        return;
    }
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        Show(_tabs[index], index == id);
        if (index == id) {
            // Stored before the event, so a handler that reads NowId gets the new tab; tabs after
            // it in the list are updated only when the handler returns.
            _nowId = id;
            OnChangeTab(id);
        }
    }
}

void UITabsCtrl::SetLock(bool lock) {
    _lock = lock;
    for (int id = 0; id < std::ssize(_tabs); ++id) {
        _tabs[id]._tabButton.SetButtonActive(!lock || id == _nowId);
    }
}

void UITabsCtrl::Show(TabPackage& tab, bool isCurrent) const {
    tab._tabButton.SetEnable(!isCurrent);
    ComponentEx::SetActiveSafe(tab._contents, isCurrent);
    if (tab._colorGraph) {
        tab._colorGraph->SetColor(GetDispColor(isCurrent));
    }
    if (const Ref<Node> button = tab._tabButton.Transform(); button && isCurrent && _autoSort) {
        button->SetAsLastSibling();
    }
}

} // namespace Tamsel
