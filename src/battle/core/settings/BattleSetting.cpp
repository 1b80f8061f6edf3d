/*
 * Serves the battle's puzzle and combat values from whichever mode is selected, and keeps the
 * random buffers for drawing elements and types in step with it. AwakeObject has to run before
 * SetMode, because it fills the tables in which the buffers are looked up. SetMode then picks the
 * mode's setting, its combat setting and its spawn ratios, and announces the change. Ready
 * prepares the link bonuses and requests the buff settings, which arrive through a callback.
 */
#include "battle/core/settings/BattleSetting.h"

#include "battle/core/buff/BuffSetting.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/reflect/Describe.h"
#include "sound/sheets/CueSheetPackage.h"

namespace Tamsel::Battle {

DESCRIBE(BattleSetting) {
    FIELDS(_displaySetting, _bonusSetting, _elementSetting, _modeSetting);
    OPTIONAL_FIELDS(_hitStop, _feverTimeLimit, _damagedDelay, _linkBorder, _chainAnimeDelay, _abilityTagSetting,
                    _memberPanSetting, _RepellingSkillPoint, _MultiPlayTimeOutSec, _rebirthCost, _rebirthHpRatio,
                    DethStatusRatio, DangerHPRatio, _tbSetting, _accelBattleSpeed, _autoPlayDelay, _tensionSetting,
                    _cueSheetPackage, _voices);
}

namespace {

float SeededDraw() {
    return BattleManager::GetSyncRandom();
}

float UnseededDraw() {
    return BattleManager::GetRandom();
}

} // namespace

// Elements and types each get two buffers, one drawing from the synchronised random source and one
// from the ordinary source. AwakeObject decides which mode uses which.
BattleSetting::BattleSetting()
    : _buffSetRes(nullptr), _elemSyncRandomRatioBuffer(std::make_shared<RandomRatioBuffer>(6, SeededDraw)),
      _elemrandomRatioBuffer(std::make_shared<RandomRatioBuffer>(6, UnseededDraw)),
      _typeSyncRandomRatioBuffer(std::make_shared<RandomRatioBuffer>(15, SeededDraw)),
      _typerandomRatioBuffer(std::make_shared<RandomRatioBuffer>(15, UnseededDraw)) {}

void BattleSetting::AwakeObject() {
    if (_displaySetting) {
        _displaySetting->Ready();
    }
    // Normal and Begin point to the same buffer object, so whatever changes it for one shows in
    // the other. Fever has its own, fed by the unsynchronised source.
    _modePanelElementRandomRatioBuffer = {{PuzzleMode::Normal, _elemSyncRandomRatioBuffer},
                                          {PuzzleMode::Fever, _elemrandomRatioBuffer},
                                          {PuzzleMode::Begin, _elemSyncRandomRatioBuffer}};
    _modePanelTypeRandomRatioBuffer = {{PuzzleMode::Normal, _typeSyncRandomRatioBuffer},
                                       {PuzzleMode::Fever, _typerandomRatioBuffer},
                                       {PuzzleMode::Begin, _typeSyncRandomRatioBuffer}};
    _accelSpeed = _accelBattleSpeed;
    if (_bonusSetting) {
        _bonusSetting->Ready();
    }
}

int BattleSetting::Width() const {
    return _displaySetting ? _displaySetting->Width() : 0;
}

int BattleSetting::Height() const {
    return _displaySetting ? _displaySetting->Height() : 0;
}

// Null until a mode has been selected. The pointer leads into that mode's setting, so fetch it
// again after a mode change.
const AccelValueSetting* BattleSetting::Gravity() const {
    return _selectedModeSetting ? &_selectedModeSetting->Gravity() : nullptr;
}

const AccelValueSetting* BattleSetting::DirectionAccel() const {
    return _selectedModeSetting ? &_selectedModeSetting->DirectionAccel() : nullptr;
}

float BattleSetting::DesasterFirstDelay() const {
    return _selectedModeSetting ? _selectedModeSetting->DesasterFirstDelay() : 0;
}

float BattleSetting::DesasterDelay() const {
    return _selectedModeSetting ? _selectedModeSetting->DesasterDelay() : 0;
}

float BattleSetting::DesasterChainSec() const {
    return _selectedModeSetting ? _selectedModeSetting->DesasterChainSec() : 0;
}

std::shared_ptr<const Puzzle::ScoreSetting> BattleSetting::Score() const {
    return _selectedModeSetting ? _selectedModeSetting->Score() : nullptr;
}

std::shared_ptr<const Puzzle::FeverPointSetting> BattleSetting::Fever() const {
    return _selectedModeSetting ? _selectedModeSetting->Fever() : nullptr;
}

// This getter and the three after it read the mode's setting without a fallback, so SetMode must
// have found a mode before they are called.
float BattleSetting::GenerateSpan() const {
    return _selectedModeSetting->GenerateSpan();
}

float BattleSetting::GenerateSec() const {
    return _selectedModeSetting->GenerateSec();
}

float BattleSetting::LinkAnimationDelayTime() const {
    return _selectedModeSetting->LinkAnimationDelayTime();
}

float BattleSetting::LinkAnimationTime() const {
    return _selectedModeSetting->LinkAnimationTime();
}

void BattleSetting::SetMode(PuzzleMode mode) {
    if (_displaySetting) {
        // Done before the lookup, so the display follows the requested mode even when no setting
        // exists for it or it is already selected.
        _displaySetting->SetFeverMode(mode == PuzzleMode::Fever);
    }
    const auto found =
        std::ranges::find_if(_modeSetting, [mode](const std::shared_ptr<const Puzzle::ModeSetting>& setting) {
            return setting && setting->Mode() == mode;
        });
    // Selecting the current mode again is a no-op: the ratios are not set anew, listeners are not
    // called, and a combat chosen through SwitchCombat stays.
    if (found == _modeSetting.end() || *found == _selectedModeSetting) {
        return;
    }
    _selectedModeSetting = *found;
    _selectedCombat = _selectedModeSetting->Combat();
    _elmRatios.setBaseRatio(_selectedModeSetting->SpawnRatio(), ElementBuffer(mode));
    _typeRatios.setBaseRatio(_selectedModeSetting->SpawnTypeRatio(), TypeBuffer(mode));
    // Raised last, so listeners already read the new mode's combat and ratios.
    OnModeChange();
}

// Changes the combat setting alone; the spawn ratios, the mode's timings and the display stay, and
// OnModeChange is not raised. A mode without a setting keeps the current combat.
void BattleSetting::SwitchCombat(PuzzleMode mode) {
    const auto found =
        std::ranges::find_if(_modeSetting, [mode](const std::shared_ptr<const Puzzle::ModeSetting>& setting) {
            return setting && setting->Mode() == mode;
        });
    if (found != _modeSetting.end()) {
        _selectedCombat = (*found)->Combat();
    }
}

// Puts a null base in place of the mode's spawn ratio; the next SetMode that really changes the
// mode supplies one again.
void BattleSetting::FormatElemRatio(PuzzleMode mode) {
    _elmRatios.setBaseRatio(nullptr, ElementBuffer(mode));
}

void BattleSetting::FormatTypeRatio(PuzzleMode mode) {
    _typeRatios.setBaseRatio(nullptr, TypeBuffer(mode));
}

// The link masters are initialised first because SetCombatRatio hands one of them to the combat at
// the end. Without a manager or its loader the buff request is skipped and the rest still runs.
void BattleSetting::Ready() {
    LinkNormalRatioMaster->Init();
    LinkFeverRatioMaster->Init();
    if (const Ref<BattleManager> manager = BattleManager::Instance(); manager && manager->AssetBundleLoader) {
        _buffSetRes = std::make_shared<ABResData<BuffSetting>>();
        manager->AssetBundleLoader->Load(
            BuffSetting::AssetPath, _buffSetRes,
            Bind(this, [this](const std::shared_ptr<Asset>& asset) { OnBuffLoaded(asset); }));
    }
    SetCombatRatio(false);
}

void BattleSetting::OnBuffLoaded(const std::shared_ptr<Asset>& asset) {
    // A null asset or one of another type fails the cast, and the buff setting held so far is
    // kept.
    if (auto setting = std::dynamic_pointer_cast<const BuffSetting>(asset)) {
        _buffSetting = std::move(setting);
        _buffSetting->Ready();
    }
}

// Affects only the combat selected at this moment; one selected later is not touched by this call,
// and with none selected nothing happens.
void BattleSetting::SetCombatRatio(bool fever) {
    if (_selectedCombat) {
        _selectedCombat->SetLinkMaster(fever ? LinkFeverRatioMaster : LinkNormalRatioMaster);
    }
}

void BattleSetting::RefleshRatio() {
    const std::shared_ptr<RandomRatioBuffer>& buffer = _elemSyncRandomRatioBuffer;
    // Clearing first keeps repeated calls from piling up, since the totals below are summed from
    // scratch each time.
    buffer->Adjusts().Reset();
    std::vector<int> totals(6, 0);
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Score()) {
        // Only the per-element sums are wanted, so the returned overall ratio is dropped. Without
        // a manager or score the totals stay 0 and add nothing.
        manager->Score()->MembersScore().GetTotalEfficacy(BuffAffect::ElementLot, &totals);
    }
    for (int i = 0; i < 6; ++i) {
        // Per mille becomes a ratio: members with 100 and 150 for element 2 give a total of 250,
        // which raises its adjustment by 0.25.
        buffer->Adjusts().Set(i, buffer->Adjusts()[i] + static_cast<float>(totals[static_cast<size_t>(i)]) / 1000);
    }
    // Comes after the loop so that the buffer is refreshed with all six adjustments in place.
    buffer->Reflesh();
}

// The lookup throws std::out_of_range for a mode that AwakeObject did not enter.
const std::shared_ptr<RandomRatioBuffer>& BattleSetting::ElementBuffer(PuzzleMode mode) const {
    return _modePanelElementRandomRatioBuffer.at(mode);
}

const std::shared_ptr<RandomRatioBuffer>& BattleSetting::TypeBuffer(PuzzleMode mode) const {
    return _modePanelTypeRandomRatioBuffer.at(mode);
}

} // namespace Tamsel::Battle
