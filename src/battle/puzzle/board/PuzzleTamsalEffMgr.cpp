/*
 * Sends a link's record to the listeners of OnReachTamselEffect, either when its projectile lands
 * or at once when nothing can fly. Both ShotTamsel overloads end in ReachTamsel, and _count holds
 * the projectiles in flight for Busy. Records are recycled through a stack: MakeEmptyParam takes
 * one and ReleaseParam puts it back.
 */
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PuzzleTamsalEffMgr) {}

std::shared_ptr<TamselParam> PuzzleTamsalEffMgr::MakeEmptyParam() {
    if (EmptyParamStack.empty()) {
        return std::make_shared<TamselParam>();
    }
    std::shared_ptr<TamselParam> param = std::move(EmptyParamStack.back());
    EmptyParamStack.pop_back();
    return param;
}

// The caller must be done with the record, because the next MakeEmptyParam may hand out the same
// object.
void PuzzleTamsalEffMgr::ReleaseParam(const std::shared_ptr<TamselParam>& param) {
    if (!param) {
        return;
    }
    param->Clear();
    EmptyParamStack.push_back(param);
}

void PuzzleTamsalEffMgr::ShotTamsel(Vec3 position, Tamsel::Element element, std::shared_ptr<TamselParam> param) {
    const auto battle = PuzzleBattle::Instance();
    // Without a battle the destination hardly matters, since the other overload then delivers
    // without flying.
    ShotTamsel(position, battle ? battle->RotationAnchorPosition() : position, element, std::move(param));
}

void PuzzleTamsalEffMgr::ShotTamsel(Vec3 source, Vec3 destination, Tamsel::Element element,
                                    std::shared_ptr<TamselParam> param) {
    const auto battle = PuzzleBattle::Instance();
    if (_lock || !battle) {
        ReachTamsel(param);
        return;
    }
    // A null record is allowed: it flies as a small effect with 0 mana, and the listeners receive
    // null.
    const int mana = param ? param->TotalMana : 0;
    const bool large = param && param->Mutch;
    const bool flying = battle->MakeTamselEffect(source, destination, element, mana, large, Bind(this, [this, param] {
                                                     // Lowered before delivery, so a listener that asks
                                                     // Busy no longer counts this projectile.
                                                     --_count;
                                                     ReachTamsel(param);
                                                 }));
    if (flying) {
        ++_count;
    } else {
        // Nothing flies, so nothing would ever arrive: the record is delivered now.
        ReachTamsel(param);
    }
}

void PuzzleTamsalEffMgr::ReachTamsel(const std::shared_ptr<TamselParam>& param) {
    OnReachTamselEffect(param);
}

} // namespace Tamsel::Battle::Puzzle
