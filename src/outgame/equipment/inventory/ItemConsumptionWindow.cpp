/*
 * Asks whether to spend an item and reports the answer once. The asker sets ItemID, Use and
 * OnResult before Make, which reads the first two to fill the caption and the item line; a button
 * then leads to Answer, and Decided ends Playing.
 */
#include "outgame/equipment/inventory/ItemConsumptionWindow.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/text/MainTexts.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

DESCRIBE(ItemConsumptionWindow) {
    FIELDS(_caption, _consumption, _confirm, _Warning, _btns);
}

void ItemConsumptionWindow::Make(const Ref<Component>&, const Ref<Node>& anchor) {
    // Clears the answer of the previous asker, as the object is reused.
    Decided = false;
    _caption.Make(anchor);
    _consumption.Make(anchor);
    _confirm.Make(anchor);
    _Warning.Make(anchor);
    _btns.Make(anchor);
    _caption.Entity->Set(Format(MainTexts::GetCommonTxt(CaptionKey), ItemIDEx::GetName(ItemID)));
    _consumption.Entity->Set(ItemID, Use);
    if (const Ref<UIButtonObj> yes = _btns.Entity->Item(YesKey)) {
        yes->SetListener(Bind(this, [this] { Answer(true); }));
    }
    if (const Ref<UIButtonObj> no = _btns.Entity->Item(NoKey)) {
        no->SetListener(Bind(this, [this] { Answer(false); }));
    }
}

void ItemConsumptionWindow::Answer(bool yes) {
    // A second tap on either button is ignored once an answer stands.
    if (Decided) {
        return;
    }
    if (OnResult) {
        OnResult(yes);
    }
    Decided = true;
}

void ItemConsumptionWindow::Dispose() {
    _caption.Dispose();
    _consumption.Dispose();
    _confirm.Dispose();
    _Warning.Dispose();
    _btns.Dispose();
    Decided = false;
    // The callback is dropped, so each asker has to set its own.
    OnResult = {};
}

} // namespace Tamsel
