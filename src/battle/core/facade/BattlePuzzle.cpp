/*
 * Connects the puzzle board with the battle: the board gets its settings, random draws, units and
 * effects here, and hands over its links, explosions, damage and mana. Almost everything is looked
 * up at the moment of the call through the battle manager, the scene facade and the battle
 * settings, so most calls need a running battle scene. Little is kept between calls: the record of
 * the last link, which RewordLink stores and ShotExprosionTamsel uses up, and the holders of
 * loaded settings. Effects go to the battle's effect manager when there is one, and otherwise to
 * the board's own pool.
 */
#include "battle/core/facade/BattlePuzzle.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "battle/presentation/hud/UIClossPopNumberImageCtrl.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "sound/SeManager.h"
#include "util/camera/CameraCtrl.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle {

DESCRIBE(BattlePuzzle) {
    FIELDS(_board, _camera, _pool, _fixedAnchor);
    // A scene may leave these out, and the code that uses them copes with null; the pool above is
    // used without a test.
    OPTIONAL_FIELDS(_memberAnchor, _sencerEffect, _lockEffect, _focusEffect, _tamselEffect, _manaCounter);
}

namespace {

// Throws instead of answering null, so callers can use the result at once. The scene's settings
// object owns what is returned, and the reference must not outlive it.
BattleSetting& Settings() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!setting) {
        throw std::logic_error("The battle scene has no battle settings");
    }
    return *setting;
}

// Needs both a battle manager and its score; neither is tested here.
BattleScore& Score() {
    return *BattleManager::Instance()->Score();
}

} // namespace

// The settings in force

PuzzleMode BattlePuzzle::Mode() const {
    return BattleManager::Instance()->Mode().Value();
}

const Puzzle::ModeSetting& BattlePuzzle::CurrentMode() const {
    const auto& mode = Settings().SelectedMode();
    if (!mode) {
        // A mode has to be selected before the board reads its rules, as there is no default to
        // fall back on.
        throw std::logic_error("No mode setting is selected");
    }
    return *mode;
}

const std::shared_ptr<Puzzle::PuzzleDisplaySetting>& BattlePuzzle::Display() {
    return Settings().Display();
}

// Null when the settings hold no bonus. The pointer owns nothing, so it should be used at once and
// not stored.
const Puzzle::LinkBonusSetting* BattlePuzzle::Bonus() const {
    return Settings().Bonus().get();
}

float BattlePuzzle::ChainAnimationDelay() const {
    return Settings().ChainAnimationDelay();
}

// The event belongs to the settings object, so handlers added through this reference are
// registered there and not on the puzzle.
Event<>& BattlePuzzle::OnModeChange() {
    return Settings().OnModeChange;
}

std::string BattlePuzzle::PanelSkinName() const {
    return QuestMasterItemEx::GetPanelSkinName(BattleManager::Instance()->Quest);
}

void BattlePuzzle::LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) {
    // What the application ships, such as the default skin, is not in the bundles: it comes from the resources.
    std::string_view name = path;
    // Resources are asked for without the extension: "Battle/Skin.asset" becomes "Battle/Skin".
    // The last dot anywhere in the path counts, so a path without an extension must not have a dot
    // in a folder name.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    const std::shared_ptr<Asset> inResources = Resources::Load(name, Asset::StaticType());
    // A downloaded asset wins, and the shipped one stands in when the download gives null. Both
    // values are captured by copy because the load may end after this method has returned. The
    // callback receives null when neither source has the asset.
    const auto shipped = [inResources, loaded](const std::shared_ptr<Asset>& asset) {
        loaded(asset ? asset : inResources);
    };
    const Ref<BattleManager> manager = BattleManager::Instance();
    const auto& loader = manager->AssetBundleLoader;
    // A path is either shipped or downloaded, so the bundles are asked only for what is not shipped; the
    // introduction's loader reads its own copies from the resources.
    if (!loader || (inResources && !manager->IsIntroductionButtle)) {
        // Here the callback runs before LoadSetting returns, so a caller must have its own state
        // ready before it calls.
        shipped(nullptr);
        return;
    }
    // The holder keeps the object in use for as long as the battle lasts.
    auto holder = std::make_shared<ABResData<Asset>>();
    _settings.push_back(holder);
    loader->Load(path, holder, shipped);
}

