// The board's touches, forecast and fired links.

#include "battle/puzzle/board/LineDisplayManager.h"
#include "battle/puzzle/board/PanelLinkModule.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle::Puzzle {
namespace {

/// Runs `action` once when the panel next reports one of the statuses.
void OnceOnStatus(const Ref<PanelBase>& panel, std::initializer_list<PanelStatus> statuses,
                  Action<Ref<PanelBase>, PanelStatus> action) {
    // The handler must reach the subscription that Add only returns later, so both share this
    // holder: the lambda keeps it alive and finds it filled in by the time a status is reported.
    const auto once = std::make_shared<Subscription>();
    // The list is copied because an initializer_list only refers to a temporary array, which is
    // gone by the time the panel changes status.
    const std::vector<PanelStatus> wanted(statuses);
    *once = panel->OnTmpChangeStateCallback.Add([once, wanted, action](Ref<PanelBase> changed, PanelStatus status) {
        if (std::find(wanted.begin(), wanted.end(), status) != wanted.end()) {
            once->Dispose();
            action(changed, status);
        }
    });
}

/// How a tapped group's panels are timed and what they set off, read once as the tap is chained.
struct ChainRules {
    // In a fever ChainGroup skips the per-panel effect, and ProcChain spends no turn.
    bool fever = false;
    bool breaker = false;
    // Handed on to TransChain and to the breaker's explosions; ProcChain sets None in a fever.
    PanelAdditionalKind ignored = PanelAdditionalKind::None;
    float linkTime = 0.5f;
    float linkDelay = 0;
    float chainDelay = 0.01f;
    // Scales linkTime and chainDelay, but not linkDelay.
    float accel = 1;
};

/// What a chained group came to: the panels that count as linked, whether a covering reacted, and where the bonus lies.
struct ChainOutcome {
    // Also serves as the running index for the delays in ChainGroup, so it must only grow for
    // panels that count.
    int link = 0;
    bool additionReacted = false;
    Ref<PanelBase> bonusPosition;
};

/// Sets each panel of the group chaining, one after another from the last, and counts what the link came to.
ChainOutcome ChainGroup(const std::vector<Ref<PanelBase>>& group, int combo, const ChainRules& rules) {
    // The delay shrinks as the counted links grow, so the first panel of the group waits longest.
    // With combo 5, linkTime 0.5, linkDelay 0, chainDelay 0.01 and accel 1, a step is 0.01 - 0.005
    // = 0.005: the first panel starts at 0.02, the fifth counted one at 0, and each runs for
    // 0.505.
    const float comboF = static_cast<float>(combo);
    const float a = rules.accel;
    const PanelAdditionalKind ignored = rules.ignored;
    ChainOutcome outcome;
    for (const Ref<PanelBase>& panel : group) {
        if (!panel) {
            continue;
        }
        const float duration = comboF * 0.001f + rules.linkTime * a;
        // A panel that did not count leaves outcome.link as it was, so the panel after it gets the
        // same delay.
        const float delay =
            rules.linkDelay + static_cast<float>(combo - 1 - outcome.link) * (rules.chainDelay * a - comboF * 0.001f);
        // Subscribed before TransChain, so that a status change raised inside that call is not
        // missed.
        if (!rules.fever) {
            OnceOnStatus(panel, {PanelStatus::Chain, PanelStatus::Caughting}, [](Ref<PanelBase> chained, PanelStatus) {
                if (const auto owner = PuzzleBattle::Instance()) {
                    owner->ShotSencerEffect(chained->Owner().Position());
                }
            });
        }
        // The answer decides how the panel is booked: 2 means a covering reacted, 0 that the panel
        // itself links. Any other answer counts as a link only if the panel says it is included,
        // so a panel can both react and count.
        const int result = panel->TransChain(duration, delay, ignored);
        if (result == 2) {
            outcome.additionReacted = true;
        }
        if (result == 0 || panel->IsIncludedLinkCount()) {
            ++outcome.link;
            // Only the first counted panel is kept.
            if (!outcome.bonusPosition) {
                outcome.bonusPosition = panel;
            }
            if (rules.breaker) {
                OnceOnStatus(panel, {PanelStatus::Dissable}, [ignored](Ref<PanelBase> gone, PanelStatus) {
                    // The battle is looked up when the panel goes, not captured, because it may
                    // have ended by then.
                    if (const auto owner = PuzzleBattle::Instance()) {
                        owner->Explosion(ExplosionType::Normal, gone, ignored, nullptr, Tamsel::Element::ColorLess);
                    }
                });
            }
        }
    }
    return outcome;
}

} // namespace

