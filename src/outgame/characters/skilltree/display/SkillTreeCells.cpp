/*
 * Puts the cells of a skill tree board on their places and shows the state of each node.
 * SkillTreeNodes::Bind finds a place by number, moves the cell there and initialises it, after
 * which SetMountMaster gives a node object its look from SkillTreeSetting and Set or UpdateStatus
 * gives it a state. That order matters, because both Init and SetMountMaster reset Status to 0.
 * Set jumps to the resting look, while UpdateStatus plays a transition whose clip events call
 * SetIdle to settle it. Presses leave through OnClicked.
 */
#include "outgame/characters/skilltree/display/SkillTreeCells.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/FindFirst.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::SkillTree {

DESCRIBE(SkillTreeSetting) {
    type.Field("Elements", &SkillTreeSetting::Elements);
}

DESCRIBE(SkillTreeNode) {
    FIELDS(_nodeType, _nodeId);
}

DESCRIBE(SkillTreeNodes) {
    FIELDS(_nodes);
}

DESCRIBE(SkillTreePanelCell) {}

DESCRIBE(SKillTreePanelBasic) {
    FIELDS(_icon, _param, _btn);
    OPTIONAL_FIELDS(_grade, _selected);
}

DESCRIBE(SkillTreeNodeObject) {
    FIELDS(_grow, _animator);
    OPTIONAL_FIELDS(_anchor);
    // Clip events reach these two methods by name, and the state names below must match the State
    // constants used with Play.
    METHODS(OnAnimationEventEnable, OnAnimationEventUnlock);
    type.States("_animator", {"Lock", "Opend", "Enable", "Unlock", "Open"});
}

namespace {

constexpr char StateLock[] = "Lock";
constexpr char StateOpend[] = "Opend";
constexpr char StateEnable[] = "Enable";
constexpr char StateUnlock[] = "Unlock";
constexpr char StateOpen[] = "Open";

} // namespace

const SkillTreeSetting::ElementSetting* SkillTreeSetting::operator[](SkillTreeElement element) const {
    return FindFirst(Elements, &ElementSetting::_element, element);
}

// Places

Ref<SkillTreeNode> SkillTreeNodes::operator[](int nodeNumber) const {
    for (const Ref<SkillTreeNode>& node : _nodes) {
        if (node && node->NodeId() == nodeNumber) {
            return node;
        }
    }
    return nullptr;
}

// Changes nothing when the place or the cell is missing. Init clears OnClicked, so listeners have
// to be added after binding.
Ref<SkillTreeNode> SkillTreeNodes::Bind(int nodeNumber, const Ref<SkillTreePanelCell>& cell) const {
    const Ref<SkillTreeNode> place = (*this)[nodeNumber];
    if (!place || !cell) {
        return nullptr;
    }
    Node& owner = cell->Owner();
    // The cell's own scale is kept across the change of parent and put back, while its position is
    // zeroed to sit exactly on the place.
    const Vec3 scale = owner.LocalScale();
    owner.SetParent(place->Owner(), Keep::Local);
    owner.SetLocalPosition({0, 0, 0});
    owner.SetLocalScale(scale);
    cell->Init(place->NodeId(), place->NodeType());
    return place;
}

// Cells

void SkillTreePanelCell::Init(int id, SkillTreeNodeType type) {
    _nodeId = id;
    _nodeType = type;
    OnClicked.Clear();
}

void SKillTreePanelBasic::WhenCreated() {
    // Set once at creation. The button looks up OnClicked when pressed, so clearing that event in
    // Init does not disconnect the button.
    _btn.SetListener([this] { OnClicked(Ref<SkillTreePanelCell>(this)); });
}

void SKillTreePanelBasic::Init(int id, SkillTreeNodeType type) {
    SkillTreePanelCell::Init(id, type);
    // Clear is virtual: for a SkillTreeNodeObject this call also resets Status.
    Clear();
}

void SKillTreePanelBasic::Clear() {
    SetSelected(false);
    SetIcon(nullptr);
    SetParam(0);
    SetGrade(0);
}

void SKillTreePanelBasic::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        // The null test has to come before the move, which leaves sprite empty.
        _icon->SetEnabled(sprite != nullptr);
        _icon->SetSprite(std::move(sprite));
    }
}

// An amount of 15 reads "+15"; zero or less hides the text.
void SKillTreePanelBasic::SetParam(int value) {
    if (_param) {
        _param->Owner().SetActive(value > 0);
        _param->SetText(Format("+{0}", value));
    }
}

void SKillTreePanelBasic::SetGrade(int value) {
    if (_grade) {
        _grade->Owner().SetActive(value > 0);
        _grade->SetText(Format("{0}", value));
    }
}

void SKillTreePanelBasic::SetSelected(bool selected) {
    if (_selected) {
        _selected->SetActive(selected);
    }
}

// Node objects

void SkillTreeNodeObject::Init(int id, SkillTreeNodeType type) {
    SKillTreePanelBasic::Init(id, type);
    Clear();
    if (_anchor) {
        // Start and End places do not show the anchor.
        _anchor->SetActive(type == SkillTreeNodeType::Panel);
    }
}

void SkillTreeNodeObject::Clear() {
    SKillTreePanelBasic::Clear();
    Status = 0;
}

// EffectCount lets effects outside the animator keep the node busy after its clip has ended.
bool SkillTreeNodeObject::IsPlaying() const {
    return (_animator && _animator->IsPlaying()) || EffectCount > 0;
}

void SkillTreeNodeObject::SetGrow(std::shared_ptr<const Sprite> sprite) {
    if (_grow) {
        _grow->SetEnabled(sprite != nullptr);
        _grow->SetSprite(std::move(sprite));
    }
}

// A null row leaves the cell cleared. An element without a setting shows no icon or glow but still
// shows its amount.
void SkillTreeNodeObject::SetMountMaster(std::shared_ptr<const SkillTreeMountNodeMaster> row) {
    Clear();
    _mountMaster = std::move(row);
    if (!_mountMaster) {
        return;
    }
    const SkillTreeSetting::ElementSetting* look = Setting ? (*Setting)[_mountMaster->Element] : nullptr;
    SetIcon(look ? look->Icon() : nullptr);
    SetGrow(look ? look->Grow() : nullptr);
    SetParam(_mountMaster->Param);
}

void SkillTreeNodeObject::SetIdle() {
    if (!_animator) {
        return;
    }
    // Lock is tested first, so a status of 3, opened and locked, looks locked.
    const char* state = Lock() ? StateLock : Opend() ? StateOpend : StateEnable;
    _animator->Play(state, 0, 0.0f);
}

void SkillTreeNodeObject::Set(int status) {
    Status = status;
    SetIdle();
}

// Bit 1 means opened and bit 2 locked. From 2 to 0 plays Unlock and from 0 to 1 plays Open. From 2
// to 1 also plays Unlock, since losing the lock is tested first, and SetIdle then settles on
// Opend. Other changes go straight to the resting look without the delay. An equal status does
// nothing; use Set to force the look.
void SkillTreeNodeObject::UpdateStatus(int status, float delay) {
    if (status == Status) {
        return;
    }
    // Stored before the animator is tested, so the status is right even on a node without one and
    // during the transition.
    const int old = std::exchange(Status, status);
    if (!_animator) {
        return;
    }
    if ((old & 2) != 0 && (status & 2) == 0) {
        _animator->Play(StateUnlock, 0, delay);
    } else if ((status & 1) != 0 && (old & 1) == 0) {
        _animator->Play(StateOpen, 0, delay);
    } else {
        SetIdle();
    }
}

} // namespace Tamsel::SkillTree
