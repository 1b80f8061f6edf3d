/*
 * Fills a set of boards, one per rarity, with a character's tree nodes and the lines between them,
 * and plays the small effects that animations ask for. The display collects the boards as it is
 * created, and Create then spawns a cell for each node of the master data, binds it to its board
 * and joins it to the nodes already there. A click travels back from the cell through its board to
 * the display, which reports it as a tree-wide id. Two kinds of id are in use: the tree-wide one
 * that keys the display's map and the statuses, and the number within one board that places and
 * lines use.
 */
#include "outgame/characters/skilltree/display/SkillTreeNodesDisplayCtrl.h"

#include "engine/reflect/Describe.h"
#include "masterdata/managers/SkillTreeMasterData.h"
#include "outgame/characters/skilltree/SkillTreeUtil.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "ui/text/UITextCtrlObj.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::SkillTree {

DESCRIBE(SkillTreeRarityPlate) {
    FIELDS(_rarity, _nodes, _lines);
    OPTIONAL_FIELDS(_breakButtonAnchor, _breakButtonPrefab);
}

DESCRIBE(SkillTreeNodesDisplayCtrl) {
    FIELDS(_nodePrefab, _treeTransform, _pooler, _setting);
}

DESCRIBE(SkillTreeEffectShot) {
    type.Field("Effects", &SkillTreeEffectShot::Effects);
    METHODS(OnAnimationEventShotEffect);
}

DESCRIBE(SkillTreeUIEffectManager) {
    FIELDS(_pooler);
}

namespace {

// The values of `act` that UpdateRarity tells apart; it treats other values as a plain opening.
constexpr int ActLock = 0;
constexpr int ActUnlock = 1;
// Tree-wide ids of the two nodes where the tree starts; GetNodeName also uses them to find the
// nodes next to a start.
constexpr int StartLeftId = 1;
constexpr int StartRightId = 2;

// Hands out a reference to the stored Ref, so the same function serves for reading, registering
// and clearing the current manager.
Ref<SkillTreeUIEffectManager>& EffectManager() {
    static PerRun<Ref<SkillTreeUIEffectManager>> instance;
    return *instance;
}

} // namespace

// A board

void SkillTreeRarityPlate::WhenCreated() {
    // The button is made only if both the prefab and its anchor are set. Otherwise `_breakButton`
    // stays null, and SetInfoText and Play pass over it.
    if (_breakButtonPrefab && _breakButtonAnchor) {
        const Ref<Node> button = Instantiate(_breakButtonPrefab, _breakButtonAnchor);
        // Place and scale are copied from the prefab, so the button sits relative to the anchor as
        // it was laid out.
        button->SetLocalPosition(_breakButtonPrefab->LocalPosition());
        button->SetLocalScale(_breakButtonPrefab->LocalScale());
        button->SetActive(true);
        _breakButton = button->GetComponent<PlayMotionModuleCtrlObject>();
    }
    // A board starts without a note: the empty text also hides its holder.
    SetInfoText({});
}

void SkillTreeRarityPlate::SetInfoText(const std::string& text) {
    if (!_breakButton) {
        return;
    }
    // Inactive objects must be searched too, because an empty text switches the holder off below.
    // Without that, a note once hidden could not be found again to show the next one.
    if (const Ref<UITextCtrlObj> holder =
            _breakButton->Owner().GetComponentInChildren<UITextCtrlObj>(Inactive::Include)) {
        holder->SetText(text);
        holder->SetActive(!text.empty());
    }
}

void SkillTreeRarityPlate::Clear() {
    if (_lines) {
        _lines->Clear();
    }
    SetInfoText({});
}

// Turns the tree-wide id into the board's own number and puts the cell at that place. The click
// listener is added only if the places accept the cell.
void SkillTreeRarityPlate::Bind(int treeNodeId, const Ref<SkillTreePanelCell>& cell) {
    if (!_nodes || !cell) {
        return;
    }
    if (_nodes->Bind(SkillTreeUtil::ConvertNodeId(treeNodeId), cell)) {
        cell->OnClicked.Add(this, [this](const Ref<SkillTreePanelCell>& clicked) {
            // OnNodeClicked is read at the time of the click, not when the cell is bound, so the
            // handler may be set or replaced later.
            if (OnNodeClicked) {
                OnNodeClicked(_rarity, clicked);
            }
        });
    }
}

