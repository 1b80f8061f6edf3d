/*
 * Loads the effects of abilities and controls those that go with a panel action.
 * AbilityEffectManager finds the bundle for an effect id, makes a control from the loaded asset
 * and initialises it with itself before handing it over. The panel control then plays the main,
 * lock and erase effects and passes on the main effect's hit and end. Bundle paths are kept in two
 * lists, temporary and other, so that each group can be unloaded by itself.
 */
#include "battle/combat/ability/AbilityEffect.h"

#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "framework/assets/AssetBundleResourceMgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/playback/PlayModule.h"

#include <ranges>

namespace Tamsel::Battle::Combat {

DESCRIBE(SkillPanelActionEffect) {
    OPTIONAL_FIELDS(MainEffect, PanelLockEffect, PanelEraseEffect, LockTimeSec, Changes);
}

DESCRIBE(BothSidesSupportPanelEffect) {}

DESCRIBE(AbilityEffectPack) {
    FIELDS(_effect);
}

std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> SkillPanelActionEffect::MakeEffCtrl() const {
    return MakePanelEffCtrl();
}

std::shared_ptr<SkillPanelActionEffectCtrl> SkillPanelActionEffect::MakePanelEffCtrl() const {
    return std::make_shared<SkillPanelActionEffectCtrl>(
        std::static_pointer_cast<const SkillPanelActionEffect>(shared_from_this()));
}

// Gives a control without an effect: its lock time and spans are 0, and its main shot finishes at
// once.
std::shared_ptr<SkillPanelActionEffectCtrl> SkillPanelActionEffect::MakeEmpty() {
    return std::make_shared<SkillPanelActionEffectCtrl>();
}

// The control

bool SkillPanelActionEffectCtrl::LockEffectValid() const {
    return Effect && Effect->PanelLockEffect;
}

float SkillPanelActionEffectCtrl::LockTime() const {
    // Without a lock effect the time is 0 even when an override is set.
    if (!LockEffectValid()) {
        return 0;
    }
    return OverrideLockTime.value_or(Effect->LockTimeSec);
}

bool SkillPanelActionEffectCtrl::Playing() const {
    return Manager && Manager->Playing();
}

void SkillPanelActionEffectCtrl::ShotMainEffect() {
    const Ref<PlayModuleCtrlObjectBase> played =
        Effect && Effect->MainEffect ? Shot(Effect->MainEffect, std::nullopt, false, 1) : nullptr;
    if (!played) {
        // Nothing was played, so no animation end will come to finish it later; no hit is reported
        // either.
        FinishFunction();
        return;
    }
    // Held weakly, so that the hit callback does not keep the control alive; a hit after its end
    // is ignored.
    const std::weak_ptr<SkillPanelActionEffectCtrl> self = weak_from_this();
    if (const Ref<Presentation::IEffectHitNotifier> notifier =
            played->Owner().GetComponent<Presentation::IEffectHitNotifier>()) {
        notifier->SetOnHit([self] {
            if (const std::shared_ptr<SkillPanelActionEffectCtrl> ctrl = self.lock()) {
                ctrl->HitFunction();
            }
        });
    }
    // The end holds the controller, so that whoever waits for it hears of it after the shot has let go.
    const auto finish = [ctrl = shared_from_this()] { ctrl->FinishFunction(); };
    // With nothing playing there is no end to wait for, so finish runs at once.
    if (played->IsPlaying()) {
        played->OnAnimationEnd().Add(finish);
    } else {
        finish();
    }
}

void SkillPanelActionEffectCtrl::ShotLockEffect(Vec3 position) {
    if (Effect && Effect->PanelLockEffect && Manager) {
        static_cast<void>(Manager->Shot3DEffect(Effect->PanelLockEffect, position, false, 1, true));
    }
}

void SkillPanelActionEffectCtrl::ShotEraseEffect(Vec3 position) {
    if (Effect && Effect->PanelEraseEffect && Manager) {
        static_cast<void>(Manager->Shot3DEffect(Effect->PanelEraseEffect, position, false, 1, true));
    }
}

float SkillPanelActionEffectCtrl::Span(int cellId) const {
    // The id is an index into Changes: with 3 entries, 0 to 2 give their value, while -1 and 3
    // give 0.
    if (!Effect || cellId < 0 || cellId >= static_cast<int>(Effect->Changes.size())) {
        return 0;
    }
    return Effect->Changes[static_cast<size_t>(cellId)];
}

// The loads

void AbilityEffectManager::Ready() {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        SetPooler(effects->TempPooler());
    }
}

void AbilityEffectManager::LoadAbilityEffect(int effectId, Answer callback, bool temporary) {
    const std::shared_ptr<const AbilityMasterItem> tables = MasterManager::Current().AbilityItem;
    // Exist is asked before the table is indexed; an unknown id is answered with null before this
    // method returns.
    const Row<AbilityEffectMaster> row = tables && tables->Effect.Exist(effectId) ? tables->Effect[effectId] : nullptr;
    if (!row) {
        callback(nullptr);
        return;
    }
    // Noted before the load starts, so an unload in the meantime includes it. A path requested
    // twice is noted twice and unloaded twice.
    const std::string path = Format(AbilityBundlePathFormat, row->EffectPath);
    (temporary ? _tmpLoadedBundles : _loadedBundles).push_back(path);
    const Life life = GetLife();
    AssetBundleResourceMgr::Load<Asset>(path, [this, callback, life](const AssetHandle<Asset>& asset) {
        // Once the manager is gone the callback is not called at all, not even with null.
        if (life.HasEnded()) {
            return;
        }
        std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker> maker;
        // The asset is either a pack that holds the maker or the maker itself; with anything else
        // the caller gets a null control.
        if (const auto pack = std::dynamic_pointer_cast<const AbilityEffectPack>(asset)) {
            maker = pack->_effect;
        } else {
            maker = std::dynamic_pointer_cast<const Presentation::BothSidesSupportEffectCtrlMaker>(asset);
        }
        std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> ctrl = maker ? maker->MakeEffCtrl() : nullptr;
        if (ctrl) {
            ctrl->Init(this);
        }
        callback(std::move(ctrl));
    });
}

void AbilityEffectManager::UnloadLoadedTemplateBundle() {
    // Goes from the newest load to the oldest; the clear afterwards keeps a second call from
    // unloading the same paths again.
    for (const std::string& path : std::views::reverse(_tmpLoadedBundles)) {
        AssetBundleResourceMgr::UnLoad(path);
    }
    _tmpLoadedBundles.clear();
}

void AbilityEffectManager::UnloadLoadedBundle() {
    for (const std::string& path : std::views::reverse(_loadedBundles)) {
        AssetBundleResourceMgr::UnLoad(path);
    }
    _loadedBundles.clear();
}

} // namespace Tamsel::Battle::Combat
