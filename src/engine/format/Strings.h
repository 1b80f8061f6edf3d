#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text. Letter case is that of ASCII, whatever the locale.
namespace Engine::Strings {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);

/// Without the white space at both ends, the no-break and the ideographic space included. A view into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class Empty { Keep, Drop };

/// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

} // namespace Engine::Strings
