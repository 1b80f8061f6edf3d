/*
 * Makes the common battle effects: damage numbers, buff texts, projectiles, wave and result
 * banners, counters and dropped treasure. The usual path is that Template finds the template of a
 * kind, a pooler or CreateObject copies it, and the copy is placed, shown and played; treasure
 * takes its template from the chest settings instead. A missing template, anchor or component
 * generally ends in a null result, so callers have to check what they get. Damage numbers are
 * remembered per anchor in _lastPops, so that a later number can be shifted off the one before it.
 * Buff texts are made hidden and wait in their anchor's queue until it pops them.
 */
#include "battle/presentation/effects/BTLEffectManager.h"

#include "api/records/QuestRecords.h"
#include "battle/combat/AttackAddition.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "battle/presentation/effects/PartyDamagedPopEffect.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "battle/presentation/hud/BattleUIAttackCounter.h"
#include "battle/presentation/hud/BuffTextEffect.h"
#include "engine/core/Random.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/text/MainTexts.h"
#include "ui/counters/UILabelsLadder.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"
#include "util/pooling/PrefabPoolerManager.h"

#include <chrono>

namespace Tamsel::Battle::Presentation {

using Setting::Battle::BtlCommonEffect;

namespace {

/// Now, in 100-nanosecond ticks of the UTC clock.
int64_t UtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // One second is 10,000,000 ticks, and the count runs from the epoch of the system clock.
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Spells out the step from the pooler to its generator interface, so that the calls below can
// choose a pool by expression.
Ref<IObjectGenerator> AsGenerator(const Ref<PrefabPooler>& pool) {
    return pool;
}

/// A copy of the template under `parent` with its component T; a copy that lacks one goes back to its pool.
template <class T>
Ref<T> SpawnPart(BTLEffectManager& manager, const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab,
                 const Ref<Node>& parent) {
    const Ref<Node> made = manager.SpawnObject(generator, prefab, parent);
    if (!made) {
        return nullptr;
    }
    Ref<T> part = made->GetComponent<T>();
    if (!part) {
        // The caller gets null and so has no handle on the copy; without this it would stay out of
        // its pool for good.
        PrefabPoolNode::Despawn(made);
    }
    return part;
}

} // namespace

using Ctrl = BTLEffectManager::BtlCommonEffectCtrl;

Ref<Node> Ctrl::Template(BtlCommonEffect kind) const {
    // Without a setting there are no templates at all, which callers see as an ordinary null.
    return Setting ? (*Setting)[kind] : nullptr;
}

std::shared_ptr<BothSidesSupportEffectCtrlBase>
Ctrl::MakeCommonSideEffect(const BothSidesSupportEffectCtrlMaker& maker) {
    std::shared_ptr<BothSidesSupportEffectCtrlBase> ctrl = maker.MakeEffCtrl();
    if (ctrl) {
        // Controllers made here share one _CommonSideEffectManager, passed by address, and a
        // controller has to be initialised with it before it is handed out.
        ctrl->Init(&_CommonSideEffectManager);
    }
    return ctrl;
}

Ref<TamselEffectCtrl> Ctrl::MakeTamselEffect(Vec3 position, Tamsel::Element elm, int mana, bool big) {
    // If the battle, the facade or the anchor is missing, the target stays equal to the start, so
    // the projectile is still made but has nowhere to travel.
    Vec3 destination = position;
    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (battle && facade) {
        if (const Ref<Node> anchor = facade->GetPopAnchor(battle->RotationMember())) {
            // The anchor belongs to the UI while the projectile lives in the world, so its place
            // is converted first.
            destination = MGR.WorldOfUIAnchor(anchor);
        }
    }
    // The start goes first and the target second, which is the order the next overload works by.
    return MakeTamselEffect(position, destination, elm, mana, big);
}

// By what the body does, dst is where the projectile appears and src is what goes into Dest.
// Callers must pass the start first; swapping the two would make it fly backwards.
Ref<TamselEffectCtrl> Ctrl::MakeTamselEffect(Vec3 dst, Vec3 src, Tamsel::Element elm, int mana, bool big) {
    const Ref<Node> prefab = Template(big ? BtlCommonEffect::BigTamsel : BtlCommonEffect::Tamsel);
    if (!prefab) {
        return nullptr;
    }
    const Ref<TamselEffectCtrl> projectile =
        SpawnPart<TamselEffectCtrl>(MGR, AsGenerator(MGR.EffectPooler()), prefab, Ref<Node>());
    if (!projectile) {
        return nullptr;
    }
    const Ref<Node> made(&projectile->Owner());
    made->SetPosition(dst);
    // The size grows with the mana: 0 gives 0.7, 30 gives 1.0 and 50 gives 1.2, with no upper
    // limit here.
    const float scale = 0.7f + 0.01f * static_cast<float>(mana);
    made->SetLocalScale(Vec3(scale));
    projectile->Dest = src;
    made->SetActive(true);
    // With no element the projectile keeps the look it was spawned with.
    if (elm != Tamsel::Element::None) {
        projectile->SetElement(elm);
    }
    // The shot comes last, when the place, size, target and element are all set.
    projectile->Shot(0.3f);
    return projectile;
}

Ref<PartyDamagedPopEffect> Ctrl::PopSingleDamage(const std::shared_ptr<Party::PartyMember>& member,
                                                 const Combat::BattleAttackInfo& atk) {
    // The two unit overloads differ in the anchor lookup and in the flag, which later picks the
    // party's or the enemy's template.
    return PopSingleDamage(MGR.GetUpperUIAnchor(member), atk, true);
}

Ref<PartyDamagedPopEffect> Ctrl::PopSingleDamage(const std::shared_ptr<Combat::EnemyMonster>& enemy,
                                                 const Combat::BattleAttackInfo& atk) {
    return PopSingleDamage(MGR.GetUpperUIAnchor(enemy), atk, false);
}

Ref<PartyDamagedPopEffect> Ctrl::PopSingleDamage(const Ref<BattleUIPopAnchorBase>& anchor,
                                                 const Combat::BattleAttackInfo& atk, bool isPc) {
    return PopSingleNumber(anchor, atk.Damage, isPc, atk.Addition);
}

// Shows one number at an anchor. A null result does not prove that nothing appeared, since an
// instant death shows its own effect and still returns null.
Ref<PartyDamagedPopEffect> Ctrl::PopSingleNumber(const Ref<BattleUIPopAnchorBase>& anchor, int num, bool isPc,
                                                 AttackAddition add) {
    if (!anchor) {
        return nullptr;
    }
    // Death wins over the number: the damage is not shown at all, whatever its value.
    if (HasAny(add, AttackAddition::Death)) {
        PopInstantDeath(anchor);
        return nullptr;
    }
    const Ref<Node> prefab = Template(isPc ? BtlCommonEffect::PartyDamagedPop : BtlCommonEffect::EnemyDamagePop);
    const Ref<PartyDamagedPopEffect> pop =
        SpawnPart<PartyDamagedPopEffect>(MGR, AsGenerator(MGR.UIPooler()), prefab, anchor->CanvasTransform());
    if (!pop) {
        return nullptr;
    }
    const Ref<Node> made(&pop->Owner());
    pop->BornTime = UtcTicks();
    const auto& shift = Setting->DPop;
    const auto last = _lastPops.find(anchor);
    if (last != _lastPops.end() && last->second &&
        static_cast<float>(last->second->BornTime - pop->BornTime) < shift.ShiftSpanSec) {
        // The index counts on from the previous number and wraps at the limit: with a limit of 3
        // it runs 0, 1, 2, 0. A limit of 0 means no wrapping, and the test also keeps the modulo
        // from dividing by zero.
        const int next = last->second->PopIndex + 1;
        pop->PopIndex = shift.ShiftLimit != 0 ? next % shift.ShiftLimit : next;
    } else {
        pop->PopIndex = 0;
    }
    const Vec2 place = anchor->PositionInCanvas();
    Vec3 position{place.x, place.y, 0};
    // Index 0 stands exactly on the anchor. Higher ones get a random offset scaled by
    // ShiftDistance, so the index decides whether a number is moved, not how far.
    if (pop->PopIndex > 0) {
        const Vec2 scatter = Random::InsideUnitCircle() * shift.ShiftDistance;
        position.x += scatter.x;
        position.y += scatter.y;
    }
    made->SetLocalPosition(position);
    // Shown after it has been placed, so that it does not appear for a moment where the pooled
    // copy stood before.
    made->SetActive(true);
    pop->Init(num, add);
    BTLEffectManager::PlayOneShot(pop, true);
    // Stored after the lookup above, which needs the previous number. Replacing the entry also
    // tells the older number's end handler that it is no longer the latest.
    _lastPops[anchor] = pop;
    // The handler works on _lastPops through this, so the controller has to be alive when the
    // animation ends.
    pop->OnAnimationEnd().Add([this, anchor, pop] {
        const auto entry = _lastPops.find(anchor);
        // Clears the entry just for the number it still holds. If A ends after B has taken its
        // place, the entry holds B and is left alone; otherwise the next number would not find B.
        // The key stays with a null value, which the lookup above allows for.
        if (entry != _lastPops.end() && entry->second == pop) {
            entry->second = nullptr;
        }
    });
    return pop;
}

Ref<PlayModuleCtrlObjectBase> Ctrl::PopInstantDeath(const Ref<BattleUIPopAnchorBase>& anchor) {
    if (!anchor) {
        return nullptr;
    }
    const Ref<PlayModuleCtrlObjectBase> module = MGR.MakeEffect(
        AsGenerator(MGR.UIPooler()), Template(BtlCommonEffect::InstantDeathAffect), anchor->CanvasTransform());
    if (!module) {
        return nullptr;
    }
    const Vec2 place = anchor->PositionInCanvas();
    // The effect hangs under the anchor's canvas, so the place is local to that canvas and not a
    // world position.
    module->Owner().SetLocalPosition({place.x, place.y, 0});
    return BTLEffectManager::PlayOneShot(module, true);
}

Ref<PartyDamagedPopEffect> Ctrl::PopTotalNumber(const Ref<BattleUIPopAnchorBase>& anchor, int num, bool isPc) {
    // The side is settled here by the choice of template; the overload below does not read its own
    // flag for it.
    return PopTotalNumber(anchor, Template(isPc ? BtlCommonEffect::PartyDamagedPop : BtlCommonEffect::EnemyDamagePop),
                          num, false, true);
}

// Shows a total exactly on the anchor. It neither reads nor updates _lastPops, so totals are not
// scattered and do not shift the single numbers.
Ref<PartyDamagedPopEffect> Ctrl::PopTotalNumber(const Ref<BattleUIPopAnchorBase>& anchor, const Ref<Node>& prefab,
                                                int num, bool /*isPc*/, bool pool) {
    if (!anchor || !prefab) {
        return nullptr;
    }
    // Without pooling in the UI pooler, the copy comes from the simple pooler that the pooler
    // manager shares.
    const Ref<IObjectGenerator> generator =
        pool ? AsGenerator(MGR.UIPooler()) : Ref<IObjectGenerator>(PrefabPoolerManager::SimplePooler());
    const Ref<PartyDamagedPopEffect> pop =
        SpawnPart<PartyDamagedPopEffect>(MGR, generator, prefab, anchor->CanvasTransform());
    if (!pop) {
        return nullptr;
    }
    const Ref<Node> made(&pop->Owner());
    const Vec2 place = anchor->PositionInCanvas();
    made->SetLocalPosition({place.x, place.y, 0});
    made->SetActive(true);
    pop->Init(num, true);
    BTLEffectManager::PlayOneShot(pop, true);
    return pop;
}

Ref<BuffTextEffect> Ctrl::MakeBuffEffect(const std::shared_ptr<BattleUnit>& owner, std::string_view icon,
                                         std::string_view name, Color color, BuffCategory category) {
    if (!owner) {
        return nullptr;
    }
    // The side decides which type the unit is cast to. A unit that is not of that type becomes a
    // null pointer, and the anchor lookup is then asked with null.
    const Ref<BattleUIPopAnchorBase> anchor =
        owner->IsPlayerSide() ? MGR.GetUpperUIAnchor(std::dynamic_pointer_cast<Party::PartyMember>(owner))
                              : MGR.GetUpperUIAnchor(std::dynamic_pointer_cast<Combat::EnemyMonster>(owner));
    const Ref<BuffTextEffect> text = MakeBuffEffect(anchor, icon, name, color, category);
    // A text exists only if the anchor did, because the overload below returns null without one,
    // so the anchor needs no test of its own.
    if (text) {
        anchor->AddBuffPop(text);
    }
    return text;
}

// Prepares a text without showing or queueing it. Whoever calls this overload directly has to pass
// the text to AddBuffPop or pop it; otherwise it stays hidden and out of its pool.
Ref<BuffTextEffect> Ctrl::MakeBuffEffect(const Ref<BattleUIPopAnchorBase>& anchor, std::string_view icon,
                                         std::string_view name, Color color, BuffCategory category) {
    const Ref<Node> prefab = Template(BtlCommonEffect::BuffTxt);
    if (!anchor || !prefab) {
        return nullptr;
    }
    const Ref<BuffTextEffect> text =
        SpawnPart<BuffTextEffect>(MGR, AsGenerator(MGR.UIPooler()), prefab, anchor->CanvasTransform());
    if (!text) {
        return nullptr;
    }
    const Ref<Node> made(&text->Owner());
    const Vec2 place = anchor->PositionInCanvas();
    made->SetLocalPosition({place.x, place.y, 0});
    text->SetIcon(icon);
    text->SetText(name);
    text->SetColor(color);
    text->Category = category;
    // The text gives itself back when its animation ends, so the queue can forget it once it is
    // popped.
    text->OnAnimationEnd().Add([made] { PrefabPoolNode::Despawn(made); });
    // Hidden until its turn, since several texts may be waiting at the same anchor.
    made->SetActive(false);
    return text;
}

Ref<BuffTextEffect> Ctrl::MakeBuffBlockEffect(const std::shared_ptr<BattleUnit>& owner, std::string_view icon) {
    // Opaque red is the fallback when there is no setting to name a colour.
    const Color color = Setting ? Setting->BuffBlock.Color : Color{1, 0, 0, 1};
    // A blocked buff takes the same way as a granted one, through the owner's queue, so the two do
    // not overlap when they come together.
    return MakeBuffEffect(owner, icon, MainTexts::GetCommonTxt("IgnorBuffText"), color, static_cast<BuffCategory>(-1));
}

Ref<PlayModuleCtrlObjectBase> Ctrl::ShotWaveEffect(const Ref<Node>& parent) {
    const Ref<BattleManager> battle = BattleManager::Instance();
    // Without a battle the ordinary wave banner is used.
    const bool boss = battle && battle->BossWave();
    const Ref<Node> made =
        BTLEffectManager::CreateObject(Template(boss ? BtlCommonEffect::FinalWave : BtlCommonEffect::Wave), parent);
    if (!made) {
        return nullptr;
    }
    const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(made);
    if (!module) {
        // The banner is created outside the pools, so it is destroyed rather than despawned, here
        // and at the end of its animation.
        Destroy(made);
        return nullptr;
    }
    made->SetActive(true);
    module->Play(0);
    module->OnAnimationEnd().Add([made] { Destroy(made); });
    return module;
}

// The result banners are returned without being shown or played here and have no end handler, so
// starting and removing them is up to the caller.
Ref<PlayModuleCtrlObjectBase> Ctrl::MakeLoseEffect() {
    const Ref<Node> made =
        BTLEffectManager::CreateObject(Template(BtlCommonEffect::Lose), MGR.UpperUICanvas().Transform());
    return made ? PlayModuleCtrlUtil::GetOrAddCtrlComponent(made) : nullptr;
}

Ref<PlayModuleCtrlObjectBase> Ctrl::MakeWinEffect() {
    const Ref<Node> made =
        BTLEffectManager::CreateObject(Template(BtlCommonEffect::Win), MGR.UpperUICanvas().Transform());
    return made ? PlayModuleCtrlUtil::GetOrAddCtrlComponent(made) : nullptr;
}

Ref<PlayModuleCtrlObjectBase> Ctrl::ShotEffect(BtlCommonEffect kind, Vec3 position,
                                               const Ref<IObjectGenerator>& generator) {
    const Ref<Node> prefab = Template(kind);
    const Ref<PlayModuleCtrlObjectBase> module = MGR.MakeEffect(generator, prefab, Ref<Node>());
    if (!module) {
        return nullptr;
    }
    module->Owner().SetPosition(position);
    // Writes the template's own scale back, so that neither the spawning nor an earlier use of a
    // pooled copy shows in its size.
    module->Owner().SetLocalScale(prefab->LocalScale());
    return BTLEffectManager::PlayOneShot(module, true);
}

Ref<PlayModuleCtrlObjectBase> Ctrl::ShotEffect(BtlCommonEffect kind, Vec3 position) {
    return ShotEffect(kind, position, AsGenerator(MGR.EffectPooler()));
}

Ref<PlayModuleCtrlObjectBase> Ctrl::ShotTempEffect(BtlCommonEffect kind, Vec3 position) {
    // Differs from ShotEffect just in the pool that the copy is taken from.
    return ShotEffect(kind, position, AsGenerator(MGR.TempPooler()));
}

Ref<PlayModuleCtrlObjectBase> Ctrl::ShotLockEffect(Vec3 position) {
    const Ref<PlayModuleCtrlObjectBase> module =
        MGR.MakeEffect(AsGenerator(MGR.EffectPooler()), Template(BtlCommonEffect::Lock), position);
    return BTLEffectManager::PlayOneShot(module, true);
}

Ref<AutoDisableAnimatorCtrl> Ctrl::MakeFocusPanelEffect(Tamsel::Element elem, const Ref<Node>& tr) {
    const Ref<Node> made =
        MGR.SpawnObject(AsGenerator(MGR.EffectPooler()), Template(BtlCommonEffect::FocusPanelLight), tr);
    if (!made) {
        return nullptr;
    }
    const Ref<AutoDisableAnimatorCtrl> light = made->GetComponent<AutoDisableAnimatorCtrl>();
    if (light) {
        made->SetActive(true);
        // The element goes to the animator as its number, before Play, so that the run starts with
        // the right value.
        light->SetValue("Element", static_cast<int>(elem));
        light->Play();
    }
    return light;
}

// Shows the copy and leaves it running; giving it back is the caller's part.
Ref<Node> Ctrl::MakeFocusPanelLingEffect(const Ref<Node>& tr) {
    const Ref<Node> made =
        MGR.SpawnObject(AsGenerator(MGR.EffectPooler()), Template(BtlCommonEffect::FocusPanelLing), tr);
    if (made) {
        made->SetActive(true);
    }
    return made;
}

// The object must already be a child of the upper UI canvas, because the result is a local
// position there.
void Ctrl::PlaceOverWorld(const Ref<Node>& object, Vec3 world) const {
    // Two canvases take part: the effect canvas turns the world position into a screen point, and
    // the upper canvas turns that point into its own coordinates. The depth is dropped.
    const Vec3 screen = MGR.UICanvas().ConvertScreenPoint(world);
    const Vec2 local = MGR.UpperUICanvas().ConvertLocalPointInRect(screen);
    object->SetLocalPosition({local.x, local.y, 0});
}

Ref<BattleUIAttackCounter> Ctrl::MakeLinkCounter(int link, Vec3 position) {
    const Ref<Node> made = MGR.SpawnObject(AsGenerator(MGR.UIPooler()), Template(BtlCommonEffect::LinkCounter),
                                           MGR.UpperUICanvas().Transform());
    if (!made) {
        return nullptr;
    }
    const Ref<BattleUIAttackCounter> counter = made->GetComponent<BattleUIAttackCounter>();
    if (counter) {
        PlaceOverWorld(made, position);
        made->SetActive(true);
        counter->SetCount(link);
    }
    return counter;
}

Ref<UILabelsLadder> Ctrl::MakeAbilityLabels(Vec3 position) {
    const Ref<Node> made = MGR.SpawnObject(AsGenerator(MGR.UIPooler()), Template(BtlCommonEffect::AbilityLabels),
                                           MGR.UpperUICanvas().Transform());
    if (!made) {
        return nullptr;
    }
    const Ref<UILabelsLadder> labels = made->GetComponent<UILabelsLadder>();
    if (labels) {
        // Placed but not activated, unlike the link counter, so the caller can fill the labels
        // before showing them.
        PlaceOverWorld(made, position);
    }
    return labels;
}

Ref<DropTreasure> Ctrl::MakeItemDropEff(const std::shared_ptr<const Dropper>& drop, Vec3 position) {
    // A drop without an item category has nothing to show, so no chest is looked up.
    if (!drop || drop->ItemCategory == Tamsel::ItemCategory::None) {
        return nullptr;
    }
    const Ref<BattleSetting> settings = BattleSetting::Instance();
    const auto& boxes = settings ? settings->TreasureBox() : nullptr;
    const Setting::Battle::TreasureBoxSetting::ChestSetting* chest = boxes ? (*boxes)[drop->ChestId] : nullptr;
    // Any gap on the way, from the settings to the chest's own template, means no treasure.
    if (!chest || !chest->DropTreasure) {
        return nullptr;
    }
    // Instantiated directly and without a parent, so it belongs to no pool and its position is a
    // world position.
    const Ref<Node> made = ComponentEx::InstantiatePregfab(chest->DropTreasure, Ref<Node>());
    const Ref<DropTreasure> treasure = made ? made->GetComponent<DropTreasure>() : nullptr;
    if (treasure) {
        made->SetPosition(position);
        made->SetActive(true);
        treasure->Play();
    }
    return treasure;
}

} // namespace Tamsel::Battle::Presentation
