/*
 * Formats, joins, parses and cleans up text, mostly by handing the work to the engine's format
 * helpers. ReplaceNewLine builds its result in a pooled buffer, which UseBuilder hands out and
 * Flash takes back. The pool is the only state shared between calls, and a mutex guards it.
 */
#include "util/extensions/StringEx.h"

#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "engine/format/Utf.h"

#include <algorithm>
#include <mutex>

namespace Tamsel {
namespace {

using namespace Engine;

std::mutex builderPoolLock;
std::vector<StringEx::Builder> BuilderPool;

// The pairs come first, so that each counts as one break.
constexpr std::string_view LineBreaks[] = {"\\r\\n", "\r\n", "\\n", "\n", "\\r", "\r"};

} // namespace

StringEx::Builder StringEx::UseBuilder() {
    const std::scoped_lock guard(builderPoolLock);
    // The lock covers the test and the removal together, so two threads cannot take the same
    // buffer.
    if (BuilderPool.empty()) {
        return std::make_unique<std::string>();
    }
    Builder builder = std::move(BuilderPool.back());
    BuilderPool.pop_back();
    return builder;
}

std::string StringEx::Flash(Builder builder) {
    // Copied rather than moved, since moving would give away the capacity that the pool is meant
    // to keep. The builder must not be null.
    std::string text = *builder;
    // Cleared before it goes back, because UseBuilder hands buffers out as they are.
    builder->clear();
    const std::scoped_lock guard(builderPoolLock);
    BuilderPool.push_back(std::move(builder));
    return text;
}

// A std::string argument picks this overload over the template in the header, while a string
// literal picks the template, which has no special case for an empty format.
std::string StringEx::AppendFormat(std::string_view format, const std::string& text) {
    return format.empty() ? text : Format(format, text);
}

std::string StringEx::ToStringFormat(float sec, std::string_view format) {
    return Format(format, sec);
}

std::string StringEx::ToStringFormat(int sec, std::string_view format) {
    return Format(format, sec);
}

std::string StringEx::ReplaceFormat(std::string text, const OrderedMap<std::string, std::string>& replacements) {
    for (const auto& [key, value] : replacements) {
        // Each pass works on the result of the last. With A to B visited before B to C, the text A
        // ends as C; in the other order it ends as B.
        text = Strings::Replace(text, key, value);
    }
    return text;
}

std::string StringEx::Combine(const std::vector<std::string>& texts, std::string_view separator) {
    return Strings::Join(texts, separator);
}

std::string StringEx::ReplaceNewLine(std::string_view text, std::string_view replacement) {
    Builder builder = UseBuilder();
    while (!text.empty()) {
        // Takes the first form that matches at the current position. For "a\r\nb" the a is copied,
        // then the pair matches ahead of the lone "\r" and both characters go as one break. The
        // replacement is not scanned again, so it may itself contain a break.
        const auto* form = std::ranges::find_if(LineBreaks, [&](std::string_view it) { return text.starts_with(it); });
        const bool isBreak = form != std::end(LineBreaks);
        builder->append(isBreak ? replacement : text.substr(0, 1));
        text.remove_prefix(isBreak ? form->size() : 1);
    }
    return Flash(std::move(builder));
}

std::string StringEx::OmitNewLine(std::string_view text) {
    return ReplaceNewLine(text, "");
}

int StringEx::LineCount(std::string_view text) {
    // Counts real "\n" characters only, not the written-out form or a lone "\r". Empty text is 1
    // line, and "a\nb\n" is 3.
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

int32_t StringEx::ToInt(std::string_view text) {
    // The caller cannot tell a parsed 0 from a failure; the other conversions below share this
    // with their own defaults.
    return TryParse<int32_t>(text).value_or(0);
}

int64_t StringEx::ToLong(std::string_view text) {
    return TryParse<int64_t>(text).value_or(0);
}

float StringEx::ToFloat(std::string_view text) {
    return TryParse<float>(text).value_or(0);
}

bool StringEx::ToBool(std::string_view text) {
    return TryParse<bool>(text).value_or(false);
}

bool StringEx::ExEndsWith(std::string_view text, std::string_view suffix) {
    // The length is counted in characters, not bytes, so a single multi-byte character is still
    // too short.
    return Utf::Length(suffix) >= 2 && text.ends_with(suffix);
}

bool StringEx::IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

std::string StringExtensions::ConvertFirstTextLowerCase(std::string text) {
    // Calling front() on an empty string is undefined, so empty text is returned as it is.
    if (!text.empty()) {
        text.front() = Strings::ToLower(text.front());
    }
    return text;
}

std::string StringExtensions::ConvertFirstUpperCase(std::string text) {
    if (!text.empty()) {
        text.front() = Strings::ToUpper(text.front());
    }
    return text;
}

} // namespace Tamsel
