/*
 * Shows a text given directly or looked up by category and key; the controller makes the unit and
 * fills it from its own record.
 */
#include "ui/windows/units/CmnText.h"

#include "engine/reflect/Describe.h"
#include "masterdata/text/LangTextManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

DESCRIBE(CmnText) {
    FIELDS(_text);
    OPTIONAL_FIELDS(_flame, _line);
}

void CmnText::Set(const std::string& category, const std::string& key) {
    // Without the language tables, the old text stays.
    if (const auto tables = LangTextManager::Instance()) {
        Set(tables->GetText(category, key));
    }
}

void CmnTextCtrl::Make(const Ref<Node>& folder) {
    // This makes Entity, which the lines below need.
    Super::Make(folder);
    Entity->Set(TamselDefine::Home, _textKey);
    Entity->SetColor(_color);
    Entity->SetLineVisible(_lineDisp);
}

} // namespace Tamsel
