/*
 * Reveals a text by tinting the corners of its characters from a running count. EachFrame advances
 * the count, the callback set on the label turns it into alpha values, and EachLateFrame ends the
 * effect once the count has run far enough past the text.
 */
#include "story/talk/LineEffect.h"

#include "engine/core/Time.h"
#include "engine/format/Utf.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Text.h"
#include "ui/text/UIRichText.h"

namespace Tamsel {

namespace {

constexpr float BeyondAnyLine = 1'000'000;
/// How far each corner of a character lags behind the sweep, in the order of CornerColors.
constexpr std::array<float, 4> CornerLag = {1.5f, 0, 0.5f, 1};

void FadeIn(std::span<CharacterQuad> characters, int swept) {
    for (CharacterQuad& character : characters) {
        for (size_t corner = 0; corner < CornerLag.size(); ++corner) {
            // With swept at 3, the first character is opaque, the second has alphas 0.5, 1, 1, 1,
            // the third 0, 1, 0.5, 0, and the fourth is still invisible.
            character.tint[corner].a = Math::Clamp01(static_cast<float>(swept) - CornerLag[corner]);
        }
        --swept;
    }
}

} // namespace

DESCRIBE(LineEffect) {
    FIELDS(_timeScale, _offsetTime);
}

void LineEffect::FinishScroll() {
    _fadeTime = BeyondAnyLine;
}

void LineEffect::WhenEnabled() {
    _text = GetComponent<Text>();
    _text->SetCharacterEffect(Bind(this, [this](std::span<CharacterQuad> characters) { FadeIn(characters, Swept()); }));
}

void LineEffect::WhenDisabled() {
    if (_text) {
        _text->SetCharacterEffect(nullptr);
    }
}

void LineEffect::EachFrame() {
    if (_fade) {
        _fadeTime += Time::Delta() * _timeScale;
    }
}

void LineEffect::EachLateFrame() {
    // Both counts include tags. With the default offset of 1.5 the overrun must reach 3, so a text
    // of 10 units ends at 13.
    const int overrun = Swept() - static_cast<int>(Utf::Utf16Length(_text->GetText()));
    if (_isFinished || static_cast<float>(overrun) - _offsetTime < 1) {
        return;
    }
    // Set even without a listener, so an OnFinished assigned after this point is not called.
    _isFinished = true;
    if (OnFinished) {
        Destroy(Ref<Component>(this));
        AfterFrames(1, OnFinished);
    }
}

int LineEffect::Swept() const {
    return UIRichText::CalcStringNumWithTag(_saveText, Math::FloorToInt(_fadeTime));
}

} // namespace Tamsel
