#pragma once

#include "Prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Battle::Puzzle {

/// The board's geometry: its size in cells, the pixel size of a cell, and the conversions between board locations
/// (x a column, y a row; odd rows shifted half a cell right), board-local positions and cell ids.
class PuzzleDisplaySetting : public Asset {
    DESCRIBED(PuzzleDisplaySetting, Asset);

public:
    static constexpr int ErrorID = -1;

    int Width() const { return _width; }
    /// Rows in use: the fever rows count only during a fever.
    int Height() const { return _height + (_fever ? _feverOffsetHeight : 0); }
    float SpownLine() const { return static_cast<float>(Height()); }
    /// Cells of a grid, allocated for the fever height whatever the mode.
    int BoardSize() const { return _width * (_height + _feverOffsetHeight); }
    Vec2 CntrolableMargin() const { return _cntrolableMargin; }
    Vec2 PanelPixels() const { return _panelPixels; }
    float PixelPerUnit() const { return _pixelPerUnit; }
    float DropOutLimit() const { return _dropOutLimit; }
    bool SlipEven() const { return _slipEven; }
    Vec2 ControlReactArea() const;
    bool FeverMode() const { return _fever; }
    void SetFeverMode(bool fever) { _fever = fever; }

    void Ready();

    int ConvertId(int column, int row) const;
    int ConvertId(Vec2 location) const;
    float ConvertPixel2Unit(float value) const { return value / _pixelPerUnit; }
    Vec3 ConvertPixel2Unit(Vec3 value) const;
    Vec3 ConvertUnit2Pixel(Vec3 value) const { return value * _pixelPerUnit; }
    Vec3 ConvertPanelLocationToLocalPosition(Vec2 location) const;

    /// From a board-local position in pixels. The row offset is left in, so a panel's centre lies at row + 0.5.
    Vec2 ConvertLocalPositionToPanelLocation(Vec3 local) const;
    void FitHitCollider(BoxCollider& collider) const;

    // For tests and the playground, which make a setting in code.
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    int _width = 0;
    int _height = 0;
    int _feverOffsetHeight = 2;
    float _pixelPerUnit = 100;
    Vec2 _panelPixels{64, 64};
    Vec2 _cntrolableMargin{6, 6};
    float _dropOutLimit = -1;
    bool _slipEven = true;
    bool _fever = false;
    Vec2 _fixPanelOffset{0};
};

} // namespace Tamsel::Battle::Puzzle
