#pragma once

#include <string>
#include <string_view>

/// Characters in UTF-8 text. Each byte that is not part of a well-formed character reads as U+FFFD.
namespace Engine::Utf {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t Next(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsValid(std::string_view text);

/// In characters.
size_t Length(std::string_view text);

/// In UTF-16 units: a character beyond U+FFFF counts twice.
size_t Utf16Length(std::string_view text);

/// Counted in characters, and cut short where the text ends. A view into `text`.
std::string_view Substring(std::string_view text, size_t first, size_t count = std::string_view::npos);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Engine::Utf
