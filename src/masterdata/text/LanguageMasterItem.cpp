/*
 * Copies the five language tables into the text store, each under its own category, and does
 * nothing while there is no store.
 */
#include "masterdata/text/LanguageMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/text/LangTextManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

void LanguageMasterItem::OnLoaded() {
    const Ref<LangTextManager> texts = LangTextManager::Instance();
    if (!texts) {
        return;
    }
    const auto load = [&](const char* category, const Rows<LangTextMaster>& table) {
        for (const auto& row : table) {
            // The table holds pointers and the store takes values, so each row goes over as a list
            // of one. For a repeated key the later row wins.
            texts->Load(category, {*row});
        }
    };
    load(TamselDefine::Home, LangHomeUIMaster);
    load(TamselDefine::Buff, LangBuffIMaster);
    load(TamselDefine::Element, LangElementMaster);
    load(TamselDefine::ErrorCode, LangErrorMaster);
    load(TamselDefine::HomeHeaderTitle, HomeHeaderTitleMaster);
}

DESCRIBE_RECORD(LanguageMasterItem);

} // namespace Tamsel
