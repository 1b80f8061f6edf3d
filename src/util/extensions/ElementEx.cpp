/*
 * Passes each element or role to a lookup in the icon settings and returns the answer as it is; no
 * result is kept here, so wording and colours are changed in the settings.
 */
#include "util/extensions/ElementEx.h"

#include "app/settings/UIUtilIconSetting.h"
#include "ui/icons/Marks.h"

namespace Tamsel::EnumEx {

std::string GetName(Element element) {
    return IconSettings().GetElementTxt(element);
}

std::string GetName(CharacterRole role) {
    return IconSettings().GetRoleText(role);
}

std::string GetRichText(Element element) {
    return IconSettings().GetElementRichText(element);
}

std::string GetImageFontFormat(Element element) {
    return IconSettings().GetElementImageFontFormat(element);
}

Color GetColor(Element element) {
    return IconSettings().GetElementColor(element);
}

} // namespace Tamsel::EnumEx
