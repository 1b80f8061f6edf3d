/*
 * Fills a window with the items of a gift response and runs it until the player closes it. Init
 * has to come before ProcWindow, which plays the opening, waits for the flag that the close button
 * sets, and plays the closing. The panels are kept from one showing to the next, until
 * DisposePanels.
 */
#include "outgame/home/gift/GiftBoxResultWnd.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/item/ItemIDEx.h"
#include "userdata/operations/Answers.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Gift {

DESCRIBE(GiftBoxResultPanel) {
    FIELDS(_name, _num);
}

void GiftBoxResultPanel::Init(const UserItemDataResponse& item) {
    _name->SetText(ItemIDEx::GetName(item.ItemID));
    _num->Owner().SetActive(item.Num > 1);
    _num->SetText(Format("x{0}", item.Num));
}

DESCRIBE(GiftBoxResultWnd) {
    FIELDS(_close, _title, _list, _panelPrefab);
    OPTIONAL_FIELDS(_errorLine);
    type.States({"In", "Out"});
}

void GiftBoxResultWnd::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _close.SetListener(Bind(this, [this] { _pressClose = true; }));
}

void GiftBoxResultWnd::Init(const UserData::UserGiftOpenResponse& response) {
    const bool any = !response.OpenItems.empty();
    _title->SetActive(any);
    _list->SetActive(any);
    ComponentEx::SetActiveSafe(_errorLine, response.GetItemError != GetItemError::None);
    // All are hidden first, since the loop below wakes just those it needs: after five items, a
    // response with two wakes panels 0 and 1, and 2 to 4 stay hidden.
    for (const Ref<GiftBoxResultPanel>& panel : _panels) {
        panel->Owner().SetActive(false);
    }
    _useCount = 0;
    for (const UserItemDataResponse& item : response.OpenItems) {
        if (_useCount >= std::ssize(_panels)) {
            const Ref<GiftBoxResultPanel> panel = Instantiate(_panelPrefab, _list);
            panel->Owner().SetLocalScale(_panelPrefab->Owner().LocalScale());
            _panels.push_back(panel);
        }
        const Ref<GiftBoxResultPanel> panel = _panels[_useCount++];
        panel->Owner().SetActive(true);
        panel->Init(item);
    }
}

Routine GiftBoxResultWnd::ProcWindow() {
    co_await PlayToEnd("In");
    // Drops a press made during "In" or left from an earlier showing, which would otherwise close
    // the window at once.
    _pressClose = false;
    co_await Until([this] { return _pressClose; });
    co_await PlayToEnd("Out");
    Owner().SetActive(false);
}

void GiftBoxResultWnd::DisposePanels() {
    // The member is emptied together with the count, so the next Init makes new panels and does
    // not reach for destroyed ones.
    for (const Ref<GiftBoxResultPanel>& panel : std::exchange(_panels, {})) {
        ComponentEx::DestroyNode(panel);
    }
    _useCount = 0;
}

} // namespace Tamsel::Home::Gift
