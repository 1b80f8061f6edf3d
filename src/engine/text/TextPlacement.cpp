/*
 * Fits shaped pieces into a box in two stages. Scaling, wrapping and cutting work in the text's
 * unshrunk units, with the room divided by the scale; the scale is multiplied in only when lines
 * are placed. Cutting edits the piece list and the line ranges together, so it must finish before
 * the lines are measured and aligned. Lines are then placed top to bottom, each adding to the same
 * `placement`, whose `end` is left at the caret after the last one.
 */
#include "engine/text/TextPlacement.h"

namespace Engine {
namespace {

using namespace Typesetting;

// Wider than the 0.01 that line breaking allows, so a line accepted there is not judged too wide
// here.
constexpr float WidthTolerance = 0.02f;

/// The air above the first line and below the last may lie outside the box.
bool IsWithinHeight(const TextLine& line, float height) {
    // With a line height of 1.3, a line of size 20 has its middle at 13 and its foot at 26, yet
    // fits a height of 20: 13 + 20 * 0.35.
    return line.middle + line.size * (1 - LineHeight / 2) <= height;
}

// Needs at least one line, which BreakLines gives even for no pieces. Checking the last line's
// height is enough, as it is the lowest.
bool Fits(std::span<const TextLine> lines, Vec2 room) {
    return IsWithinHeight(lines.back(), room.y) && std::ranges::none_of(lines, [&](const TextLine& line) {
               return line.splitsWord || line.width > room.x + WidthTolerance;
           });
}

/// The largest scale, in whole units of the size, at which the text fits.
float FitScale(std::span<const TextPiece> pieces, const TextStyle& style, Vec2 room) {
    if (style.minSize <= 0 || style.minSize >= style.size) {
        return 1;
    }
    // From size 28 with a minimum of 20, this tries 28, 27 and so on to 21; 20 is returned
    // untested, and whatever still overflows is left to the cutting.
    for (float size = style.size; size > style.minSize; --size) {
        const float scale = size / style.size;
        // At half scale a box 100 wide has room for 200 unshrunk units. The text is wrapped anew
        // for each size, since a smaller one may need fewer lines.
        if (Fits(BreakLines(pieces, style, room.x / scale), room / scale)) {
            return scale;
        }
    }
    return style.minSize / style.size;
}

/// Shortens a line until it fits with an ellipsis, which is put into `pieces`. Later lines must be moved on by one.
void EndWithEllipsis(std::vector<TextPiece>& pieces, TextLine& line, const TextStyle& style, float width) {
    // The ellipsis takes the look of the line's last piece, so the line must not be empty.
    const TextRun run{.look = pieces[line.end - 1].look, .text = U"…"};
    TextPiece ellipsis = Shape({&run, 1}, style).front();
    size_t end = line.first;
    line.width = ellipsis.advance;
    // Room for the ellipsis is taken first. In a width of 50, with an ellipsis of 10 and letters
    // of 15, the pen goes 25, 40, 55: two letters stay and the width is 40. Blanks move the pen
    // but not `end`, so none is left before the ellipsis. If no letter fits, the ellipsis stands
    // alone.
    float pen = ellipsis.advance;
    for (size_t index = line.first; index < line.end && (pen += pieces[index].advance) <= width; ++index) {
        if (!pieces[index].IsBlank()) {
            end = index + 1;
            line.width = pen;
        }
    }
    // It stands for the first piece it hides, which keeps the sources in ascending order for
    // PlaceLine.
    ellipsis.source = pieces[std::min(end, line.end - 1)].source;
    pieces.insert(pieces.begin() + static_cast<ptrdiff_t>(end), ellipsis);
    line.end = end + 1;
}

void CutToWidth(std::span<const TextPiece> pieces, TextLine& line, float width) {
    // Pieces that are cut stay in the list but fall outside the line's range, so the indices of
    // later lines remain valid.
    const size_t end = std::exchange(line.end, line.first);
    for (line.width = 0; line.end < end && line.width + pieces[line.end].advance <= width; ++line.end) {
        line.width += pieces[line.end].advance;
    }
}

void CutOverflow(std::vector<TextPiece>& pieces, std::vector<TextLine>& lines, const TextStyle& style, Vec2 room) {
    // The search starts at the second line: the first is kept however low the box is.
    const auto firstHidden = std::find_if(lines.begin() + 1, lines.end(),
                                          [&](const TextLine& line) { return !IsWithinHeight(line, room.y); });
    // A hidden empty line after a final line break starts at the end of the pieces and loses no
    // text, so it calls for no ellipsis.
    const bool hidesText = firstHidden != lines.end() && firstHidden->first < pieces.size();
    lines.erase(firstHidden, lines.end());

    // Each ellipsis put into an earlier line shifts the pieces of the lines after it by one.
    size_t inserted = 0;
    for (TextLine& line : lines) {
        line.first += inserted;
        line.end += inserted;
        const bool isTooWide = line.end > line.first && line.width > room.x + WidthTolerance;
        if (style.overflow == TextOverflow::Ellipsis && (isTooWide || (hidesText && &line == &lines.back()))) {
            EndWithEllipsis(pieces, line, style, room.x);
            ++inserted;
        } else if (isTooWide) {
            CutToWidth(pieces, line, room.x);
        }
    }
}

/// 0 for the first member of an alignment, 0.5 for the middle one and 1 for the last.
template <class Alignment> float ShareOfSlack(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// `start` is the line's left edge and vertical middle, with y up.
void PlaceLine(std::span<const TextPiece> pieces, const TextLine& line, Vec2 start, TextPlacement& placement) {
    const float scale = placement.scale;
    const float height = line.size * LineHeight * scale;
    const float baseline = start.y - line.size * CapitalHeight * scale / 2;
    // `caret` refers to `placement.end`, so moving it along also records where the text ends.
    Rect& caret = placement.end = {start.x, start.y - height / 2, 0, height};
    for (const TextPiece& piece : pieces.subspan(line.first, line.end - line.first)) {
        if (!piece.IsBlank()) {
            placement.pieces.push_back(
                {piece, Vec2(caret.x, baseline) + piece.offset * scale, piece.look.size * scale});
        }
        // Characters without a piece, such as those of a tag, get a rectangle of no width at the
        // caret. After source 0, a piece with source 4 adds entries 1 to 4, and only 4 is widened.
        // Glyphs that share a source widen the same entry.
        if (placement.characters.size() <= static_cast<size_t>(piece.source)) {
            placement.characters.resize(piece.source + 1, {caret});
        }
        placement.characters.back().rect.width += piece.advance * scale;
        caret.x += piece.advance * scale;
    }
}

} // namespace

TextPlacement TextPlacement::Of(std::vector<TextPiece> pieces, size_t characterCount, const TextStyle& style,
                                const Rect& box) {
    // A box without width or height sets no limit that way: the text simply stands at that point.
    const Vec2 limit(box.width > 0 ? box.width : TextLayout::Unlimited,
                     box.height > 0 ? box.height : TextLayout::Unlimited);
    TextPlacement placement;
    const float scale = placement.scale = FitScale(pieces, style, limit);
    std::vector<TextLine> lines = BreakLines(pieces, style, limit.x / scale);
    if (style.overflow != TextOverflow::Overflow) {
        CutOverflow(pieces, lines, style, limit / scale);
    }

    // The slack may be negative: centred text 40 wide at a box of no width at x = 10 starts at
    // -10, so it is centred on the point.
    const auto leftFor = [&](float width) { return box.x + (box.width - width) * ShareOfSlack(style.align); };
    const Vec2 size = SizeOf(lines, style) * scale;
    const float top = box.Max().y - (box.height - size.y) * ShareOfSlack(style.verticalAlign);
    for (const TextLine& line : lines) {
        PlaceLine(pieces, line, {leftFor(line.width * scale), top - line.middle * scale}, placement);
    }
    // Characters that were cut from the end, or have no piece there, stand at the final caret, so
    // this must follow the placing of all lines.
    placement.characters.resize(characterCount, {placement.end});
    placement.bounds = {leftFor(size.x), top - size.y, size.x, size.y};
    placement.lineCount = static_cast<int>(lines.size());
    return placement;
}

} // namespace Engine
