#pragma once

#include "Prelude.h"
#include "battle/core/settings/CombatSetting.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/core/settings/SpawnRatio.h"
#include "battle/puzzle/settings/PuzzleMode.h"
#include "util/flow/AccelValueCtrl.h"
#include "util/instances/UniqueInstanceObject.h"

#include <map>
#include <memory>
#include <vector>

namespace Tamsel {
class CueSheetPackage;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class ModeSetting;
class PuzzleDisplaySetting;
class LinkBonusSetting;
class ScoreSetting;
class FeverPointSetting;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Presentation {
class BattleVoiceController;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle {

class BuffSetting;

/// The battle's tuning, filled in the battle scene: timings, board geometry, link bonuses, elements, modes, voices,
/// rebirth, chests, speeds, music tension, cue sheets and buffs. It also owns the element and panel type draws of new
/// panels and chooses the settings of the current puzzle mode.
class BattleSetting final : public UniqueInstanceObject<BattleSetting> {
    DESCRIBED(BattleSetting, Component);

public:
    BattleSetting();

    const std::shared_ptr<const BuffSetting>& Buff() const { return _buffSetting; }
    int FeverTimeLimit() const { return _feverTimeLimit; }
    float RebirthHpRatio() const { return _rebirthHpRatio; }
    int RebirthCost() const { return _rebirthCost; }

    /// As it was when the component woke.
    float AccelBattleSpeed() const { return _accelSpeed; }
    float AutoPlayDelay() const { return _autoPlayDelay; }
    const BgmTenstionSetting& TensionSetting() const { return _tensionSetting; }
    const std::shared_ptr<const CueSheetPackage>& CueSheetPackage() const { return _cueSheetPackage; }
    const HitStopSetting& HitStop() const { return _hitStop; }
    float DamagedDelay() const { return _damagedDelay; }
    int LinkBorder() const { return _linkBorder; }
    float ChainAnimationDelay() const { return _chainAnimeDelay; }
    const std::shared_ptr<Puzzle::PuzzleDisplaySetting>& Display() const { return _displaySetting; }
    const std::shared_ptr<Puzzle::LinkBonusSetting>& Bonus() const { return _bonusSetting; }
    const std::shared_ptr<const Setting::ElementSetting>& Elements() const { return _elementSetting; }
    const std::shared_ptr<const Setting::AbilityTagSetting>& AbilityTags() const { return _abilityTagSetting; }
    const std::shared_ptr<const Setting::Battle::MemberPanSetting>& MemberPan() const { return _memberPanSetting; }
    PuzzlePanelElementSpawn& ElemRatio() { return _elmRatios; }
    PuzzlePanelTypeSpawn& TypeRatio() { return _typeRatios; }
    int RepellingSkillPoint() const { return _RepellingSkillPoint; }
    int MultiPlayTimeOutSec() const { return _MultiPlayTimeOutSec; }
    const std::shared_ptr<const Setting::Battle::TreasureBoxSetting>& TreasureBox() const { return _tbSetting; }
    const Ref<Presentation::BattleVoiceController>& Voices() const { return _voices; }

    /// The board's size; 0 without a display setting.
    int Width() const;
    int Height() const;

    // The current mode's values. The refill and link timings need a selected mode.
    const AccelValueSetting* Gravity() const;
    const AccelValueSetting* DirectionAccel() const;
    float DesasterFirstDelay() const;
    float DesasterDelay() const;
    float DesasterChainSec() const;
    std::shared_ptr<const Puzzle::ScoreSetting> Score() const;
    std::shared_ptr<const Puzzle::FeverPointSetting> Fever() const;
    float GenerateSpan() const;
    float GenerateSec() const;
    float LinkAnimationDelayTime() const;
    float LinkAnimationTime() const;
    const std::shared_ptr<const Setting::Battle::CombatSetting>& Combat() const { return _selectedCombat; }
    const std::shared_ptr<const Puzzle::ModeSetting>& SelectedMode() const { return _selectedModeSetting; }

    /// Once at start-up: the link-ratio tables, the buff settings and the normal tables in force.
    void Ready();

