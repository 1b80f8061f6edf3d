#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"

#include <span>
#include <string>

namespace Engine {

/// The place of one character of the source text.
struct CharacterQuad {
    /// As wide as its advance and as high as its line. Tags and line breaks have no width.
    Rect rect;

    /// For effects to write: multiplies the character, its outline and its shadow.
    CornerColors tint;
};

/// A text that is shaped, wrapped and placed in a box. It needs no graphics device. Letters are rasterised for the
/// size at which they appear, so they are sharp in any window.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// Cheap when nothing changes, or only colours do; the work waits until a result is asked for.
    void Set(std::string_view text, const TextStyle& style);
    void SetBox(const Rect& box);

    /// What the text needs at its full size when wrapped at `width`. Cached.
    Vec2 PreferredSize(float width = Unlimited);

    /// What the placed text covers.
    Rect Bounds();
    int LineCount();

    /// The size after shrinking.
    float FittedSize();

    /// The text without its tags.
    std::string PlainText();

    /// One for every code point of the text, tags and line breaks included. A new layout resets their tints.
    std::span<CharacterQuad> Characters();

    /// Where a caret stands before the code point `index`, which may be the count: a rectangle without width.
    Rect CaretAt(int index);

    /// The caret position nearest to a point.
    int CaretNear(Vec2 point);

    /// Draws under the list's current transform, material and tint.
    void Draw(DrawList& list);

private:
    struct State;

    State& Placed();

    std::unique_ptr<State> _state;
};

} // namespace Engine
