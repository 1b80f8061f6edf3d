/*
 * Types a line out by working out, frame by frame, how many visible characters are due and writing
 * that much of it with its tags intact. SetBalloon stores the text, Init prepares it and
 * subscribes Reveal, and Clear empties it and ends the subscription. The count comes from the
 * clock and not from a step per frame, so a slow frame skips characters but does not lengthen the
 * typing.
 */
#include "ui/text/BalloonControllerBase.h"

#include "engine/core/Time.h"
#include "engine/format/Utf.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/text/UIRichText.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

namespace {

constexpr float Dimming = 0.25f;

} // namespace

DESCRIBE(BalloonControllerBase) {
    OPTIONAL_FIELDS(_line, _nextAnchor);
    FIELDS(intervalForCharacterDisplay);
}

void BalloonControllerBase::SetBalloon(const std::string&, CharacterPosition, const std::string& scenario) {
    Scenario = scenario;
}

void BalloonControllerBase::Clear() {
    currentText.clear();
    _removeTagStr.clear();
    _onlyTagStr.clear();
    Scenario.clear();
    _visibleLength = 0;
    timeUntilDisplay = 0;
    timeElapsed = ClearedStartTime;
    lastUpdateCharacter = -1;
    ComponentEx::SetText(_line, "");
    std::exchange(Thread, {}).Dispose();
}

void BalloonControllerBase::Init() {
    _state = BalloonState::None;
    IsUserEnd = false;
    SetNextLine();
    Thread = UntilDestroyed(EveryFrames(1, Bind(this, &BalloonControllerBase::Reveal)));
}

void BalloonControllerBase::SetNextLine() {
    currentText = UIRichText::NewLine2Tag(StringEx::ReplaceNewLine(Scenario));
    _removeTagStr = UIRichText::RemoveTagFromText(currentText);
    _onlyTagStr = UIRichText::GetTagFromText(currentText);
    // Counted in UTF-16 units, as SubStringRemoveTag does, so that the full count reaches the end
    // of the line.
    _visibleLength = static_cast<int>(Utf::Utf16Length(_removeTagStr));
    timeUntilDisplay = static_cast<float>(_visibleLength) * intervalForCharacterDisplay;
    // No real count is -1, so the next Reveal writes the text even when its count is 0.
    lastUpdateCharacter = -1;
    timeElapsed = Time::Now();
}

bool BalloonControllerBase::IsCompleteDisplayText() const {
    return Time::Now() > timeElapsed + timeUntilDisplay;
}

float BalloonControllerBase::FontSize() const {
    return _line->FontSize();
}

void BalloonControllerBase::SetFontSize(float size) {
    _line->SetFontSize(size);
}

void BalloonControllerBase::GlayOn() {
    // Only a change from None dims. A second call would otherwise subtract again, and a single
    // GlayOff could not make up for it.
    if (std::exchange(_state, BalloonState::Glay) == BalloonState::None) {
        ComponentEx::SetActiveSafe(_nextAnchor, false);
        Brighten(-Dimming);
    }
}

void BalloonControllerBase::GlayOff() {
    if (std::exchange(_state, BalloonState::None) == BalloonState::Glay) {
        Brighten(Dimming);
    }
}

void BalloonControllerBase::Reveal() {
    if (IsCompleteDisplayText()) {
        if (Owner().SiblingIndex() == 0) {
            ComponentEx::SetActiveSafe(_nextAnchor, true);
        }
    } else if (IsUserEnd) {
        // Makes the fraction below 1, so the whole line appears in this same frame.
        timeUntilDisplay = 0;
    }
    // A duration of 0 counts as finished, which avoids a division by zero. With 20 units at 0.05
    // seconds each, half a second gives a fraction of 0.5 and a count of 10.
    const double fraction =
        timeUntilDisplay > 0 ? Math::Clamp((Time::Now() - timeElapsed) / timeUntilDisplay, 0, 1) : 1;
    const int count = Math::ToInt(fraction * _visibleLength);
    if (std::exchange(lastUpdateCharacter, count) != count) {
        // The breaks come back last, since the cut must still see them as tags without width.
        ComponentEx::SetText(_line, UIRichText::Tag2NewLine(UIRichText::SubStringRemoveTag(currentText, count)));
        OnUpdateText();
    }
}

// Adds the same amount to red, green and blue and keeps alpha, so GlayOff can use the opposite
// amount. It changes the images found below the owner, but just one text.
void BalloonControllerBase::Brighten(float amount) const {
    const auto brighten = [amount](Graphic& graphic) {
        const Color color = graphic.GetColor();
        graphic.SetColor({color.r + amount, color.g + amount, color.b + amount, color.a});
    };
    for (const auto& image : Owner().GetComponentsInChildren<Image>()) {
        brighten(*image);
    }
    if (const auto text = Owner().GetComponentInChildren<Text>()) {
        brighten(*text);
    }
}

} // namespace Tamsel
