/*
 * Turns runs of text into pieces with advances, and pieces into lines with widths and vertical
 * middles. Shape sends each run to a sprite or to a typeface and joins the results in run order.
 * BreakLines then fills one line after another, asking MayBreakBetween where a line may end, and
 * stacks their middles downwards from the top of the text. Lines refer to pieces by index, so they
 * hold only as long as the piece list is unchanged.
 */
#include "engine/text/Typesetting.h"

#include "engine/core/Log.h"
#include "engine/format/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/text/Typeface.h"

#include <charconv>

namespace Engine {
namespace {

using namespace Typesetting;

// The character of pieces made from sprites and icon tags. It lies above FirstWideCharacter, so a
// line may break between a picture and a letter beside it.
constexpr char32_t InlinePicture = U'\uFFFC';
constexpr char32_t FirstWideCharacter = U'\u2E80';
// Consulted only when at least one of the two neighbours is a wide character or a picture.
constexpr std::u32string_view NeverFirst = U"、。，．・：；？！）」』】〕〉》］｝”’ー〜～…‥々ゝゞヽヾ％"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,:;!?)]}%";
constexpr std::u32string_view NeverLast = U"（「『【〔〈《［｛“‘([{";

/// A text that was given exactly its preferred width must not wrap through rounding.
constexpr float WidthTolerance = 0.01f;

