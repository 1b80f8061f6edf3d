#pragma once

#include "masterdata/table/IMasterItem.h"
#include "masterdata/text/LangTextMaster.h"

namespace Tamsel {

/// The screens' texts. They pass through this group on their way to the text store; no set keeps it.
struct LanguageMasterItem : IMasterItem {
    Rows<LangTextMaster> LangHomeUIMaster;
    Rows<LangTextMaster> LangBuffIMaster;
    Rows<LangTextMaster> LangElementMaster;
    Rows<LangTextMaster> LangErrorMaster;
    Rows<LangTextMaster> HomeHeaderTitleMaster;

    /// Needs the running game, so tools and the server leave this group out.
    void OnLoaded() override;

    LARGE_RECORD(LanguageMasterItem, LangHomeUIMaster, LangBuffIMaster, LangElementMaster, LangErrorMaster,
                 HomeHeaderTitleMaster);
};

} // namespace Tamsel
