#include "util/extensions/ElementEx.h"

#include "util/extensions/EnumEx.h"

namespace Tamsel {

// TODO(app): take both names from the main manager's icon settings; add GetRichText, GetImageFontFormat and GetColor.

std::string EnumEx::GetName(Element element) {
    return GetValue<std::string>(element, "Name");
}

std::string EnumEx::GetName(CharacterRole role) {
    return GetValue<std::string>(role, "Name");
}

} // namespace Tamsel