// Dispatches through a table of member functions keyed by the current mode. A mode with no entry,
// or an empty one, leaves the tap unhandled and returns false.
bool PuzzleBoard::Operation(const Events::TapEvent& tap) {
    const auto found = _operation.find(Mode());
    if (found == _operation.end() || !found->second) {
        return false;
    }
    return (this->*(found->second))(tap);
}

bool PuzzleBoard::OperationNormal(const Events::TapEvent& tap) {
    switch (tap.Type) {
    case TapInfoType::Down:
    case TapInfoType::Pressing: {
        const Ref<PanelBase> panel = Lane().Find(tap.Position);
        if (!panel) {
            ClearPanelFocus();
            return false;
        }
        if (panel->Owner().InstanceId() != _prevId) {
            _prevId = panel->Owner().InstanceId();
            Focused(panel);
            return true;
        }
        ClearPanelFocus();
        return false;
    }
    case TapInfoType::Up:
        // Lifting the finger only records the panel; ProcChain does the chaining later. Off the
        // board Find gives null, which ProcChain takes as no request.
        _chainCheckRequest = Lane().Find(tap.Position);
        // Zero stands for no panel, so pressing the same panel again counts as a new focus.
        _prevId = 0;
        CloseForcast();
        return true;
    default:
        ClearPanelFocus();
        return false;
    }
}

// A fever chains on touch-down, with no focus or forecast in between. A second touch before
// ProcChain runs replaces the first request. The result is false even when a panel was hit.
bool PuzzleBoard::OperationFever(const Events::TapEvent& tap) {
    if (tap.Type == TapInfoType::Down) {
        _chainCheckRequest = Lane().Find(tap.Position);
    }
    return false;
}

bool PuzzleBoard::Focused(const Ref<PanelBase>& panel) {
    const auto battle = PuzzleBattle::Instance();
    // Read before MakeConnectionFocus rebuilds the focus, since the comparison below needs the old
    // farthest panel.
    const Ref<PanelBase> previousFarest = _linkModule->FarestForcusde();
    const PanelAdditionalKind ignored = battle ? battle->GetAdditionIgnor() : PanelAdditionalKind::None;
    const int link = _linkModule->MakeConnectionFocus(panel, ignored);
    if (!_linkModule->IsFocusd()) {
        CloseForcast();
        return false;
    }
    if (_tapEffectPrefab && battle) {
        battle->PlayEffect(_tapEffectPrefab, panel->Owner().Position());
    }
    // While the farthest panel stays the same, the running forecast goes on instead of starting
    // over.
    if (!previousFarest || previousFarest != _linkModule->FarestForcusde()) {
        OpenForcast(link, panel->Element());
    }
    // Has to come after OpenForcast, which closes the old forecast first and hides the tap line in
    // doing so.
    if (_linesMgr) {
        _linesMgr->DisplayTapLine(Lane().ConvertId(*panel), *_laneCtrl);
    }
    return true;
}

// Stopping the old routine first keeps two forecasts from running over the same link module.
void PuzzleBoard::OpenForcast(int link, Tamsel::Element element) {
    CloseForcast();
    _forcastThread = StartRoutine(DispLinkForcast(link, element));
}

