/*
 * Turns a text into runs of one look each, reading tags and letters in a single pass. ParseMarkup
 * finds possible tags and offers them to MarkupReader, which either changes its nesting state or
 * refuses, and a refused tag is read as letters. Each run takes a snapshot of the look when it
 * begins.
 */
#include "engine/text/Markup.h"

#include "engine/format/Utf.h"

#include <charconv>

namespace Engine {
namespace {

constexpr size_t LongestTag = 80;
constexpr float LargestSize = 1000;

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

/// "30", "80%", "+4" or "-4".
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    const bool isPercentage = text.ends_with('%');
    text.remove_suffix(isPercentage ? 1 : 0);
    // std::from_chars accepts a minus sign but no plus, so only the plus is removed.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12px" is refused for its rest, and "inf" for not being
    // finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    // With a base of 30, "80%" gives 24, "+4" gives 34, "-4" gives 26 and "-50" is raised to 1. A
    // percentage wins over a sign, so "+50%" gives 15.
    return Math::Clamp(isPercentage ? baseSize * number / 100
                       : isRelative ? baseSize + number
                                    : number,
                       1, LargestSize);
}

Font Bolder(Font font) {
    // Relies on the order of Font's enumerators, with the heavier weights from Bold upwards.
    return font == Font::Icons ? font : font >= Font::Bold ? Font::Black : Font::ExtraBold;
}

/// Follows the tags of one text. Each kind nests by itself, and a stray closing tag is dropped.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : _style(style) {}

    /// False when it is no tag after all.
    bool ReadTag(std::string_view tag, int source);
    void ReadLetter(char32_t letter, int source);
    std::vector<TextRun> TakeRuns() { return std::move(_runs); }

private:
    bool Open(std::string_view name, std::string_view value, int source);
    bool Close(std::string_view name);
    LetterLook Look() const;

    const TextStyle& _style;
    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _boldDepth = 0;
    int _italicDepth = 0;
};

bool MarkupReader::ReadTag(std::string_view tag, int source) {
    if (tag.starts_with('/')) {
        return Close(tag.substr(1));
    }
    const size_t equals = tag.find('=');
    return Open(tag.substr(0, equals), equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1)), source);
}

bool MarkupReader::Open(std::string_view name, std::string_view value, int source) {
    if (name == "b" || name == "i") {
        ++(name == "b" ? _boldDepth : _italicDepth);
    } else if (const auto color = name == "color" ? Color::Parse(value) : std::nullopt) {
        _colors.push_back(*color);
    } else if (const auto size = name == "size" ? ParseSize(value, _style.size) : std::nullopt) {
        _sizes.push_back(*size);
    } else if (!value.empty() && (name == "icon" || name == "sprite" || name == "sprite name")) {
        _runs.push_back(
            {name == "icon" ? TextRun::Kind::Icon : TextRun::Kind::Sprite, Look(), Utf::Decode(value), source});
    } else {
        return false;
    }
    return true;
}

bool MarkupReader::Close(std::string_view name) {
    if (name == "b" || name == "i") {
        int& depth = name == "b" ? _boldDepth : _italicDepth;
        depth = std::max(0, depth - 1);
    } else if (name == "color" && !_colors.empty()) {
        _colors.pop_back();
    } else if (name == "size" && !_sizes.empty()) {
        _sizes.pop_back();
    } else {
        // Reached by a stray closing colour or size, which counts as read and vanishes; an unknown
        // name gives false and stays text.
        return name == "color" || name == "size";
    }
    return true;
}

void MarkupReader::ReadLetter(char32_t letter, int source) {
    // A tag that was read leaves a gap in the source positions, and the gap starts a new run. In
    // "ab<b>c" the first run ends at 2 but "c" stands at 5, so it gets a fresh look.
    const bool continues = !_runs.empty() && _runs.back().kind == TextRun::Kind::Letters &&
                           _runs.back().source + std::ssize(_runs.back().text) == source;
    if (!continues) {
        _runs.push_back({.look = Look(), .source = source});
    }
    _runs.back().text += letter;
}

LetterLook MarkupReader::Look() const {
    return {.font = _boldDepth > 0 ? Bolder(_style.font) : _style.font,
            .size = _sizes.empty() ? _style.size : _sizes.back(),
            .color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            .italic = _italicDepth > 0};
}

} // namespace

std::vector<TextRun> ParseMarkup(std::u32string_view text, const TextStyle& style) {
    MarkupReader reader(style);
    for (size_t index = 0; index < text.size(); ++index) {
        const auto source = static_cast<int>(index);
        const bool mayBeTag = style.richText && text[index] == '<';
        // The closing bracket must be among the next LongestTag code points, which bounds the
        // search for each "<".
        const size_t length = mayBeTag ? text.substr(index + 1, LongestTag).find('>') : text.npos;
        if (length != text.npos && reader.ReadTag(Utf::Encode(text.substr(index + 1, length)), source)) {
            // Stops on the ">", and the loop steps past it: for "<b>" at 0 the length is 1, so
            // index becomes 2 and then 3.
            index += length + 1;
        } else {
            // Only the "<" is taken as a letter, so a tag further on is still found: "<x<b>" keeps
            // "<x" and opens bold.
            reader.ReadLetter(text[index], source);
        }
    }
    return reader.TakeRuns();
}

} // namespace Engine
