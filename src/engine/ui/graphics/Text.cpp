/*
 * Keeps a typeset layout of the text and redoes it only when needed. Changes of text or style go
 * through WhenFieldsChanged, which drops _typesetColor and marks the layout dirty. The next
 * Typeset, whether for measuring or drawing, then sets the text anew. Enabled texts also enter
 * themselves in a list shared by all.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

PerRun<std::vector<Text*>> enabledTexts;

} // namespace

DESCRIBE(Text) {
    FIELDS(_text, _style);
    METHODS(SetText);
}

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        WhenFieldsChanged();
    }
}

void Text::SetStyle(TextStyle style) {
    _style = std::move(style);
    WhenFieldsChanged();
}

void Text::SetFontSize(float size) {
    _style.size = size;
    WhenFieldsChanged();
}

void Text::SetFont(Font font) {
    _style.font = font;
    WhenFieldsChanged();
}

void Text::SetAlign(TextAlign align) {
    _style.align = align;
    WhenFieldsChanged();
}

void Text::SetOutline(float width, Color color) {
    _style.outline = width;
    _style.outlineColor = color;
    WhenFieldsChanged();
}

float Text::PreferredSize(Axis axis) const {
    // Rounded up, so that a box of this width does not wrap its last word for want of a fraction.
    const float width = Owner().Size().x;
    // Height depends on the width the node has now; without a width it is measured unwrapped.
    const bool wraps = axis == AxisY && _style.wrap && width > 0;
    return std::ceil(Typeset().PreferredSize(wraps ? width : TextLayout::Unlimited)[axis]);
}

void Text::SetCharacterEffect(Action<std::span<CharacterQuad>> effect) {
    _effect = std::move(effect);
    // Tints stay in the layout after an effect has run, so the old ones are cleared here.
    for (CharacterQuad& character : Typeset().Characters()) {
        character.tint = {};
    }
}

TextLayout& Text::Typeset() const {
    // Alpha is left out, so that a fade does not typeset again in each frame; DrawTint applies it
    // instead. An empty _typesetColor differs from every colour and so forces the work.
    if (const Color color = GetColor().WithAlpha(1); _typesetColor != color) {
        TextStyle style = _style;
        style.color = color;
        _layout.Set(_text, style);
        _typesetColor = color;
    }
    // Passed on each call, since the rectangle can change without WhenFieldsChanged.
    _layout.SetBox(Owner().LocalRect());
    return _layout;
}

void Text::WhenFieldsChanged() {
    _typesetColor.reset();
    if (Owner().ActiveInHierarchy()) {
        Layout::MarkDirty(Owner());
    }
}

void Text::WhenCreated() {
    SizeFitter::AddWhereUnsized(Owner());
}

const std::vector<Text*>& Text::AllEnabled() {
    return *enabledTexts;
}

void Text::WhenEnabled() {
    Graphic::WhenEnabled();
    enabledTexts->push_back(this);
}

void Text::WhenDisabled() {
    Graphic::WhenDisabled();
    std::vector<Text*>& texts = *enabledTexts;
    // The last entry fills the gap, which spares moving the rest but gives up the order.
    if (const auto found = std::ranges::find(texts, this); found != texts.end()) {
        *found = texts.back();
        texts.pop_back();
    }
}

void Text::Draw(DrawList& list) {
    if (_text.empty()) {
        return;
    }
    TextLayout& layout = Typeset();
    if (_effect) {
        _effect(layout.Characters());
    }
    layout.Draw(list);
}

} // namespace Engine
