#pragma once

#include <string>
#include <string_view>

/// Measures and cuts texts in which everything from a "<" to the next ">" has no width, so that they can be revealed
/// character by character with their mark-up balanced. Counts and lengths are in UTF-16 units.
namespace Tamsel::UIRichText {

inline constexpr char OpeningNodeDelimeter = '<';
inline constexpr char CloseNodeDelimeter = '>';

/// A tag that is never closed takes the rest of the text with it.
std::string RemoveTagFromText(std::string_view text);

/// The closed tags, in order.
std::string GetTagFromText(std::string_view text);

/// The first `count` visible characters, with all the tags of the text.
std::string SubStringRemoveTag(std::string_view str, int count);

/// Where the visible character after the first `count` stands. A shorter text counts as if it went on.
int CalcStringNumWithTag(std::string_view str, int count);

/// Hides line breaks inside tags, so that they are not counted, and brings them back.
std::string NewLine2Tag(std::string_view str);
std::string Tag2NewLine(std::string_view str);

/// Gives a size tag that holds nothing a space, so that its line keeps its height.
std::string SpaceInEmptySizeTag(std::string_view str);

} // namespace Tamsel::UIRichText
