/*
 * Runs a puzzle board without a battle: it draws panels from weighted tables, turns pointer input
 * into taps, and counts turns. Restart resets the counters, clears the old panels and begins the
 * board in Begin mode; EachFrame moves to Normal once the board has settled. Pointer handlers only
 * store a tap, which EachFrame or the fever loop takes up later. The flags _inFever and
 * _turnEnding keep the frame update and the two routines from doing the same work at once.
 */
#include "battle/puzzle/play/PuzzlePlayground.h"

#include "battle/puzzle/board/LineDisplayManager.h"
#include "battle/puzzle/board/PanelLinkModule.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/orb/PanelOrb.h"
#include "battle/puzzle/orb/PanelSettingOrb.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/panel/PanelDamage.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Effect.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "util/camera/CameraCtrl.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Puzzle {
namespace {

// The slot counts size the weight tables below. A ratio row whose enum value falls outside them is
// skipped, so a new element or panel type needs a larger count before it can be drawn.
constexpr int ElementSlots = 6;
constexpr int TypeSlots = 15;

} // namespace

DESCRIBE(PuzzlePlayground) {
    FIELDS(_board, _tamselMgr, _camera, _pool, _fixedAnchor, _memberAnchor, _display, _modes, _bonus);
    OPTIONAL_FIELDS(_skin, _chainAnimationDelay, _tapsPerTurn, _feverSeconds, _seed, _memberHP, _coverId,
                    _damagePanelId, _uniquePanelId, _sencerEffect, _lockEffect, _focusEffect, _tamselEffect, _veil,
                    _plate, _linkBadge, _linkLabel, _tapsLabel, _statusLabel, _attackLabel);
    METHODS(Fever, AddBomb, AddCover, AddDamage, AddOrb, Restart);
}

void PuzzlePlayground::AwakeObject() {
    _display->Ready();
    if (_bonus) {
        _bonus->Ready();
    }
    _random.seed(static_cast<uint32_t>(_seed));
}

void PuzzlePlayground::WhenStarted() {
    _tamselMgr->OnReachTamselEffect.Add(this, [this](std::shared_ptr<TamselParam> param) {
        // The damage is read before the param goes back to the manager, and must not be read from
        // it afterwards.
        if (param) {
            _deliveredAttack += param->TotalDamage;
            _tamselMgr->ReleaseParam(param);
        }
        ShowStatus();
    });
    _board->OnPanelFocusdCallback = Bind(this, [this](bool focused, Ref<Node> farest, int link, Tamsel::Element e) {
        OnForecast(focused, farest, link, e);
    });
    _board->OnCallBackCheckInterrupt = [] { return false; };
    _board->Factory()->OnPanelSpawn.Add(this, [this](Ref<PanelBase> panel) {
        panel->OnChangeStateCallback.Add(this, [this](Ref<PanelBase>, PanelStatus status) { OnPanelChained(status); });
    });
    // Comes last, so that the panels spawned while the board begins already pass through the spawn
    // handler above.
    Restart();
}

void PuzzlePlayground::Restart() {
    // A fever or a turn change may be stopped halfway and then never reaches its own closing
    // lines, so the flags that those would clear are cleared below.
    StopAllRoutines();
    // Seeding again brings the draws back to the start of the sequence, so the same seed and the
    // same play give the same panels.
    _random.seed(static_cast<uint32_t>(_seed));
    _taps = _tapsPerTurn;
    _turn = 0;
    _cleared = 0;
    _maxLink = 0;
    _pendingAttack = 0;
    _deliveredAttack = 0;
    _hp = _memberHP;
    _inFever = false;
    _turnEnding = false;
    _pendingTap.reset();
    _buffs.clear();
    _coversLaid = 0;
    _bombsLaid = 0;
    // The panels of a board played before go first, while the grid that holds them is still there.
    if (!_board->Empty()) {
        _board->ClearPanelFocus();
        // The loop walks a copy of the buffer, so a Delete that changes the lane's own buffer
        // cannot upset the iteration.
        for (const Ref<PanelBase>& panel : std::vector<Ref<PanelBase>>(_board->Lane().Buffer())) {
            if (panel) {
                panel->Delete();
            }
        }
    }
    // The mode is set before the board is readied, so the display and the spawn ratios are those
    // of Begin when the first panels are made.
    SetMode(PuzzleMode::Begin);
    _board->Ready();
    _board->Begin();
    ShowStatus();
}

