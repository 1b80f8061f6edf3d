/*
 * Shows an item's icon beside the amount to be used and the amount owned.
 */
#include "ui/windows/units/CmnConsumptionItemLine.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "userdata/UserData.h"

namespace Tamsel {

DESCRIBE(CmnConsumptionItemLine) {
    FIELDS(_icon, _num, _format);
}

void CmnConsumptionItemLine::Set(const ItemID& item, int use) {
    // Without user data there is no owned amount, so the line stays as it was.
    if (!UserData::Current()) {
        return;
    }
    _icon.Show(item);
    ItemIconDistributor::Apply();
    // Using 3 of 10 passes 3 first, then 10.
    _num->SetText(Format(_format, use, OwnedCount(item)));
}

void CmnConsumptionItemLine::Dispose() {
    ItemIconDistributor::Unuse(_icon);
    ItemIconDistributor::Apply();
}

} // namespace Tamsel
