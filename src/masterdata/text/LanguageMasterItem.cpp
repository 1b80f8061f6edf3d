#include "masterdata/text/LanguageMasterItem.h"

namespace Tamsel {

void LanguageMasterItem::OnLoaded() {
    // TODO(app): LangTextManager::Load the five tables, in order, as "Home", "Buff", "Elm", "ErrorCode",
    // "HomeHeaderTitle".
}

} // namespace Tamsel