// Falls back to the first entry when no setting matches the mode, so _modes must hold at least one
// setting and its first must not be null.
const ModeSetting& PuzzlePlayground::CurrentMode() const {
    for (const auto& mode : _modes) {
        if (mode && mode->Mode() == _mode) {
            return *mode;
        }
    }
    return *_modes.front();
}

// The display is switched first because the plate's size is read back from it. Listeners hear of
// the mode only when it differs, and after it has been stored.
void PuzzlePlayground::SetMode(PuzzleMode mode) {
    _display->SetFeverMode(mode == PuzzleMode::Fever);
    const bool changed = mode != _mode;
    _mode = mode;
    if (_plate) {
        // The plate grows with the fever rows.
        const Vec2 pixels = _display->PanelPixels();
        // With 7 rows of 100 pixels this gives (600 + 132 + 40) / 100 = 7.72 units, and the
        // plate's centre lies at 3.86 - 0.3 = 3.56.
        const float height = (static_cast<float>(_display->Height() - 1) * pixels.y + pixels.y * 1.32f + 40) / 100;
        _plate->SetSize({7.4f, height});
        _plate->Owner().SetLocalPosition({0.24f, height / 2 - 0.3f, 0.5f});
    }
    if (changed) {
        _onModeChange();
    }
}

void PuzzlePlayground::LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) {
    // Shipped content: a path without its extension.
    std::string_view name = path;
    // Cuts at the last dot: "Panels/Unique/PanelA.asset" is looked up as "Panels/Unique/PanelA".
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    // The callback runs before this method returns, and AddOrb relies on that to read its result
    // straight away.
    loaded(Resources::Load(name, Asset::StaticType()));
}

