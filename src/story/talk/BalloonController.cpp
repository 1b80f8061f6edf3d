/*
 * Adds a speaker's name, an arrow and a coloured plate to the base balloon, which receives the
 * line first. Arrow place and plate colour are looked up by the speaker's position.
 */
#include "story/talk/BalloonController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"
#include "sound/SoundAssets.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(BalloonController) {
    OPTIONAL_FIELDS(_name, _ballonArrow, _nameBk);
}

void BalloonController::SetBalloon(const std::string& characterName, CharacterPosition characterPosition,
                                   const std::string& scenario) {
    Super::SetBalloon(characterName, characterPosition, scenario);
    SetName(characterName);
}

void BalloonController::SetName(const std::string& name) {
    ComponentEx::SetText(_name, name);
}

void BalloonController::SetAllowPosition(CharacterPosition position) {
    // The lookup runs only when there is an arrow, so a balloon without one accepts any position.
    if (_ballonArrow) {
        _ballonArrow->SetLocalPosition(_allowPositions.at(position));
    }
}

void BalloonController::SetNameBk(CharacterPosition position) {
    if (_nameBk) {
        _nameBk->SetColor(_nameBkColor.at(position));
    }
}

// Tied to enabling, not to SetBalloon, so a new line in an open balloon plays nothing from here.
void BalloonController::WhenEnabled() {
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE194);
}

} // namespace Tamsel
