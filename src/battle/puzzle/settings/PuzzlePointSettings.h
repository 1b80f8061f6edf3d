#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnums.h"

// The weights of new panels and the formulas of points. Designers fill them; the defaults are fallbacks.

namespace Tamsel::Battle::Puzzle {

/// How likely a new panel is of each element.
class PanelSpawnSetting : public Asset {
    DESCRIBED(PanelSpawnSetting, Asset);

public:
    struct PanelSpawnRatio {
        /// Of no element, never spawned.
        PanelSpawnRatio();
        PanelSpawnRatio(Element element, float ratio) : _element(element), _ratio(ratio) {}

        Element _element;
        float _ratio = 0;

        RECORD(PanelSpawnRatio, _element, _ratio);
    };

    /// Null past the end.
    const PanelSpawnRatio* operator[](int index) const;
    const PanelSpawnRatio* operator[](Element element) const;
    int Count() const { return static_cast<int>(_ratios.size()); }
    void SetRatios(std::vector<PanelSpawnRatio> ratios) { _ratios = std::move(ratios); }

private:
    std::vector<PanelSpawnRatio> _ratios;
};

/// How likely a new panel is of each type.
class PanelTypeSpawnSetting : public Asset {
    DESCRIBED(PanelTypeSpawnSetting, Asset);

public:
    struct PanelTypeSpawnRatio {
        PanelTypeSpawnRatio() = default;
        PanelTypeSpawnRatio(PanelType panelType, float ratio) : _panelType(panelType), _ratio(ratio) {}

        PanelType _panelType = PanelType::Panel;
        float _ratio = 0;

        RECORD(PanelTypeSpawnRatio, _panelType, _ratio);
    };

    const PanelTypeSpawnRatio* operator[](int index) const;
    const PanelTypeSpawnRatio* operator[](PanelType type) const;
    int Count() const { return static_cast<int>(_ratios.size()); }
    void SetRatios(std::vector<PanelTypeSpawnRatio> ratios) { _ratios = std::move(ratios); }

private:
    std::vector<PanelTypeSpawnRatio> _ratios;
};

/// The fever gauge's share for links and explosions; 1 is a full gauge.
class FeverPointSetting : public Asset {
    DESCRIBED(FeverPointSetting, Asset);

public:
    float CalcFeverPoint(int link) const;
    float CalcExplodeFeverPoint(int count) const;
    float CalcMissTouchFerverPoint(float current) const;

private:
    float _BaseRatio = 0.01f;
    float _LinkRatio = 0.5f;
    float _BomBaseRatio = 0.03f;
    float _BomLinkRatio = 0.5f;
    float _missTouchfeverPoint = -0.15f;
};

/// Points for links and explosions.
class ScoreSetting : public Asset {
    DESCRIBED(ScoreSetting, Asset);

public:
    int Calc(int link) const;
    int CalcExplodeScore(int count) const;

private:
    int _base = 100;
    float _linkRatio = 0.5f;
    float _exprodeBase = 200;
    float _exprodeRatio = 1;
};

} // namespace Tamsel::Battle::Puzzle