// Takes board numbers, not tree-wide ids, unlike Bind and FindLines, which convert the id
// themselves.
void SkillTreeRarityPlate::Joint(int low, int high, SkillTreeLineStatus status) {
    if (_lines) {
        _lines->Joint(_nodes.Get(), low, high, status);
    }
}

std::vector<SkillTreeLines::LineInfo> SkillTreeRarityPlate::FindLines(int treeNodeId) const {
    return _lines ? _lines->FindLines(SkillTreeUtil::ConvertNodeId(treeNodeId))
                  : std::vector<SkillTreeLines::LineInfo>{};
}

void SkillTreeRarityPlate::SetAll(SkillTreeLineStatus status) {
    if (_lines) {
        _lines->SetAll(status);
    }
}

// Sends the same key to the board's own animation and to the break button, so that the two change
// state together. Either may be missing.
void SkillTreeRarityPlate::Play(const std::string& key) {
    if (const Ref<PlayMotionModuleCtrlObject> own = Owner().GetComponent<PlayMotionModuleCtrlObject>()) {
        own->Play(key, 0.0f);
    }
    if (_breakButton) {
        _breakButton->Play(key, 0.0f);
    }
}

// The display

void SkillTreeNodesDisplayCtrl::WhenCreated() {
    // Must run before Create: with no boards collected, cells are still spawned but are neither
    // bound to a place nor joined by lines.
    _plates.clear();
    if (!_treeTransform) {
        return;
    }
    for (const Ref<SkillTreeRarityPlate>& plate :
         _treeTransform->GetComponentsInChildren<SkillTreeRarityPlate>(Inactive::Include)) {
        // Boards are keyed by rarity, so if two share one, the later found takes the entry.
        _plates[plate->Rarity()] = plate;
        plate->OnNodeClicked = Bind(this, &SkillTreeNodesDisplayCtrl::OnClicked);
    }
}

// Null for a rarity without a board; callers check for it and then do nothing.
Ref<SkillTreeRarityPlate> SkillTreeNodesDisplayCtrl::Plate(Tamsel::Rarity rarity) const {
    const auto found = _plates.find(rarity);
    return found == _plates.end() ? nullptr : found->second;
}

Ref<SkillTreeNodeObject> SkillTreeNodesDisplayCtrl::operator[](int treeNodeId) const {
    const auto found = _nodes.find(treeNodeId);
    return found == _nodes.end() ? nullptr : found->second;
}

// The cell knows only its number within the board, so the board's rarity is needed to build the
// tree-wide id that listeners get.
void SkillTreeNodesDisplayCtrl::OnClicked(Tamsel::Rarity rarity, const Ref<SkillTreePanelCell>& cell) const {
    if (OnNodeSelect && cell) {
        OnNodeSelect(SkillTreeUtil::MakeTreeNodeId(rarity, cell->NodeId()));
    }
}

// Rebuilds the whole display from the master data. `statuses` is keyed by tree-wide id, and a node
// missing from it counts as Closed.
void SkillTreeNodesDisplayCtrl::Create(const SkillTreeMasterData& master, const std::map<int, int>& statuses) {
    // Old cells and lines go back first; otherwise the new tree would be laid over the old one,
    // and the joint search below would find old cells.
    Clear();
    for (const auto& node : master.GetNodes()) {
        const int id = node->NodeID();
        const Ref<SkillTreeNodeObject> cell = _pooler->Spawn<SkillTreeNodeObject>(_nodePrefab);
        if (!cell) {
            continue;
        }
        if (const Ref<SkillTreeRarityPlate> plate = Plate(node->Rarity())) {
            plate->Bind(id, cell);
        }
        cell->Setting = _setting;
        cell->SetMountMaster(std::make_shared<SkillTreeMountNodeMaster>(node->Mount()));
        const auto status = statuses.find(id);
        cell->Status = status == statuses.end() ? TreeNodeStatus::Closed : status->second;
        cell->SetIdle();
        // Entered before the joints are read, so nodes that come later in the master data can find
        // this one.
        _nodes[id] = cell;
        const Ref<SkillTreeRarityPlate> plate = Plate(node->Rarity());
        // A line is made by the later of its two nodes. If 3 comes before 5 and each lists the
        // other, 3 finds no 5 yet and skips it, then 5 finds 3 and joins them, so the pair gets
        // one line. A node that lists itself is skipped.
        for (const int joint : node->GetJoiuts()) {
            const auto other = _nodes.find(joint);
            if (other == _nodes.end() || !plate || other->second == cell) {
                continue;
            }
            plate->Joint(other->second->NodeId(), cell->NodeId(), MakeLineStatus(statuses, joint, id));
        }
        // A guide points at a node by the name of its place.
        if (const Ref<Node> place = cell->Owner().Parent(); place && TutorialGuideManager::IsPlaying()) {
            place->SetName(GetNodeName(*node));
        }
    }
}

