/*
 * Builds the text from one formatted piece per digit: -407 gives the pieces for 4, 0 and 7.
 */
#include "ui/counters/UITMPNumberCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel {

DESCRIBE(UITMPNumberCtrl) {
    FIELDS(_format);
    OPTIONAL_FIELDS(_TMPText);
    METHODS(SetNumber);
}

void UITMPNumberCtrl::MakeNumberText(UtilStringCtrl& builder, std::string_view format, int number) {
    // Widened first, as the least int has no positive counterpart in an int.
    for (const char digit : std::to_string(std::abs(int64_t{number}))) {
        builder.Append(format, digit - '0');
    }
}

void UITMPNumberCtrl::SetNumber(int number) {
    if (_TMPText) {
        auto& builder = UtilStringCtrl::Shared();
        // The builder is shared, so old content must go first.
        builder.Clear();
        MakeNumberText(builder, _format, number);
        _TMPText->SetText(builder.ToString());
    }
}

} // namespace Tamsel
