#pragma once

#include "engine/core/Math.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>

namespace Tamsel::EnumEx {

/// How elements and roles look on screen. The master data names them in its texts but knows no icon settings: the
/// interface's layer gives the look when it loads.
class ITraitLook {
public:
    virtual ~ITraitLook() = default;

    virtual std::string ElementName(Element element) const = 0;
    virtual std::string RoleName(CharacterRole role) const = 0;
    virtual std::string ElementRichText(Element element) const = 0;
    virtual std::string ElementImageFontFormat(Element element) const = 0;
    virtual Engine::Color ElementColor(Element element) const = 0;
};

/// The look lives as long as the program; null takes it back.
void SetTraitLook(const ITraitLook* look);

// By the look given, which reads the main manager's icon settings. Without a look, or without those, a text is empty
// and a colour white.

std::string GetName(Element element);
std::string GetName(CharacterRole role);

/// The element's name in its colour.
std::string GetRichText(Element element);
std::string GetImageFontFormat(Element element);
Engine::Color GetColor(Element element);

} // namespace Tamsel::EnumEx
