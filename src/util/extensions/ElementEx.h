#pragma once

#include "masterdata/enums/CharacterEnums.h"

#include <string>

namespace Tamsel {

/// How elements and roles are shown to the player.
namespace EnumEx {

std::string GetName(Element element);
std::string GetName(CharacterRole role);

} // namespace EnumEx

} // namespace Tamsel
