/*
 * Turns the text of an enumeration's member list back into names and numbers, and looks them up in
 * both directions. The constructor walks the list once and evaluates each explicit value against
 * the members stored so far. Names stay views into the given text, which must outlive the object.
 */
#include "engine/reflect/Enum.h"

#include "engine/format/SameBytes.h"

#include <fmt/core.h>
#include <strings.h>

#include <stdexcept>

namespace Engine {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

EnumInfo::EnumInfo(EnumText text) : _name(text.name) {
    int64_t next = 0;
    for (std::string_view rest = text.members; !rest.empty();) {
        const std::string_view entry = rest.substr(0, rest.find(','));
        // The last entry has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));

        const size_t equals = entry.find('=');
        const int64_t value = equals == entry.npos ? next : Evaluate(entry.substr(equals + 1));
        _members.push_back({WithoutSpaces(entry.substr(0, equals)), value});
        // "None = -1, Red, Blue" thus gives Red 0 and Blue 1.
        next = value + 1;
    }
}

int64_t EnumInfo::Evaluate(std::string_view expression) const {
    if (const size_t shift = expression.find("<<"); shift != expression.npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    const std::string term(WithoutSpaces(expression));
    if (const auto earlier = ValueOf(term)) {
        return *earlier;
    }
    char* end = nullptr;
    const int64_t number = std::strtoll(term.c_str(), &end, 0);
    // For an empty term strtoll leaves `end` on the terminator, so emptiness needs its own test.
    if (term.empty() || *end != '\0') {
        throw std::logic_error(fmt::format("enumeration {}: cannot read the value '{}'", _name, term));
    }
    return number;
}

std::string_view EnumInfo::NameOf(int64_t value) const {
    for (const Member& member : _members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name, bool ignoreCase) const {
    std::optional<int64_t> inOtherCase;
    for (const Member& member : _members) {
        if (Strings::SameBytes(member.name, name)) {
            return member.value;
        }
        // The search goes on after such a match, because an exact name further down still wins.
        if (ignoreCase && !inOtherCase && member.name.size() == name.size() &&
            strncasecmp(member.name.data(), name.data(), name.size()) == 0) {
            inOtherCase = member.value;
        }
    }
    return inOtherCase;
}

} // namespace Engine
