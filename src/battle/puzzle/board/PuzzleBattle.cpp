/*
 * Gives the battle interface its few concrete parts: a buff that starts without an element, and a
 * pooled projectile flown by a tween.
 */
#include "battle/puzzle/board/PuzzleBattle.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Puzzle {

// Set here because the header takes in only the Fwd header of the element enum.
PuzzleBuff::PuzzleBuff() : Element(Tamsel::Element::None) {}

DESCRIBE(PuzzleBattle) {}

void PuzzleBattle::FlyPooled(const Ref<PrefabPooler>& pool, const Ref<Node>& prefab, const Ref<Node>& parent, Vec3 from,
                             Vec3 to, Action<> reached) {
    const Ref<Node> shot = pool->Spawn(prefab, parent);
    shot->SetPosition(from);
    shot->SetActive(true);
    Tween::Position(shot, to, 0.45f, {.ease = Ease::InQuad, .onComplete = [shot, reached] {
                                          // The shot goes back first, so `reached` runs with it
                                          // already handed over.
                                          PrefabPoolNode::Despawn(shot);
                                          reached();
                                      }});
}

} // namespace Tamsel::Battle::Puzzle
