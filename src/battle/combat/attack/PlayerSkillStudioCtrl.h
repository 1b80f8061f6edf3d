#pragma once

#include "Prelude.h"

#include <memory>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {

/// Plays the cut-in of a member's main skill with its own camera. The skill goes on once the cut-in hits, or ends when
/// it has no hit; both the cut-in and the camera are made anew for every skill.
class PlayerSkillStudioCtrl final : public Component {
    DESCRIBED(PlayerSkillStudioCtrl, Component);

public:
    /// Without a template, the default cut-in.
    void Ready(std::shared_ptr<Party::PartyMember> member, const Ref<Node>& cutIn = nullptr);
    void Close();
    void NotifyHit() { GoNext = true; }

    /// The skill may go on.
    bool GoNext = true;
    const Ref<Node>& CameraEntity() const { return _cameraEntity; }

private:
    Ref<Node> _prefab;
    Ref<Node> _camera;
    Ref<Node> _anchor;
    Ref<Node> _cutIn;
    Ref<Node> _cameraEntity;
};

} // namespace Tamsel::Battle::Combat
