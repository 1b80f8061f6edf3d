/*
 * Writes the needed and owned amounts as one text, and withdraws the picture request when the
 * owning component is disabled.
 */
#include "ui/icons/items/UICoineCtrl.h"

#include "engine/format/Format.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/icons/items/UIItemIconBase.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void UICoineCtrl::SetNum(int use, int have) {
    const std::string amounts = Format(_format, use, have);
    // With the default format, SetNum(5, 3) gives 5/3, all of it in red if _displayHave is set.
    ComponentEx::SetText(_txt,
                         _displayHave ? Format("<color={0}>{1}</color>", AmountColor(use, have), amounts) : amounts);
}

void UICoineCtrl::OnDisable() {
    ItemIconDistributor::Unuse(_icon);
}

} // namespace Tamsel
