/*
 * Writes the page text, shows the arrows that lead somewhere, and listens to them only while the
 * component is enabled.
 */
#include "ui/paging/UIArrowPager.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIArrowPager) {
    OPTIONAL_FIELDS(_pager);
    FIELDS(_arrowL, _arrowR, _format);
}

void UIArrowPager::SetPage(int page, int limit) {
    // With the default format, page 1 of 5 reads 2/5 and shows both arrows; page 4 hides the right
    // one.
    ComponentEx::SetText(_pager, Format(_format, page + 1, limit));
    _arrowL.SetActive(limit > 1 && page > 0);
    _arrowR.SetActive(page + 1 < limit);
}

void UIArrowPager::WhenEnabled() {
    _arrowL.SetListener(Bind(this, [this] { OnArrowClick(false); }));
    _arrowR.SetListener(Bind(this, [this] { OnArrowClick(true); }));
}

void UIArrowPager::WhenDisabled() {
    _arrowL.SetListener(nullptr);
    _arrowR.SetListener(nullptr);
}

} // namespace Tamsel
