/*
 * Steps through a script of spoken lines and shows each in three places: the talk view, a balloon,
 * and a plain line or cut-in. Speak moves the script on and ends in ShowLine, which SwitchCutIn
 * calls again for the same line in the other form.
 */
#include "devtools/gallery/TalkGallery.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/StoryEnums.h"
#include "story/talk/BalloonController.h"
#include "story/talk/CutInBalloonController.h"
#include "story/talk/LineBalloonController.h"
#include "ui/icons/characters/UICharaImage.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(TalkGallery) {
    FIELDS(_talk, _balloon, _lineTemplate, _cutInTemplate, _faceTemplate, _faces, _lines, _script);
    METHODS(Speak, SwitchCutIn);
}

void TalkGallery::WhenStarted() {
    _talk->Init();
    Speak();
}

void TalkGallery::Speak() {
    // The counter only grows and the remainder wraps it, so the script must hold at least one
    // line.
    const Serif& serif = _script.at(_spoken++ % _script.size());
    const auto side = serif.Type == Serif::BalloonType::Left ? CharacterPosition::Left : CharacterPosition::Right;

    // Ends the routine of the line before, so that it does not run on beside the new one.
    StopAllRoutines();
    _talk->Clear();
    StartRoutine(_talk->Talk(serif));

    _balloon->Clear();
    _balloon->SetBalloon(serif.Name, side, serif.Text);
    _balloon->SetAllowPosition(side);
    _balloon->SetNameBk(side);
    _balloon->Init();

    ShowLine(serif);
}

void TalkGallery::SwitchCutIn() {
    _inCutIn = !_inCutIn;
    // The counter is already past the line shown: with 3 lines and _spoken at 4, (4 + 3 - 1) % 3
    // gives 0, the line Speak took last.
    ShowLine(_script.at((_spoken + _script.size() - 1) % _script.size()));
}

void TalkGallery::ShowLine(const Serif& serif) {
    ComponentEx::DestroyNode(_line);
    if (_inCutIn) {
        const Ref<CutInBalloonController> cutIn = Instantiate(_cutInTemplate, _lines);
        for (size_t place = 0; place < _faces.size() && place < 2; ++place) {
            const Ref<Node>& anchor = place == 0 ? cutIn->LeftCharacterIconAnchor() : cutIn->RightCharacterIconAnchor();
            place == 0 ? cutIn->InstantiateLeftIcon(_faceTemplate) : cutIn->InstantiateRightIcon(_faceTemplate);
            // The portrait is looked up below the anchor, so the icon has to be made there first.
            anchor->GetComponentInChildren<UICharaImage>()->Load(_faces[place], 0);
        }
        _line = cutIn;
    } else {
        _line = Instantiate(_lineTemplate, _lines);
    }
    _line->SetName(serif.Name);
    _line->SetText(serif.Text);
}

} // namespace Tamsel
