/*
 * Computes a text's layout in stages and caches each one: shaped pieces from text and style, sizes
 * from the pieces and a width, and a placement from the pieces and the box. Set and SetBox drop
 * only the stages that their change affects, and the getters rebuild what is missing. Drawing
 * hands the placement to the painter, together with the current style.
 */
#include "engine/text/TextLayout.h"

#include "engine/format/Utf.h"
#include "engine/text/TextPainter.h"

namespace Engine {
namespace {

// Levels the colours in a copy and compares the rest, so a field added to TextStyle counts as a
// change of layout unless it is listed here.
bool DifferInMoreThanColors(const TextStyle& style, TextStyle other) {
    other.color = style.color;
    other.gradient = style.gradient;
    other.outlineColor = style.outlineColor;
    other.shadowColor = style.shadowColor;
    return style != other;
}

} // namespace

struct TextLayout::State {
    /// A preferred size, and the width that it was asked for.
    struct Measure {
        float width;
        Vec2 size;
    };

    const std::vector<TextPiece>& Pieces() {
        if (!pieces) {
            pieces = Typesetting::Shape(ParseMarkup(Utf::Decode(text), style), style);
        }
        return *pieces;
    }

    std::string text;
    TextStyle style;
    Rect box;
    std::optional<std::vector<TextPiece>> pieces;
    std::optional<std::string> plain;
    std::optional<Measure> unwrapped;
    // Holds the last finite width only. The separate slot for unlimited width lets a caller
    // alternate between the two without measuring again.
    std::optional<Measure> wrapped;
    std::optional<TextPlacement> placement;
    TextPainter painter;
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    State& state = *_state;
    if (text != state.text || DifferInMoreThanColors(state.style, style)) {
        state.text = text;
        state.pieces.reset();
        state.plain.reset();
        state.unwrapped.reset();
        state.wrapped.reset();
        state.placement.reset();
    }
    // Stored even when the caches stay, because Draw takes the colours from here.
    state.style = style;
}

void TextLayout::SetBox(const Rect& box) {
    if (std::exchange(_state->box, box) != box) {
        _state->placement.reset();
    }
}

TextLayout::State& TextLayout::Placed() {
    State& state = *_state;
    if (!state.placement) {
        state.placement = TextPlacement::Of(state.Pieces(), Utf::Length(state.text), state.style, state.box);
        // The painter's images are matched to pieces by index, so those of an old placement would
        // land on the wrong letters.
        state.painter.Forget();
    }
    return state;
}

Vec2 TextLayout::PreferredSize(float width) {
    State& state = *_state;
    // Zero and negative widths mean no wrapping.
    width = width > 0 ? width : Unlimited;
    std::optional<State::Measure>& measure = width == Unlimited ? state.unwrapped : state.wrapped;
    if (!measure || measure->width != width) {
        measure = {width,
                   Typesetting::SizeOf(Typesetting::BreakLines(state.Pieces(), state.style, width), state.style)};
    }
    return measure->size;
}

Rect TextLayout::Bounds() {
    return Placed().placement->bounds;
}

int TextLayout::LineCount() {
    return Placed().placement->lineCount;
}

float TextLayout::FittedSize() {
    return Placed().placement->scale * _state->style.size;
}

std::string TextLayout::PlainText() {
    std::optional<std::string>& plain = _state->plain;
    if (!plain) {
        plain.emplace();
        // Parsed with the style because richText decides whether "<" can start a tag at all. No
        // shaping is needed for this.
        for (const TextRun& run : ParseMarkup(Utf::Decode(_state->text), _state->style)) {
            if (run.kind == TextRun::Kind::Letters) {
                *plain += Utf::Encode(run.text);
            }
        }
    }
    return *plain;
}

std::span<CharacterQuad> TextLayout::Characters() {
    // Points into the cached placement, so it must not be kept across a Set or SetBox that changes
    // the layout. Tints written here survive a change of colours alone.
    return Placed().placement->characters;
}

Rect TextLayout::CaretAt(int index) {
    const TextPlacement& placement = *Placed().placement;
    // A negative index counts as 0, and one at or past the count gives the end of the text.
    Rect caret = index < std::ssize(placement.characters) && !placement.characters.empty()
                     ? placement.characters[std::max(index, 0)].rect
                     : placement.end;
    caret.width = 0;
    return caret;
}

int TextLayout::CaretNear(Vec2 point) {
    // The nearest line first, and then the nearest place in it.
    const auto distanceTo = [&](int index) {
        const Vec2 apart = glm::abs(CaretAt(index).Center() - point);
        // Pairs compare their first member first: a place 12 away on the same line, (0, 12), beats
        // one straight below, (20, 0).
        return std::pair(apart.y, apart.x);
    };
    int nearest = 0;
    // Runs up to the count itself, the place after the last character. An empty text gives 0, and
    // a tie keeps the lower index.
    for (int index = 1; index <= std::ssize(Characters()); ++index) {
        nearest = distanceTo(index) < distanceTo(nearest) ? index : nearest;
    }
    return nearest;
}

void TextLayout::Draw(DrawList& list) {
    State& state = Placed();
    state.painter.Draw(*state.placement, state.style, list);
}

} // namespace Engine
