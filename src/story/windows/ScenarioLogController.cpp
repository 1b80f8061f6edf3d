/*
 * Fills one backlog entry with a speaker and a line, and passes sound cues from animations on to
 * the sound manager.
 */
#include "story/windows/ScenarioLogController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

DESCRIBE(ScenarioLogController) {
    OPTIONAL_FIELDS(_name, _line);
    FIELDS(_makinaLang);
}

void ScenarioLogController::SetSenarioLog(const std::string& characterName, const std::string& scenario,
                                          bool isMakinaLang) {
    if (!_line) {
        return;
    }
    ComponentEx::SetText(_name, characterName);
    // The line is used directly, hence the check above.
    _line->SetText(StringEx::ReplaceNewLine(scenario));
    if (isMakinaLang && _makinaLang) {
        _line->SetFont(*_makinaLang);
    }
}

// PlayAnimationSe is listed here under its name, by which an animation refers to it; renaming the
// method has to take the animations along.
DESCRIBE(ScenarioAnimationSePlayer) {
    METHODS(PlayAnimationSe);
}

void ScenarioAnimationSePlayer::PlayAnimationSe(const std::string& cueName) {
    SeManager::Instance()->PlayStory(cueName, 0);
}

} // namespace Tamsel
