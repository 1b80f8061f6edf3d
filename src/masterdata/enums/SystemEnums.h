#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// Which server the application settings point at.
ENUM(BuildEnvironment, int32_t, Local, Develop, Develop2, Staging, Production);

ENUM(DeployStatusType, int32_t, Setup, Staging, Production);

/// Whether a version of the application may still be played.
ENUM(VersionState, int32_t, Non, ShouldUpdate, MustUpdate);

/// What an input field lets the player type.
ENUM(InputTextType, int32_t, Nothing, Anything, Number);

/// How the server would like a refusal to be shown.
ENUM(BusinessErrorType, int32_t, None, Toast, Modal, Redirect);

ENUM(MediaFileCategory, int32_t, Sound = 1, Movie, Voice);

/// A new player's milestones, as reported to the offerwall under the annotation "Key".
ENUM(TapjoyStatus, int32_t, None, AppLunch, GameLogin, DownloadStart, TutorialGachaStart, TutorialGachaEnd, NickNameEnd,
     PrologueChoise, IntroStage1Buttle1Clear, IntroStage1Clear, IntroStage2Buttle1Start, IntroStage3Buttle2Start,
     IntroStage3Buttle4Start, IntroStage4Buttle1Start, IntroStage5Buttle1Start, IntroStage6Start, IntroStage6Clear,
     C1Stage1Buttle1Start, C1Stage2Buttle1Start);
EnumAnnotations AnnotationsOf(TapjoyStatus);

/// The milestones reported for install attribution.
ENUM(AdjustStatus, int32_t, AppLunch, GameLogin, DownloadEnd, TutorialGachaEnd, NickNameEnd, IntroStage1Clear,
     IntroStage6Battle1Clear, IntroStage6Battle2Clear, C1Stage07Battle3Clear, C1Stage12Battle3Clear,
     C1Stage15Battle3Clear, C2Stage07Battle3Clear, C2Stage11Battle3Clear, C2Stage15Battle3Clear, C3Stage09Battle3Clear,
     C3Stage13Battle3Clear, C3Stage15Battle3Clear, FirstPurchase, Purchase);

} // namespace Tamsel
