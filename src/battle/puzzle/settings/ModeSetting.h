/*
 * Holds the tuning values of one puzzle mode and hands them out read-only. The plain numbers live
 * in the setting itself, while spawn weights, score, fever and combat are shared pointers to const
 * settings, so that several modes can refer to the same one.
 */
#pragma once

#include "Prelude.h"
#include "battle/core/settings/CombatSetting.h"
#include "battle/puzzle/settings/PuzzleMode.h"
#include "battle/puzzle/settings/PuzzlePointSettings.h"
#include "util/flow/AccelValueCtrl.h"

namespace Tamsel::Battle::Puzzle {

/// The board's tuning in one puzzle mode: timings, gravity, spawn weights and point formulas.
class ModeSetting : public Asset {
    DESCRIBED(ModeSetting, Asset);

public:
    ModeSetting();

    PuzzleMode Mode() const { return _mode; }
    float GenerateSpan() const { return _generateSpan; }
    float GenerateSec() const { return _generateSec; }
    float LinkAnimationDelayTime() const { return _linkAnimationDelayTime; }
    float LinkAnimationTime() const { return _linkAnimationTime; }
    // A reference to the member, good only for as long as this setting lives.
    const AccelValueSetting& Gravity() const { return _gravity; }
    const AccelValueSetting& DirectionAccel() const { return _directionAccel; }
    float DesasterFirstDelay() const { return _desasterFirstDelay; }
    float DesasterDelay() const { return _desasterDelay; }
    float DesasterChainSec() const { return _desasterChainSec; }
    // Null until a setting has been given, as are the four shared settings below.
    const std::shared_ptr<const PanelSpawnSetting>& SpawnRatio() const { return _spawnRatio; }
    const std::shared_ptr<const PanelTypeSpawnSetting>& SpawnTypeRatio() const { return _spawnTypeRatio; }
    const std::shared_ptr<const ScoreSetting>& Score() const { return _score; }
    const std::shared_ptr<const FeverPointSetting>& Fever() const { return _fever; }
    /// The combat settings while this mode is in force.
    const std::shared_ptr<const Setting::Battle::CombatSetting>& Combat() const { return _combat; }

    // For tests, which make a setting in code.
    void SetTimes(float generateSpan, float generateSec, float linkDelay, float linkTime);
    // Changes the mode alone; no timing or weight follows it.
    void SetMode(PuzzleMode mode) { _mode = mode; }
    // Replaces both weights together, so a null for one of them clears it.
    void SetSpawn(std::shared_ptr<const PanelSpawnSetting> ratio, std::shared_ptr<const PanelTypeSpawnSetting> type) {
        _spawnRatio = std::move(ratio);
        _spawnTypeRatio = std::move(type);
    }

private:
    // The one required field of the asset; the values given to the fields below stand in when the
    // asset leaves them out.
    PuzzleMode _mode = PuzzleMode::Normal;
    float _generateSpan = 0;
    float _generateSec = 0;
    float _linkAnimationDelayTime = 0;
    float _linkAnimationTime = 0.5f;
    AccelValueSetting _gravity;
    AccelValueSetting _directionAccel;
    float _desasterFirstDelay = 0.3f;
    float _desasterDelay = 0.1f;
    float _desasterChainSec = 0.1f;
    std::shared_ptr<const PanelSpawnSetting> _spawnRatio;
    std::shared_ptr<const PanelTypeSpawnSetting> _spawnTypeRatio;
    std::shared_ptr<const ScoreSetting> _score;
    std::shared_ptr<const FeverPointSetting> _fever;
    std::shared_ptr<const Setting::Battle::CombatSetting> _combat;
};

} // namespace Tamsel::Battle::Puzzle
