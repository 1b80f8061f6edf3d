#pragma once

#include "Prelude.h"
#include "battle/core/settings/EffectSettings.h"

namespace Tamsel::Battle::Presentation {

/// The two sound parameters of a battle: "FINISH_SLOW", which slows the music and sounds down through the finishing
/// hit stop, and "BGM_BATTLE_TENSION", which lowers the music's tension while the player idles or the continue
/// question is open. One tween runs for each; a new one ends the last.
namespace BattleAisacController {

constexpr const char* SlowControl = "FINISH_SLOW";
constexpr const char* TensionControl = "BGM_BATTLE_TENSION";

/// Ends both tweens, forgets a lowered tension and sets "FINISH_SLOW" (music and sounds) to the hit stop's default
/// and "BGM_BATTLE_TENSION" to the tension's default; at each battle start.
void Initialize();
/// Tweens "FINISH_SLOW" of the music and every sound player, kept between Start and End; `done` when it ends.
void Slow(const AisacSetting& setting, Action<> done = {});
/// Tweens the music's "BGM_BATTLE_TENSION".
void SetTension(const AisacSetting& setting);
void SetTensionDownForLeave();
/// Only after a lowering.
void SetTensionUpForLeave();
void SetTensionDownForContinue();
void SetTensionUpForContinue();
void KillTween(Subscription& tween);

bool IsTensionDown();

} // namespace BattleAisacController

} // namespace Tamsel::Battle::Presentation
