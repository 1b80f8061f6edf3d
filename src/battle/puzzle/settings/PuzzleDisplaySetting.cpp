/*
 * Converts between pixel positions, board locations and cell ids, and fits the touch collider to
 * the board. Ready must run once the width and the cell size are known, since the location
 * conversions use the offset it works out.
 */
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PuzzleDisplaySetting) {
    FIELDS(_width, _height);
    OPTIONAL_FIELDS(_feverOffsetHeight, _pixelPerUnit, _panelPixels, _cntrolableMargin, _dropOutLimit, _slipEven);
}

Vec2 PuzzleDisplaySetting::ControlReactArea() const {
    return {static_cast<float>(_width) + _cntrolableMargin.x, static_cast<float>(Height()) + _cntrolableMargin.y};
}

void PuzzleDisplaySetting::Ready() {
    _fever = false;
    const Vec2 pix = _panelPixels;
    // The centre of column 0 on a board centred on x = 0: with cells of 64 and a width of 7, 32 -
    // 224 = -192.
    _fixPanelOffset = {pix.x * 0.5f - pix.x * static_cast<float>(_width) * 0.5f, pix.y * 0.5f};
}

int PuzzleDisplaySetting::ConvertId(int column, int row) const {
    if (column < 0 || row < 0 || row >= Height() || column >= Width()) {
        return ErrorID;
    }
    return column + row * _width;
}

int PuzzleDisplaySetting::ConvertId(Vec2 location) const {
    // Out of range and NaN give the lowest int, which is off the board.
    const int row = Math::FloorToInt(location.y);
    // Tested before the remainder below, which would be negative for a negative odd row.
    if (row < 0) {
        return ErrorID;
    }
    // Takes the odd row's shift out before rounding: x = 2.5 in row 1 is column 2.
    const int column = Math::RoundToInt(location.x - 0.5f * static_cast<float>(row % 2));
    return ConvertId(column, row);
}

Vec3 PuzzleDisplaySetting::ConvertPixel2Unit(Vec3 value) const {
    return {value.x / _pixelPerUnit, value.y / _pixelPerUnit, value.z};
}

Vec3 PuzzleDisplaySetting::ConvertPanelLocationToLocalPosition(Vec2 location) const {
    const Vec2 pix = _panelPixels;
    return {(_fixPanelOffset.x + location.x * pix.x) / _pixelPerUnit,
            (_fixPanelOffset.y + location.y * pix.y) / _pixelPerUnit, 0};
}

Vec2 PuzzleDisplaySetting::ConvertLocalPositionToPanelLocation(Vec3 local) const {
    return {(local.x - _fixPanelOffset.x) / _panelPixels.x, local.y / _panelPixels.y};
}

void PuzzleDisplaySetting::FitHitCollider(BoxCollider& collider) const {
    const Vec2 area = ControlReactArea();
    const Vec2 pix = _panelPixels;
    const Vec3 size{area.x * pix.x / _pixelPerUnit, area.y * pix.y / _pixelPerUnit, 1};
    collider.SetSize(size);
    // Taking off half the margin puts the centre at the middle of the rows, with equal margin
    // above and below.
    collider.SetCenter({0, size.y / 2 - pix.y * (_cntrolableMargin.y / 2) / _pixelPerUnit, 0.5f});
}

} // namespace Tamsel::Battle::Puzzle
