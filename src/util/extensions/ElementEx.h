#pragma once

#include "engine/core/Math.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>

namespace Tamsel::EnumEx {

// How elements and roles are shown, by the main manager's icon settings. Without those a text is empty and a colour
// white.

std::string GetName(Element element);
std::string GetName(CharacterRole role);

/// The element's name in its colour.
std::string GetRichText(Element element);
std::string GetImageFontFormat(Element element);
Engine::Color GetColor(Element element);

} // namespace Tamsel::EnumEx
