/*
 * Plays the title cue that content chose if it is one of the three accepted here; NONE stays
 * silent and any other cue throws.
 */
#include "ui/buttons/UIButtonTitleSoundPlayer.h"

#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

namespace Tamsel {

DESCRIBE(UIButtonTitleSoundPlayer) {
    FIELDS(CueId);
}

void UIButtonTitleSoundPlayer::PlaySE() {
    using enum SoundAssets::TITLE;
    if (CueId == SE047 || CueId == SE048 || CueId == SE049) {
        SeManager::Instance()->PlayTitle(CueId);
    } else if (CueId != NONE) {
        throw std::out_of_range(EnumToString(CueId) + " is not the sound of a title button");
    }
}

} // namespace Tamsel
