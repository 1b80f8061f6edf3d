/*
 * Stages a fever from its start to its end. ReadyScreens can run ahead of it, drawing the parts
 * and parking them switched off in _readied; it gives its loads back, so Ready must load the pack
 * and the overlay again before PlayStart, which leaves out each part whose resource is null. Parts
 * that hold up the flow go through PlayCurrent, which keeps them in _currents until they end. Mana
 * gathers in _manaCount from PlayStart on, and PlayEnd shows the total.
 */
#include "battle/presentation/fever/FerverDirectionCtrl.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/fever/FeverCutInCtrl.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Readying.h"
#include "engine/scene/Layers.h"
#include "ui/counters/UITMPNumberCtrl.h"
#include "util/camera/CameraCtrl.h"
#include "util/playback/PlayModule.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/PlayModuleSyncShot.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Battle::Presentation {

using Setting::Battle::Fever::FerverDirectionResSetting;

DESCRIBE(FerverDirectionCtrl) {
    // A scene may switch nothing else into fever, and hide no layers.
    OPTIONAL_FIELDS(_shot, _omitMask);
}

void FerverDirectionCtrl::Ready() {
    // The result is kept in a member beside the loader, because the playing code tests
    // _resourcePack and _feverUIPrefab for null rather than asking the loaders.
    _pack.Load(PackPath, Bind(this, [this](std::shared_ptr<FerverDirectionResSetting> pack) {
                   _resourcePack = std::move(pack);
               }));
    _ui.Load(UIPath, Bind(this, [this](Ref<Node> prefab) { _feverUIPrefab = std::move(prefab); }));
}

Routine FerverDirectionCtrl::ReadyScreens() {
    // Frames that are drawn at rest: the first may run the texture store's atlas full, and the next grow it, once or
    // twice, for the rest.
    constexpr int TimesToDraw = 3;
    // In frames; where nothing is drawn, as in a battle played without a picture, nothing waits on it.
    constexpr int LongestWait = 10;
    // The cut-in's frame at the game's rate in which its title first shows, stamping in from far larger than at rest.
    constexpr int CutInFramePosed = 2;
    Ready();
    co_await Until([this] { return IsReady(); });
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    // Loading may have ended without a pack, so it is tested here; what did load is given back
    // before leaving.
    if (!effects || !_resourcePack) {
        Dispose();
        co_return;
    }
    std::vector<Ref<Node>> readied;
    Ref<FeverUI> readiedUI;
    if (_feverUIPrefab) {
        if (const Ref<FeverUI> overlay = MakeFeverUI(*effects)) {
            readied.emplace_back(&overlay->Owner());
            readiedUI = overlay;
        }
    }
    Ref<FeverCutInCtrl> cutIn;
    if (_resourcePack->CutInPrefab) {
        const Ref<PlayModuleCtrlObjectBase> made =
            effects->MakeEffect(effects->TempGenerator(), _resourcePack->CutInPrefab, Ref<Node>());
        cutIn = made.As<FeverCutInCtrl>();
        if (cutIn) {
            // Starts the portrait loads that the wait on IsLoaded below covers, so that the cut-in
            // is drawn with its pictures in place.
            cutIn->Ready();
        }
        // Listed even when it holds no FeverCutInCtrl, so that it too is switched off and later
        // destroyed instead of staying in the scene.
        if (made) {
            readied.emplace_back(&made->Owner());
        }
    }
    if (_resourcePack->Start) {
        if (const Ref<PlayModuleCtrlObjectBase> made =
                effects->MakeEffect(effects->EffectGenerator(), _resourcePack->Start, Ref<Node>())) {
            readied.emplace_back(&made->Owner());
        }
    }
    co_await Until([cutIn] { return !cutIn || cutIn->IsLoaded; });
    for (const Ref<Node>& node : readied) {
        if (node) {
            node->SetActive(true);
            Readying::Begin(*node);
        }
    }
    int waited = 0;
    // The count rises before the test, so ten checks may fail and the eleventh ends the wait. A
    // node destroyed meanwhile counts as drawn, and an empty list passes at once.
    co_await Until([&readied, &waited] {
        return ++waited > LongestWait || std::ranges::all_of(readied, [](const Ref<Node>& node) {
            return !node || Readying::TimesDrawn(*node) >= TimesToDraw;
        });
    });
    // That frame is readied too, once the rest is, so that the letters of the size that it shows then are made
    // beforehand beside those at rest.
    if (cutIn) {
        const Ref<Node> node(&cutIn->Owner());
        // At 60 frames a second this is 2 / 60, about 0.033 seconds; the casts keep an integer
        // division from making it 0.
        cutIn->SetFrameAt(static_cast<float>(CutInFramePosed) / static_cast<float>(Time::TargetFrameRate()));
        // Read after the pose is set, so that only a later drawing ends the wait: with 3 drawings
        // so far, the fourth does.
        const int drawn = Readying::TimesDrawn(*node);
        waited = 0;
        co_await Until(
            [node, drawn, &waited] { return ++waited > LongestWait || !node || Readying::TimesDrawn(*node) > drawn; });
    }
    if (cutIn) {
        // Gives back the portraits but leaves the node, which is still needed for its letters.
        cutIn->Dispose();
    }
    // Destroyed, their letters would go with them once the screen before the battle lets go of its own.
    DropReadied();
    for (const Ref<Node>& node : readied) {
        if (node) {
            Readying::End(*node);
            node->SetActive(false);
            _readied.push_back(node);
        }
    }
    // Set after DropReadied, which clears it; set earlier, the first fever would make a second
    // overlay.
    _readiedUI = readiedUI;
    Dispose();
}

