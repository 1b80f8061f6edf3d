#pragma once

#include "engine/input/BoundCall.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Text;

ENUM(InputContent, uint8_t, Standard, Integer);

/// Whether the text wraps, and whether Enter then ends the entry or breaks the line.
ENUM(InputLines, uint8_t, SingleLine, MultiLineSubmit, MultiLineNewline);

/// A text that the player edits, with the keyboard or an input method. A tap gives it the focus; Enter, the back key
/// or a press elsewhere take it away. A subclass that overrides a handler or hook calls this one.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
    DESCRIBED(InputField, Selectable);

public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    /// Setting it drops what could not have been typed.
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    Ref<Text> TextComponent() const { return _label; }

    InputContent ContentType() const { return _contentType; }
    void SetContentType(InputContent content);
    InputLines LineType() const { return _lineType; }
    void SetLineType(InputLines lines);

    /// In characters; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void Apply(const TextEdit& edit);
    void Apply(Key key);
    bool Allows(char32_t character, const std::u32string& into, size_t place) const;

    /// Puts what is allowed of `text` in place of a run of characters, and the caret behind it.
    void Replace(size_t first, size_t count, std::string_view text);
    void Refresh();
    void PlaceCaret() const;

    std::string _text;
    InputContent _contentType = InputContent::Standard;
    InputLines _lineType = InputLines::SingleLine;
    int _characterLimit = 0;
    Ref<Text> _label;
    Ref<Node> _placeholder;

    /// A child of the label; it also underlines what is being composed.
    Ref<Node> _caret;
    BoundCalls _onValueChanged;
    BoundCalls _onEndEdit;

    bool _isFocused = false;
    size_t _caretIndex = 0;
    std::string _composing;
    double _lastEditTime = 0;
};

} // namespace Engine
