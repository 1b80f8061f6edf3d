#include "battle/combat/ability/AbilityEffect.h"

#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/EffectHitNotifier.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "framework/assets/AssetBundleResourceMgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "util/playback/PlayModule.h"

#include <ranges>

namespace Tamsel::Battle::Combat {

DESCRIBE(SkillPanelActionEffect) {
    OPTIONAL_FIELDS(MainEffect, PanelLockEffect, PanelEraseEffect, LockTimeSec, Changes);
}

std::shared_ptr<SkillPanelActionEffectCtrl> SkillPanelActionEffect::MakeEffCtrl() const {
    return std::make_shared<SkillPanelActionEffectCtrl>(
        std::static_pointer_cast<const SkillPanelActionEffect>(shared_from_this()));
}

std::shared_ptr<SkillPanelActionEffectCtrl> SkillPanelActionEffect::MakeEmpty() {
    return std::make_shared<SkillPanelActionEffectCtrl>();
}

// The control

bool SkillPanelActionEffectCtrl::LockEffectValid() const {
    return Effect && Effect->PanelLockEffect;
}

float SkillPanelActionEffectCtrl::LockTime() const {
    if (!LockEffectValid()) {
        return 0;
    }
    return OverrideLockTime.value_or(Effect->LockTimeSec);
}

bool SkillPanelActionEffectCtrl::Playing() const {
    return _playing && _playing->IsPlaying();
}

void SkillPanelActionEffectCtrl::ShotMainEffect() {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    if (!Effect || !Effect->MainEffect || !effects) {
        FinishFunction();
        return;
    }
    const Ref<PlayModuleCtrlObjectBase> played =
        effects->MakeOneShotEffect(Effect->MainEffect, Effect->MainEffect->Position());
    if (!played) {
        FinishFunction();
        return;
    }
    _playing = played;
    const std::weak_ptr<SkillPanelActionEffectCtrl> self = weak_from_this();
    if (const Ref<Presentation::EffectHitNotifier> notifier =
            played->Owner().GetComponent<Presentation::EffectHitNotifier>()) {
        notifier->SetOnHit([self] {
            if (const std::shared_ptr<SkillPanelActionEffectCtrl> ctrl = self.lock()) {
                ctrl->HitFunction();
            }
        });
    }
    played->OnAnimationEnd().Add([self] {
        if (const std::shared_ptr<SkillPanelActionEffectCtrl> ctrl = self.lock()) {
            ctrl->_playing = nullptr;
            ctrl->FinishFunction();
        }
    });
}

void SkillPanelActionEffectCtrl::ShotLockEffect(Vec3 position) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    if (Effect && Effect->PanelLockEffect && effects) {
        static_cast<void>(effects->MakeOneShotEffect(Effect->PanelLockEffect, position));
    }
}

void SkillPanelActionEffectCtrl::ShotEraseEffect(Vec3 position) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    if (Effect && Effect->PanelEraseEffect && effects) {
        static_cast<void>(effects->MakeOneShotEffect(Effect->PanelEraseEffect, position));
    }
}

float SkillPanelActionEffectCtrl::Span(int cellId) const {
    if (!Effect || cellId < 0 || cellId >= static_cast<int>(Effect->Changes.size())) {
        return 0;
    }
    return Effect->Changes[static_cast<size_t>(cellId)];
}

// The loads

void AbilityEffectManager::Ready() {
    // TODO(battle/presentation): take the effect manager's temporary pool once the combined-effect controller exists.
}

void AbilityEffectManager::LoadAbilityEffect(int effectId, Answer callback, bool temporary) {
    const std::shared_ptr<const AbilityMasterItem> tables = MasterManager::Current().AbilityItem;
    const Row<AbilityEffectMaster> row = tables && tables->Effect.Exist(effectId) ? tables->Effect[effectId] : nullptr;
    if (!row) {
        callback(nullptr);
        return;
    }
    const std::string path = Format(AbilityBundlePathFormat, row->EffectPath);
    (temporary ? _tmpLoadedBundles : _loadedBundles).push_back(path);
    const Life life = GetLife();
    AssetBundleResourceMgr::Load<Asset>(path, [callback, life](const AssetHandle<Asset>& asset) {
        if (life.HasEnded()) {
            return;
        }
        // TODO(battle/presentation): an ability effect pack and the both-sides makers, once they exist.
        if (const auto definition = std::dynamic_pointer_cast<const SkillPanelActionEffect>(asset)) {
            callback(definition->MakeEffCtrl());
            return;
        }
        callback(nullptr);
    });
}

void AbilityEffectManager::UnloadLoadedTemplateBundle() {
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
