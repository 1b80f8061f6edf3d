/*
 * Drives a bomb panel through linking, catching, tapping and exploding by setting statuses on its
 * status machine. The explosion itself is requested in one place, on the change to Dissable, and
 * not by the methods that lead there. The fever flag decides whether a link starts the chain
 * animation or parks the bomb in Caughting.
 */
#include "battle/puzzle/panel/PanelBom.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "masterdata/enums/CharacterTraits.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelBom) {
    OPTIONAL_FIELDS(_explosionType, _genSound, _enableExplodeChaineScale, _enableExploding, _plate);
}

void PanelBom::SetPlateSprite(std::shared_ptr<const Sprite> sprite) {
    if (_plate) {
        _plate->SetSprite(std::move(sprite));
    }
}

bool PanelBom::ChangeChainState(float seconds, float delay) {
    PanelStatusCtrl& ctrl = StatusCtrl();
    if (!_delayExplosion) {
        ctrl.SetPlaySpeed(PanelStatus::Chain, 1 / seconds);
        ctrl.SetDelay(PanelStatus::Chain, delay);
        ctrl.SetStatus(PanelStatus::Chain);
        return true;
    }
    // A delayed bomb is taken only from rest: a second link while it is already Caughting returns
    // false and leaves the status alone.
    if (!Idle()) {
        return false;
    }
    ctrl.SetDelay(PanelStatus::Caughting, 0);
    ctrl.SetStatus(PanelStatus::Caughting);
    return true;
}

bool PanelBom::TransCaughtDisaster(float seconds, float delay, const Ref<Node>&, PanelAdditionalKind ignored) {
    return PanelBase::TransCaughtDisaster(seconds, delay, nullptr, ignored);
}

void PanelBom::TransExploding(float seconds) {
    if (!_enableExploding) {
        TransDisable();
        return;
    }
    // Turns a duration into a speed: 0.5 seconds gives 2. Zero or negative seconds, or scaling
    // switched off, give 1, so nothing is divided by zero.
    const float speed = seconds > 0 && _enableExplodeChaineScale ? 1 / seconds : 1;
    StatusCtrl().SetPlaySpeed(PanelStatus::Exploding, speed);
    StatusCtrl().SetStatus(PanelStatus::Exploding);
}

bool PanelBom::TapEffect() {
    if (Idle() || Falling()) {
        TransDisable();
        return true;
    }
    return false;
}

void PanelBom::OnChangeStatus(PanelStatus status) {
    if (status == PanelStatus::Generate && _genSound != SoundAssets::SE::NONE) {
        if (const auto se = SeManager::Instance()) {
            se->PlayCommon(_genSound);
        }
    } else if (status == PanelStatus::Dissable) {
        if (const auto battle = PuzzleBattle::Instance()) {
            battle->Explosion(_explosionType, this, std::nullopt, _todisappearEffect, Tamsel::Element::None);
        }
    }
    // The base handler runs for every status, after the bomb's own sound or explosion.
    PanelBase::OnChangeStatus(status);
}

} // namespace Tamsel::Battle::Puzzle
