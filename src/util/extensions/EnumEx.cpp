/*
 * Finds annotations of enumeration members in a flat table and converts their content to text or
 * numbers. Members travel as int64_t, so one compiled version serves every enumeration.
 * ParseByValue runs the lookup backwards, from content to member, using First and TextOf.
 */
#include "util/extensions/EnumEx.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Tamsel::EnumDetail {

// The earliest match in table order wins, and null means none. The pointer leads into the table,
// so it is valid only as long as that is.
const EnumValueAttribute* First(EnumAnnotations annotations, int64_t member, std::string_view category) {
    for (const EnumValueAttribute& annotation : annotations) {
        if (annotation.Member == member && annotation.Category == category) {
            return &annotation;
        }
    }
    return nullptr;
}

const EnumValueAttribute* Only(EnumAnnotations annotations, int64_t member, std::optional<std::string_view> category) {
    const EnumValueAttribute* found = nullptr;
    for (const EnumValueAttribute& annotation : annotations) {
        // With no category given, annotations of every category count, so a member with one in
        // each of two categories throws below.
        if (annotation.Member != member || (category && annotation.Category != *category)) {
            continue;
        }
        if (found) {
            throw std::logic_error(fmt::format("member {} has more than one such annotation", member));
        }
        found = &annotation;
    }
    return found;
}

std::string TextOf(const EnumValueAttribute::Content& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return std::string(*text);
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::to_string(std::get<int>(value));
}

int64_t NumberOf(const EnumValueAttribute::Content& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return *number;
    }
    // A flag counts as 1 or 0.
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    const std::string_view text = std::get<std::string_view>(value);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number that fits: "12a" stops at the letter and throws, as do an
    // empty text and an overflow.
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(fmt::format("the annotation \"{}\" is no number", text));
    }
    return number;
}

int64_t ParseByValue(const Engine::EnumInfo& enumeration, EnumAnnotations annotations,
                     const EnumValueAttribute::Content& value, std::string_view category) {
    // Compared as text, so the number 5 finds an annotation "5", while 1 does not find true, which
    // reads "True". Among several matching members the first is returned.
    const std::string wanted = TextOf(value);
    for (const Engine::EnumInfo::Member& member : enumeration.Members()) {
        const EnumValueAttribute* annotation = First(annotations, member.value, category);
        if (annotation && TextOf(annotation->Value) == wanted) {
            return member.value;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\"を{}に変換できません", wanted, enumeration.Name()));
}

std::string Lowered(std::string name) {
    for (char& letter : name) {
        // Only ASCII capitals change, whatever the locale; other bytes, such as those of UTF-8
        // letters, stay as they are.
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return name;
}

void ThrowUnannotated(std::string_view memberName) {
    throw std::logic_error(fmt::format("member {} has no annotation", memberName));
}

} // namespace Tamsel::EnumDetail
