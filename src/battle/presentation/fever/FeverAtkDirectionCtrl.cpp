/*
 * Runs the attack that closes a fever as one coroutine. Ready starts loading the member's asset,
 * and ProcessFeverAtkDirection waits for that load, plays the begin effect, and has Release swap
 * the background and start the burst when that effect ends. The caller's playAtkFunc then deals
 * the damage, and the total is popped once the burst is over. The asset is unloaded at the end, so
 * Ready must be called again before the next attack.
 */
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"

#include "battle/core/party/PartyData.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/PartyDamagedPopEffect.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "battle/presentation/util/BattleUtil.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/playback/PlayModule.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel::Battle::Presentation {

using Setting::Battle::Fever::FerverATKDirectionResSetting;

DESCRIBE(FeverAtkDirectionCtrl) {
    // The flow gives the background player at start-up.
    OPTIONAL_FIELDS(BGPLayer);
}

// Members are compared as pointers, so the first voice is given only when both arguments are the
// same object, or both null.
VoiceAssets::VOICE FeverAtkDirectionCtrl::ChooseVoice(const std::shared_ptr<Party::PartyMember>& member,
                                                      const std::shared_ptr<Party::PartyMember>& rotation) {
    return member == rotation ? VoiceAssets::VOICE::V015 : VoiceAssets::VOICE::V010;
}

void FeverAtkDirectionCtrl::Ready(const std::shared_ptr<Party::PartyMember>& member) {
    // A null member drops the asset held so far.
    if (!member) {
        _dirRes.Unload();
        return;
    }
    // The member's FeverID fills the placeholder, so an ID of 12 loads "Fever/FeverDir12.asset".
    _dirRes.Load(Format(PathFormat, member->FeverID()));
}

void FeverAtkDirectionCtrl::Release(std::shared_ptr<FerverATKDirectionResSetting> res,
                                    Ref<PlayModuleCtrlObjectBase> burst) {
    if (res && res->Bg() && BGPLayer) {
        if (const Ref<Node> shown = BGPLayer->SwapFeverBG(res->Bg())) {
            if (const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(shown)) {
                module->Play(0);
                // The handler holds the player itself and not this controller, so it does not
                // depend on the controller still being there when the background ends.
                const Ref<BackGroundPlayer> player = BGPLayer;
                module->OnAnimationEnd().Add([player] {
                    if (player) {
                        player->PlayNone();
                    }
                });
            }
        }
    }
    if (burst) {
        burst->Owner().SetActive(true);
        burst->Play(0);
    }
}

Routine FeverAtkDirectionCtrl::ProcessFeverAtkDirection(int total, AttackFunction playAtkFunc) {
    // A load that finds nothing also ends the wait, so a missing asset never holds the battle.
    co_await BattleUtil::WaitUntil([this] { return _dirRes.IsLoaded(); });
    const std::shared_ptr<FerverATKDirectionResSetting> res = _dirRes.Resource();
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (!res) {
        Log::Warning("no fever attack asset: its damage lands at once");
        if (playAtkFunc) {
            // The damage must still be dealt, so it is given a duration of 0 and the span of a
            // default-made setting.
            co_await playAtkFunc(0, FerverATKDirectionResSetting{}.DamageSpan());
        }
    } else {
        const Ref<PlayModuleCtrlObjectBase> begin =
            effects ? effects->MakeEffect(effects->TempGenerator(), res->Begin(), Ref<Node>()) : nullptr;
        const Ref<PlayModuleCtrlObjectBase> burst =
            effects ? effects->MakeEffect(effects->TempGenerator(), res->Burst(), Ref<Node>()) : nullptr;
        // Made ahead but kept switched off until Release, so that it does not show during the
        // begin effect.
        if (burst) {
            burst->Owner().SetActive(false);
        }
        if (begin) {
            begin->Owner().SetActive(true);
            begin->Play(0);
            const Action<> release = Bind(this, [this, res, burst] { Release(res, burst); });
            // If the begin effect has nothing to play, its end is not awaited and the release
            // follows at once.
            if (begin->IsPlaying()) {
                begin->OnAnimationEnd().Add(release);
            } else {
                release();
            }
            // The references are tested on each check, because an effect may be destroyed during
            // the wait; that ends the wait.
            co_await BattleUtil::WaitWhile([begin] { return begin && begin->IsPlaying(); });
            if (begin) {
                Destroy(Ref<Node>(&begin->Owner()));
            }
        }
        // This delay runs from the end of the begin effect, while the background and the burst are
        // already playing.
        co_await BattleUtil::WaitForSeconds(res->DamageDelaySec());
        if (playAtkFunc) {
            co_await playAtkFunc(res->DamageSec(), res->DamageSpan());
        }
        co_await BattleUtil::WaitWhile([burst] { return burst && burst->IsPlaying(); });
        const Ref<PartyDamagedPopEffect> pop =
            effects
                ? effects->Common().PopTotalNumber(effects->GetUpperUIAnchor(std::shared_ptr<Combat::EnemyMonster>()),
                                                   res->TotalPop(), total, false, true)
                : nullptr;
        if (pop) {
            // A pop that is switched off also ends the wait, even if it still counts as playing.
            co_await BattleUtil::WaitWhile([pop] { return pop && pop->IsPlaying() && pop->Owner().ActiveSelf(); });
        }
        if (burst) {
            Destroy(Ref<Node>(&burst->Owner()));
        }
    }
    // Reached with or without an asset, so both paths end with nothing loaded and the background
    // player told to show none.
    _dirRes.Unload();
    if (BGPLayer) {
        BGPLayer->PlayNone();
    }
}

} // namespace Tamsel::Battle::Presentation
