/*
 * Keeps a panel cover's durability and matches its animation to it. ReactLink and ReactCaught
 * decide whether the cover takes a hit, React removes one point, and Close reports the end and
 * hides the node.
 */
#include "battle/puzzle/addition/PanelAdditionBase.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelAdditionBase) {
    FIELDS(_animations);
}

void PanelAdditionBase::Ready(const PanelAdditionParam& param, int durability) {
    Param = param;
    _durability = durability;
    PlayDurability(durability);
}

void PanelAdditionBase::PlayDurability(int durability) {
    const std::string& state = Find(durability);
    if (!state.empty()) {
        AnimatorCtrl::Play(state, 0, 0);
    }
}

// Entries must be sorted by rising Border; the last one not above the durability wins. With
// borders 0, 1 and 3, durability 2 gives the second entry. The first entry also serves anything
// below its own border.
const std::string& PanelAdditionBase::Find(int durability) const {
    static const std::string none;
    if (_animations.empty()) {
        return none;
    }
    for (size_t i = 1; i < _animations.size(); ++i) {
        if (_animations[i].Border > durability) {
            return _animations[i - 1].AnimationName;
        }
    }
    return _animations.back().AnimationName;
}

bool PanelAdditionBase::React() {
    if (!Valid()) {
        return false;
    }
    --_durability;
    PlayDurability(_durability);
    if (_durability >= 1) {
        return true;
    }
    // The breaking animation is allowed to finish before the cover leaves.
    if (IsPlaying()) {
        OnAnimationEnd().Add(this, [this] { Close(); });
    } else {
        Close();
    }
    return true;
}

void PanelAdditionBase::Close() {
    // Called through a copy, so a handler may clear OnAdditionDesable while it runs.
    if (const Action<Ref<PanelAdditionBase>> closed = OnAdditionDesable) {
        closed(this);
    }
    Owner().SetActive(false);
}

bool PanelAdditionBase::ReactLink(PanelAdditionalKind ignored, bool emulate) {
    if (!Valid() || HasAny(ignored, Param.Kind)) {
        return false;
    }
    if (emulate) {
        return true;
    }
    // A cover that is not linkable still takes the link, but loses no durability.
    return Param.Linkable ? React() : true;
}

bool PanelAdditionBase::ReactCaught(PanelAdditionalKind ignored) {
    if (!Valid() || HasAny(ignored, Param.Kind)) {
        return false;
    }
    return Param.Caughtable ? React() : true;
}

void PanelAdditionBase::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    OnAdditionDesable = nullptr;
}

} // namespace Tamsel::Battle::Puzzle
