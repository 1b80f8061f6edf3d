/*
 * Keeps an edited string, a caret index and the text that an input method is still composing, and
 * mirrors them in a label. Typing, pasting, deleting and the setters go through Replace, which
 * filters what comes in, moves the caret and tells the listeners if the text changed. The focus
 * follows the selection in Pointers: OnSelect opens the entry and OnDeselect closes it. Each frame
 * applies the waiting edits in order for as long as the focus lasts, then places the caret.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/format/Utf.h"
#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float CaretThickness = 3;
constexpr double BlinkSeconds = 1;
constexpr char32_t DeleteCharacter = 0x7F;
constexpr size_t Everything = std::u32string::npos;

/// An input method for Japanese gives full-width digits.
char32_t ToPlainDigit(char32_t character) {
    return character >= U'０' && character <= U'９' ? character - U'０' + U'0' : character;
}

} // namespace

DESCRIBE(InputField) {
    FIELDS(_text, _contentType, _lineType, _characterLimit, _label, _onValueChanged, _onEndEdit);
    OPTIONAL_FIELDS(_placeholder, _caret);
    METHODS(SetText, Focus);
}

void InputField::SetText(std::string_view text) {
    _composing.clear();
    // The whole text passes through Allows again, character by character, as if it were typed.
    Replace(0, Everything, text);
}

void InputField::SetContentType(InputContent content) {
    _contentType = content;
    // The view points into _text itself, which holds because Replace has decoded it before it
    // assigns _text.
    SetText(_text);
}

void InputField::SetLineType(InputLines lines) {
    _lineType = lines;
    SetText(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(_text);
}

void InputField::Focus() {
    if (AcceptsInput()) {
        // The node can be selected without having the focus, if OnSelect came while input was
        // locked. Deselecting first makes the next selection a change.
        Unfocus();
        Pointers::Select(Owner());
    }
}

void InputField::Unfocus() {
    if (Pointers::Selected() == &Owner()) {
        Pointers::Select(nullptr);
    }
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (!_isFocused) {
        Focus();
    }
    const std::optional<Vec2> point = UiSpace::ScreenToLocal(_label->Owner(), event.position, event.hit.camera);
    // While something is being composed the label shows more than _text, so a place in the label
    // would be no valid caret index.
    if (_isFocused && point && _composing.empty()) {
        _caretIndex = _label->Typeset().CaretNear(*point);
        Refresh();
    }
}

void InputField::OnSelect() {
    if (AcceptsInput()) {
        _isFocused = true;
        _caretIndex = Utf::Length(_text);
        Input::BeginTextEntry(UiSpace::ScreenRect(Owner()));
        Refresh();
    }
}

void InputField::OnDeselect() {
    // Clears the flag before anything is called, so a second or nested call finds nothing left to
    // end.
    if (std::exchange(_isFocused, false)) {
        Input::EndTextEntry();
        // What was still being composed is kept as text. _composing is emptied first, or Refresh
        // would show it twice.
        Replace(_caretIndex, 0, std::exchange(_composing, {}));
        InvokeAll(_onEndEdit, {.text = _text});
        OnEndEdit(_text);
    }
}

void InputField::WhenDisabled() {
    Selectable::WhenDisabled();
    Unfocus();
    // Unfocus acts only while this node is the selected one, so an entry that is still open is
    // closed here.
    if (_isFocused) {
        OnDeselect();
    }
}

void InputField::EachFrame() {
    if (_isFocused && !AcceptsInput()) {
        Unfocus();
    }
    for (const TextEdit& edit : Input::TextEdits()) {
        // Asked anew for each edit, because an Enter among them can end the focus; the edits after
        // it are dropped.
        if (_isFocused) {
            Apply(edit);
        }
    }
    PlaceCaret();
}

// Keys are ignored while a composition is open, so that Backspace or Enter does not change _text
// behind it. Back still gets through and ends the entry.
void InputField::Apply(const TextEdit& edit) {
    if (edit.isComposing) {
        _composing = edit.text;
    } else if (edit.key == Key::None) {
        _composing.clear();
        Replace(_caretIndex, 0, edit.text);
    } else if (_composing.empty() || edit.key == Key::Back) {
        Apply(edit.key);
    }
    Refresh();
}

void InputField::Apply(Key key) {
    switch (key) {
    case Key::Enter:
        return _lineType == InputLines::MultiLineNewline ? Replace(_caretIndex, 0, "\n") : Unfocus();
    case Key::Back:
        return Unfocus();
    case Key::Backspace:
        return _caretIndex > 0 ? Replace(_caretIndex - 1, 1, "") : void();
    case Key::Delete:
        return Replace(_caretIndex, 1, "");
    case Key::Left:
        // The comparison counts as 0 or 1, so the unsigned index stops at 0 and does not wrap
        // around.
        _caretIndex -= _caretIndex > 0;
        return;
    case Key::Right:
        _caretIndex += _caretIndex < Utf::Length(_text);
        return;
    case Key::Home:
    case Key::End:
        _caretIndex = key == Key::Home ? 0 : Utf::Length(_text);
        return;
    case Key::Copy:
    case Key::Cut:
        Input::SetClipboard(_text);
        return key == Key::Cut ? SetText("") : void();
    case Key::Paste:
        // Forbidden characters are dropped singly: "1a2" pasted into an empty integer field leaves
        // "12".
        return Replace(_caretIndex, 0, Input::Clipboard());
    case Key::None:
        return;
    }
}

bool InputField::Allows(char32_t character, const std::u32string& into, size_t place) const {
    if (_characterLimit > 0 && std::ssize(into) >= _characterLimit) {
        return false;
    }
    if (_contentType == InputContent::Integer) {
        // Nothing may go in front of a minus sign, neither a digit nor a second sign.
        const bool isBeforeSign = place == 0 && into.starts_with(U'-');
        return !isBeforeSign && ((character >= U'0' && character <= U'9') || (character == U'-' && place == 0));
    }
    return character == U'\n' ? _lineType == InputLines::MultiLineNewline
                              : character >= U' ' && character != DeleteCharacter;
}

void InputField::Replace(size_t first, size_t count, std::string_view text) {
    std::u32string characters = Utf::Decode(_text);
    // Limited to the length, since erase throws for a start beyond the end. From here on the caret
    // is also the place of insertion.
    _caretIndex = std::min(first, characters.size());
    characters.erase(_caretIndex, count);
    for (const char32_t typed : Utf::Decode(text)) {
        const char32_t character = _contentType == InputContent::Integer ? ToPlainDigit(typed) : typed;
        if (Allows(character, characters, _caretIndex)) {
            characters.insert(_caretIndex++, 1, character);
        }
    }
    const std::string before = std::exchange(_text, Utf::Encode(characters));
    Refresh();
    if (_text != before) {
        InvokeAll(_onValueChanged, {.text = _text});
        OnValueChanged(_text);
    }
}

void InputField::Refresh() {
    std::string shown = _text;
    // The caret counts characters but insert wants bytes: with "éab" and the caret at 2, the part
    // before it is 3 bytes long.
    shown.insert(Utf::Substring(_text, 0, _caretIndex).size(), _composing);
    if (_label) {
        // What a player types is never read as tags.
        TextStyle style = _label->Style();
        style.richText = false;
        style.wrap = _lineType != InputLines::SingleLine;
        _label->SetStyle(std::move(style));
        _label->SetText(shown);
    }
    if (_placeholder) {
        _placeholder->SetActive(shown.empty());
    }
    // Restarts the blinking, so the caret is lit right after an edit.
    _lastEditTime = Time::UnscaledNow();
    PlaceCaret();
}

void InputField::PlaceCaret() const {
    if (!_caret) {
        return;
    }
    const bool isLit = std::fmod(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    _caret->SetActive(_isFocused && (isLit || !_composing.empty()));
    if (_caret->ActiveSelf()) {
        TextLayout& layout = _label->Typeset();
        const Rect start = layout.CaretAt(static_cast<int>(_caretIndex));
        const Rect end = layout.CaretAt(static_cast<int>(_caretIndex + Utf::Length(_composing)));
        // A composition on one line gets a flat bar: from x 40 to 70 it is 30 wide and 3 high. If
        // it is empty or wraps, an upright caret stands at its end.
        const bool underlines = end.x > start.x && end.y == start.y;
        _caret->SetPivot(Vec2(0));
        _caret->SetSize(underlines ? Vec2(end.x - start.x, CaretThickness) : Vec2(CaretThickness, end.height));
        _caret->SetLocalPosition(Vec3(underlines ? start.Min() : end.Min(), 0));
    }
}

} // namespace Engine
