/*
 * Turns numbers into rich text, either as a row of sprites or as a coloured change.
 */
#include "util/text/NumberTexts.h"

#include <fmt/core.h>

namespace Tamsel {
namespace {

std::string MakeChangeText(int value, std::string_view unit) {
    // With a percent unit, 5 shows as +5% and -3 as -3%; zero drops both colour and unit.
    return value == 0 ? "-" : fmt::format("<color={}>{:+}{}</color>", value < 0 ? "#ff0000" : "#ffff00", value, unit);
}

} // namespace

std::string SpriteStringNum::ConvertSpriteStringNum(int num) {
    std::string text;
    // For -12 this makes three sprites, named by "-", "1" and "2".
    for (const char character : std::to_string(num)) {
        text += fmt::format("<sprite={}>", character);
    }
    return text;
}

std::string StringMaker::MakeStatusPercentValueText(int value) {
    return MakeChangeText(value, "%");
}

std::string StringMaker::MakeStatusAdditionValueText(int value) {
    return MakeChangeText(value, "");
}

} // namespace Tamsel
