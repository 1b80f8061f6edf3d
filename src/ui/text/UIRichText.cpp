/*
 * Splits text into tokens, each a whole tag or a single character, and bases its measuring and
 * cutting on that one scan, so that the functions agree on what has width. To reveal a text, a
 * caller hides its line breaks with NewLine2Tag, cuts it by visible count and restores the breaks
 * with Tag2NewLine.
 */
#include "ui/text/UIRichText.h"

#include "engine/format/Strings.h"
#include "engine/format/Utf.h"

namespace Tamsel::UIRichText {
namespace {

using namespace Engine;

constexpr std::string_view LineBreak = "\n";
constexpr std::string_view LineBreakTag = "<\n>";

/// Takes a whole tag, or else one character, off a text that is not empty.
std::string_view TakeToken(std::string_view& rest) {
    const std::string_view before = rest;
    if (Utf::Next(rest) == OpeningNodeDelimeter) {
        const size_t close = rest.find(CloseNodeDelimeter);
        rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
    }
    // This is a view into the caller's text and must not outlive it.
    return before.substr(0, before.size() - rest.size());
}

bool IsTag(std::string_view token) {
    return token.starts_with(OpeningNodeDelimeter);
}

int Width(std::string_view token) {
    return IsTag(token) ? 0 : static_cast<int>(Utf::Utf16Length(token));
}

} // namespace

std::string RemoveTagFromText(std::string_view text) {
    std::string visible;
    while (!text.empty()) {
        if (const std::string_view token = TakeToken(text); !IsTag(token)) {
            visible += token;
        }
    }
    return visible;
}

std::string GetTagFromText(std::string_view text) {
    std::string tags;
    while (!text.empty()) {
        // A tag that is never closed also starts like a tag, so the end of the token has to be
        // checked too.
        if (const std::string_view token = TakeToken(text); IsTag(token) && token.ends_with(CloseNodeDelimeter)) {
            tags += token;
        }
    }
    return tags;
}

std::string SubStringRemoveTag(std::string_view str, int count) {
    if (count < 1) {
        return {};
    }
    std::string shown;
    while (!str.empty() && count > 0) {
        const std::string_view token = TakeToken(str);
        shown += token;
        // A character of two units can take count to -1; the loop then ends with that character
        // whole.
        count -= Width(token);
    }
    // The remaining tags still follow, so a bold abc cut at 2 is a bold ab with its closing tag.
    // Hidden line breaks are among them.
    return shown + GetTagFromText(str);
}

int CalcStringNumWithTag(std::string_view str, int count) {
    if (count < 1) {
        return count;
    }
    int scanned = 0;
    // Tags right after the last counted character are passed over too, so that the result points
    // at the next visible one.
    while (!str.empty() && (count > 0 || IsTag(str))) {
        const std::string_view token = TakeToken(str);
        scanned += static_cast<int>(Utf::Utf16Length(token));
        count -= Width(token);
    }
    // What is left of count is added: 3 plain letters and a count of 5 give 3 + 2 = 5.
    return scanned + count;
}

std::string NewLine2Tag(std::string_view str) {
    return Strings::Replace(str, LineBreak, LineBreakTag);
}

std::string Tag2NewLine(std::string_view str) {
    return Strings::Replace(str, LineBreakTag, LineBreak);
}

std::string SpaceInEmptySizeTag(std::string_view str) {
    return Strings::Replace(str, "></size>", "> </size>");
}

} // namespace Tamsel::UIRichText
