/*
 * Carries a panel from generation to its return to the pool by changing its status. The Trans
 * methods set speed, delay and effects and then the status on PanelStatusCtrl, whose callback
 * comes back to OnChangeStatus. That plays the effect stored for the status, tells the listeners,
 * and calls Delete on Dissable or Erase. An optional addition can refuse or absorb links, catches
 * and moves before the panel itself reacts. Init makes a deleted panel usable again.
 */
#include "battle/puzzle/panel/PanelBase.h"

#include "battle/core/resources/BattleResources.h"
#include "battle/puzzle/addition/PanelAdditionBase.h"
#include "battle/puzzle/addition/PanelAdditionSetting.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle::Puzzle {
namespace {

// Holds the id given last, as WhenCreated raises it before reading it.
PerRun<int> panelIdCounter;

// One instance shared by panels that have no addition, so callers of Addition() need no null
// check.
PanelAdditionEmpty& EmptyAddition() {
    static PanelAdditionEmpty empty;
    return empty;
}

// A SpriteRenderer takes precedence over a Graphic, and a node with neither is left as it is.
void Tint(Node& node, Color color) {
    if (const auto sprite = node.GetComponent<SpriteRenderer>()) {
        sprite->SetColor(color);
    } else if (const auto graphic = node.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
}

} // namespace

DESCRIBE(PanelBase) {
    OPTIONAL_FIELDS(_builbordAnchor, _baseAnchor, _elements, _statusEffects);
}

PanelBase::PanelBase() : _element(Tamsel::Element::Blue) {}
PanelBase::~PanelBase() = default;

int PanelBase::UniquePanelIDCounter() {
    return *panelIdCounter;
}

void PanelBase::WhenCreated() {
    StatusCtrl().OnChangeStatusCallBack = Bind(this, [this](PanelStatus status) { OnChangeStatus(status); });
    _uniquePanelID = ++*panelIdCounter;
}

void PanelBase::WhenDestroyed() {
    DropCallbacks();
    OnChangeSelectCallback.Clear();
}

// Leaves OnChangeSelectCallback alone; callers that want it gone clear it themselves.
void PanelBase::DropCallbacks() {
    OnChangeStateCallback.Clear();
    OnTmpChangeStateCallback.Clear();
    OnDisableCallback.Clear();
}

// Finds or adds the component on first use. Status() never does so and reports None until then.
PanelStatusCtrl& PanelBase::StatusCtrl() {
    if (!_statusCtrl) {
        _statusCtrl = Owner().GetOrAddComponent<PanelStatusCtrl>();
    }
    return *_statusCtrl;
}

PanelStatus PanelBase::Status() const {
    return _statusCtrl ? _statusCtrl->Status() : PanelStatus::None;
}

bool PanelBase::Awaking() const {
    const PanelStatus status = Status();
    return status == PanelStatus::Generate || status == PanelStatus::AutoGenerate || status == PanelStatus::Begin;
}

bool PanelBase::Caining() const {
    const PanelStatus status = Status();
    return status == PanelStatus::Chain || status == PanelStatus::Delay || status == PanelStatus::Exploding;
}

bool PanelBase::Chainable() const {
    return Addition().Linkable() && (Idle() || Falling());
}

// True unless the panel is already on its way out, is an ornament or has an addition that forbids
// it. A panel that is still falling or being generated can therefore be caught.
bool PanelBase::CaughtDisastor() const {
    if (!Addition().Caughtable() || Ornament()) {
        return false;
    }
    switch (Status()) {
    case PanelStatus::Dissable:
    case PanelStatus::Chain:
    case PanelStatus::Caughting:
    case PanelStatus::Erasing:
    case PanelStatus::Erase:
    case PanelStatus::Delay:
    case PanelStatus::Exploding:
        return false;
    default:
        return true;
    }
}

void PanelBase::SetElement(Tamsel::Element element) {
    _element = element;
    _moved = true;
}

void PanelBase::Init(PanelType panelType, Tamsel::Element element) {
    _panelType = panelType;
    // A virtual call, so a subclass updates its own look here too.
    SetElement(element);
    InitProc();
    // Arms Delete again, which would otherwise return at once for a panel taken back from the
    // pool.
    _destroyed = false;
}

void PanelBase::TransGenerate(PanelGenerateType type, float seconds, float delay) {
    Owner().SetActive(true);
    PanelStatus status = PanelStatus::Generate;
    if (type == PanelGenerateType::Begin) {
        status = PanelStatus::Begin;
    } else if (type == PanelGenerateType::Auto) {
        status = PanelStatus::AutoGenerate;
    }
    // Delay and speed are set for the coming status before it is entered. Speed is the inverse of
    // the duration: 0.5 seconds gives 2 and 2 seconds give 0.5, so `seconds` must be above zero.
    PanelStatusCtrl& ctrl = StatusCtrl();
    ctrl.SetDelay(status, delay);
    ctrl.SetPlaySpeed(status, 1 / seconds);
    ctrl.SetStatus(status);
}

bool PanelBase::ChangeChainState(float seconds, float delay) {
    PanelStatusCtrl& ctrl = StatusCtrl();
    ctrl.SetPlaySpeed(PanelStatus::Chain, 1 / seconds);
    ctrl.SetDelay(PanelStatus::Chain, delay);
    ctrl.SetStatus(PanelStatus::Chain);
    return true;
}

// Returns 2 when the addition took the link, 0 when the chain began and 1 when nothing happened.
// The addition is asked first, so it can react even on a panel that isn't chainable at the moment.
int PanelBase::TransChain(float seconds, float delay, PanelAdditionalKind ignored) {
    if (Addition().ReactLink(ignored, false)) {
        return 2;
    }
    if (Chainable() && ChangeChainState(seconds, delay)) {
        return 0;
    }
    return 1;
}

// Passes true to ReactLink where TransChain passes false, and leaves the panel's status unchanged.
bool PanelBase::EmulateChain(PanelAdditionalKind ignored) {
    return Chainable() && !Addition().ReactLink(ignored, true);
}

// A caught panel leaves through the same Chain status as a linked one. The effect is kept for the
// later Dissable status, not played now.
bool PanelBase::TransCaughtDisaster(float seconds, float delay, const Ref<Node>& disappearEffect,
                                    PanelAdditionalKind ignored) {
    if (Addition().ReactCaught(ignored)) {
        return false;
    }
    if (disappearEffect) {
        SetStatusEffect(PanelStatus::Dissable, disappearEffect);
    }
    return CaughtDisastor() ? ChangeChainState(seconds, delay) : false;
}

bool PanelBase::TransErasing(float seconds, float delay, const Ref<Node>& eraseEffect) {
    if (eraseEffect) {
        SetStatusEffect(PanelStatus::Erasing, eraseEffect);
    }
    PanelStatusCtrl& ctrl = StatusCtrl();
    ctrl.SetPlaySpeed(PanelStatus::Erasing, 1 / seconds);
    ctrl.SetDelay(PanelStatus::Erasing, delay);
    ctrl.SetStatus(PanelStatus::Erasing);
    return true;
}

void PanelBase::TransDisable() {
    // Avoids entering Dissable twice, which would tell the listeners again.
    if (StatusCtrl().Status() != PanelStatus::Dissable) {
        StatusCtrl().SetStatus(PanelStatus::Dissable);
    }
}

// Later calls do nothing until Init runs again. Handing the panel to the factory comes last, once
// its listeners, addition and effects are gone.
void PanelBase::Delete() {
    if (_destroyed) {
        return;
    }
    // Cleared before the status is set to None, so listeners don't hear of that change.
    OnChangeStateCallback.Clear();
    OnTmpChangeStateCallback.Clear();
    // Raised before the addition is removed and the status set, so a call back into Delete from
    // either returns early.
    _destroyed = true;
    OnDisableCallback.Clear();
    SetAddition(nullptr);
    StatusCtrl().SetStatus(PanelStatus::None);
    _statusEffects.clear();
    if (const auto factory = PanelFactory::Instance()) {
        factory->DespawnPanel(this);
    }
}

bool PanelBase::Movable() {
    if (Addition().Peg() || Ornament() || Awaking()) {
        return false;
    }
    // Caughting isn't listed here, although CaughtDisastor refuses it: a panel in that status
    // can't be caught again but still counts as movable.
    switch (Status()) {
    case PanelStatus::Dissable:
    case PanelStatus::Chain:
    case PanelStatus::Erasing:
    case PanelStatus::Erase:
    case PanelStatus::Exploding:
    case PanelStatus::Delay:
        return false;
    default:
        return true;
    }
}

IPanelAddition& PanelBase::Addition() const {
    if (_addition) {
        return *_addition;
    }
    return EmptyAddition();
}

void PanelBase::SetAddition(const Ref<PanelAdditionBase>& addition) {
    if (_addition) {
        const Ref<PanelAdditionBase> held = _addition;
        // Emptied before the removal, so a DetachAddition call for the same addition during it
        // finds nothing and can't start a second removal.
        _addition = nullptr;
        PanelAdditionSetting::RemoveAdition(held);
    }
    _addition = addition;
}

// The addition returned has already been through RemoveAdition.
Ref<PanelAdditionBase> PanelBase::AttachAddition(const Ref<PanelAdditionBase>& addition) {
    const Ref<PanelAdditionBase> previous = _addition;
    SetAddition(addition);
    return previous;
}

// Does nothing when another addition has taken the place in the meantime, so a late call can't
// remove its successor.
void PanelBase::DetachAddition(const Ref<PanelAdditionBase>& addition) {
    if (addition && _addition == addition) {
        SetAddition(nullptr);
    }
}

int PanelBase::UnitId() {
    // Zero means no id yet. The id is made on the first request, and later calls return the same
    // one.
    if (_unitId == 0) {
        // Panels and unit scores share one space of ids.
        _unitId = BattleUnitIdManager::MakeId();
    }
    return _unitId;
}

void PanelBase::SetLocation(Vec2 location) {
    // Kept even without a battle, in which case the displayed position doesn't change.
    _localLocation = location;
    if (const auto battle = PuzzleBattle::Instance()) {
        SetDispPosition(battle->Display()->ConvertPanelLocationToLocalPosition(location));
    }
}

void PanelBase::SetDispPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

void PanelBase::SetFrame(Color color) {
    for (const Ref<Node>& element : _elements) {
        if (element) {
            Tint(*element, color);
        }
    }
}

void PanelBase::SetFocus(bool focus) {
    if (focus != _focused) {
        // Called only on a real change, and before _focused is updated, so a listener still finds
        // the old value there.
        OnChangeSelectCallback(this, focus);
    }
    SetPuni(focus);
    _focused = focus;
}

void PanelBase::SetPuni(bool value) {
    if (_statusCtrl && !CaughtDisastor()) {
        _statusCtrl->SetPuni(value);
    }
}

// Holds one effect for each status, the latest replacing the one before. It plays on entering that
// status and stays until Delete.
void PanelBase::SetStatusEffect(PanelStatus status, const Ref<Node>& effect) {
    _statusEffects[status] = effect;
}

// Forced, the panel goes straight to Idle; otherwise it passes through Landing.
void PanelBase::TransIdle(bool force) {
    StatusCtrl().SetStatus(force ? PanelStatus::Idle : PanelStatus::Landing);
}

void PanelBase::TransFalling() {
    if (Idle()) {
        StatusCtrl().SetStatus(PanelStatus::Falling);
    }
}

void PanelBase::TransDropOut() {
    if (Ornament() || Status() == PanelStatus::DropOut) {
        return;
    }
    // Listeners go before the status changes, so they aren't told about the drop-out.
    DropCallbacks();
    OnChangeSelectCallback.Clear();
    StatusCtrl().SetStatus(PanelStatus::DropOut);
}

void PanelBase::OnChangeStatus(PanelStatus status) {
    const Ref<PanelBase> self = this;
    if (const auto found = _statusEffects.find(status); found != _statusEffects.end() && found->second) {
        if (const auto battle = PuzzleBattle::Instance()) {
            if (const Ref<Node> effect = battle->PlayEffect(found->second, Owner().Position())) {
                // Turns the effect with the panel while keeping the effect's own tilt: a panel
                // turned by 90 degrees about an axis and an effect by 10 about the same one give
                // 100.
                effect->SetRotation(Owner().Rotation() * effect->LocalRotation());
            }
        }
    }
    OnChangeStateCallback(self, status);
    OnTmpChangeStateCallback(self, status);
    if (status == PanelStatus::Dissable) {
        // Temporary listeners have just heard of Dissable and hear nothing after it.
        OnTmpChangeStateCallback.Clear();
        // Runs before Delete, so the listeners still find the panel with its addition and element
        // in place.
        OnDisableCallback(self);
        OnDisableCallback.Clear();
        Delete();
    } else if (status == PanelStatus::Erase) {
        // An erased panel goes without OnDisableCallback, which is kept for Dissable.
        Delete();
    }
}

} // namespace Tamsel::Battle::Puzzle
