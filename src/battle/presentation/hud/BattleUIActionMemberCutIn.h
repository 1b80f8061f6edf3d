#pragma once

#include "Prelude.h"
#include "util/playback/AnimatorCtrl.h"

#include <memory>

namespace Tamsel {
class SpineCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {
class PlayerAttackManager;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

/// The character model that a cut-in borrows, drawn on the cut-in's own sorting layer.
struct CutInCharacter {
    /// Puts the model on the layer of `mgr`, plays its attack in a loop and shows it.
    void SetUp(const Node& mgr) const;

    std::string _sortingLayer = "Default";
    Ref<SpineCtrl> Obj;
    RECORD(CutInCharacter, _sortingLayer);
};

/// Announces the member who acts, with a sound; its animation tells when the next step may begin.
class BattleUIActionMemberCutIn final : public AnimatorCtrl {
    DESCRIBED(BattleUIActionMemberCutIn, AnimatorCtrl);

public:
    bool Busy() const { return !Next && IsPlaying(); }
    void Init(const Combat::PlayerAttackManager&) {}
    void PlayIn(const std::shared_ptr<Party::PartyMember>& member);
    void PlayOut();
    /// Called by an animation event.
    void OnNextEventRecever() { Next = true; }

    bool Next = false;

private:
    void RemoveCharacter();

    Ref<Node> _charaAnchor;
    CutInCharacter _cutINChara;
};

} // namespace Tamsel::Battle::Presentation
