/*
 * Shows a currency's icon with the count owned and the count left after use, loading the icon
 * through a request that the unit holds itself. Set disposes the previous request before it makes
 * the next.
 */
#include "ui/windows/units/CmnUseCoineDisp.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/icons/ItemIconRequest.h"

namespace Tamsel {

DESCRIBE(CmnUseCoineDisp) {
    FIELDS(_have, _after, _textFormat);
    OPTIONAL_FIELDS(_icon);
}

void CmnUseCoineDisp::Set(const ItemID& item, int use) {
    Dispose();
    _icon.SetItemID(item);
    _iconLoader = ItemIconDistributor::MakeIconLoader(item);
    // Without a loader no icon is requested, but the counts are still written.
    if (_iconLoader) {
        _iconLoader->Request(_icon);
        _iconLoader->Apply();
    }
    const int owned = OwnedCount(item);
    _have->SetText(Format(_textFormat, owned));
    // The result is not clamped: 30 owned and 50 to use give -20.
    _after->SetText(Format(_textFormat, owned - use));
}

void CmnUseCoineDisp::Dispose() {
    _icon.SetIcon(nullptr);
    if (const auto loader = std::exchange(_iconLoader, nullptr)) {
        loader->Dispose();
    }
}

} // namespace Tamsel