void FerverDirectionCtrl::DropReadied() {
    _readiedUI = nullptr;
    // The list is emptied before anything is destroyed, so a second call finds nothing left to
    // destroy.
    for (const Ref<Node>& node : std::exchange(_readied, {})) {
        if (node) {
            Destroy(node);
        }
    }
}

// Without a manager, a main camera or layer names the camera is left as it is. The layers are
// joined into one mask, so bits 3 and 5 give 8 | 32 = 40 and one call switches them together.
void FerverDirectionCtrl::SetOmitLayersDrawn(bool drawn) const {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->MainCamera() || _omitMask.empty()) {
        return;
    }
    uint32_t mask = 0;
    for (const std::string& layer : _omitMask) {
        mask |= Layers::MaskOf(layer);
    }
    manager->MainCamera()->SetCullingMask(mask, drawn);
}

void FerverDirectionCtrl::Remove(const Ref<PlayModuleCtrlObjectBase>& module) {
    std::erase(_currents, module);
}

// The module is listed before it plays, so IsPlaying holds from the start. A named state is used
// only by a motion module; an empty state or another kind of module goes through Play(0). Removal
// comes before `ended`, so IsPlaying no longer counts this part when `ended` runs.
void FerverDirectionCtrl::PlayCurrent(const Ref<PlayModuleCtrlObjectBase>& module, const std::string& state,
                                      Action<> ended) {
    _currents.push_back(module);
    const Action<> finish = Bind(this, [this, module, ended] {
        Remove(module);
        if (ended) {
            ended();
        }
    });
    module->Owner().SetActive(true);
    if (auto* motion = dynamic_cast<PlayMotionModuleCtrlObject*>(module.Get()); motion && !state.empty()) {
        motion->Play(state, 0.0f);
    } else {
        module->Play(0);
    }
    if (module->IsPlaying()) {
        module->OnAnimationEnd().Add(finish);
    } else {
        // Nothing to play, or it could not: the part is over, and nobody waits for it.
        finish();
    }
}

Function<bool()> FerverDirectionCtrl::PlayStart() {
    // Each fever counts its mana from zero.
    _manaCount = 0;
    const auto& pack = _resourcePack;
    if (_bgPlayer && pack) {
        _bgPlayer->SwapFeverBG(pack->BG);
    }
    SetOmitLayersDrawn(false);

    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    const Ref<FeverCutInCtrl> cutIn =
        effects && pack && pack->CutInPrefab ? PlayCutIn(*effects, pack->CutInPrefab) : nullptr;
    if (_shot) {
        _shot->Play("Fever");
    }

    if (effects && _feverUIPrefab) {
        ShowFeverUI(*effects);
    }

    if (effects && pack && pack->Start) {
        if (const Ref<PlayModuleCtrlObjectBase> start =
                effects->MakeEffect(effects->EffectGenerator(), pack->Start, Ref<Node>())) {
            const Ref<Node> object(&start->Owner());
            PlayCurrent(start, {}, [object] { Destroy(object); });
        }
    }

    // The fever's own are made: what was readied has served.
    DropReadied();
    if (!cutIn) {
        // Nothing to load: the flow need not wait.
        return [] { return true; };
    }
    // An empty reference also answers true, so a cut-in that is destroyed before its pictures come
    // does not hold the flow.
    return [cutIn] { return !cutIn || cutIn->IsLoaded; };
}

Ref<FeverCutInCtrl> FerverDirectionCtrl::PlayCutIn(BTLEffectManager& effects, const Ref<Node>& prefab) {
    const Ref<PlayModuleCtrlObjectBase> made = effects.MakeEffect(effects.TempGenerator(), prefab, Ref<Node>());
    const Ref<FeverCutInCtrl> cutIn = made.As<FeverCutInCtrl>();
    if (!cutIn) {
        // Without the controller nothing would play this object or destroy it at its end, so it
        // goes at once and the fever starts without a cut-in.
        if (made) {
            Destroy(Ref<Node>(&made->Owner()));
        }
        return nullptr;
    }
    cutIn->Ready();
    const Ref<Node> object(&cutIn->Owner());
    // The portraits are given back while the controller still exists, and only then is its node
    // destroyed.
    PlayCurrent(cutIn, {}, [cutIn, object] {
        if (cutIn) {
            cutIn->Dispose();
        }
        Destroy(object);
    });
    return cutIn;
}

