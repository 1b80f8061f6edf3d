/*
 * Shows and hides the members' slots during the party attack. Ready switches the owner node on and
 * lets Play fill one slot; Close starts the way out, and Closed empties the slot once that motion
 * ends, or at once when the slot has no motion. The open count ties them together: Play raises it,
 * Closed lowers it, and at 0 the owner node goes off.
 */
#include "battle/combat/attack/PlayerAttackStudioCtrl.h"

#include "battle/core/party/PartyDisplays.h"
#include "engine/reflect/Describe.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerAttackStudioCtrl) {
    OPTIONAL_FIELDS(_atkAnchors);
}

namespace {

Ref<PlayMotionModuleCtrlObject> MotionOf(const Ref<Node>& slot) {
    return slot ? slot->GetComponent<PlayMotionModuleCtrlObject>() : nullptr;
}

} // namespace

void PlayerAttackStudioCtrl::WhenCreated() {
    for (const Ref<Node>& slot : _atkAnchors) {
        if (slot) {
            slot->SetActive(false);
        }
    }
}

void PlayerAttackStudioCtrl::Ready(std::shared_ptr<Party::PartyMember> member, int locate) {
    Owner().SetActive(true);
    Play(std::move(member), locate);
}

void PlayerAttackStudioCtrl::Play(std::shared_ptr<Party::PartyMember> member, int locate) {
    if (locate < 0 || locate >= static_cast<int>(_atkAnchors.size()) || !_atkAnchors[static_cast<size_t>(locate)]) {
        return;
    }
    const Ref<Node>& slot = _atkAnchors[static_cast<size_t>(locate)];
    slot->SetActive(true);
    // The slot shows the member, drawn in the order of its place so that a later member stands in front.
    if (const Ref<Party::PartyMemberSpineAnchor> anchor = slot->GetComponent<Party::PartyMemberSpineAnchor>()) {
        anchor->SetSortingOrder(locate);
        anchor->SetMember(member);
        anchor->Ready(true);
        anchor->Play();
    }
    ++_count;
    if (const Ref<PlayMotionModuleCtrlObject> motion = MotionOf(slot)) {
        motion->Play("In");
    }
}

void PlayerAttackStudioCtrl::Close(int locate) {
    if (locate < 0 || locate >= static_cast<int>(_atkAnchors.size()) || !_atkAnchors[static_cast<size_t>(locate)]) {
        return;
    }
    const Ref<PlayMotionModuleCtrlObject> motion = MotionOf(_atkAnchors[static_cast<size_t>(locate)]);
    if (!motion) {
        Closed(locate);
        return;
    }
    // The handler is added at each Close and is not removed here. Its shared flag lets it act on
    // one end only, so a later end of the same motion cannot run Closed again and lower the count
    // twice. Adding it before "Out" starts also catches an end raised within Play.
    motion->OnAnimationEnd().Add(this, [this, locate, once = std::make_shared<bool>(false)] {
        if (!*once) {
            *once = true;
            Closed(locate);
        }
    });
    motion->Play("Out");
}

void PlayerAttackStudioCtrl::Closed(int locate) {
    // The place is not checked here; Close has already done so.
    const Ref<Node>& slot = _atkAnchors[static_cast<size_t>(locate)];
    if (const Ref<Party::PartyMemberSpineAnchor> anchor =
            slot ? slot->GetComponent<Party::PartyMemberSpineAnchor>() : nullptr) {
        anchor->SetMember(nullptr);
    }
    _count = std::max(0, _count - 1);
    if (_count == 0) {
        Owner().SetActive(false);
    }
    if (slot) {
        slot->SetActive(false);
    }
}

} // namespace Tamsel::Battle::Combat