// The odds come from the settings' ratio table at the moment of the draw, so a change there
// affects the next panel and not those already drawn.
PanelType BattlePuzzle::DrawPanelType() {
    return Settings().TypeRatio().getRandom();
}

Tamsel::Element BattlePuzzle::DrawElement() {
    return Settings().ElemRatio().getRandom();
}

int BattlePuzzle::GetSyncRandom(int range) {
    return BattleManager::GetSyncRandom(range);
}

// The member whose turn it is

Tamsel::Element BattlePuzzle::RotationElement() const {
    const auto member = BattleManager::Instance()->RotationMember();
    // None is also the answer when no member has the turn.
    return member ? member->Element() : Element::None;
}

bool BattlePuzzle::RotationIsDead() const {
    const auto member = BattleManager::Instance()->RotationMember();
    const auto score = member ? Score().GetScore(member) : nullptr;
    // A missing member or score counts as dead, so the board need not test for them separately.
    return !score || score->IsDeath();
}

// Without a member, a score or a buff control nothing is ignored.
PanelAdditionalKind BattlePuzzle::GetAdditionIgnor() const {
    const auto member = BattleManager::Instance()->RotationMember();
    const auto score = member ? Score().GetScore(member) : nullptr;
    return score && score->Buff ? score->Buff->GetIgnorePanelAddition() : PanelAdditionalKind::None;
}

bool BattlePuzzle::RotationHasBreaker() const {
    const auto member = BattleManager::Instance()->RotationMember();
    const auto score = member ? Score().GetScore(member) : nullptr;
    return score && score->Buff && score->Buff->IsExist(BuffKind::Breaker);
}

float BattlePuzzle::LinkBonusEfficacy() const {
    const auto member = BattleManager::Instance()->RotationMember();
    const auto score = member ? Score().GetScore(member) : nullptr;
    // Zero means no buff control was found to ask, or that it reports no efficacy for link
    // bonuses.
    return score && score->Buff ? static_cast<float>(score->Buff->GetEfficacy(BuffAffect::LinkBonus)) : 0;
}

// Tries the member's card on the HUD first, converted to a world position by the effect manager,
// then the scene's fixed anchor, and at last the origin. UnitPosition falls back on this method,
// so it has to give a position even when the effect manager or the facade is absent.
Vec3 BattlePuzzle::RotationAnchorPosition() const {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (effects && facade) {
        if (const Ref<Node> card = facade->GetPopAnchor(BattleManager::Instance()->RotationMember())) {
            return effects->WorldOfUIAnchor(card);
        }
    }
    return _memberAnchor ? _memberAnchor->Position() : Vec3(0);
}

// Units that panels act on

std::shared_ptr<Party::PartyMember> BattlePuzzle::Member(int slot) const {
    return (*BattleManager::Instance()->Party())[slot];
}

int BattlePuzzle::EnemyCount() const {
    return BattleManager::Instance()->Enemys()->Count();
}

int BattlePuzzle::MemberActiveCount() const {
    return BattleManager::Instance()->Party()->ActiveCount();
}

int BattlePuzzle::RotationIndex() const {
    return Score().RotationIndex.Value();
}

// A slot without a unit, or a unit without a score, counts as dead, so panels can treat an empty
// slot like a defeated one.
bool BattlePuzzle::IsUnitDead(Puzzle::PuzzleUnit unit) const {
    std::shared_ptr<UnitScore> score;
    if (unit.IsPlayer) {
        const auto member = Member(unit.Index);
        score = member ? Score().GetScore(member) : nullptr;
    } else {
        const auto enemy = (*BattleManager::Instance()->Enemys())[unit.Index];
        score = enemy ? Score().GetScore(enemy) : nullptr;
    }
    return !score || score->IsDeath();
}

