/*
 * Holds one form at a time and carries out its result. The form lays out the window's units and
 * its buttons report to it; a sale then runs as a routine on the owner, while a close disposes the
 * window. A form must be set before Make, which otherwise does nothing. A finished sale comes back
 * to Dispose as well.
 */
#include "ui/windows/ItemSellWindow.h"

#include "engine/reflect/Describe.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/ItemSellForms.h"

namespace Tamsel {

DESCRIBE(ItemSellWindow) {
    FIELDS(_caption, _rearityWarning, _levelWarning, _limitbrakeWarning, _icons, _detail, _level, _links, _price,
           _warning, _btns);
}

void ItemSellWindow::SetForm(const ItemID& item, bool detailOnly) {
    SetForm(std::make_shared<FormMonoItem>(item, detailOnly));
}

void ItemSellWindow::SetForm(std::vector<int64_t> equips) {
    SetForm(std::make_shared<FormEquips>(std::move(equips)));
}

void ItemSellWindow::SetForm(std::vector<ItemID> items) {
    SetForm(std::make_shared<FormItems>(std::move(items)));
}

void ItemSellWindow::SetForm(std::shared_ptr<FormBase> form) {
    // The new form is in place before the old one gives up its units.
    if (const auto replaced = std::exchange(_form, std::move(form))) {
        replaced->Dispose();
    }
}

void ItemSellWindow::Make(const Ref<Component>& owner, const Ref<Node>& anchor) {
    if (_form) {
        Owner = owner;
        _form->Make(*this, anchor);
        _form->OnResult = Bind(this, &ItemSellWindow::OnFormResult);
    }
}

void ItemSellWindow::Dispose() {
    SetForm(nullptr);
    std::exchange(Thread, {}).Stop();
    Owner = nullptr;
}

void ItemSellWindow::OnFormResult(Result result) {
    if (result == Result::Sell) {
        Thread = Owner->StartRoutine(_form->SellProccess(Bind(this, &ItemSellWindow::Dispose)));
    } else {
        Dispose();
    }
}

void ItemSellWindow::FormBase::SetResult(Result result) {
    // Later presses are ignored until Dispose sets the result back to None.
    if (_result == Result::None) {
        _result = result;
        OnResult(result);
    }
}

void ItemSellWindow::FormBase::Dispose() {
    DisposeUnits();
    _result = Result::None;
    OnResult = nullptr;
}

void ItemSellWindow::FormBase::DisposeUnits() {
    // The list is emptied first, so a second call finds nothing to dispose.
    for (const Action<>& dispose : std::exchange(list, {})) {
        dispose();
    }
}

void ItemSellWindow::FormBase::BindButtons(CmnButtons& buttons, Action<> use) {
    ComponentEx::SetActive(buttons.Item(UseKey), static_cast<bool>(use));
    buttons.OnSelected = Bind(this, [this, use](const std::string& key) {
        if (key == UseKey) {
            // No result is set here, so the player can still sell or close afterwards.
            use();
        } else {
            SetResult(key == SellKey ? Result::Sell : Result::Close);
        }
    });
}

} // namespace Tamsel