// Only a seeded call moves _random forward. The other branch uses the engine's shared generator
// and leaves the repeatable sequence where it was.
float PuzzlePlayground::NextValue(bool seeded) {
    if (!seeded) {
        return Random::Value();
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

// Picks a slot with a chance in proportion to its weight, counting negative weights as 0. For
// weights 0, 3, 1 and a value of 0.5, r starts at 2, stays 2 after slot 0 and falls to -1 at slot
// 1, which is returned. If all weights are 0 the result is slot 0, yet a value is still used up.
int PuzzlePlayground::Draw(const std::vector<float>& weights, bool seeded) {
    float total = 0;
    for (const float weight : weights) {
        total += weight > 0 ? weight : 0;
    }
    // The same walk as the battle's weighted draw: slot 0 at the very bottom and at the top end.
    float r = NextValue(seeded) * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i] > 0 ? weights[i] : 0;
        if (r <= 0) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

PanelType PuzzlePlayground::DrawPanelType() {
    std::vector<float> weights(TypeSlots, 0.0f);
    if (const auto& ratios = CurrentMode().SpawnTypeRatio()) {
        for (int i = 0; i < ratios->Count(); ++i) {
            const int slot = static_cast<int>((*ratios)[i]->_panelType);
            if (slot >= 0 && slot < TypeSlots) {
                // A later row for the same type replaces the earlier weight; the two are not
                // added.
                weights[static_cast<size_t>(slot)] = (*ratios)[i]->_ratio;
            }
        }
    }
    // Fever draws are unseeded, so however many panels a fever asks for, these draws do not shift
    // the sequence that normal turns go on with.
    return static_cast<PanelType>(Draw(weights, _mode != PuzzleMode::Fever));
}

Tamsel::Element PuzzlePlayground::DrawElement() {
    std::vector<float> weights(ElementSlots, 0.0f);
    if (const auto& ratios = CurrentMode().SpawnRatio()) {
        for (int i = 0; i < ratios->Count(); ++i) {
            const int slot = static_cast<int>((*ratios)[i]->_element);
            if (slot >= 0 && slot < ElementSlots) {
                weights[static_cast<size_t>(slot)] = (*ratios)[i]->_ratio;
            }
        }
    }
    return static_cast<Tamsel::Element>(Draw(weights, _mode != PuzzleMode::Fever));
}

// Gives 0 to range - 1. For a range of 5, a value of 0.5 gives 2, and a value of 1 is held at 4.
int PuzzlePlayground::GetSyncRandom(int range) {
    if (range <= 0) {
        // A value is used up even when there is nothing to choose from, so the sequence moves by
        // one step whatever the range is.
        NextValue(true);
        return 0;
    }
    // A value of 1 must not index past the end.
    return std::min(range - 1, static_cast<int>(NextValue(true) * static_cast<float>(range)));
}

Tamsel::Element PuzzlePlayground::RotationElement() const {
    return Tamsel::Element::Red;
}

Vec3 PuzzlePlayground::RotationAnchorPosition() const {
    return _memberAnchor ? _memberAnchor->Position() : Vec3(0);
}

// Laying gimmicks on request.

Ref<PanelBase> PuzzlePlayground::PickPlainPanel() {
    std::vector<Ref<PanelBase>> plain;
    // Only resting panels of the ordinary type without an addition qualify, so a request never
    // replaces a bomb, an orb or a covered panel.
    _board->Lane().PickUpAll(plain, [](const PanelBase& panel) {
        return panel.GetPanelType() == PanelType::Panel && panel.Idle() && !panel.ExistAddition();
    });
    if (plain.empty()) {
        return nullptr;
    }
    return plain[static_cast<size_t>(GetSyncRandom(static_cast<int>(plain.size())))];
}

void PuzzlePlayground::AddBomb() {
    if (const Ref<PanelBase> panel = PickPlainPanel(); panel && _board->FixedAll()) {
        // Location and element are copied before the delete because the new panel takes over both.
        const Vec2 location = panel->Location();
        const Tamsel::Element element = panel->Element();
        panel->Delete();
        // Each press lays the next of the skin's four bombs.
        constexpr PanelType bombs[] = {PanelType::Bom, PanelType::ColorBom, PanelType::BigBom, PanelType::ErasureBom};
        const PanelType type = bombs[_bombsLaid++ % std::size(bombs)];
        _board->Factory()->GeneratePanel(type, element, location, PanelGenerateType::Create);
        NotifyChangePuzzle();
    }
}

void PuzzlePlayground::AddCover() {
    if (const Ref<PanelBase> panel = PickPlainPanel(); panel && _board->FixedAll()) {
        // Each press lays the next cover of the master rows, from the first again after the last.
        const auto masters = MasterManager::Current().PanelMasterItems;
        const int covers = masters ? static_cast<int>(masters->PanelAdditionMaster.size()) : 0;
        // Ids count from 1, so the sum is shifted to 0 for the remainder and back again. With
        // _coverId 3 and four covers, the presses lay 3, 4, 1, 2 and then 3 again.
        const int id = covers > 0 ? (_coverId - 1 + _coversLaid++) % covers + 1 : _coverId;
        _board->Factory()->AddAddition(panel, id);
        ShowStatus();
    }
}

void PuzzlePlayground::AddDamage() {
    const Ref<PanelBase> panel = PickPlainPanel();
    if (!panel || !_board->FixedAll()) {
        return;
    }
    const Vec2 location = panel->Location();
    const Tamsel::Element element = panel->Element();
    panel->Delete();
    const Ref<PanelDamage> damage =
        _board->Factory()->SpawnPanel<PanelDamage>(PanelType::Damage, element, location, PanelGenerateType::Create);
    if (damage) {
        const auto masters = MasterManager::Current().PanelMasterItems;
        const auto row = masters ? masters->GetDamagePanel(_damagePanelId) : nullptr;
        auto calculator = std::make_shared<DamagePanelCalclator>();
        // Without a master row the calculator is still handed over, with the values it was
        // constructed with.
        if (row) {
            calculator->Kind = row->Kind;
            calculator->Param = row->Param;
            calculator->Element = row->Element;
        }
        damage->SetDamage(std::move(calculator));
    }
    NotifyChangePuzzle();
}

void PuzzlePlayground::AddOrb() {
    const auto masters = MasterManager::Current().PanelMasterItems;
    const auto row = masters ? masters->GetUniquePanel(_uniquePanelId) : nullptr;
    const Ref<PanelBase> panel = PickPlainPanel();
    if (!row || !panel || !_board->FixedAll()) {
        return;
    }
    std::shared_ptr<Asset> loaded;
    LoadSetting(Format("Panels/Unique/Panel{0}.asset", row->UniquePanelName),
                [&loaded](std::shared_ptr<Asset> asset) { loaded = std::move(asset); });
    // The cast gives null for a failed load as well as for an asset of another kind. Both are
    // caught here, before the chosen panel is deleted, so the board stays unchanged.
    const auto setting = std::dynamic_pointer_cast<PanelSettingOrb>(loaded);
    if (!setting) {
        return;
    }
    // What a skill's board action does: one parameter for each attachment row, in order.
    setting->Attachs.clear();
    setting->SetPanelTypeOverride(row->PanelType);
    for (const auto& attachment : masters->GetAttachments(row->UniqueId)) {
        // An attachment row that yields no param is left out, and the rest keep their order.
        if (auto param = MakeAttachmentParam(*masters, *attachment)) {
            setting->Attachs.push_back(std::move(param));
        }
    }
    const Vec2 location = panel->Location();
    const Tamsel::Element element = panel->Element();
    panel->Delete();
    const Ref<PanelBase> made =
        _board->Factory()->GeneratePanel(*setting, element, location, PanelGenerateType::Create);
    // The unique row can name a panel type that is not an orb; such a panel is made without a
    // master row.
    if (const Ref<PanelOrb> orb = dynamic_cast<PanelOrb*>(made.Get())) {
        orb->SetMaster(*row);
    }
    NotifyChangePuzzle();
}

// Fever and turns.

void PuzzlePlayground::Fever() {
    if (!_inFever && _mode == PuzzleMode::Normal && _board->FixedAll()) {
        StartRoutine(FeverRoutine());
    }
}

// Drops the board's panels, runs timed fever play and drops them again before Normal returns.
// EachFrame stands aside while _inFever is set, so this loop has to take the taps and update the
// board itself.
Routine PuzzlePlayground::FeverRoutine() {
    // Set before the first wait, so that EachFrame does not refill or operate the board while the
    // panels drop out.
    _inFever = true;
    _pendingTap.reset();
    co_await _board->DlopOutAll();
    // The mode changes only after the panels are gone, because it also changes the rows and the
    // plate.
    SetMode(PuzzleMode::Fever);
    _tamselMgr->SetLock(true);
    ShowStatus();
    float left = _feverSeconds;
    while (left > 0) {
        co_await NextFrame();
        left -= Time::Delta();
        // Only a press counts in fever. Whatever else is pending is thrown away below, so no tap
        // lives longer than one frame.
        if (_pendingTap && _pendingTap->Type == TapInfoType::Down) {
            _board->Operation(*_pendingTap);
            _ripple = 0;
        }
        _pendingTap.reset();
        _board->UpdateFeverPuzzle(Time::Delta());
    }
    co_await _board->DlopOutAll();
    _tamselMgr->SetLock(false);
    SetMode(PuzzleMode::Normal);
    _inFever = false;
    ShowStatus();
}

Routine PuzzlePlayground::NextTurn() {
    // Keeps EachFrame from starting a second turn change while this one waits and the taps are
    // still at 0.
    _turnEnding = true;
    co_await _board->ProcTurnEnd();
    // EachFrame keeps calling UpdatePuzzle during this wait, and that is what lets the board
    // settle.
    co_await Until([this] { return _board->FixedAll(); });
    ++_turn;
    _taps = _tapsPerTurn;
    _tamselMgr->SetLock(false);
    co_await _board->ProcTurnStart();
    _turnEnding = false;
    ShowStatus();
}

// Does one of three things a frame, in this order: moves an unsettled board, starts the turn
// change when the taps are used up, or carries out the pending tap.
void PuzzlePlayground::EachFrame() {
    if (_inFever) {
        return;
    }
    const float delta = Time::Delta();
    if (!_board->FixedAll()) {
        // Taps made while panels are moving are dropped, not queued, so they cannot act on a board
        // that has changed since the touch.
        _pendingTap.reset();
        _board->UpdatePuzzle(delta);
        // Begin lasts until the first fill has settled; from then on the Normal ratios apply and
        // Fever is allowed.
        if (_board->FixedAll() && _mode == PuzzleMode::Begin) {
            SetMode(PuzzleMode::Normal);
        }
        return;
    }
    if (_taps < 1) {
        _pendingTap.reset();
        // The turn ends only after the effect manager is no longer busy, even though the last tap
        // is already spent.
        if (!_turnEnding && !_tamselMgr->Busy()) {
            StartRoutine(NextTurn());
        }
        return;
    }
    if (_pendingTap) {
        const Events::TapEvent tap = *_pendingTap;
        _pendingTap.reset();
        // An operation may leave no chain to check, and then the board stays as it is. With a
        // request, the pop sounds start again from the lowest cue.
        if (_board->Operation(tap) && _board->ExistChainCheckRequest()) {
            _ripple = 0;
            _board->ProcChain();
            _board->UpdatePuzzle(delta);
        }
    }
}

void PuzzlePlayground::EachLateFrame() {
    if (_veil) {
        _veil->SetActive(_board->LinkModule().IsFocusd());
    }
}

// Touches, turned into the taps that the battle's flow would hand the board.

void PuzzlePlayground::Touch(Vec2 screen, TapInfoType type) {
    Vec2 location;
    // Location is passed on even when the point is off the board; the panel is then null and its
    // id counts as 0.
    const bool onBoard = _board->ConvertScreenPositionToPanelLocation(screen, location);
    const Ref<PanelBase> panel = onBoard ? _board->Lane().Find(location) : nullptr;
    if (_mode == PuzzleMode::Fever) {
        if (type == TapInfoType::Down && onBoard && _board->CheckControlableLocation(location)) {
            _pendingTap = Events::TapEvent{TapInfoType::Down, location};
        }
        return;
    }
    const int id = panel ? panel->Owner().InstanceId() : 0;
    // A drag reports a panel once, on arrival. Moving within the same panel sends nothing, while
    // sliding from A to B and back to A sends both moves.
    if (type == TapInfoType::Pressing && id == _pressedId) {
        return;
    }
    _pressedId = id;
    // There is room for one tap only, so a later touch in the same frame replaces this one.
    _pendingTap = Events::TapEvent{type, location};
}

void PuzzlePlayground::OnPointerDown(PointerEvent& event) {
    _pressed = true;
    _pressedId = 0;
    Touch(event.position, TapInfoType::Down);
}

void PuzzlePlayground::OnDrag(PointerEvent& event) {
    if (_pressed) {
        Touch(event.position, TapInfoType::Pressing);
    }
}

void PuzzlePlayground::OnPointerUp(PointerEvent& event) {
    _pressed = false;
    Touch(event.position, TapInfoType::Up);
    _pressedId = 0;
}

// What the player reads.

void PuzzlePlayground::OnForecast(bool focused, Ref<Node> farest, int link, Tamsel::Element) {
    if (!_linkBadge) {
        return;
    }
    // The badge shows only while something is focused and there is a panel to hang it on, so a
    // call without focus hides it.
    _linkBadge->SetActive(focused && farest);
    if (focused && farest && _camera) {
        // The badge sits 0.62 units above the panel. Its position goes through screen space
        // because the badge is placed in the local space of its UI parent.
        const Vec3 screen = _camera->WorldToScreen(farest->Position() + Vec3(0, 0.62f, 0));
        if (const Ref<Node> layer = _linkBadge->Parent()) {
            if (const auto local = UiSpace::ScreenToLocal(*layer, {screen.x, screen.y}, nullptr)) {
                _linkBadge->SetLocalPosition({local->x, local->y, 0});
            }
        }
        if (_linkLabel) {
            _linkLabel->SetText(Format("{0} LINK", link));
        }
    }
}

// Rewrites the labels that are present from the counters. Nothing polls those counters, so code
// that changes a shown value has to call this. Turns are stored from 0 and shown from 1.
void PuzzlePlayground::ShowStatus() {
    if (_tapsLabel) {
        _tapsLabel->SetText(_inFever ? std::string("FEVER") : Format("TAPS {0}/{1}", _taps, _tapsPerTurn));
    }
    if (_statusLabel) {
        _statusLabel->SetText(Format("Turn {0}   Cleared {1}   Best link {2}   HP {3}/{4}   Buffs {5}", _turn + 1,
                                     _cleared, _maxLink, _hp, _memberHP, _buffs.size()));
    }
    if (_attackLabel) {
        _attackLabel->SetText(Format("{0:#,0}", _deliveredAttack));
    }
}

} // namespace Tamsel::Battle::Puzzle
