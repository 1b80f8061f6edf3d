/*
 * Words a buff by filling its row's formats with an element and the name of another buff, both
 * looked up in the master tables in use. The fixed texts stand in where there is no info or no
 * format.
 */
#include "masterdata/battle/RefBuffMaster.h"

#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"

namespace Tamsel {
namespace {

// Called without an info, MakeName gives the fixed name and MakeIconName passes BuffKind::None on,
// so the nesting ends after one buff.
std::string SubBuffText(BuffKind kind, bool icon) {
    const auto battle = MasterManager::Current().BattleMasterItems;
    const auto buff = battle && kind != BuffKind::None ? battle->GetBuff(kind) : nullptr;
    if (!buff) {
        return {};
    }
    return icon ? buff->MakeIconName() : buff->MakeName();
}

std::string ElementText(Element element, bool icon) {
    if (element == Element::None) {
        return {};
    }
    if (!icon) {
        return EnumEx::GetName(element);
    }
    const auto battle = MasterManager::Current().BattleMasterItems;
    // Icons take the short text from the battle tables; a missing table or text leaves the element
    // blank.
    return battle ? battle->GetText(BattleFontTextKind::ElementS, static_cast<int>(element)).value_or("") : "";
}

} // namespace

std::string RefBuffMaster::MakeName(const IBuffInfo* info) const {
    return !info || Name.empty() ? FixName : Make(Name, info->TargetBuff(), info->TargetElement(), false);
}

std::string RefBuffMaster::MakeIconName(const IBuffInfo* info) const {
    return MakeIconName(info ? info->TargetElement() : Element::None);
}

std::string RefBuffMaster::MakeIconName(Element element) const {
    // An icon never names the other buff, so {1} in IconText comes out empty.
    return Kind == BuffKind::None || IconText.empty() ? FixIconText : Make(IconText, BuffKind::None, element, true);
}

std::string RefBuffMaster::MakeCaption(const IBuffInfo& info) const {
    return Make(Caption, info.TargetBuff(), info.TargetElement(), false);
}

std::string RefBuffMaster::Make(std::string_view format, BuffKind subKind, Element element, bool icon) {
    return Format(format, ElementText(element, icon), SubBuffText(subKind, icon));
}

} // namespace Tamsel
