#pragma once

#include "Prelude.h"

#include <map>

namespace Tamsel {
class SpineCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

/// The party's character models in battle: one each, made once when it has loaded, and lent to the display that
/// shows it at the moment (the member's slot or an acting member's cut-in). Taken back, a model waits hidden in the
/// folder.
class BattleSpaineManager final : public Component {
    DESCRIBED(BattleSpaineManager, Component);

public:
    /// A model with the placement of its template.
    struct SpineStatus {
        Vec3 Position;
        Vec3 Scale{1, 1, 1};
        Ref<SpineCtrl> Spine;

        /// Puts the model under `parent`, placed as its template was.
        void SetParent(const Ref<Node>& parent) const;
        void SetActive(bool active) const;
    };

    /// Makes the model of the member at `index` from its template. A second model for one index is an error.
    void Joine(int index, const Ref<Node>& prefab);

    /// The member's model, moved under `parent` when one is given; null while it has not loaded.
    Ref<SpineCtrl> UseMemberSpine(const Party::PartyMember& member, const Ref<Node>& parent);
    Ref<SpineCtrl> UseSpine(int index, const Ref<Node>& parent);

    /// Takes the model back into the folder and hides it.
    void UnuseMemberSpine(const Party::PartyMember& member);
    void UnuseMemberSpine(const Ref<SpineCtrl>& spine);
    void UnUseSpine(int index);

    /// A hidden model of `prefab` under `parent`.
    static SpineStatus MakeSpine(const Ref<Node>& prefab, const Ref<Node>& parent);

    /// Releases the member's model asset.
    static void UnloadPartyMemberSpaine(const Party::PartyMember& member);

    bool HasSpine(int index) const { return _partySpine.contains(index); }

private:
    Ref<Node> _memberSpineFolder;
    std::map<int, SpineStatus> _partySpine;
};

} // namespace Tamsel::Battle::Presentation