// Empties the boards' lines and notes, then disposes of each cell before its node goes back to the
// pool. The boards themselves stay, so Create can follow at once.
void SkillTreeNodesDisplayCtrl::Clear() {
    for (const auto& [rarity, plate] : _plates) {
        if (plate) {
            plate->Clear();
        }
    }
    for (const auto& [id, cell] : _nodes) {
        if (cell && _pooler) {
            cell->Dispose();
            _pooler->Despawn(Ref<Node>(cell->Owner()));
        }
    }
    _nodes.clear();
}

void SkillTreeNodesDisplayCtrl::Dispose() {
    // Cells must return to the pool before the pool itself is emptied.
    Clear();
    if (_pooler) {
        _pooler->Clear();
    }
}

// Sets the animation of each board from the highest opened rarity. With `opened` at 2 and a break
// ready, board 2 plays "Opend", board 3 "Enable" and board 4 "Lock"; with no break ready, board 3
// plays "Lock" as well.
void SkillTreeNodesDisplayCtrl::SetOpenRarity(Tamsel::Rarity opened, bool rarityBreakReady) {
    for (const auto& [rarity, plate] : _plates) {
        if (!plate) {
            continue;
        }
        if (rarityBreakReady && static_cast<int>(rarity) == static_cast<int>(opened) + 1) {
            plate->Play("Enable");
        } else if (rarity > opened) {
            plate->Play("Lock");
        } else {
            plate->Play("Opend");
        }
    }
}

void SkillTreeNodesDisplayCtrl::SetInfo(Tamsel::Rarity rarity, const std::string& text) {
    if (const Ref<SkillTreeRarityPlate> plate = Plate(rarity)) {
        plate->SetInfoText(text);
    }
}

void SkillTreeNodesDisplayCtrl::UpdateRarity(Tamsel::Rarity rarity, int act) {
    if (const Ref<SkillTreeRarityPlate> plate = Plate(rarity)) {
        plate->Play(act == ActUnlock ? "Unlock" : act == ActLock ? "Lock" : "Open");
    }
}

// Refreshes one node and the lines that touch it, without rebuilding the tree. `statuses` should
// already hold the node's new status, since both the cell and the lines are coloured from it.
void SkillTreeNodesDisplayCtrl::UpdateNode(int treeNodeId, const std::map<int, int>& statuses) {
    const auto found = _nodes.find(treeNodeId);
    if (found == _nodes.end() || !found->second) {
        return;
    }
    const Ref<SkillTreeNodeObject>& cell = found->second;
    const auto status = statuses.find(treeNodeId);
    cell->UpdateStatus(status == statuses.end() ? TreeNodeStatus::Closed : status->second, 0);
    const Tamsel::Rarity rarity = SkillTreeUtil::ConvertRarity(treeNodeId);
    const Ref<SkillTreeRarityPlate> plate = Plate(rarity);
    if (!plate) {
        return;
    }
    const int number = cell->NodeId();
    for (const SkillTreeLines::LineInfo& line : plate->FindLines(treeNodeId)) {
        // A line may hold this node at either end. For a line from 3 to 5, node 5 gets 3 as the
        // other end and node 3 gets 5. These are board numbers, so the rarity is added back before
        // the statuses are searched.
        const int otherEnd = line.HighId == number ? line.LowId : line.HighId;
        const int otherId = SkillTreeUtil::MakeTreeNodeId(rarity, otherEnd);
        // A neighbour without a status leaves its line as it is, whereas MakeLineStatus alone
        // would count it as Closed and give Disable.
        if (statuses.contains(otherId) && line.Line) {
            line.Line->SetStatus(MakeLineStatus(statuses, treeNodeId, otherId));
        }
    }
}

void SkillTreeNodesDisplayCtrl::SetAllLineState(Tamsel::Rarity rarity, SkillTreeLineStatus status) {
    if (const Ref<SkillTreeRarityPlate> plate = Plate(rarity)) {
        plate->SetAll(status);
    }
}

