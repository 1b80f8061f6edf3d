#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"

#include <cstdint>

namespace Tamsel::SkillTree {

/// A tree node's id holds its board's rarity in the upper half and its number on that board in the lower.
struct SkillTreeUtil {
    static constexpr int FixRarityBit = 16;
    static constexpr int FixBitMask = 0xFFFF;

    static Rarity ConvertRarity(int treeNodeId) { return Rarity{(treeNodeId >> FixRarityBit) & FixBitMask}; }
    static int ConvertNodeId(int treeNodeId) { return treeNodeId & FixBitMask; }
    static int MakeTreeNodeId(Rarity rarity, int nodeNumber) {
        return static_cast<int>(static_cast<uint32_t>(rarity) << FixRarityBit) | (nodeNumber & FixBitMask);
    }
};

/// The flags of a node on the board, held in an int; none means closed and openable.
struct TreeNodeStatus {
    static constexpr int32_t Closed = 0;
    static constexpr int32_t Opened = 1;
    static constexpr int32_t Lock = 2;
};

inline bool IsOpened(int status) {
    return (status & TreeNodeStatus::Opened) != 0;
}
inline bool IsLocked(int status) {
    return (status & TreeNodeStatus::Lock) != 0;
}

} // namespace Tamsel::SkillTree
