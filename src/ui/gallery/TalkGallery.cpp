/*
 * Shows the same scripted line in a talk window, in a balloon and in a line balloon. Each Speak
 * takes the next line and starts again after the last.
 */
#include "ui/gallery/TalkGallery.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/StoryEnums.h"
#include "story/talk/BalloonController.h"
#include "story/talk/LineBalloonController.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(TalkGallery) {
    FIELDS(_talk, _balloon, _lineTemplate, _lines, _script);
    METHODS(Speak);
}

void TalkGallery::WhenStarted() {
    _talk->Init();
    Speak();
}

void TalkGallery::Speak() {
    // With three lines the calls show 0, 1, 2 and 0 again.
    const Serif& serif = _script.at(_spoken++ % _script.size());
    const auto side = serif.Type == Serif::BalloonType::Left ? CharacterPosition::Left : CharacterPosition::Right;

    // The last line's routine must end first, or two would drive the same window.
    StopAllRoutines();
    _talk->Clear();
    StartRoutine(_talk->Talk(serif));

    _balloon->Clear();
    _balloon->SetBalloon(serif.Name, side, serif.Text);
    _balloon->SetAllowPosition(side);
    _balloon->SetNameBk(side);
    _balloon->Init();

    ComponentEx::DestroyNode(_line);
    _line = Instantiate(_lineTemplate, _lines);
    _line->SetName(serif.Name);
    _line->SetText(serif.Text);
}

} // namespace Tamsel
