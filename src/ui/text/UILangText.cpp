/*
 * Looks a text up on each enabling and writes it into a text component, taking one from its own
 * node if none is set.
 */
#include "ui/text/UILangText.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/LangTextManager.h"

namespace Tamsel {

DESCRIBE(UILangText) {
    OPTIONAL_FIELDS(_text);
    FIELDS(_key, _name);
}

void UILangText::WhenEnabled() {
    if (!_text) {
        _text = GetComponent<Text>();
    }
    if (const auto tables = LangTextManager::Instance(); tables && _text) {
        _text->SetText(tables->GetText(_key, _name));
    }
}

} // namespace Tamsel