    /// Selects the mode's settings and spawn weights; the display's fever rows follow the mode in any case.
    void SetMode(PuzzleMode mode);

    /// Only the combat settings follow the mode.
    void SwitchCombat(PuzzleMode mode);
    void SetCombatRatio(bool fever);

    /// Detach the draws from their settings, keeping their weights.
    void FormatElemRatio(PuzzleMode mode);
    void FormatTypeRatio(PuzzleMode mode);

    /// Weighs the seeded element draw by the party's element-lot buffs.
    void RefleshRatio();

    /// After SetMode selected another mode setting.
    Event<> OnModeChange;

    std::shared_ptr<LinkRatioMaster> LinkNormalRatioMaster = std::make_shared<LinkRatioMaster>("LinkRatioMaster");
    std::shared_ptr<LinkRatioMaster> LinkFeverRatioMaster = std::make_shared<LinkRatioMaster>("LinkRatioFeverMaster");

    const std::shared_ptr<RandomRatioBuffer>& SeededElementBuffer() const { return _elemSyncRandomRatioBuffer; }
    const std::shared_ptr<RandomRatioBuffer>& FeverElementBuffer() const { return _elemrandomRatioBuffer; }

    // Read by the settings of the mode in force.
    HitStopSetting _hitStop;
    int _feverTimeLimit = 10;
    float _damagedDelay = 1;
    int _linkBorder = 2;
    float _chainAnimeDelay = 0.01f;
    std::shared_ptr<Puzzle::PuzzleDisplaySetting> _displaySetting;
    std::shared_ptr<Puzzle::LinkBonusSetting> _bonusSetting;
    std::shared_ptr<const Setting::ElementSetting> _elementSetting;
    std::shared_ptr<const Setting::AbilityTagSetting> _abilityTagSetting;
    std::vector<std::shared_ptr<const Puzzle::ModeSetting>> _modeSetting;
    std::shared_ptr<const Setting::Battle::MemberPanSetting> _memberPanSetting;
    int _RepellingSkillPoint = 20;
    int _MultiPlayTimeOutSec = 20;
    int _rebirthCost = 30;
    float _rebirthHpRatio = 0.25f;
    float DethStatusRatio = 0.1f;
    float DangerHPRatio = 0.2f;
    std::shared_ptr<const Setting::Battle::TreasureBoxSetting> _tbSetting;
    Ref<Presentation::BattleVoiceController> _voices;
    float _accelBattleSpeed = 2;
    float _autoPlayDelay = 2;
    BgmTenstionSetting _tensionSetting;
    std::shared_ptr<const Tamsel::CueSheetPackage> _cueSheetPackage;

private:
    void AwakeObject() override;
    void OnBuffLoaded(const std::shared_ptr<Asset>& asset);
    const std::shared_ptr<RandomRatioBuffer>& ElementBuffer(PuzzleMode mode) const;
    const std::shared_ptr<RandomRatioBuffer>& TypeBuffer(PuzzleMode mode) const;

    std::shared_ptr<const BuffSetting> _buffSetting;
    PuzzlePanelElementSpawn _elmRatios;
    PuzzlePanelTypeSpawn _typeRatios;
    std::shared_ptr<const Puzzle::ModeSetting> _selectedModeSetting;
    std::shared_ptr<const Setting::Battle::CombatSetting> _selectedCombat;
    std::shared_ptr<ABResDataBase> _buffSetRes;
    std::shared_ptr<RandomRatioBuffer> _elemSyncRandomRatioBuffer;
    std::shared_ptr<RandomRatioBuffer> _elemrandomRatioBuffer;
    std::shared_ptr<RandomRatioBuffer> _typeSyncRandomRatioBuffer;
    std::shared_ptr<RandomRatioBuffer> _typerandomRatioBuffer;
    std::map<PuzzleMode, std::shared_ptr<RandomRatioBuffer>> _modePanelElementRandomRatioBuffer;
    std::map<PuzzleMode, std::shared_ptr<RandomRatioBuffer>> _modePanelTypeRandomRatioBuffer;
    float _accelSpeed = 2;
};

} // namespace Tamsel::Battle
