#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Tamsel::Battle::Puzzle {

/// What a link projectile delivers: the rotation member's pending attack total and the mana that sizes the effect.
class TamselParam {
public:
    int TotalDamage = 0;
    int TotalMana = 0;

    /// The large variant of the effect.
    bool Mutch = false;

    void Clear() {
        TotalDamage = 0;
        Mutch = false;
    }
};

/// Flies a fired link's projectile from the board to the rotation member, and delivers its record on arrival.
/// Locked, it delivers at once.
class PuzzleTamsalEffMgr final : public UniqueInstanceObject<PuzzleTamsalEffMgr> {
    DESCRIBED(PuzzleTamsalEffMgr, Component);

public:
    std::shared_ptr<TamselParam> MakeEmptyParam();
    void ReleaseParam(const std::shared_ptr<TamselParam>& param);

    /// Toward the rotation member's place on the party display.
    void ShotTamsel(Vec3 position, Tamsel::Element element, std::shared_ptr<TamselParam> param);
    void ShotTamsel(Vec3 source, Vec3 destination, Tamsel::Element element, std::shared_ptr<TamselParam> param);
    void ReachTamsel(const std::shared_ptr<TamselParam>& param);

    bool Busy() const { return _count > 0; }
    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }

    Event<std::shared_ptr<TamselParam>> OnReachTamselEffect;

protected:
    void DestoryObject() override { OnReachTamselEffect.Clear(); }

private:
    int _count = 0;
    bool _lock = false;
    std::vector<std::shared_ptr<TamselParam>> EmptyParamStack;
};

} // namespace Tamsel::Battle::Puzzle
