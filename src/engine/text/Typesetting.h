#pragma once

#include "engine/text/Markup.h"

#include <span>

namespace Engine {

class Sprite;

/// One glyph or inline sprite, measured at the text's full size.
struct TextPiece {
    LetterLook look;
    uint32_t glyph = 0;
    std::shared_ptr<const Sprite> sprite;
    char32_t character = 0;

    /// Its character's index in the source text.
    int source = 0;
    float advance = 0;
    Vec2 offset;

    bool IsBlank() const;
};

/// The pieces from `first` up to `end`, with the blanks and the line break that end it.
struct TextLine {
    size_t first = 0;
    size_t end = 0;

    /// Without those blanks.
    float width = 0;

    /// Of its largest piece.
    float size = 0;

    /// From the top of the text down to the middle of the line.
    float middle = 0;

    /// It ends inside a word that is longer than a line.
    bool splitsWord = false;
};

/// The steps from a text to lines of measured pieces.
namespace Typesetting {

// In ems.
inline constexpr float LineHeight = 1.3f;
inline constexpr float SpriteHeight = 1.2f;
inline constexpr float CapitalHeight = 0.73f;

std::vector<TextPiece> Shape(std::span<const TextRun> runs, const TextStyle& style);

/// English breaks after spaces and hyphens; Japanese anywhere, except before closing punctuation and small kana, and
/// after opening brackets.
bool MayBreakBetween(char32_t before, char32_t after);

/// There is always at least one line.
std::vector<TextLine> BreakLines(std::span<const TextPiece> pieces, const TextStyle& style, float width);
Vec2 SizeOf(std::span<const TextLine> lines, const TextStyle& style);

} // namespace Typesetting
} // namespace Engine