// Turns the drawn member into its party slot, because panels address units by side and index: a
// member in the third slot gives index 2. Slot 0 is the answer when no slot holds the drawn
// member.
Puzzle::PuzzleUnit BattlePuzzle::RandomActiveMember() {
    const auto member = BattleManager::Instance()->GetRandomActiveMember();
    const auto& party = *BattleManager::Instance()->Party();
    for (int slot = 0; slot < party.Count(); ++slot) {
        if (party[slot] == member) {
            return {true, slot};
        }
    }
    return {true, 0};
}

// Gives a unit's full HP, not what it has left: the base HP of a member, the maximum in the score
// of an enemy. An absent unit gives 0.
int BattlePuzzle::UnitHP(Puzzle::PuzzleUnit unit) const {
    if (unit.IsPlayer) {
        const auto member = Member(unit.Index);
        return member ? member->BaseHP() : 0;
    }
    const auto enemy = (*BattleManager::Instance()->Enemys())[unit.Index];
    const auto score = enemy ? Score().GetScore(enemy) : nullptr;
    return score ? score->HP->Max() : 0;
}

// Members and enemies need different routes, because an enemy's anchor already has a world
// position while a member's card must be converted by the effect manager. A missing facade,
// manager or anchor leads to the rotation member's position.
Vec3 BattlePuzzle::UnitPosition(Puzzle::PuzzleUnit unit) const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (!facade) {
        return RotationAnchorPosition();
    }
    if (unit.IsPlayer) {
        // A member stands on the HUD, whose place in the world the effects know.
        const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        const Ref<Node> card = facade->GetAnchor(Member(unit.Index));
        return effects && card ? effects->WorldOfUIAnchor(card) : RotationAnchorPosition();
    }
    const auto& enemys = BattleManager::Instance()->Enemys();
    const Ref<Node> anchor = enemys ? facade->GetAnchor((*enemys)[unit.Index]) : nullptr;
    return anchor ? anchor->Position() : RotationAnchorPosition();
}

void BattlePuzzle::DamageUnit(Puzzle::PuzzleUnit unit, int damage, Tamsel::Element element) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    auto attack = std::make_shared<Combat::BattleAttackInfo>();
    if (unit.IsPlayer) {
        // A panel hurts a member directly, as a damage panel does.
        facade->DamagedPartyDirect(damage, element, Member(unit.Index));
        return;
    }
    // An enemy takes the rotation member's attack of that element, or true damage without one.
    attack->Damage = damage;
    attack->Element = element;
    // An element of None switches true damage on; with a real element it is switched off.
    attack->SetTrueDamage(element == Element::None);
    // The attack carries the rotation member's parameters as its owner. When nobody has the turn,
    // the owner is left as the attack was constructed.
    if (const auto member = BattleManager::Instance()->RotationMember()) {
        attack->Owner = member->ParamPackage();
    }
    facade->DamagedSingleEnemy(attack, (*BattleManager::Instance()->Enemys())[unit.Index]);
}

// The amount goes to the facade as given, without a limit set here. The facade must exist.
void BattlePuzzle::HealUnit(Puzzle::PuzzleUnit unit, int amount) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (unit.IsPlayer) {
        facade->HealdSinglePlayer(Member(unit.Index), amount, false);
    } else {
        facade->HealdSingleEnemy((*BattleManager::Instance()->Enemys())[unit.Index], amount);
    }
}