// Plays the forecast from the last focused panel to the first, spread over frames by a time
// budget. With a frame of 0.016 and a span of 0.01, the first panel leaves 0.006 and the second
// -0.004, so the routine adds the next 0.016 and waits a frame; the overdraft carries over.
Routine PuzzleBoard::DispLinkForcast(int link, Tamsel::Element element) {
    const auto battle = PuzzleBattle::Instance();
    float span = _forcastSpan;
    float budget = Time::Delta();
    int counter = 5;
    const Tamsel::Element bonus = battle ? battle->RotationElement() : Tamsel::Element::None;
    // A local copy, because the focus can change while the routine is suspended between frames.
    const std::vector<Ref<PanelBase>> panels = _linkModule->FocusdPanels();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        const Ref<PanelBase>& panel = *it;
        if (!panel) {
            continue;
        }
        _linkModule->CalcFocus(panel, bonus);
        if (_forcastEffectPrefab && battle) {
            battle->PlayEffect(_forcastEffectPrefab, panel->Owner().Position());
        }
        budget -= span;
        --counter;
        // The counter caps the work where spans are tiny: from 5 it drops below zero at the sixth
        // panel, which forces a wait even with budget left.
        if (budget <= 0 || counter < 0) {
            budget += Time::Delta();
            co_await NextFrame();
            counter = 5;
        }
        // Later panels cost a changed share of the budget, so the forecast speeds up with a factor
        // below 1 and slows down above it.
        span *= _forcastAccele;
    }
    const Ref<PanelBase> farest = _linkModule->FarestForcusde();
    // Listeners hear of the focus only after the last panel was shown; a forecast stopped earlier
    // never gets here.
    if (OnPanelFocusdCallback) {
        OnPanelFocusdCallback(_linkModule->IsFocusd() && farest, farest ? Ref<Node>(&farest->Owner()) : nullptr, link,
                              element);
    }
    _forcastThread = nullptr;
}

void PuzzleBoard::CloseForcast() {
    _forcastThread.Stop();
    _forcastThread = nullptr;
    // Listeners get false, no node and -1 for link and element, even if no forecast was running,
    // so they must cope with repeated calls.
    if (OnPanelFocusdCallback) {
        OnPanelFocusdCallback(false, nullptr, -1, static_cast<Tamsel::Element>(-1));
    }
    if (_linesMgr) {
        _linesMgr->InvisibleTapLine();
    }
}

void PuzzleBoard::ClearPanelFocus() {
    _linkModule->ClearFocusd();
    _prevId = 0;
    CloseForcast();
}

