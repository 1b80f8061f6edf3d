#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel::Introduct {

/// The commands of an introduction script, by the name or number that its first field gives.
ENUM(CommandId, int32_t, CharacterLoad, CharacterUnload, CharacterShow, CharacterHide, CharacterName,
     CharacterTalkFaceMotion, CharacterTalkOnly, CharacterMotion, CharacterSetPosition, CharacterMoveSpeed,
     CharacterMoveTime, CharacterDirection, CharacterShowBalloon, CharacterHideBalloon, CharacterOrder,
     CharacterEmotion, CharacterFace, CharacterEffectShow, CharacterEffectHide, CameraMove, CameraMoveSpeed,
     CameraLookAt, CameraArea, CameraAnimation, CameraZoom, CameraZoomSpeed, TalkShow, TalkHide, TalkClear, WindowOpen,
     WindowClose, PanelShowAll, PanelHideAll, ScreenSetType, ScreenFadeOut, ScreenFadeIn, ItemShow, ItemHide, SePlay,
     SeStop, BgmPlay, BgmStop, AllSoundStop, Timer, Narration, DownloadConfirm, DownloadStart, FreeMove, SkipAllow,
     GachaPrepare, TODO);

/// Every command has this many argument slots.
ENUM(ArgIndex, int32_t, Max = 14);

/// The script editor's label of each command, in the order of CommandId.
std::string_view DescriptionOf(CommandId id);

} // namespace Tamsel::Introduct
