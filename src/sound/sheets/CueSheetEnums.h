#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// The game's fixed cue sheets. A member's name is the sheet's name.
ENUM(CueSheetId, int32_t, PRELOAD, BGM, SE, AMBIENCE, GACHA_SE, STORY_BGM, STORY_SE, STORY_AMB, BATTLE_BGM,
     ANIMATION_SE, INTRO_BATTLE_SE);

/// When a fixed sheet is loaded: at start-up, once the downloads are in, or on request.
ENUM(LoadType, int32_t, Preload, Resident, Temporary);

/// Whether a file lies in the download folder or in the shipped "includes" folder.
ENUM(SoundResourceType, int32_t, Download, Includes);

ENUM(SoundType, int32_t, Sound, Voice);

ENUM(SoundCategory, int32_t, BGM, SE, AMBIENCE, ANIMATION_SE, STORY_AMBIENCE, STORY_BGM, STORY_SE, STORY_VOICE,
     ENEMY_ANIMATION_SE, BISHAMON_SE, VOICE_0, VOICE_1, VOICE_2, VOICE_3);

} // namespace Tamsel
