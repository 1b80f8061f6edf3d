#pragma once

#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/core/OrderedMap.h"

namespace Tamsel {
struct PanelUniqueAttBuffMaster;
}

namespace Tamsel::Battle::Puzzle {

/// One buff of an attachment, and the alternatives that share its group.
class BuffAttachmentBehavior {
public:
    void SetBuff(const PanelUniqueAttBuffMaster& row);
    void Joint(std::shared_ptr<BuffAttachmentBehavior> behavior);

    /// One of the group, drawn from the seeded sequence.
    std::shared_ptr<BuffAttachmentBehavior> Pick();
    int Count() const;

    PuzzleBuff info;
    int UniqueActionID = 0;
    std::shared_ptr<BuffAttachmentBehavior> Next;

    /// Kept so that Pick can give this one.
    std::weak_ptr<BuffAttachmentBehavior> Self;
};

/// The buffs of an attachment, grouped: rows that share a random owner are alternatives, others apply together.
class BuffAttachmentBehaviorCtrl {
public:
    void Joint(const PanelUniqueAttBuffMaster& row);
    std::vector<std::shared_ptr<BuffAttachmentBehavior>> PickBuff() const;

private:
    OrderedMap<int, std::shared_ptr<BuffAttachmentBehavior>> _buff;
};

} // namespace Tamsel::Battle::Puzzle