void BattlePuzzle::AddBuff(Puzzle::PuzzleUnit unit, const Puzzle::PuzzleBuff& buff) {
    // The panel's buff lands through its kind's setting; the panel's id owns it until the panel leaves the board.
    BuffInfo info;
    info.Kind = buff.Kind;
    info.Element = buff.Element;
    info.SetTurn(buff.Turn);
    info.SetEfficacy(buff.Efficacy);
    info.SetUniqueActionID(buff.UniqueActionId);
    info.SetOwnerUnitID(buff.OwnerUnitId);
    if (unit.IsPlayer) {
        // A buff for an empty slot is dropped without a message, and so is one for a missing enemy
        // below.
        if (const auto member = Member(unit.Index)) {
            Score().MembersScore().AddBuff(info, member);
        }
    } else if (const auto enemy = (*BattleManager::Instance()->Enemys())[unit.Index]) {
        Score().EnemysScore().AddBuff(info, enemy);
    }
}

int BattlePuzzle::RoundId() const {
    return BattleManager::Instance()->RoundId();
}

// What the board gives the battle

void BattlePuzzle::DamagedPartyDirect(int damage, Tamsel::Element element) {
    BattleSceneFacade::Instance()->DamagedPartyDirect(damage, element);
}

// The record is kept until ShotExprosionTamsel takes it. A second link before that shot replaces
// the first record, so each link should be followed by its own shot.
void BattlePuzzle::RewordLink(int link, const Ref<Puzzle::PanelBase>& panel) {
    _pendingRecord = BattleSceneFacade::Instance()->RewordLink(link, panel);
}

void BattlePuzzle::Explosion(Puzzle::ExplosionType type, const Ref<Puzzle::PanelBase>& panel,
                             std::optional<PanelAdditionalKind> ignored, const Ref<Node>& effect,
                             Tamsel::Element element) {
    BattleSceneFacade::Instance()->Explosion(type, panel, ignored, effect, element);
}

void BattlePuzzle::CalcLinkedPanel(AtkType type, Tamsel::Element element, int count) {
    BattleSceneFacade::Instance()->CalcLinkedPanel(type, element, count);
}

// Tells the facade only. The scene's optional counter is driven separately by CountUpManaCounter.
void BattlePuzzle::ManaCoutup(int mana, float seconds) {
    BattleSceneFacade::Instance()->ManaCoutup(mana, seconds);
}

void BattlePuzzle::CountUpManaCounter(int mana, float seconds) {
    if (_manaCounter) {
        _manaCounter->CountUp(mana, seconds);
    }
}

void BattlePuzzle::SetManaCounterFinal(bool final) {
    if (_manaCounter) {
        _manaCounter->TrySetFinal(final);
    }
}

void BattlePuzzle::ShotExprosionTamsel(Vec3 position, Tamsel::Element element) {
    // The exchange empties the stored record as it hands it over, so one link is credited to one
    // shot. Another shot without a new RewordLink passes null.
    BattleSceneFacade::Instance()->ShotExprosionTamsel(std::exchange(_pendingRecord, nullptr), position, element);
}

void BattlePuzzle::NotifyChangePuzzle() {
    BattleSceneFacade::Instance()->NotifyChangePuzzle();
}

void BattlePuzzle::UseTurn() {
    // Spends one turn by adding -1, so 5 becomes 4. No lower limit is applied here.
    Score().TurnNum.add(-1);
}

void BattlePuzzle::TryMaxLink(int link) {
    Score().Records.MaxLink.Try(link);
}

void BattlePuzzle::AddPanelClash(PanelType type) {
    Score().Records.PanelTypeClashTotal.Add(type, 1);
}

// The id alone does not tell which side carries the buff, as AddBuff can give one to a member or
// to an enemy, so both sides are asked to remove it.
void BattlePuzzle::RemoveLockBuff(int unitId) {
    Score().MembersScore().RemoveBuff(unitId);
    Score().EnemysScore().RemoveBuff(unitId);
}

// Sounds and voices

void BattlePuzzle::PlayRotationVoice(VoiceAssets::VOICE voice) {
    Presentation::BattleVoice::PlayRotation(voice);
}

