/*
 * Turns the mana gathered in battle into uses of the party's team skill. Init loads the skill and
 * the icon and subscribes to the score's mana total, so that each change redraws the counter and
 * the gauge. The number of bonuses already fired lives in the score as MachinaCount, and what is
 * still open is always worked out from the two. Score and parameters are fetched through the
 * BattleManager at each use, with null or 0 standing in when there is no manager.
 */
#include "battle/core/manabonus/ManaBonusManager.h"

#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel::Battle::ManaBonus {

DESCRIBE(ManaBonusManager) {
    FIELDS(_anchor, _gauge, _counter, _lim);
    // Code below tests these two for null before use, whereas the fields above are used without a
    // test.
    OPTIONAL_FIELDS(_prefab, _icon);
}

namespace {

std::shared_ptr<BattleScore> CurrentScore() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}

BattleParamPtr CurrentParam() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->Param : nullptr;
}

} // namespace

int ManaBonusManager::TeamSkillNeeds() {
    const BattleParamPtr param = CurrentParam();
    return param ? param->TeamSkillNeeds() : 0;
}

int ManaBonusManager::GroupMachinaId() {
    const BattleParamPtr param = CurrentParam();
    return param ? param->GroupMachinaId() : 0;
}

int ManaBonusManager::TeamSkillId() {
    const BattleParamPtr param = CurrentParam();
    return param ? param->TeamSkillId() : 0;
}

void ManaBonusManager::Init() {
    _skill = Combat::PCMainSkillData::Create(TeamSkillId());
    const int machina = GroupMachinaId();
    if (machina > 0) {
        if (_icon) {
            // Hidden until the sprite arrives, so no empty picture shows meanwhile; a load that
            // yields null leaves it hidden.
            _icon->Owner().SetActive(false);
        }
        const Ref<BattleManager> manager = BattleManager::Instance();
        if (manager && manager->AssetBundleLoader) {
            manager->AssetBundleLoader->Load<Sprite>(
                ItemIconDistributor::GetItemIconPath({ItemCategory::GroupMachina, machina}), _iconBundle,
                Bind(this, [this](const std::shared_ptr<Sprite>& sprite) {
                    // The callback may run well after Init, so the icon is tested again.
                    if (!_icon) {
                        return;
                    }
                    _icon->SetSprite(sprite);
                    _icon->Owner().SetActive(sprite != nullptr);
                }));
        }
        const std::shared_ptr<BattleScore> score = CurrentScore();
        if (_skill && score) {
            // Subscribed only when a group machina, a skill and a score exist; without them the
            // gauge has nothing to count towards.
            score->TotalMana.OnChangeCallBack.Add(this, [this](int total, int) { OnManaUpdate(total); });
        }
    }
    _anchor->SetActive(machina > 0);
}

// Counts fired bonuses too: 250 mana with a need of 100 gives 2, whether or not one has been used.
// The need is tested first because it is the divisor.
int ManaBonusManager::BonusReadyCount() const {
    const int need = TeamSkillNeeds();
    const std::shared_ptr<BattleScore> score = CurrentScore();
    if (!_skill || need == 0 || !score) {
        return 0;
    }
    return Math::Divide(score->TotalMana.Value(), need);
}

int ManaBonusManager::ManaBonusCount() const {
    const std::shared_ptr<BattleScore> score = CurrentScore();
    return score ? score->MachinaCount.Value() : 0;
}

int ManaBonusManager::SkillId() const {
    return _skill ? _skill->SkillId() : 0;
}

bool ManaBonusManager::CheckBonus() const {
    // With 2 ready and 1 fired, one is left to fire.
    return _skill && BonusReadyCount() - ManaBonusCount() > 0;
}

void ManaBonusManager::OnManaUpdate(int totalMana) {
    const int need = TeamSkillNeeds();
    // Only fired bonuses are taken off, so the counter may pass the need while bonuses wait. A
    // total of 250, a need of 100 and none fired show 250 and a ratio of 2.5; after one is fired
    // they show 150 and 1.5.
    const int counter = totalMana - need * ManaBonusCount();
    _counter->SetText(std::to_string(counter));
    _lim->SetText(std::to_string(need));
    _gaugeRatio = need == 0 ? 0 : static_cast<float>(counter) / static_cast<float>(need);
    _gauge->SetGaugeRatio(_gaugeRatio);
}

Routine ManaBonusManager::ActionBonus() {
    // Passing this check also proves that a score exists, since without one both counts are 0. The
    // lines below rely on that.
    if (!CheckBonus()) {
        co_return;
    }
    const std::shared_ptr<BattleScore> score = CurrentScore();
    // Counted before the first wait, so a second call during the effect already sees this bonus as
    // spent. The mana total itself does not change here, hence the explicit redraw that follows.
    score->MachinaCount.add(1);
    OnManaUpdate(score->TotalMana.Value());
    // Made before any wait, so the skill belongs to the member whose turn it is when the bonus is
    // fired.
    const std::shared_ptr<Combat::PCMainSkillCtrl> skill =
        _skill->MakeSkillCtrl(BattleManager::Instance()->RotationMember());
    if (_prefab) {
        const Ref<Node> effect = Instantiate(_prefab);
        // The gauge is on the HUD; the effect plays in the world, where the gauge shows.
        const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        effect->SetPosition(effects ? effects->WorldOfUIAnchor(_anchor) : _anchor->Position());
        Presentation::BattleVoice::PlayOther(VoiceAssets::VOICE::V067);
        const Ref<PlayModuleCtrlObjectBase> play = PlayModuleCtrlUtil::GetOrAddCtrlComponent(effect);
        if (!play) {
            Destroy(effect);
        } else {
            // An effect with a hit holds the team skill back until that hit (or its end, should the hit never
            // come); one without a hit lets the skill act at once while it plays on. Starting an effect switches
            // it off and on again, which drops a hit handler, so the handler is given once it plays.
            const Flag hit;
            effect->SetActive(true);
            play->Play();
            const Ref<Presentation::IEffectHitNotifier> notifier =
                effect->GetComponentInChildren<Presentation::IEffectHitNotifier>();
            if (notifier) {
                notifier->SetOnHit(hit.Setter());
            }
            // The handler holds its own reference to the effect and removes it at the end, even if
            // this routine has moved on to the skill by then.
            play->OnAnimationEnd().Add([effect, hit] {
                hit.Set();
                Destroy(effect);
            });
            if (notifier) {
                co_await Until(hit);
            }
        }
    }
    if (skill) {
        // Release comes only after the action has finished, as the routine waits for both steps in
        // turn.
        co_await Until([skill] { return skill->Ready(); });
        co_await skill->Action();
        skill->Release();
    }
}

} // namespace Tamsel::Battle::ManaBonus
