// A character's skill tree: its nodes, opening them one level each for what their grade costs, and the rarity break
// that lets the next board open.

#include "devserver/handlers/SkillTrees.h"
#include "api/records/CharacterRecords.h"
#include "devserver/core/Published.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/skill/SkillTreeMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/FindFirst.h"

#include <set>

namespace Tamsel::Server {
namespace {

constexpr ItemID NodeCoins = {ItemCategory::Coin, 2002};
constexpr ItemID NodeGems = {ItemCategory::Gem, 1002};
// The grade whose price applies when a node's own grade has no row.
constexpr int FallbackGrade = 1;
constexpr int RarityShift = 16;

// The upper 16 bits of a node id hold the rarity of its board: 196613 is 3 * 65536 + 5, so it lies
// on the board of rarity 3.
Rarity RarityOf(int nodeId) {
    return Rarity{(nodeId >> RarityShift) & 0xFFFF};
}

// Searches only what the player owns, so the id of another player's character is refused as not
// existing. The reference is to the stored record, and changes through it are changes to the
// player.
UserPCDataResponse& CharacterByUniqueId(Player& player, int64_t uniqueId) {
    return *Require(FindFirst(player.Owned().characters, &UserPCDataResponse::UniqueID, uniqueId),
                    ResultCode::ItemNotExist);
}

// Gives the stored list itself, so that appending to it saves the node. A character without an
// entry gets an empty one here, even when the tree is only being read.
std::vector<int>& OpenedOf(Player& player, int64_t uniqueId) {
    auto& trees = player.Owned().skillTrees;
    if (OpenedSkillTree* tree = FindFirst(trees, &OpenedSkillTree::uniqueId, uniqueId)) {
        return tree->nodes;
    }
    return trees.emplace_back(OpenedSkillTree{uniqueId, {}}).nodes;
}

// Leads from the character to its master row and from there to the tree. A gap in either is
// refused as missing master data.
Row<SkillTreeMaster> TreeOf(Call& call, int characterId) {
    const auto master = Require(RowAt(call.Rules().PCItem->PCMaster, characterId), ResultCode::NotHaveMaster);
    return Require(call.Rules().SkillTreeItem->GetSkillTreeMaster(master->SkillTreeId), ResultCode::NotHaveMaster);
}

// The nodes as this tree fills them, with element, grade and value. How they are joined is kept
// separately, in the layout.
Rows<SkillTreeMountNodeMaster> MountOf(Call& call, const SkillTreeMaster& tree) {
    return RowsWhere(call.Rules().ServerItem->SkillTreeMountNodeMaster, &SkillTreeMountNodeMaster::MountId,
                     tree.MountId);
}

/// The board that the level and rarity allow, as the client works it out.
Rarity BoardOf(Call& call, const UserPCDataResponse& character) {
    const auto& caps = call.Rules().PCItem->LimitLevel();
    Require(!caps.empty(), ResultCode::NotHaveMaster);
    // Takes the first cap that the level has not passed, so the caps must be in ascending order.
    // At exactly a cap the rarity decides: with caps of 40 and 60, a level 40 character still of
    // the first rarity stays on the first board, and once its rarity is raised the same level
    // gives the second. The last cap is not compared, as it serves for all that remains.
    for (size_t index = 0; index + 1 < caps.size(); ++index) {
        if (character.Level < caps[index]->LimitLevel ||
            (character.Level == caps[index]->LimitLevel && character.Rarity == caps[index]->Rarity)) {
            return caps[index]->Rarity;
        }
    }
    return caps.back()->Rarity;
}

/// Whether the node touches one that is open, or a start of its board.
bool IsReachable(const SkillTreeMasterItem& trees, int layoutId, const Rows<SkillTreeMountNodeMaster>& mount,
                 const std::set<int>& opened, int nodeId) {
    for (const auto& joint : trees.GetLayoutNodes(layoutId)) {
        // Only joints of the node's own board count, so an open node on one board does not make a
        // node on another reachable.
        if (joint->Rarity != RarityOf(nodeId) || (joint->LowId != nodeId && joint->HighId != nodeId)) {
            continue;
        }
        // The node may be at either end of the joint, so the neighbour is whichever end it is not.
        const int other = joint->LowId == nodeId ? joint->HighId : joint->LowId;
        const auto end = FirstRow(mount, &SkillTreeMountNodeMaster::NodeId, other);
        // Start nodes cannot be opened and so never appear among the opened ones; they are
        // recognised by their element. Without this the first node of a board could not be
        // reached.
        if (opened.contains(other) || (end && end->Element == SkillTreeElement::Start)) {
            return true;
        }
    }
    return false;
}

void AddStat(UserPCDataResponse& character, const SkillTreeMountNodeMaster& node) {
    switch (node.Element) {
    case SkillTreeElement::Attack:
        character.Atk += node.Param;
        break;
    case SkillTreeElement::Defence:
        character.Def += node.Param;
        break;
    case SkillTreeElement::Heal:
        character.Heal += node.Param;
        break;
    case SkillTreeElement::HP:
        character.Hp += node.Param;
        break;
    case SkillTreeElement::CriticalRatio:
        character.CriticalRatio += node.Param;
        break;
    case SkillTreeElement::CriticalScale:
        character.CriticalScale += node.Param;
        break;
    // Nodes of other elements change no stat here; opening them still adds the level.
    default:
        break;
    }
}

/// Each node is a level, and adds what it stands for.
void Open(UserPCDataResponse& character, const SkillTreeMountNodeMaster& node, std::set<int>& opened,
          std::vector<int>& stored) {
    // The set and the stored list must be kept in step: the set lets the next node in the same
    // request see this one as its neighbour, the list is what is saved.
    opened.insert(node.NodeId);
    stored.push_back(node.NodeId);
    character.Level = static_cast<uint8_t>(character.Level + 1);
    AddStat(character, node);
}

/// The next rarity, with its level cap, abilities and outfits.
void RaiseRarity(Player& player, UserPCDataResponse& character) {
    // Callers make sure that the rarity is below UR. It is raised before Unlock is called, since
    // what is unlocked is that of the new rarity.
    character.Rarity = Rarity{static_cast<int>(character.Rarity) + 1};
    player.Unlock(character.CharaID);
}

PCSkillTreeResponse GetTree(Call& call) {
    Player player(call);
    const UserPCDataResponse& character = CharacterByUniqueId(player, call.Segment<int64_t>());
    const auto tree = TreeOf(call, character.CharaID);
    PCSkillTreeResponse answer;
    answer.Mounts = std::vector<SkillTreeMountNodeMaster>();
    for (const auto& node : MountOf(call, *tree)) {
        answer.Mounts.push_back(*node);
    }
    answer.OpendNodeIDs = OpenedOf(player, character.UniqueID);
    return answer;
}

/// Each node in the order sent must touch an open one or one sent before it, lie on a board that the level allows,
/// and stay within the level cap. Items and coins pay, or gems when asked, each by the grade's row.
PCSkillTreeOpenResponse OpenNodes(Call& call, const SkillTreeOpenRequest& request) {
    Player player(call);
    UserPCDataResponse& character = CharacterByUniqueId(player, request.UniqueId);
    Require(!request.OpenNodeIds.empty(), ResultCode::BadRequest);
    const auto tree = TreeOf(call, character.CharaID);
    const SkillTreeMasterItem& trees = *call.Rules().SkillTreeItem;
    const auto mountRow = Require(trees.GetMountMaster(tree->MountId), ResultCode::NotHaveMaster);
    const Rows<SkillTreeMountNodeMaster> mount = MountOf(call, *tree);
    std::vector<int>& stored = OpenedOf(player, character.UniqueID);
    // A copy for quick lookups. Open keeps it up to date while the loop runs.
    std::set<int> opened(stored.begin(), stored.end());
    // Prices are added up over all nodes first, so each item is charged once: three nodes of 100
    // coins each make one charge of 300.
    std::map<ItemID, int> price;
    for (const int nodeId : request.OpenNodeIds) {
        const auto node = Require(FirstRow(mount, &SkillTreeMountNodeMaster::NodeId, nodeId), ResultCode::BadRequest);
        // A node already open, or sent twice in one request, is refused, as are those that only
        // mark the start, the end or an empty place.
        Require(!opened.contains(nodeId) && node->Element != SkillTreeElement::Start &&
                    node->Element != SkillTreeElement::End && node->Element != SkillTreeElement::None,
                ResultCode::BadRequest);
        // Tested anew for each node, because every opened node raises the level: at level 38 with
        // a cap of 40, two nodes pass and a third refuses the request.
        Require(character.Level < character.Limitlevel && RarityOf(nodeId) <= BoardOf(call, character),
                ResultCode::BadRequest);
        Require(IsReachable(trees, mountRow->LayoutID, mount, opened, nodeId), ResultCode::BadRequest);
        // The item set says which items an element costs, the grade row further down how many of
        // each.
        const auto isSet = [&](const SkillTreeItemSetMaster& row) {
            return row.ItemSetId == tree->ItemSetID && row.Element == node->Element;
        };
        const auto items = Require(FirstRow(trees.SkillTreeItemSetMaster, isSet), ResultCode::NotHaveMaster);
        const auto isGrade = [&](const SkillTreeNodeGradeMaster& row, int grade) {
            return row.ItemSetId == tree->ItemSetID && row.Element == node->Element && row.GradeId == grade;
        };
        auto grade =
            FirstRow(trees.SkillTreeNodeGradeMaster, [&](const auto& row) { return isGrade(row, node->Grade); });
        // A node of grade 4 without a row of its own, for example, is priced by the row of grade 1
        // for the same item set and element.
        if (!grade) {
            grade =
                FirstRow(trees.SkillTreeNodeGradeMaster, [&](const auto& row) { return isGrade(row, FallbackGrade); });
        }
        Require(grade != nullptr, ResultCode::NotHaveMaster);
        if (request.GemUse) {
            // A grade without a gem price cannot be opened with gems, rather than being free.
            Require(grade->Gem >= 1, ResultCode::BadRequest);
            price[NodeGems] += grade->Gem;
        } else {
            const std::pair<ItemID, int> parts[] = {{{items->Item1Category, items->ItemId1}, grade->Item1},
                                                    {{items->Item2Category, items->ItemId2}, grade->Item2},
                                                    {{items->Item3Category, items->ItemId3}, grade->Item3},
                                                    {NodeCoins, grade->Coine}};
            // Slots with a count of zero are left out, so no empty charge is made. An item that
            // fills two slots is added up under one key.
            for (const auto& [item, count] : parts) {
                if (count > 0) {
                    price[item] += count;
                }
            }
        }
        // Done inside the loop, before payment, so that the checks for the next node see the new
        // level and neighbour.
        Open(character, *node, opened, stored);
    }
    // Gems are paid from the whole balance, as the client counts them; a charge that falls short refuses the
    // request and undoes it.
    for (const auto& [item, count] : price) {
        player.Charge(item, count, ResultCode::ItemShort);
    }
    PCSkillTreeOpenResponse answer;
    // Copied after all nodes are open, so the client receives the final level and stats.
    answer.PCData = std::make_shared<UserPCDataResponse>(character);
    answer.Items = player.Changed().items;
    answer.OpendNodeIDs = stored;
    answer.Dresses = player.Changed().dresses;
    return answer;
}

/// At the level cap of a rarity below the highest: the rows of the next rarity are charged, and the rarity brings
/// its level cap, abilities and outfits.
PCRarityBreakResponse BreakRarity(Call& call, const PCRarityBreakRequest& request) {
    Player player(call);
    UserPCDataResponse& character = player.Character(request.CharaId);
    // The break is only possible at the cap itself; RaiseRarity relies on the test against UR to
    // have a next rarity to go to.
    Require(character.Level >= character.Limitlevel && character.Rarity < Rarity::UR, ResultCode::BadRequest);
    const PCMasterItem& rules = *call.Rules().PCItem;
    const auto master = Require(RowAt(rules.PCMaster, character.CharaID), ResultCode::NotHaveMaster);
    const Rarity next{static_cast<int>(character.Rarity) + 1};
    // The rows are filed under the rarity that is reached, not the one that is left.
    const auto isStep = [&](const PlayerCharacterLimitBreakMaster& row) {
        return row.RarityBreakId == master->LimitBreakId && row.Rarity == next;
    };
    const auto costs = RowsWhere(rules.RarityBreakItems(), isStep);
    // Every cost is checked before the first is charged, so a shortage in a later row is found
    // while nothing has yet been taken.
    for (const auto& cost : costs) {
        Require(player.Count({cost->CategoryId, cost->ItemId}) >= cost->ItemNum, ResultCode::ItemShort);
    }
    for (const auto& cost : costs) {
        player.Charge({cost->CategoryId, cost->ItemId}, cost->ItemNum);
    }
    RaiseRarity(player, character);
    PCRarityBreakResponse answer;
    // Read again after the rarity was raised, so that the answer carries the new rarity and what
    // was unlocked with it.
    answer.PCData = std::make_shared<UserPCDataResponse>(player.Character(request.CharaId));
    answer.Items = player.Changed().items;
    answer.Dresses = player.Changed().dresses;
    return answer;
}

} // namespace

// Brings a character up to the given level by the steps that OpenNodes and BreakRarity take, but
// without charging anything. Stats, opened nodes and rarity therefore fit the level as they would
// after play. It may stop short of the level, and it does nothing for a character already there.
// It stands outside the unnamed namespace so that other code can call it.
void GrowAsPlayersDo(Call& call, Player& player, int characterId, int level) {
    UserPCDataResponse& character = player.Character(characterId);
    const auto tree = TreeOf(call, characterId);
    const SkillTreeMasterItem& trees = *call.Rules().SkillTreeItem;
    const auto mountRow = Require(trees.GetMountMaster(tree->MountId), ResultCode::NotHaveMaster);
    const Rows<SkillTreeMountNodeMaster> mount = MountOf(call, *tree);
    std::vector<int>& stored = OpenedOf(player, character.UniqueID);
    std::set<int> opened(stored.begin(), stored.end());
    while (character.Level < level) {
        // At the cap no node may be opened, so the rarity is raised and the loop tests again. From
        // level 39 with a cap of 40 and a target of 42, one node is opened, the rarity raised, and
        // two more nodes opened. At the cap of the highest rarity the growth ends.
        if (character.Level >= character.Limitlevel) {
            if (character.Rarity >= Rarity::UR) {
                return;
            }
            RaiseRarity(player, character);
            continue;
        }
        const Rarity board = BoardOf(call, character);
        // Takes the first node in table order that OpenNodes would accept too. The search begins
        // anew each round, since the last node opened may have made earlier rows reachable.
        const auto next = FirstRow(mount, [&](const SkillTreeMountNodeMaster& node) {
            return !opened.contains(node.NodeId) && node.Element != SkillTreeElement::Start &&
                   node.Element != SkillTreeElement::End && node.Element != SkillTreeElement::None &&
                   RarityOf(node.NodeId) <= board && IsReachable(trees, mountRow->LayoutID, mount, opened, node.NodeId);
        });
        // No node is left that may be opened at this level, and without one the level cannot rise,
        // so going on would loop forever.
        if (!next) {
            return;
        }
        Open(character, *next, opened, stored);
    }
}

namespace {

const Routes routes = {
    Get(EndPoint::GetSkillTree, &GetTree),
    Post(EndPoint::GetPCSkillOpen, &OpenNodes),
    Post(EndPoint::GetPCRarityBreak, &BreakRarity),
};

} // namespace
} // namespace Tamsel::Server
