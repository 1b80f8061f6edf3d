#pragma once

#include "battle/puzzle/board/ExplosionType.h"
#include "battle/puzzle/panel/Panel.h"
#include "engine/render/Sprite.h"
#include "sound/SoundAssets.h"

namespace Tamsel::Battle::Puzzle {

/// A bomb. Outside a fever a linked or caught bomb waits, caught, until the board has settled and explodes it; in a
/// fever it explodes as soon as its chain animation ends.
class PanelBom : public Panel {
    DESCRIBED(PanelBom, Panel);

public:
    /// The board tells every bomb it spawns whether a fever is on.
    void FeverMode(bool fever) { _delayExplosion = !fever; }
    bool DelayExplosion() const { return _delayExplosion; }
    void SetPlateSprite(std::shared_ptr<const Sprite> sprite);
    const Ref<Node>& TodisappearEffect() const { return _todisappearEffect; }
    void SetTodisappearEffect(const Ref<Node>& effect) { _todisappearEffect = effect; }
    ExplosionType GetExplosionType() const { return _explosionType; }

    bool TapEffect() override;
    bool TransCaughtDisaster(float seconds, float delay, const Ref<Node>& disappearEffect,
                             PanelAdditionalKind ignored) override;
    void TransExploding(float seconds) override;
    bool ChangeChainState(float seconds, float delay) override;

protected:
    void InitProc() override {}
    void OnChangeStatus(PanelStatus status) override;

private:
    ExplosionType _explosionType = ExplosionType::Normal;
    bool _delayExplosion = false;
    SoundAssets::SE _genSound = SoundAssets::SE::NONE;
    bool _enableExplodeChaineScale = true;
    bool _enableExploding = true;
    Ref<Node> _todisappearEffect;
    Ref<SpriteRenderer> _plate;
};

} // namespace Tamsel::Battle::Puzzle
