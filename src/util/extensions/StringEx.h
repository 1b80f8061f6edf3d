#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/format/Format.h"

#include <memory>

/// Text helpers. Usable from any thread.
namespace Tamsel::StringEx {

using Builder = std::unique_ptr<std::string>;

/// An empty buffer that keeps the capacity of its earlier uses. Give it back through Flash.
Builder UseBuilder();
std::string Flash(Builder builder);

/// An empty format gives the text itself.
std::string AppendFormat(std::string_view format, const std::string& text);

template <class... Args> std::string AppendFormat(std::string_view format, const Args&... arguments) {
    return Engine::Format(format, arguments...);
}

std::string ToStringFormat(float sec, std::string_view format);
std::string ToStringFormat(int sec, std::string_view format);

/// Replaces key after key, so a value may bring in a key that comes later.
std::string ReplaceFormat(std::string text, const Engine::OrderedMap<std::string, std::string>& replacements);
std::string Combine(const std::vector<std::string>& texts, std::string_view separator = "\n");

/// Replaces line breaks of every form, the written-out "\\n" of master texts included.
std::string ReplaceNewLine(std::string_view text, std::string_view replacement = "\n");
std::string OmitNewLine(std::string_view text);
int LineCount(std::string_view text);

// 0 or false for a text that is no such value.
int32_t ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
bool ToBool(std::string_view text);

template <Engine::DescribedEnum T> std::optional<T> ToEnum(std::string_view text) {
    return Engine::ParseEnum<T>(text);
}

/// False for a suffix of fewer than two characters.
bool ExEndsWith(std::string_view text, std::string_view suffix);
bool IsNullOrEmpty(const std::optional<std::string>& text);

} // namespace Tamsel::StringEx

namespace Tamsel::StringExtensions {

std::string ConvertFirstTextLowerCase(std::string text);
std::string ConvertFirstUpperCase(std::string text);

} // namespace Tamsel::StringExtensions