// The order of `a` and `b` does not matter. Closed is tested before locked, so a closed node
// joined to a locked one gives Disable, not Lock; Enable needs both ends to be neither.
SkillTreeLineStatus SkillTreeNodesDisplayCtrl::MakeLineStatus(const std::map<int, int>& statuses, int a, int b) {
    const auto first = statuses.find(a);
    const auto second = statuses.find(b);
    const int one = first == statuses.end() ? TreeNodeStatus::Closed : first->second;
    const int other = second == statuses.end() ? TreeNodeStatus::Closed : second->second;
    if (one == TreeNodeStatus::Closed || other == TreeNodeStatus::Closed) {
        return SkillTreeLineStatus::Disable;
    }
    if (IsLocked(one) || IsLocked(other)) {
        return SkillTreeLineStatus::Lock;
    }
    return SkillTreeLineStatus::Enable;
}

std::string SkillTreeNodesDisplayCtrl::GetNodeName(const SkillTreeNodeData& node) {
    if (node.NodeID() == StartLeftId) {
        return "StartL";
    }
    if (node.NodeID() == StartRightId) {
        return "StartR";
    }
    // Looks at the node's own joints, so several nodes can get this name if they each list a start
    // node.
    for (const int joint : node.GetJoiuts()) {
        if (joint == StartLeftId || joint == StartRightId) {
            return "TutorialTargetNode";
        }
    }
    return "Node";
}

// Effects

void SkillTreeEffectShot::OnAnimationEventShotEffect(const std::string& name) {
    const auto entry = std::ranges::find(Effects, name, &ShotEffect::Name);
    const Ref<SkillTreeUIEffectManager> manager = SkillTreeUIEffectManager::Instance();
    if (entry == Effects.end() || !manager) {
        return;
    }
    // Copied out of the entry, because the callback runs later and should not depend on `Effects`
    // staying unchanged until then.
    const bool waitEnd = entry->WaitEnd;
    const Ref<PlayModuleCtrlObjectBase> effect =
        manager->ShotEffect(entry->Effect, Ref<Node>(Owner()), Bind(this, [this, waitEnd] {
                                if (waitEnd) {
                                    --EffectCount;
                                }
                            }));
    // Only effects that were really made and are to be waited for are counted, matching the
    // decrement in the callback. IsPlaying therefore ignores entries with WaitEnd off.
    if (effect && waitEnd) {
        ++EffectCount;
    }
}

Ref<SkillTreeUIEffectManager> SkillTreeUIEffectManager::Instance() {
    return EffectManager();
}

void SkillTreeUIEffectManager::WhenCreated() {
    EffectManager() = this;
}

void SkillTreeUIEffectManager::WhenDestroyed() {
    // Gives up the place only if this manager still holds it. A newer one may have registered
    // before this one is destroyed, and must not be cleared.
    if (EffectManager() == Ref<SkillTreeUIEffectManager>(this)) {
        EffectManager() = nullptr;
    }
}

// Without a parent the effect is put under the manager's own node.
Ref<PlayModuleCtrlObjectBase> SkillTreeUIEffectManager::ShotEffect(const Ref<Node>& prefab, const Ref<Node>& parent,
                                                                   Action<> onEnd) {
    if (!_pooler || !prefab) {
        return nullptr;
    }
    const Ref<PlayModuleCtrlObjectBase> effect =
        _pooler->Spawn<PlayModuleCtrlObjectBase>(prefab, parent ? parent : Ref<Node>(Owner()));
    if (!effect) {
        return nullptr;
    }
    const Ref<PrefabPooler> pooler = _pooler;
    // `onEnd` runs before the effect goes back, so the effect is still out of the pool while the
    // caller reacts. The pool is captured by itself, so the callback does not reach through the
    // manager.
    effect->OnAnimationEnd().Add([pooler, effect, onEnd] {
        if (onEnd) {
            onEnd();
        }
        if (pooler && effect) {
            pooler->Despawn(Ref<Node>(effect->Owner()));
        }
    });
    // The listener is already in place here, so an end reported as soon as Play starts is not
    // missed.
    effect->Owner().SetActive(true);
    effect->Play(0.0f);
    return effect;
}

void SkillTreeUIEffectManager::Clear() {
    if (_pooler) {
        _pooler->Clear();
    }
}

} // namespace Tamsel::SkillTree
