#include "story/talk/BalloonController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"
#include "sound/SoundAssets.h"
#include "util/extensions/ComponentEx.h"

#include <map>

namespace Tamsel {

namespace {

constexpr Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

struct SpeakerLook {
    Vec3 arrowPosition;
    Color plateColor;
};

const std::map<CharacterPosition, SpeakerLook> SpeakerLooks = {
    {CharacterPosition::Left, {{28, -9, 0}, FromBytes(212, 67, 67)}},
    {CharacterPosition::Center, {{362, -9, 0}, FromBytes(93, 225, 115)}},
    {CharacterPosition::Right, {{650, -9, 0}, FromBytes(67, 98, 212)}},
};

} // namespace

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
    if (_ballonArrow) {
        _ballonArrow->SetLocalPosition(SpeakerLooks.at(position).arrowPosition);
    }
}

void BalloonController::SetNameBk(CharacterPosition position) {
    if (_nameBk) {
        _nameBk->SetColor(SpeakerLooks.at(position).plateColor);
    }
}

void BalloonController::WhenEnabled() {
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE194);
}

} // namespace Tamsel
