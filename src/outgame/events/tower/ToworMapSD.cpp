/*
 * Shows the characters for a given height in the tower: the order picks a key, the key picks a
 * set, and the set names who appears and what each one plays.
 */
#include "outgame/events/tower/ToworMapSD.h"

#include "engine/reflect/Describe.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Events {

DESCRIBE(ToworMapSD) {
    FIELDS(_floorMotion, _mositonsPacks);
    OPTIONAL_FIELDS(_baseAnimator);
}

void ToworMapSD::SetMotion(int order) {
    if (_floorMotion.empty()) {
        return;
    }
    // With three floor keys, an order of 7 becomes 2 and a negative one becomes 0.
    order = std::clamp(order, 0, static_cast<int>(_floorMotion.size()) - 1);
    std::vector<Ref<AnimatorCtrl>> sds;
    for (const MositonSet& set : _mositonsPacks) {
        for (const Mositons& motion : set._motions) {
            if (motion._sdChara && std::ranges::find(sds, motion._sdChara) == sds.end()) {
                sds.push_back(motion._sdChara);
            }
        }
    }
    // Hiding runs before the lookup, so a key without a set leaves these characters hidden.
    for (const Ref<AnimatorCtrl>& sd : sds) {
        sd->Owner().SetActive(false);
    }
    const auto set = std::ranges::find(_mositonsPacks, _floorMotion[order], &MositonSet::_key);
    if (set == _mositonsPacks.end()) {
        return;
    }
    for (const Mositons& motion : set->_motions) {
        if (motion._sdChara) {
            motion._sdChara->Owner().SetActive(true);
            motion._sdChara->Play(motion._str);
        }
    }
    if (!set->_baseAnimaName.empty() && _baseAnimator) {
        _baseAnimator->Play(set->_baseAnimaName);
    }
}

} // namespace Tamsel::Events
