#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Record.h"

#include <memory>

namespace Engine {

class SpriteSet;

/// The weights of the one text face, and the icon face, in which a text is the name of an icon ("settings").
ENUM(Font, int32_t, Regular, Medium, Bold, ExtraBold, Black, Icons);

ENUM(TextAlign, int32_t, Left, Center, Right);
ENUM(VerticalAlign, int32_t, Top, Middle, Bottom);

/// What becomes of text that does not fit its box even at the smallest size.
ENUM(TextOverflow, int32_t, Overflow, Truncate, Ellipsis);

/// How a text looks. Lengths are in the units of its box.
struct TextStyle {
    Font font = Font::Bold;
    float size = 28;

    /// When above 0, the text shrinks as far as this to fit its box.
    float minSize = 0;
    Color color;

    /// Shades each letter from `color` at its top to this at its foot.
    std::optional<Color> gradient;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;

    /// A factor of the normal line height, which is 1.3 times the size.
    float lineSpacing = 1;
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor = Color::Black;

    /// The shadow's offset, y up; zero is none.
    Vec2 shadow;
    Color shadowColor = Color::Black.WithAlpha(0.5f);

    /// Reads <color=...>, <size=30>, <size=80%>, <b>, <i>, <icon=star>, <sprite name="x"> and <sprite=3>.
    bool richText = true;

    /// Where inline sprites come from. Each is drawn 1.2 times as high as the size of the text.
    std::shared_ptr<const SpriteSet> sprites;

    bool operator==(const TextStyle&) const = default;
    RECORD(TextStyle, font, size, minSize, color, gradient, align, verticalAlign, wrap, overflow, lineSpacing,
           letterSpacing, outline, outlineColor, shadow, shadowColor, richText, sprites);
    static void Refine(Describer<TextStyle>& type);
};

} // namespace Engine
