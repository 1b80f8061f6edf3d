/*
 * Looks up spawn weights by position or by key, and turns link lengths and explosion counts into
 * fever and score. The point formulas share one shape, a base times (count * ratio + 1), so a
 * count of 0 still gives the base.
 */
#include "battle/puzzle/settings/PuzzlePointSettings.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle::Puzzle {
namespace {

template <class Row> const Row* At(const std::vector<Row>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(index)] : nullptr;
}

// With two rows of the same key the earlier one wins; null when none matches.
template <class Row, class Key, class Field> const Row* First(const std::vector<Row>& rows, Key key, Field field) {
    for (const Row& row : rows) {
        if (row.*field == key) {
            return &row;
        }
    }
    return nullptr;
}

int TruncateToInt(float value) {
    return Math::ToInt(value);
}

} // namespace

PanelSpawnSetting::PanelSpawnRatio::PanelSpawnRatio() : _element(Element::None) {}

DESCRIBE(PanelSpawnSetting) {
    FIELDS(_ratios);
}

const PanelSpawnSetting::PanelSpawnRatio* PanelSpawnSetting::operator[](int index) const {
    return At(_ratios, index);
}

const PanelSpawnSetting::PanelSpawnRatio* PanelSpawnSetting::operator[](Element element) const {
    return First(_ratios, element, &PanelSpawnRatio::_element);
}

DESCRIBE(PanelTypeSpawnSetting) {
    FIELDS(_ratios);
}

const PanelTypeSpawnSetting::PanelTypeSpawnRatio* PanelTypeSpawnSetting::operator[](int index) const {
    return At(_ratios, index);
}

const PanelTypeSpawnSetting::PanelTypeSpawnRatio* PanelTypeSpawnSetting::operator[](PanelType type) const {
    return First(_ratios, type, &PanelTypeSpawnRatio::_panelType);
}

DESCRIBE(FeverPointSetting) {
    OPTIONAL_FIELDS(_BaseRatio, _LinkRatio, _BomBaseRatio, _BomLinkRatio, _missTouchfeverPoint);
}

float FeverPointSetting::CalcFeverPoint(int link) const {
    // With the default ratios a link of 4 gives 0.01 * (4 * 0.5 + 1) = 0.03 of the gauge.
    return _BaseRatio == 0 ? 0 : _BaseRatio * (static_cast<float>(link) * _LinkRatio + 1);
}

float FeverPointSetting::CalcExplodeFeverPoint(int count) const {
    return _BomBaseRatio == 0 ? 0 : _BomBaseRatio * (static_cast<float>(count) * _BomLinkRatio + 1);
}

// Gives the change to the gauge, not its new value. By default 0.5 gives -0.15, while 0.1 gives
// -0.1 so that the gauge stops at 0. A full gauge loses nothing.
float FeverPointSetting::CalcMissTouchFerverPoint(float current) const {
    if (current >= 1) {
        return 0;
    }
    return current + _missTouchfeverPoint >= 0 ? _missTouchfeverPoint : -current;
}

DESCRIBE(ScoreSetting) {
    OPTIONAL_FIELDS(_base, _linkRatio, _exprodeBase, _exprodeRatio);
}

int ScoreSetting::Calc(int link) const {
    // By default a link of 3 scores 100 * (3 * 0.5 + 1) = 250.
    return TruncateToInt(static_cast<float>(_base) * (static_cast<float>(link) * _linkRatio + 1));
}

int ScoreSetting::CalcExplodeScore(int count) const {
    return TruncateToInt(_exprodeBase * (static_cast<float>(count) * _exprodeRatio + 1));
}

} // namespace Tamsel::Battle::Puzzle
