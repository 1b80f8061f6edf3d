#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Sprite;

/// Sliced keeps a sprite's borders, and is the same as Simple for a sprite that has none.
ENUM(ImageType, uint8_t, Simple, Sliced, Tiled, Filled);

/// Which way a filled image grows. The turning ones start at the top.
ENUM(FillDirection, uint8_t, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a sprite. One that was given no size takes its first sprite's.
class Image : public Graphic {
    DESCRIBED(Image, Graphic);

public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    /// Shown in place of the sprite while it is set; for the control whose target it is.
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { _overrideSprite = std::move(sprite); }

    /// Without a sprite, a solid image is a plain rectangle and any other shows nothing.
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { _solid = solid; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    /// From 0 to 1; for a filled image.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }

    /// Gives the node the sprite's own size.
    void SetNativeSize();

protected:
    void WhenCreated() override { SizeIfUnsized(); }
    void Draw(DrawList& list) override;

private:
    void SizeIfUnsized();
    Rect ShownRect(const Sprite* sprite) const;
    void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& rect) const;
    void DrawTiled(DrawList& list, const Sprite& sprite, const Rect& rect) const;
    void DrawBar(DrawList& list, const Sprite* sprite, const Rect& rect) const;
    void DrawPie(DrawList& list, const Sprite* sprite, const Rect& rect) const;

    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    ImageType _type = ImageType::Sliced;
    bool _solid = false;
    bool _preserveAspect = false;

    /// Of borders and tiles.
    float _detailScale = 1;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;
};

} // namespace Engine
