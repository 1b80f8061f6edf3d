#pragma once

#include "Prelude.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/presentation/fever/FeverUI.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {
class PlayModuleCtrlObjectBase;
class PlayModuleSyncShot;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

class BackGroundPlayer;
class BTLEffectManager;
class FeverCutInCtrl;

/// What a fever shows while it runs: the fever background, the party's cut-in and the start effect, the overlay with
/// its count-down and mana total, and the end effect with that total. The turn flow drives it and waits while it
/// IsPlaying.
class FerverDirectionCtrl final : public Component {
    DESCRIBED(FerverDirectionCtrl, Component);

public:
    static constexpr const char* PackPath = "Battle/Fever/FerverDirectPack.asset";
    static constexpr const char* UIPath = "Battle/Fever/FeverUI.prefab";

    void Init(const Ref<BackGroundPlayer>& bgPlayer) { _bgPlayer = bgPlayer; }
    /// Starts loading the pack and the overlay; a second call while they are held loads nothing.
    void Ready();
    bool IsReady() const { return _pack.IsLoaded() && _ui.IsLoaded(); }

    /// Readies what a fever first shows, its overlay, its cut-in and its start effect, while the battle loads: each is
    /// made and drawn unseen for a few frames, at rest and the cut-in also as its title first shows, so that a fever's
    /// first frames place none of their pictures and rasterise none of their letters. Then they wait, switched off, for
    /// the first fever: it shows the readied overlay rather than making another, and the cut-in and the start effect
    /// hold their letters until the fever has made its own. Loads the pack and the overlay as Ready does, and gives
    /// them back.
    Routine ReadyScreens();
    /// The overlay that the first fever will show, while it waits; null before the readying and once it is shown.
    const Ref<FeverUI>& ReadiedOverlay() const { return _readiedUI; }

    /// Shows the fever's start and answers whether the cut-in's pictures have come; without a cut-in that is at once.
    Function<bool()> PlayStart();
    void PlayTimer(float sec);
    void OnUpdateTimer(const FeverCountDown* countdown);
    /// Mana that a fever link brings.
    void AddManaCount(int mana);
    void PlayEnd();
    /// A part of the start or the end is still playing.
    bool IsPlaying() const { return !_currents.empty(); }
    void Dispose();

    /// Links in fever need nothing of this presentation.
    void MakeOnFever() {}
    void DeleteOnFever() {}

    int ManaCount() const { return _manaCount; }
    const Ref<FeverUI>& Overlay() const { return _feverUI; }
    const std::shared_ptr<Setting::Battle::Fever::FerverDirectionResSetting>& ResourcePack() const {
        return _resourcePack;
    }

private:
    void WhenDestroyed() override {
        DropReadied();
        Dispose();
    }
    /// Destroys what the readying kept for the first fever.
    void DropReadied();

    /// Plays a part that IsPlaying waits for, and takes it off the list at its end; `ended` then runs.
    void PlayCurrent(const Ref<PlayModuleCtrlObjectBase>& module, const std::string& state, Action<> ended);
    void Remove(const Ref<PlayModuleCtrlObjectBase>& module);
    void SetOmitLayersDrawn(bool drawn) const;
    /// The party's cut-in, played until it ends; null when the template has none.
    Ref<FeverCutInCtrl> PlayCutIn(BTLEffectManager& effects, const Ref<Node>& prefab);
    /// The overlay with the count-down and the mana total, fitted to its canvas and not yet played in; null without
    /// the template's overlay.
    Ref<FeverUI> MakeFeverUI(BTLEffectManager& effects) const;
    static void FitToCanvas(Node& overlay);
    void ShowFeverUI(BTLEffectManager& effects);

    Ref<PlayModuleSyncShot> _shot;
    std::vector<std::string> _omitMask;
    Ref<BackGroundPlayer> _bgPlayer;
    AssetBundleResourceCtrl<Setting::Battle::Fever::FerverDirectionResSetting> _pack;
    AssetBundleResourceCtrl<Node> _ui;
    std::shared_ptr<Setting::Battle::Fever::FerverDirectionResSetting> _resourcePack;
    Ref<Node> _feverUIPrefab;
    Ref<FeverUI> _feverUI;
    Ref<FeverUI> _readiedUI;
    std::vector<Ref<Node>> _readied;
    int _manaCount = 0;
    std::vector<Ref<PlayModuleCtrlObjectBase>> _currents;
};

} // namespace Tamsel::Battle::Presentation
