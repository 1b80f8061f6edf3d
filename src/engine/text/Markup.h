#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <vector>

namespace Engine {

/// What tags can change about a letter.
struct LetterLook {
    Font font = Font::Regular;
    float size = 0;

    /// Nothing is the colour of the style.
    std::optional<Color> color;
    bool italic = false;

    bool operator==(const LetterLook&) const = default;
};

/// A stretch of a text that has one look, or one inline picture.
struct TextRun {
    enum class Kind { Letters, Icon, Sprite };

    Kind kind = Kind::Letters;
    LetterLook look;

    /// The letters, or the name of the picture.
    std::u32string text;

    /// Where it begins in the source, in code points.
    int source = 0;
};

/// Splits a text at its tags. Whatever is not a known, well-formed tag stays text.
std::vector<TextRun> ParseMarkup(std::u32string_view text, const TextStyle& style);

} // namespace Engine
