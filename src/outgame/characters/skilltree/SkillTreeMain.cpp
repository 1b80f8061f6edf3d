// The board logic of the skill tree: node states, what a tap or the open-all button selects and what it costs. The
// confirmation of that price and how openings and rarity breaks are sent and shown are beside it.

#include "outgame/characters/skilltree/SkillTreeMain.h"

#include "app/main/MainDialogs.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "outgame/characters/skilltree/display/SkillTreeNodesDisplayCtrl.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/SeManager.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"
#include "userdata/status/StatusUICharaParamPack.h"

#include <algorithm>
#include <deque>

namespace Tamsel::SkillTree {
namespace {

// MakeRoots gives the tapped node this mark and each step away from it one more, so SelectRootItem
// ends its walk at a mark below 2. Reading an id that is missing from _rootBuffer gives 0, which
// is no valid mark.
constexpr int FirstMark = 1;

constexpr char NotEnoughRarity[] = "NotEnoughRarity";
constexpr char TreePanelCanOpen0[] = "TreePanelCanOpen0";
constexpr char InfoGetAbility[] = "InfoGetAbility";

std::string Text(const std::string& key) {
    return Home::HomeCommon::GetText(key);
}

// A path may run through these elements, but SelectRootItem keeps them out of the selection, so
// they are neither priced nor sent.
bool IsPathless(SkillTreeElement element) {
    return element == SkillTreeElement::Start || element == SkillTreeElement::End || element == SkillTreeElement::None;
}

const PCMasterItem& Characters() {
    return *MasterManager::Current().PCItem;
}

} // namespace

// A shown character

SkillTreeMain::CharacterSkillTreeParam::CharacterSkillTreeParam(std::shared_ptr<UserCharacter> character)
    : Param(StatusUICharaParamPack::Create(character, /*naked=*/true)),
      IncStatus(std::make_shared<IncreaseDirectStatus>()), Character(std::move(character)) {
    // The pricing code clears and refills this same object instead of making a new one, so the
    // pack is given it just once.
    Param->AddInc(IncStatus);
}

// Takes the first row whose limit lies above the level, so the rows must be in rising order of
// limit. At exactly the limit, the rarity decides: if the first row ends at 20, a level 20
// character of that row's rarity stays on its board, while one already broken to the next rarity
// falls through to the next row, where 20 is below the limit.
Rarity SkillTreeMain::CharacterSkillTreeParam::ConvertLevelToRarity(const UserCharacter& character) {
    const auto& rows = Characters().LimitLevel();
    if (rows.empty()) {
        return Rarity::N;
    }
    // The last row is left out because it is the answer when no earlier row fits, whatever the
    // level.
    for (size_t index = 0; index + 1 < rows.size(); ++index) {
        const auto& row = rows[index];
        if (character.Level < row->LimitLevel ||
            (character.Level == row->LimitLevel && character.Rarity == row->Rarity)) {
            return row->Rarity;
        }
    }
    return rows.back()->Rarity;
}

bool SkillTreeMain::CharacterSkillTreeParam::MaxLevel() const {
    return Character && Character->Level >= Character->Limitlevel;
}

// The rarity the character holds. CanOpenRarity() is worked out from the level instead and can be
// lower, as for a character of high rarity that is still on an early board.
Rarity SkillTreeMain::CharacterSkillTreeParam::RealRarity() const {
    return Character ? Character->Rarity : Rarity::N;
}

// A failure is reported through onFaild alone, so the reload below runs after a failed request
// too. Values that must be compared with the state before the opening have to be read before this
// call.
Routine SkillTreeMain::CharacterSkillTreeParam::SendOpen(std::shared_ptr<std::vector<int>> nodes, bool useGem,
                                                         Action<> onFaild) {
    if (!Opend) {
        Opend = std::make_shared<UserSkillTree>();
    }
    co_await UserData::Current()->OpenSkinnTree(Character, std::move(nodes), useGem, Opend, std::move(onFaild));
    Param->Reload(/*naked=*/true);
    // The reload may leave the pack with another record, so Character follows it; otherwise the
    // level and rarity checks would read the old one.
    if (Param->UserInfo) {
        Character = Param->UserInfo;
    }
}

Routine SkillTreeMain::CharacterSkillTreeParam::SendRarityUp(Action<> onFaild) {
    co_await UserData::Current()->RarityUp(Character, std::move(onFaild));
    Param->Reload(/*naked=*/true);
    if (Param->UserInfo) {
        Character = Param->UserInfo;
    }
}

// Building the board

void SkillTreeMain::SwitchNewTree(std::shared_ptr<CharacterSkillTreeParam> param) {
    _param = std::move(param);
    if (!_param) {
        return;
    }
    _param->Repaint(*this);
    SetButtonActive(true);
    ClearSelected();
    // Cleared before the check for the tree, so that no states of the last character remain when
    // the new tree is not there yet.
    _nodesStatus.clear();
    if (!_param->Master) {
        // The tree has not come: the board stays empty, and the screen stays usable.
        return;
    }
    const Rarity board = _param->CanOpenRarity();
    const bool maxLevel = _param->MaxLevel();
    for (const auto& node : _param->Master->GetNodes()) {
        int status = TreeNodeStatus::Closed;
        switch (node->Element()) {
        case SkillTreeElement::Start:
            status = TreeNodeStatus::Opened;
            break;
        case SkillTreeElement::End:
            // The end node counts as opened once its board is left behind, or when the character
            // stands at the level limit on that very board. Otherwise it stays locked.
            status = node->Rarity() < board || (node->Rarity() == board && maxLevel) ? TreeNodeStatus::Opened
                                                                                     : TreeNodeStatus::Lock;
            break;
        default:
            status = node->Rarity() > board ? TreeNodeStatus::Lock : TreeNodeStatus::Closed;
            break;
        }
        _nodesStatus[node->NodeID()] = status;
    }
    if (_param->Opend) {
        for (const int id : _param->Opend->Lists) {
            if (const auto found = _nodesStatus.find(id); found != _nodesStatus.end()) {
                // Or-ed in, not assigned, so the earlier state's bits are kept and IsOpened is the
                // test to use. Ids that the tree does not know are skipped, which keeps the map
                // limited to the tree's nodes.
                found->second |= TreeNodeStatus::Opened;
            }
        }
    }
    if (_disps) {
        _disps->Create(*_param->Master, _nodesStatus);
        _disps->SetOpenRarity(board, _param->ReadyRarityBreak());
        for (const auto& reach : Characters().ReachRarity()) {
            if (reach->Id == _param->Character->CharaID && reach->AbilityId > 0) {
                _disps->SetInfo(reach->Rarity, Text(InfoGetAbility));
            }
        }
    }
    if (_reachLevelkMax._maxLevelEffect) {
        _reachLevelkMax._maxLevelEffect->SetActive(board == Rarity::UR && maxLevel);
    }
    // Off even for a full last board: ProcNetWork turns it on right after the opening that fills
    // it.
    if (_reachLevelkMax._maxLevelShopEffect) {
        _reachLevelkMax._maxLevelShopEffect->SetActive(false);
    }
    ResetView(board, 0);
}

// The two buttons exclude each other: opening all needs a level below the limit, a rarity break
// needs the limit reached. Neither looks at the tree, so this also works before the tree has come.
void SkillTreeMain::SetButtonActive(bool act) {
    _fullOpenBtn.SetActive(act && _param && !_param->MaxLevel());
    _rarityBrakeBtn.SetActive(act && _param && _param->ReadyRarityBreak());
}

// The prices are reset in place and their keys stay in the buffer. Finding a key therefore does
// not mean that the current selection needs that item; ShowPrice checks Valid() for this.
void SkillTreeMain::ClearSelected() {
    _selectedIds->clear();
    for (auto entry = _needsItemBuffer.begin(); entry != _needsItemBuffer.end(); ++entry) {
        entry.value().Reset();
    }
}

// Prices

bool SkillTreeMain::CountUpNeedItems(int treeNodeId, NeedsMap& needs, IncreaseDirectStatus& increase,
                                     bool trial) const {
    // When the node is unknown or PickNeedItems refuses it, no gain is added, and PickOpenNodes
    // leaves the node out of the selection.
    const auto node = (*_param->Master)[treeNodeId];
    if (!node || !node->PickNeedItems(needs, _monyItem, trial)) {
        return false;
    }
    const int amount = node->Param();
    switch (node->Element()) {
    case SkillTreeElement::Attack:
        increase.SetAtk(increase.Atk() + amount);
        break;
    case SkillTreeElement::Defence:
        increase.SetDef(increase.Def() + amount);
        break;
    case SkillTreeElement::Heal:
        increase.SetHeal(increase.Heal() + amount);
        break;
    case SkillTreeElement::HP:
        increase.SetHp(increase.Hp() + amount);
        break;
    case SkillTreeElement::CriticalRatio:
        increase.SetCR(increase.CR() + amount);
        break;
    case SkillTreeElement::CriticalScale:
        increase.SetCRD(increase.CRD() + amount);
        break;
    default:
        break;
    }
    // Each counted node is worth one level whatever its element, so a selection of three nodes
    // previews three levels more.
    increase.SetLevel(increase.Level() + 1);
    return true;
}

// Selection

void SkillTreeMain::Selected(int treeNodeId) {
    // The routines work on the same selection, prices and marks as this method, so a tap is
    // ignored while one of them runs.
    if (Busy() || !_param || !_param->Master) {
        return;
    }
    ClearSelected();
    const auto node = (*_param->Master)[treeNodeId];
    if (!node) {
        return;
    }
    // A node is tapped as a button is.
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE047);
    if (_param->CanOpenRarity() < node->Rarity()) {
        MainDialogs::ShowMessage(Text(NotEnoughRarity));
        return;
    }
    SelectRootItem(node->NodeID());
    if (!_selectedIds->empty()) {
        Thread = StartRoutine(ProcConfirm(*_selectedIds));
    } else {
        Thread = nullptr;
    }
}

