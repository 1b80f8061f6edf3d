/*
 * Turns the category's name into an enum value and hands the cue to the ambience, music or effects
 * manager.
 */
#include "sound/StorySound.h"

#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/sheets/CueSheetEnums.h"

namespace Tamsel {

bool PlayStorySound(std::string_view category, std::string_view cueName) {
    // An unknown name becomes BGM, which has no case below, so it reaches the default and gives
    // false.
    switch (ParseEnum<SoundCategory>(category).value_or(SoundCategory::BGM)) {
    case SoundCategory::STORY_AMBIENCE:
        AmbienceManager::Instance()->PlayStory(cueName);
        return true;
    case SoundCategory::STORY_BGM:
        BgmManager::Instance()->PlayStory(cueName);
        return true;
    case SoundCategory::STORY_SE:
        SeManager::Instance()->PlayStory(cueName, 0);
        return true;
    default:
        return false;
    }
}

} // namespace Tamsel