Ref<FeverUI> FerverDirectionCtrl::MakeFeverUI(BTLEffectManager& effects) const {
    const Ref<Node> made = effects.MakeUIObject(_feverUIPrefab);
    if (!made) {
        return nullptr;
    }
    const Ref<FeverUI> overlay = made->GetComponent<FeverUI>();
    // An overlay prefab without the FeverUI component is of no use here, so the object made from
    // it is not left on the canvas.
    if (!overlay) {
        Destroy(made);
        return nullptr;
    }
    FitToCanvas(*made);
    overlay->Init();
    return overlay;
}

// Places the overlay at its anchor and gives it its parent's size; without a parent its size
// stays.
void FerverDirectionCtrl::FitToCanvas(Node& overlay) {
    overlay.SetAnchoredPosition(Vec2(0));
    if (const Ref<Node> parent = overlay.Parent()) {
        overlay.SetSize(parent->LocalRect().Size());
    }
}

void FerverDirectionCtrl::ShowFeverUI(BTLEffectManager& effects) {
    if (const Ref<FeverUI> readied = std::exchange(_readiedUI, nullptr)) {
        // Taken off the list first, because PlayStart calls DropReadied soon after and would
        // destroy the overlay now being shown.
        std::erase(_readied, Ref<Node>(&readied->Owner()));
        readied->Owner().SetActive(true);
        // Fitted and initialised again, because both were last done during the readying, before
        // the overlay was drawn and put aside.
        FitToCanvas(readied->Owner());
        readied->Init();
        _feverUI = readied;
    } else {
        _feverUI = MakeFeverUI(effects);
    }
    if (_feverUI) {
        _feverUI->PlayIn();
    }
}

void FerverDirectionCtrl::PlayTimer(float sec) {
    if (_feverUI) {
        _feverUI->PlayTimer(sec);
    }
}

void FerverDirectionCtrl::OnUpdateTimer(const FeverCountDown* countdown) {
    if (_feverUI) {
        _feverUI->OnUpdateTimer(countdown);
    }
}

void FerverDirectionCtrl::AddManaCount(int mana) {
    // Added even when there is no overlay, because PlayEnd shows the total as well: 30 and then 20
    // end as 50.
    _manaCount += mana;
    if (_feverUI) {
        _feverUI->OnUpdateMana(_manaCount);
    }
}

void FerverDirectionCtrl::PlayEnd() {
    SetOmitLayersDrawn(true);
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (effects && _resourcePack && _resourcePack->CountDown) {
        if (const Ref<PlayModuleCtrlObjectBase> end = effects->MakeUpperUIEffect(_resourcePack->CountDown)) {
            // The search includes inactive children, and the number is set before the part plays,
            // so that the total is there from its first frame.
            if (const Ref<UITMPNumberCtrl> number =
                    end->Owner().GetComponentInChildren<UITMPNumberCtrl>(Inactive::Include)) {
                number->SetNumber(_manaCount);
            }
            const Ref<Node> object(&end->Owner());
            PlayCurrent(end, "End", [object] { Destroy(object); });
        }
    }
    if (const Ref<FeverUI> overlay = _feverUI) {
        const Ref<Node> object(&overlay->Owner());
        // The member is cleared only if it still points at this overlay, since another may have
        // been shown while this one played out. The prefab is dropped along with its loader's
        // hold.
        const Action<> gone = Bind(this, [this, object] {
            Destroy(object);
            if (_feverUI && object == Ref<Node>(&_feverUI->Owner())) {
                _feverUI = nullptr;
            }
            _feverUIPrefab = nullptr;
            _ui.Unload();
        });
        // The overlay is not in _currents, so IsPlaying does not wait for its way out.
        overlay->PlayOut();
        if (overlay->IsPlaying()) {
            overlay->OnAnimationEnd().Add(gone);
        } else {
            gone();
        }
    }
    if (_shot) {
        _shot->Play("Idle");
    }
}

void FerverDirectionCtrl::Dispose() {
    // Only the loads are given back. Running parts, the overlay on screen and the readied nodes
    // stay, which lets ReadyScreens end with this call and still keep what it made.
    _pack.Dispose();
    _ui.Dispose();
    // What they held goes with them: the next fever loads both afresh.
    _resourcePack = nullptr;
    _feverUIPrefab = nullptr;
}

} // namespace Tamsel::Battle::Presentation
