#pragma once

#include "battle/puzzle/panel/PanelBase.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tamsel::Battle::Puzzle {

/// The plain coloured panel, and the base of bombs and damage panels.
class Panel : public PanelBase {
    DESCRIBED(Panel, PanelBase);

public:
    void SetIconSprite(std::shared_ptr<const Sprite> sprite);
    void Init(PanelType panelType, Tamsel::Element element) override;

    /// Throws the moving part to `target`, a world position, and plays `arrival` there.
    void Jump(Vec3 target, float time, float delay, const Ref<Node>& arrival);

    /// An animation event: shakes the battle's camera.
    void OnShakeEvent(const std::string& name);

protected:
    Ref<SpriteRenderer> _icon;
    bool _LeanMoving = false;
};

} // namespace Tamsel::Battle::Puzzle