// Counts all control characters, line breaks and tabs included, and the full-width space.
bool IsSpace(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

std::shared_ptr<const Sprite> FindSprite(const SpriteSet* sprites, const std::string& name) {
    std::shared_ptr<const Sprite> sprite = sprites ? sprites->Find(name) : nullptr;
    int index = 0;
    // A name is looked up before it is read as an index, so a sprite named "3" wins over the one
    // at index 3.
    if (sprites && !sprite && std::from_chars(name.data(), name.data() + name.size(), index).ec == std::errc()) {
        sprite = sprites->At(index);
    }
    if (!sprite) {
        Log::Warning("A text has no inline sprite \"{}\"", name);
    }
    return sprite;
}

void AddSprite(const TextRun& run, const TextStyle& style, std::vector<TextPiece>& pieces) {
    if (const auto sprite = FindSprite(style.sprites.get(), Utf::Encode(run.text))) {
        // Keeps the picture's proportions: at size 20 and 1.2 times the height, a 64 by 32 sprite
        // is 48 wide.
        const float width = run.look.size * SpriteHeight * sprite->Size().x / sprite->Size().y;
        pieces.push_back({run.look, 0, sprite, InlinePicture, run.source, width + style.letterSpacing});
    }
}

void AddGlyphs(const TextRun& run, const TextStyle& style, std::vector<TextPiece>& pieces) {
    const bool isIconTag = run.kind == TextRun::Kind::Icon;
    LetterLook look = run.look;
    look.font = isIconTag ? Font::Icons : look.font;

    // Icons stand on the baseline; they are lowered to share their middle with the capitals.
    const Vec2 shift(0, look.font == Font::Icons ? (CapitalHeight - 1) / 2 : 0);
    // Control characters are shaped as spaces. The copy keeps its length, so clusters also index
    // `run.text`, from which the real character is taken below: a line break must still be
    // recognised later.
    std::u32string printable = run.text;
    std::ranges::replace_if(printable, [](char32_t character) { return character < U' '; }, U' ');
    for (const ShapedGlyph& glyph : Typeface::Of(look.font).Shape(printable)) {
        const char32_t character = isIconTag ? InlinePicture : run.text[glyph.cluster];
        // A tab is as wide as a space; a line break and other control characters have no width.
        const bool takesRoom = character >= U' ' || character == U'\t';
        pieces.push_back({.look = look,
                          .glyph = glyph.id,
                          .character = character,
                          .source = run.source + (isIconTag ? 0 : static_cast<int>(glyph.cluster)),
                          .advance = takesRoom ? glyph.advance * look.size + style.letterSpacing : 0,
                          .offset = (glyph.offset + shift) * look.size});
    }
}

/// The longest line that starts at `first`.
TextLine FillLine(std::span<const TextPiece> pieces, size_t first, const TextStyle& style, float width) {
    TextLine line{first, first};
    // The line as it stood at the last permitted break, to return to when a word does not fit.
    std::optional<TextLine> atLastBreak;
    for (float pen = 0; line.end < pieces.size();) {
        const TextPiece& piece = pieces[line.end];
        if (line.end > first && MayBreakBetween(pieces[line.end - 1].character, piece.character)) {
            atLastBreak = line;
        }
        pen += piece.advance;
        if (!piece.IsBlank()) {
            // The first piece is taken however wide it is, so each line moves BreakLines forward.
            // The spacing after the last letter does not count. In a width of 100, "aaa bbb" with
            // letters of 20 and a space of 10 reaches 110 at the second b, and falls back to the
            // break before the first: width 60, the space kept in the line.
            if (line.end > first && pen - style.letterSpacing > width + WidthTolerance) {
                // Marks only a line without an earlier break; a saved one was copied before this.
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen - style.letterSpacing;
        }
        // A line break's own size counts only when it is alone, so that an empty line still has a
        // height.
        if (piece.character != U'\n' || line.end == first) {
            line.size = std::max(line.size, piece.look.size);
        }
        ++line.end;
        if (piece.character == U'\n') {
            break;
        }
    }
    return line;
}

float HeightOf(const TextLine& line, const TextStyle& style) {
    return line.size * (style.font == Font::Icons ? 1 : LineHeight);
}

} // namespace

bool TextPiece::IsBlank() const {
    return IsSpace(character);
}

std::vector<TextPiece> Typesetting::Shape(std::span<const TextRun> runs, const TextStyle& style) {
    std::vector<TextPiece> pieces;
    for (const TextRun& run : runs) {
        (run.kind == TextRun::Kind::Sprite ? AddSprite : AddGlyphs)(run, style, pieces);
    }
    return pieces;
}

bool Typesetting::MayBreakBetween(char32_t before, char32_t after) {
    // Breaks come after a row of spaces, never before or within it, so spaces hang at the end of a
    // line.
    if (IsSpace(after) || IsSpace(before)) {
        return !IsSpace(after);
    }
    if (before < FirstWideCharacter && after < FirstWideCharacter) {
        // "well-known" may break after its hyphen, but "3-4" may not, as digits come before A.
        return (before == U'-' || before == U'—') && after >= U'A';
    }
    // Pictures side by side hold together, which also keeps an icon tag that shaped into several
    // glyphs on one line.
    const bool joinsPictures = before == InlinePicture && after == InlinePicture;
    return !joinsPictures && NeverFirst.find(after) == NeverFirst.npos && NeverLast.find(before) == NeverLast.npos;
}

std::vector<TextLine> Typesetting::BreakLines(std::span<const TextPiece> pieces, const TextStyle& style, float width) {
    std::vector<TextLine> lines;
    // Without wrapping, only line breaks end a line.
    width = style.wrap ? width : std::numeric_limits<float>::infinity();
    for (size_t next = 0; next < pieces.size(); next = lines.back().end) {
        lines.push_back(FillLine(pieces, next, style, width));
    }
    // Gives empty text, or text that ends in a line break, a last line for the caret, and ensures
    // that callers find at least one line.
    if (pieces.empty() || pieces.back().character == U'\n') {
        lines.push_back({.first = pieces.size(), .end = pieces.size(), .size = style.size});
    }
    lines[0].middle = HeightOf(lines[0], style) / 2;
    for (size_t index = 1; index < lines.size(); ++index) {
        const float apart = (HeightOf(lines[index - 1], style) + HeightOf(lines[index], style)) / 2;
        // Line spacing stretches the distance between middles, not the outer halves of the first
        // and last line. Two lines of size 20, each 26 high, have middles at 13 and 39 and a total
        // height of 52; with a spacing of 2 the second is at 65.
        lines[index].middle = lines[index - 1].middle + apart * style.lineSpacing;
    }
    return lines;
}

Vec2 Typesetting::SizeOf(std::span<const TextLine> lines, const TextStyle& style) {
    return {std::ranges::max(lines, {}, &TextLine::width).width,
            lines.back().middle + HeightOf(lines.back(), style) / 2};
}

} // namespace Engine