// Turns the recorded request into a chain. True means the request was carried through and, for a
// tappable panel, that the board has moved on to Chaining.
bool PuzzleBoard::ProcChain() {
    if (!_chainCheckRequest) {
        return false;
    }
    ClearPanelFocus();
    _linkModule->ClearFocusdEff();
    // Taking the request out here makes one tap chain at most once; an untappable panel uses it up
    // too.
    const Ref<PanelBase> request = std::exchange(_chainCheckRequest, nullptr);
    if (!request) {
        return true;
    }
    if (!request->Tappable()) {
        return false;
    }
    const auto battle = PuzzleBattle::Instance();
    const bool fever = IsFever();
    const bool normal = Mode() == PuzzleMode::Normal;
    const Tamsel::Element element = request->Element();
    const ModeSetting* mode = battle ? &battle->CurrentMode() : nullptr;
    // Without a battle the fallbacks equal the defaults of ChainRules, so chaining still runs with
    // plain timings.
    const ChainRules rules{
        .fever = fever,
        // The breaker is the rotation member's buff, and blasts links in a fever as well.
        .breaker = battle && battle->RotationHasBreaker(),
        .ignored = fever || !battle ? PanelAdditionalKind::None : battle->GetAdditionIgnor(),
        .linkTime = mode ? mode->LinkAnimationTime() : 0.5f,
        .linkDelay = mode ? mode->LinkAnimationDelayTime() : 0,
        .chainDelay = battle ? battle->ChainAnimationDelay() : 0.01f,
        .accel = DirectionAccel.Value(),
    };

    const std::vector<Ref<PanelBase>> group = _linkModule->doCombo(request);
    const auto [link, additionReacted, bonusPosition] = ChainGroup(group, _linkModule->Combo(), rules);
    // A tap that only made a covering react still costs the turn, though it earns none of the link
    // rewards below.
    if (battle && !fever && (link > 0 || additionReacted)) {
        battle->UseTurn();
        const bool healer = element == Tamsel::Element::Heal && battle->RotationIsDead();
        battle->PlayRotationVoice(healer ? VoiceAssets::VOICE::V076 : VoiceAssets::VOICE::V069);
    }
    if (battle && link > 0) {
        battle->RewordLink(link, request);
        if (const LinkBonusSetting* bonus = battle->Bonus()) {
            bonus->MakeBonus(link, bonusPosition, battle->RotationElement(), normal ? battle->LinkBonusEfficacy() : 0);
        }
        battle->PlayLinkSE(link);
        if (!fever) {
            battle->TryMaxLink(link);
            // The timing of ChainGroup with the link count in place of the combo. For link 5,
            // linkDelay 0, chainDelay 0.01, linkTime 0.5 and accel 1: 4 x 0.005 + 0.005 + 0.5 =
            // 0.525, which is the first panel's delay of 0.02 plus its duration of 0.505.
            const float linkF = static_cast<float>(link);
            // When the chaining of the linked panels has played out.
            const float t = rules.linkDelay + (linkF - 1) * (rules.chainDelay * rules.accel - linkF * 0.001f) +
                            linkF * 0.001f + rules.linkTime * rules.accel;
            CountUpMana(link, t);
            if (bonusPosition) {
                OnceOnStatus(bonusPosition, {PanelStatus::Dissable}, [](Ref<PanelBase> gone, PanelStatus) {
                    if (const auto owner = PuzzleBattle::Instance()) {
                        owner->ShotExprosionTamsel(gone->Owner().Position(), gone->Element());
                    }
                });
            }
        }
    }
    _step = BoardStep::Chaining;
    return true;
}

// Goes from world to board-local units, then to pixels, then to a panel location. Without a battle
// there is no display setting to convert with, and location is left untouched.
bool PuzzleBoard::GetMouseLocation(Vec3 worldPosition, Vec2& location) const {
    const auto battle = PuzzleBattle::Instance();
    if (!battle) {
        return false;
    }
    const PuzzleDisplaySetting& display = *battle->Display();
    const Vec3 local = display.ConvertUnit2Pixel(Owner().WorldToLocal(worldPosition));
    location = display.ConvertLocalPositionToPanelLocation(local);
    return true;
}

bool PuzzleBoard::ConvertScreenPositionToPanelLocation(Vec2 screenPosition, Vec2& location) const {
    // Set before the first early return, so a failed conversion leaves a location off the board.
    location = {-1, -1};
    const Ref<Camera> camera = MainCamera();
    if (!camera || !_puzzleBoardCollider) {
        return false;
    }
    const Ray ray = camera->ScreenToRay(screenPosition);
    // The ray tests only the board's own layer, and the nearest hit must be the board's collider:
    // another collider of that layer in front of it makes the conversion fail.
    const auto hit = Physics::Raycast(ray, camera->FarPlane(), 1u << Owner().Layer());
    if (!hit || hit->collider != _puzzleBoardCollider) {
        return false;
    }
    return GetMouseLocation(hit->point, location);
}

bool PuzzleBoard::CheckControlableLocation(Vec2 location) const {
    // Asks only whether the location falls on a cell, not whether a panel is there.
    return _laneCtrl && Lane().ConvertId(location) >= 0;
}

} // namespace Tamsel::Battle::Puzzle
