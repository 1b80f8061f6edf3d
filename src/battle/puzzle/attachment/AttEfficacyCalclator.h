#pragma once

#include "battle/puzzle/board/PuzzleBattle.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Puzzle {

/// How much an attachment hurts or heals: a fixed amount or a share of the maximum HP; a share of the current HP
/// gives 0, as the master rows expect.
class AttEfficacyCalclator {
public:
    virtual ~AttEfficacyCalclator() = default;

    virtual void Apply(PuzzleUnit unit) = 0;
    int GetEnemyEfficacy(PuzzleUnit enemy) const;
    int GetPartyEfficacy(PuzzleUnit member) const;

    PanelAttEfficacyBase Kind = PanelAttEfficacyBase::Fix;
    int Param = 0;
};

class AttachmentDamager final : public AttEfficacyCalclator {
public:
    void Apply(PuzzleUnit unit) override;

    Tamsel::Element Element = Tamsel::Element::None;
};

class AttachmentHealer final : public AttEfficacyCalclator {
public:
    void Apply(PuzzleUnit unit) override;
};

} // namespace Tamsel::Battle::Puzzle