// Searches breadth first from the tapped node, so the first opened node it meets is a nearest one,
// and returns that node. For a chain S-A-B with S opened and B tapped, the marks are B 1, A 2 and
// S 3. Returns null if the tapped node is not plainly closed or no opened node can be reached.
std::shared_ptr<const SkillTreeNodeData> SkillTreeMain::MakeRoots(int treeNodeId) {
    _rootBuffer.clear();
    const auto tapped = _nodesStatus.find(treeNodeId);
    if (tapped == _nodesStatus.end() || tapped->second != TreeNodeStatus::Closed) {
        return nullptr;
    }
    std::deque<int> queue{treeNodeId};
    _rootBuffer[treeNodeId] = FirstMark;
    while (!queue.empty()) {
        const int id = queue.front();
        queue.pop_front();
        const auto node = (*_param->Master)[id];
        if (!node) {
            continue;
        }
        if (IsOpened(_nodesStatus[id])) {
            return node;
        }
        const int distance = _rootBuffer[id];
        for (const int joint : node->GetJoiuts()) {
            // Keeps unknown ids out of the queue, so the lookup with [] above cannot add states to
            // the map.
            if (!_nodesStatus.contains(joint)) {
                continue;
            }
            if (const auto mark = _rootBuffer.find(joint); mark != _rootBuffer.end() && mark->second <= distance + 1) {
                continue;
            }
            _rootBuffer[joint] = distance + 1;
            queue.push_back(joint);
        }
    }
    return nullptr;
}

