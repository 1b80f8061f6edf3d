#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/Typesetting.h"

namespace Engine {

/// A piece that is seen, at its place and final size.
struct PlacedPiece {
    TextPiece piece;

    /// On the baseline.
    Vec2 pen;
    float size = 0;
};

/// A shaped text fitted into a box: shrunk, wrapped, cut and aligned.
struct TextPlacement {
    /// `characterCount` is the length of the source text.
    static TextPlacement Of(std::vector<TextPiece> pieces, size_t characterCount, const TextStyle& style,
                            const Rect& box);

    std::vector<PlacedPiece> pieces;
    std::vector<CharacterQuad> characters;

    /// Where the caret stands after the last character.
    Rect end;
    Rect bounds;
    int lineCount = 0;

    /// How far the text was shrunk.
    float scale = 1;
};

} // namespace Engine