namespace {

/// The voices and sounds of chains and links; shipped, so the introduction battle has them too.
std::shared_ptr<const Setting::ComboSoundsSetting> ComboSounds() {
    // Asked for on each call and not stored here. When the asset is missing, the three methods
    // below stay silent and the board plays on.
    return Resources::Load<Setting::ComboSoundsSetting>("Battle/ComboSounds");
}

} // namespace

void BattlePuzzle::PlayComboVoice(int chain) {
    if (const auto sounds = ComboSounds()) {
        sounds->PlayComboVoice(chain);
    }
}

void BattlePuzzle::PlayComboSE(int chain) {
    if (const auto sounds = ComboSounds()) {
        sounds->PlayComboSE(chain);
    }
}

void BattlePuzzle::PlayLinkSE(int link) {
    if (const auto sounds = ComboSounds()) {
        sounds->PlayLinkSE(link);
    }
}

// Effects

Ref<Node> BattlePuzzle::PlayEffect(const Ref<Node>& effect, Vec3 position) {
    // Scenes may leave effects unset, and ShotSencerEffect and ShotLockEffect pass theirs on
    // unchecked, relying on this test.
    if (!effect) {
        return nullptr;
    }
    // When the effect manager exists its answer is final: if it makes no module the result is
    // null, and the pool is not tried. The pool below serves scenes without that manager.
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        const auto module = effects->MakeOneShotEffect(effect, position);
        return module ? Ref<Node>(&module->Owner()) : nullptr;
    }
    return PlayModuleCtrlUtil::PlayPooledOnce(_pool, effect, _fixedAnchor, position);
}

// The caller owns the use of the node and gives it back through Despawn. A null prefab gives null,
// which Despawn accepts.
Ref<Node> BattlePuzzle::SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return prefab ? _pool->Spawn(prefab, parent) : nullptr;
}

void BattlePuzzle::Despawn(const Ref<Node>& node) {
    if (node) {
        PrefabPoolNode::Despawn(node);
    }
}

void BattlePuzzle::ShotSencerEffect(Vec3 position) {
    PlayEffect(_sencerEffect, position);
}

void BattlePuzzle::ShotLockEffect(Vec3 position) {
    PlayEffect(_lockEffect, position);
}

Ref<Node> BattlePuzzle::MakeFocusPanelEffect(Tamsel::Element /*element*/, const Ref<Node>& panel) {
    if (!_focusEffect || !panel) {
        return nullptr;
    }
    // The glow is a child of the panel, so it moves with it. The caller gets the node and has to
    // give it back when the focus ends.
    const Ref<Node> glow = _pool->Spawn(_focusEffect, panel);
    // The small step along z keeps the glow out of the panel's own plane.
    glow->SetLocalPosition({0, 0, -0.01f});
    glow->SetActive(true);
    return glow;
}

// True means that a flight has started and took over the callback. False means that nothing flies
// and the callback is dropped, so the caller must itself do what should have followed the arrival.
bool BattlePuzzle::MakeTamselEffect(Vec3 from, Vec3 to, Tamsel::Element element, int mana, bool large,
                                    Action<> reached) {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        if (const auto projectile = effects->Common().MakeTamselEffect(from, to, element, mana, large)) {
            // The callback is moved only once a projectile exists. If the manager makes none, it
            // is still intact for the pooled flight below.
            projectile->OnReachTarget = std::move(reached);
            return true;
        }
    }
    if (!_tamselEffect) {
        return false;
    }
    // The pooled flight uses only the two positions and the callback; element, mana and size do
    // not change how it looks.
    FlyPooled(_pool, _tamselEffect, _fixedAnchor, from, to, std::move(reached));
    return true;
}

Ref<CameraCtrl> BattlePuzzle::MainCamera() const {
    return BattleManager::Instance()->MainCamera();
}

} // namespace Tamsel::Battle
