/*
 * Drives two sound parameters of the battle, each through its own tween and its own setter. The
 * slow-down reaches the battle music and the sound players, the tension the music alone. The
 * tweens and the flag for a lowered tension are shared by the whole program, so they outlive a
 * battle until the initialization resets them. The paired down and up calls go through that flag:
 * an up without an earlier down does nothing.
 */
#include "battle/presentation/voices/BattleAisacController.h"

#include "battle/core/settings/BattleSetting.h"
#include "engine/animation/Tween.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"

#include <algorithm>

namespace Tamsel::Battle::Presentation::BattleAisacController {

namespace {

Subscription slowTween;
Subscription tensionTween;
bool isTensionDown = false;

void SetSlow(float value) {
    // Music and sounds are set independently, so one still follows when the other's manager is
    // missing.
    if (const auto bgm = BgmManager::Instance()) {
        bgm->SetAisacControl(BgmCategory::BATTLE, SlowControl, value);
    }
    if (const auto se = SeManager::Instance()) {
        se->SetAisacControlAllPlayer(SlowControl, value);
    }
}

void SetTensionValue(float value) {
    if (const auto bgm = BgmManager::Instance()) {
        bgm->SetAisacControl(BgmCategory::BATTLE, TensionControl, value);
    }
}

const BgmTenstionSetting* Tension() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? &setting->TensionSetting() : nullptr;
}

HitStopSetting HitStop() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->HitStop() : HitStopSetting{};
}

} // namespace

void KillTween(Subscription& tween) {
    tween.Dispose();
    tween = {};
}

void Initialize() {
    KillTween(slowTween);
    KillTween(tensionTween);
    isTensionDown = false;
    // Each parameter starts from its own setting, so that nothing of the last battle's slow-down or lowered tension
    // carries over.
    SetSlow(HitStop().DefaultAisacValue);
    const BgmTenstionSetting* tension = Tension();
    SetTensionValue(tension ? tension->DefaultAisacValue : BgmTenstionSetting{}.DefaultAisacValue);
}

void Slow(const AisacSetting& setting, Action<> done) {
    KillTween(slowTween);
    SetSlow(setting.Start);
    // std::clamp needs its lower bound first, and a setting may run downwards. From Start 1 to End
    // 0 the bounds become 0 and 1, and an ease that overshoots to -0.1 is set as 0.
    const float low = std::min(setting.Start, setting.End);
    const float high = std::max(setting.Start, setting.End);
    slowTween = Engine::Tween::Value(nullptr, setting.Start, setting.End, setting.Duration,
                                     [low, high](float value) { SetSlow(std::clamp(value, low, high)); },
                                     {.ease = setting.EaseType, .realTime = true, .onComplete = std::move(done)});
}

void SetTension(const AisacSetting& setting) {
    KillTween(tensionTween);
    SetTensionValue(setting.Start);
    tensionTween = Engine::Tween::Value(nullptr, setting.Start, setting.End, setting.Duration, &SetTensionValue,
                                        {.ease = setting.EaseType, .realTime = true});
}

void SetTensionDownForLeave() {
    // Set even without settings to tween from, so the matching up call still finds and clears it.
    isTensionDown = true;
    if (const auto* tension = Tension()) {
        SetTension(tension->LeaveDown);
    }
}

void SetTensionUpForLeave() {
    if (!isTensionDown) {
        return;
    }
    isTensionDown = false;
    if (const auto* tension = Tension()) {
        SetTension(tension->LeaveUp);
    }
}

void SetTensionDownForContinue() {
    isTensionDown = true;
    if (const auto* tension = Tension()) {
        SetTension(tension->ContinueDown);
    }
}

// Leave and continue share one flag, so the first up call of either kind uses up the lowering.
// After a down for leaving and a down for continuing, an up for continuing raises the tension and
// a later up for leaving returns early.
void SetTensionUpForContinue() {
    if (!isTensionDown) {
        return;
    }
    isTensionDown = false;
    if (const auto* tension = Tension()) {
        SetTension(tension->ContinueUp);
    }
}

bool IsTensionDown() {
    return isTensionDown;
}

} // namespace Tamsel::Battle::Presentation::BattleAisacController
