/*
 * Turns rows of spawn settings into weighted random draws of panel elements and panel types. A
 * spawn object keeps its setting, writes the rows' ratios into a shared buffer and later draws
 * from that buffer. Slots are numbered by the enum's values, which is why a drawn index can be
 * cast straight back. Draws rely on a stored total, so a change of weights must be followed by
 * Reflesh.
 */
#include "battle/core/settings/SpawnRatio.h"

#include "battle/puzzle/settings/PuzzlePointSettings.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle {

namespace {

/// Weighs each slot of the buffer by the setting's row whose key names it; a slot without a row weighs nothing.
template <class Setting, class KeyOf> void FillRatios(RandomRatioBuffer& buffer, const Setting& setting, KeyOf keyOf) {
    for (int i = 0; i < buffer.Length(); ++i) {
        buffer.Ratios().Set(i, 0);
    }
    // Set replaces, so the last of several rows with one key wins, and a key beyond the buffer is
    // ignored. The adjusts are left as they are and still scale the new ratios.
    for (int row = 0; row < setting.Count(); ++row) {
        const auto* ratio = setting[row];
        buffer.Ratios().Set(static_cast<int>(keyOf(*ratio)), ratio->_ratio);
    }
    buffer.Reflesh();
}

} // namespace

RandomRatioBuffer::RandomRatioBuffer(int length, Function<float()> getRandom)
    : _getRandom(std::move(getRandom)), _ratios(length, 0), _adjusts(length, 1) {}

float RandomRatioBuffer::operator[](int index) const {
    const float weight = _ratios[index] * _adjusts[index];
    return weight > 0 ? weight : 0;
}

void RandomRatioBuffer::Reflesh() {
    _total = 0;
    for (int i = 0; i < Length(); ++i) {
        _total += (*this)[i];
    }
}

int RandomRatioBuffer::getRandom() const {
    float rest = _getRandom() * _total;
    for (int i = 0; i < Length(); ++i) {
        rest -= (*this)[i];
        if (rest <= 0) {
            return i;
        }
    }
    return 0;
}

void PuzzlePanelElementSpawn::setBaseRatio(std::shared_ptr<const Puzzle::PanelSpawnSetting> setting,
                                           const std::shared_ptr<RandomRatioBuffer>& buffer) {
    _spawnRatio = std::move(setting);
    updateRatio(buffer);
}

// Without a setting the buffer drawn from so far stays in use.
void PuzzlePanelElementSpawn::updateRatio(const std::shared_ptr<RandomRatioBuffer>& buffer) {
    if (!_spawnRatio) {
        return;
    }
    _ratio = buffer;
    FillRatios(*_ratio, *_spawnRatio, [](const auto& row) { return row._element; });
}

void PuzzlePanelTypeSpawn::setBaseRatio(std::shared_ptr<const Puzzle::PanelTypeSpawnSetting> setting,
                                        const std::shared_ptr<RandomRatioBuffer>& buffer) {
    _spawnRatio = std::move(setting);
    updateRatio(buffer);
}

void PuzzlePanelTypeSpawn::updateRatio(const std::shared_ptr<RandomRatioBuffer>& buffer) {
    if (!_spawnRatio) {
        return;
    }
    _ratio = buffer;
    FillRatios(*_ratio, *_spawnRatio, [](const auto& row) { return row._panelType; });
}

// Red until a buffer has been taken.
Tamsel::Element PuzzlePanelElementSpawn::getRandom() const {
    return _ratio ? static_cast<Tamsel::Element>(_ratio->getRandom()) : Tamsel::Element::Red;
}

PanelType PuzzlePanelTypeSpawn::getRandom() const {
    return _ratio ? static_cast<PanelType>(_ratio->getRandom()) : PanelType::Panel;
}

} // namespace Tamsel::Battle
