#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// What a line of a story script does.
ENUM(ScenarioCommand, int32_t, CharacterOn, EnemyOn, CharacterOff, CharacterMotion, LineOn, LineCutIn, ResetLine,
     DynamicCutScene, StartDynamicScene, StopDynamicScene, ItemIn, FadeIn, FadeOut, PlaceName, Bg, BgEffect, BgOff,
     Emotion, PlayEffect, StopEffect, SoundPlay, SoundStop, PlayAnimation, Line, Movie, ClearAnimation, Selection,
     DummyOn, DummyOFF, None, Jump, Wait, DynamicCharacterOn, DynamicCharacterOff, DynamicCharacterMotion,
     DynamicCharacterAnimator, DynamicLine, DynamicResetLine, DynamicPlaceName, DynamicBg, DynamicPlayEffect,
     DynamicStopEffect, DynamicPlaySound, DynamicStopSound, DynamicFadeIn, DynamicFadeOut, DynamicWait);

ENUM(ScenarioBgEffect, int32_t, Quake, QuakeOut);

ENUM(ScenarioAnimationType, int32_t, None, StartOnPlayOnce, StartOnPlayWaiting);

ENUM(ScenarioCharacterType, int32_t, None = 1, Item, Pc, Npc, Monster);

ENUM(ScenarioFontSize, int32_t, Nomal = 1, Small, Big);

ENUM(BalloonType, int32_t, Normal = 1, Narration, Makina, HighLight);

ENUM(LineBalloonType, int32_t, Normal = 1, HighLight, Mind, HideNarration, HideNormal, HideHighLight, MakinaNormal,
     MakinaHighLight, MakinaMind, MakinaHideNarration, MakinaHideNormal, MakinaHideHighLight, Machine, HideMachine,
     HideSound, MakinaMachine, MakinaHideMachine, MakinaHideSound);

ENUM(MotionType, int32_t, Idle = 1, Attack, Blank, Smile, Anger, Shy, Wonder, Pain, Others1, Others2, Others3, Tap);

ENUM(EmotionType, int32_t, Love = 1, Question, Sweat, Anger, Unclear, Wonder, Blue, Aha, Happy);

ENUM(CharacterPosition, int32_t, None, Left, Center, Right, UpperLeft, Upper, UpperRight, LowerLeft, Lower, LowerRight,
     All);

ENUM(WindowShape, int32_t, None, SmallSquare, MidiumSquare, LargeSquare, LargeRectangle, SmallTrapezoid,
     MidiumTrapezoid, LargeTrapezoid, NoneWindow);

/// When a row of the junction's routing table applies.
ENUM(SceneTransitionConditionType, int32_t, None, TutorialNotCleared, CurrentQuestId, MachinaNotSetAndCurrentQuestId);

/// When a tutorial guide is due.
ENUM(TutorialConditionType, int32_t, None, TutorialNotCleared, CurrentQuestId, MachinaNotSetAndCurrentQuestId,
     AutoOrganize, FirstTime, CurrentQuestAndFirstTime);

ENUM(ArchiveCharacterTab, int32_t, Character, SpecialIllust);

ENUM(ArchiveScenarioTab, int32_t, Person, Belongings, Enemy, Place);

} // namespace Tamsel
