/*
 * Adds an icon and a tweened jump to the base panel. Jump moves only _baseAnchor, so the panel's
 * own node and board location stay put, and _LeanMoving is raised until the tween completes. Init
 * undoes a jump left over from the panel's earlier use.
 */
#include "battle/puzzle/panel/Panel.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "util/camera/CameraCtrl.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(Panel) {
    OPTIONAL_FIELDS(_icon);
    METHODS(OnShakeEvent);
}

void Panel::SetIconSprite(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void Panel::Init(PanelType panelType, Tamsel::Element element) {
    if (_baseAnchor) {
        // The tween is cancelled before the position is reset, otherwise it would go on moving the
        // anchor away from zero.
        Tween::Cancel(_baseAnchor);
        _LeanMoving = false;
        _baseAnchor->SetLocalPosition(Vec3(0));
    }
    PanelBase::Init(panelType, element);
}

void Panel::Jump(Vec3 target, float time, float delay, const Ref<Node>& arrival) {
    if (!_baseAnchor) {
        return;
    }
    // A new jump replaces one still under way, so two tweens never pull at the same anchor.
    Tween::Cancel(_baseAnchor);
    _LeanMoving = true;
    const Ref<Node> anchor = _baseAnchor;
    Tween::Position(_baseAnchor, target, time,
                    {.ease = Ease::InQuad, .delay = delay, .onComplete = Bind(this, [this, anchor, arrival] {
                                                               if (arrival) {
                                                                   if (const auto battle = PuzzleBattle::Instance()) {
                                                                       // Played where the anchor really is on arrival, in
                                                                       // world space, not at the stored target.
                                                                       battle->PlayEffect(arrival, anchor->Position());
                                                                   }
                                                               }
                                                               _LeanMoving = false;
                                                           })});
}

// Listed under METHODS so that an animation can call it by name. Without a battle or a camera it
// does nothing.
void Panel::OnShakeEvent(const std::string& name) {
    if (const auto battle = PuzzleBattle::Instance()) {
        if (const auto camera = battle->MainCamera()) {
            camera->Shake(name);
        }
    }
}

} // namespace Tamsel::Battle::Puzzle
