#pragma once

#include <string>

namespace Tamsel::SpriteStringNum {

/// One inline sprite for each character of the number, its minus included.
std::string ConvertSpriteStringNum(int num);

} // namespace Tamsel::SpriteStringNum

/// Changes of a status value as rich text: a gain in yellow with a plus, a loss in red, and "-" for none.
namespace Tamsel::StringMaker {

std::string MakeStatusPercentValueText(int value);
std::string MakeStatusAdditionValueText(int value);

} // namespace Tamsel::StringMaker
