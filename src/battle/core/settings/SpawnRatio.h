#pragma once

#include "Prelude.h"
#include "battle/core/settings/OtherSettings.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"

#include <memory>

namespace Tamsel::Battle::Puzzle {
class PanelSpawnSetting;
class PanelTypeSpawnSetting;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle {

/// Weighted slots and a source of floats in [0, 1]. A slot weighs ratio x adjust, or nothing when that is not above 0.
class RandomRatioBuffer {
public:
    RandomRatioBuffer(int length, Function<float()> getRandom);

    /// One weighted draw: the slot whose share of the total the drawn float falls in. Slot 0 when the draw is exactly
    /// 0 or when rounding leaves some over at the top.
    int getRandom() const;

    /// Sums the weights again; call it after changing ratios or adjusts.
    void Reflesh();

    /// The effective weight of a slot.
    float operator[](int index) const;
    int Length() const { return _ratios.Length(); }
    FixFloatArray& Ratios() { return _ratios; }
    FixFloatArray& Adjusts() { return _adjusts; }
    const FixFloatArray& Ratios() const { return _ratios; }
    const FixFloatArray& Adjusts() const { return _adjusts; }
    float Total() const { return _total; }

private:
    Function<float()> _getRandom;
    FixFloatArray _ratios;
    FixFloatArray _adjusts;
    float _total = 0;
};

/// The element draw of new panels.
class PuzzlePanelElementSpawn {
public:
    /// Takes the setting's weights into the buffer, which then is the one drawn from.
    void setBaseRatio(std::shared_ptr<const Puzzle::PanelSpawnSetting> setting,
                      const std::shared_ptr<RandomRatioBuffer>& buffer);

    /// Does nothing without a setting.
    void updateRatio(const std::shared_ptr<RandomRatioBuffer>& buffer);
    Tamsel::Element getRandom() const;

    const std::shared_ptr<RandomRatioBuffer>& Ratio() const { return _ratio; }

private:
    std::shared_ptr<const Puzzle::PanelSpawnSetting> _spawnRatio;
    std::shared_ptr<RandomRatioBuffer> _ratio;
};

/// The panel type draw of new panels.
class PuzzlePanelTypeSpawn {
public:
    void setBaseRatio(std::shared_ptr<const Puzzle::PanelTypeSpawnSetting> setting,
                      const std::shared_ptr<RandomRatioBuffer>& buffer);
    void updateRatio(const std::shared_ptr<RandomRatioBuffer>& buffer);
    PanelType getRandom() const;

    const std::shared_ptr<RandomRatioBuffer>& Ratio() const { return _ratio; }

private:
    std::shared_ptr<const Puzzle::PanelTypeSpawnSetting> _spawnRatio;
    std::shared_ptr<RandomRatioBuffer> _ratio;
};

} // namespace Tamsel::Battle
