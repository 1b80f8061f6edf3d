#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Shows a text, with tags and inline sprites, in its rectangle; one that was given no size takes the text's. Its
/// colour is that of the letters, and its alpha also fades outline and sprites. Fingers pass through unless it is told
/// otherwise.
class Text : public Graphic, public IContentSize {
    DESCRIBED(Text, Graphic);

public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// What a player reads: the text without its tags.
    std::string PlainText() const { return Typeset().PlainText(); }

    /// The style's own colour is not used.
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetFont(Font font);
    void SetAlign(TextAlign align);
    void SetOutline(float width, Color color);

    /// The width without wrapping, and the height when wrapped at the node's width.
    float PreferredWidth() const { return PreferredSize(AxisX); }
    float PreferredHeight() const { return PreferredSize(AxisY); }
    float PreferredSize(Axis axis) const override;

    /// Called before each drawing to tint the characters, of which there is one for every code point of the text, tags
    /// included. Null ends the effect. Nothing is drawn without a window, so no logic belongs in it.
    void SetCharacterEffect(Action<std::span<CharacterQuad>> effect);

    /// The text as it is placed now, in the node's coordinates.
    TextLayout& Typeset() const;

    /// Every text that is enabled on an active node, in no order.
    static const std::vector<Text*>& AllEnabled();

    void WhenFieldsChanged() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Draw(DrawList& list) override;
    Color DrawTint() const override { return Color::White.WithAlpha(Alpha()); }

private:
    std::string _text;
    TextStyle _style;
    Action<std::span<CharacterQuad>> _effect;
    mutable TextLayout _layout;

    /// The colour that the layout was last given; nothing when text or style have changed since.
    mutable std::optional<Color> _typesetColor;
};

} // namespace Engine
