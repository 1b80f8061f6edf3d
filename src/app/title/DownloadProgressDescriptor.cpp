/*
 * Limits the share to 0 to 1 and shows it as a percentage and on a slider, as far as the content
 * has them.
 */
#include "app/title/DownloadProgressDescriptor.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(DownloadProgressDescriptor) {
    OPTIONAL_FIELDS(_downloadPercent, _countText, _progress);
}

void DownloadProgressDescriptor::SetProgress(float value, int count, int max) {
    const float share = value > 0 ? std::min(value, 1.0f) : 0;
    if (_downloadPercent) {
        // The cast cuts off decimals: 0.999 reads 99, and 100 waits for the full share.
        ComponentEx::SetText(_downloadPercent, static_cast<int>(share * 100));
        ComponentEx::SetText(_countText, Format("({0}/{1})", count, max));
    }
    if (_progress) {
        _progress->SetValue(share);
    }
}

} // namespace Tamsel
