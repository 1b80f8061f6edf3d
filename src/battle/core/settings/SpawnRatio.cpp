#include "battle/core/settings/SpawnRatio.h"

#include "battle/puzzle/settings/PuzzlePointSettings.h"

namespace Tamsel::Battle {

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

void PuzzlePanelElementSpawn::updateRatio(const std::shared_ptr<RandomRatioBuffer>& buffer) {
    if (!_spawnRatio) {
        return;
    }
    _ratio = buffer;
    for (int i = 0; i < _ratio->Length(); ++i) {
        _ratio->Ratios().Set(i, 0);
    }
    for (int row = 0; row < _spawnRatio->Count(); ++row) {
        const auto* ratio = (*_spawnRatio)[row];
        _ratio->Ratios().Set(static_cast<int>(ratio->_element), ratio->_ratio);
    }
    _ratio->Reflesh();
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
    for (int i = 0; i < _ratio->Length(); ++i) {
        _ratio->Ratios().Set(i, 0);
    }
    for (int row = 0; row < _spawnRatio->Count(); ++row) {
        const auto* ratio = (*_spawnRatio)[row];
        _ratio->Ratios().Set(static_cast<int>(ratio->_panelType), ratio->_ratio);
    }
    _ratio->Reflesh();
}

Tamsel::Element PuzzlePanelElementSpawn::getRandom() const {
    return _ratio ? static_cast<Tamsel::Element>(_ratio->getRandom()) : Tamsel::Element::Red;
}

PanelType PuzzlePanelTypeSpawn::getRandom() const {
    return _ratio ? static_cast<PanelType>(_ratio->getRandom()) : PanelType::Panel;
}

} // namespace Tamsel::Battle