// Walks back from the opened node along falling marks, so the ids come in the order in which they
// can be opened. In the chain S 3, A 2, B 1 it selects A, then B; S is left out because it is
// already open.
void SkillTreeMain::SelectRootItem(int treeNodeId) {
    _selectedIds->clear();
    auto current = MakeRoots(treeNodeId);
    while (current && _rootBuffer[current->NodeID()] >= 2) {
        const int mark = _rootBuffer[current->NodeID()];
        std::shared_ptr<const SkillTreeNodeData> next;
        for (const int joint : current->GetJoiuts()) {
            // A neighbour marked one lower lies on a shortest way to the tapped node; among
            // several, the first listed is taken.
            if (const auto found = _rootBuffer.find(joint); found != _rootBuffer.end() && found->second == mark - 1) {
                next = (*_param->Master)[joint];
                break;
            }
        }
        if (!next) {
            break;
        }
        if (!IsPathless(next->Element())) {
            _selectedIds->push_back(next->NodeID());
        }
        current = next;
    }
}

// Walks the current board from its start nodes and fills the selection, the prices and the gains
// together. With pickAll false, nodes are counted as a trial, and a refused node is not walked
// through, so those behind it need another way in.
std::shared_ptr<IncreaseDirectStatus> SkillTreeMain::PickOpenNodes(bool pickAll) {
    ClearSelected();
    _rootBuffer.clear();
    const Rarity board = _param->CanOpenRarity();
    std::deque<int> queue;
    for (const auto& node : _param->Master->GetNodes()) {
        if (node->Rarity() == board && node->Element() == SkillTreeElement::Start) {
            queue.push_back(node->NodeID());
            _rootBuffer[node->NodeID()] = FirstMark;
        }
    }
    IncreaseDirectStatus& increase = *_param->IncStatus;
    increase.Clear();
    while (!queue.empty()) {
        const int id = queue.front();
        queue.pop_front();
        _rootBuffer[id] = FirstMark;
        // Nodes that are opened or locked cost nothing here and are not selected, but the walk
        // goes on through them.
        bool walkOn = _nodesStatus[id] != TreeNodeStatus::Closed;
        if (!walkOn && CountUpNeedItems(id, _needsItemBuffer, increase, /*trial=*/!pickAll)) {
            _selectedIds->push_back(id);
            walkOn = true;
        }
        const auto node = (*_param->Master)[id];
        if (!walkOn || !node) {
            continue;
        }
        for (const int joint : node->GetJoiuts()) {
            if (_nodesStatus.contains(joint) && !_rootBuffer.contains(joint)) {
                // Marked when queued, not when visited, so a node with two neighbours on the walk
                // is still priced once.
                _rootBuffer[joint] = FirstMark;
                queue.push_back(joint);
            }
        }
    }
    return _param->IncStatus;
}

void SkillTreeMain::OnOpenAll() {
    if (Busy() || !_param || !_param->Master) {
        return;
    }
    // Picks the whole board even if the player cannot pay for it. ProcConfirm picks again with
    // false if the player then agrees to open what is possible.
    PickOpenNodes(true);
    if (_selectedIds->empty()) {
        MainDialogs::ShowError(Text(TreePanelCanOpen0));
        return;
    }
    // The overload with fullOpen is called directly because PickOpenNodes has already counted the
    // prices; the other one would add them a second time.
    Thread = StartRoutine(ProcConfirm(*_selectedIds, /*fullOpen=*/true));
}

} // namespace Tamsel::SkillTree
