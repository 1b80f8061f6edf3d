/*
 * Hands out and takes back the entries of the skill log. IssueNode fills a hidden entry from the
 * ability, requests the member's bust-up and counts the entry as in use; showing and playing it is
 * left to the caller, who returns it through RefundNode, which lowers the count that IsBusy reads.
 * The view remembers one member at a time, the one whose picture was requested last.
 */
#include "battle/presentation/labels/ExSkillLog.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/core/party/PartyData.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/RawImage.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ExSkillLogNode) {
    FIELDS(_icon, _ctrl);
    OPTIONAL_FIELDS(_levelDispformat);
    type.States("_ctrl", {"In", "Out", "Act", "PassiveIn", "PassiveOut"});
}

DESCRIBE(ExSkillLogView) {
    FIELDS(_nodeFolder, _nodePuzzleFolder, _nodePrefab);
    OPTIONAL_FIELDS(_pooler);
}

// An entry

void ExSkillLogNode::Ready(const std::shared_ptr<const Combat::AbilityCtrl>& ability,
                           std::shared_ptr<const Texture> picture) {
    Icon(std::move(picture));
    Set(ability);
}

std::string ExSkillLogNode::MakeName(const Combat::AbilityCtrl& ability) const {
    return ability.Name() + Format(_levelDispformat, ability.Step());
}

void ExSkillLogNode::Icon(std::shared_ptr<const Texture> picture) {
    _icon->SetTexture(std::move(picture));
    _icon->SetEnabled(_icon->GetTexture() != nullptr);
}

void ExSkillLogNode::PlayIn() {
    // Ready leaves the passive flag as it was, so set it on each issued entry before playing, and
    // keep it until PlayOut so that both clips come from the same pair.
    _ctrl->Play(_passive ? "PassiveIn" : "In");
}

void ExSkillLogNode::PlayOut() {
    _ctrl->Play(_passive ? "PassiveOut" : "Out");
}

void ExSkillLogNode::PlayAct() {
    _ctrl->Play("Act");
}

bool ExSkillLogNode::IsPlaying() const {
    return _ctrl->IsPlaying();
}

Event<>& ExSkillLogNode::OnAnimationEnd() {
    return _ctrl->OnAnimationEnd();
}

// The view

void ExSkillLogView::WhenCreated() {
    Owner().SetActive(false);
}

Ref<ExSkillLogNode> ExSkillLogView::IssueNode(const std::shared_ptr<const Combat::AbilityCtrl>& ability,
                                              const std::shared_ptr<Party::PartyMember>& member, bool puzzle) {
    const Ref<Node> folder = puzzle ? _nodePuzzleFolder : _nodeFolder;
    const Ref<Node> prefab(&_nodePrefab->Owner());
    const Ref<Node> obj = _pooler ? _pooler->Spawn(prefab, folder) : Instantiate(prefab, folder);
    const Ref<ExSkillLogNode> node = obj ? obj->GetComponent<ExSkillLogNode>() : nullptr;
    if (!node) {
        return nullptr;
    }
    obj->SetActive(false);
    // The former member's picture is released before the new one is requested, also when both are
    // the same member. `_member` is set before loading because the callback compares against it,
    // even if it runs at once.
    if (_member) {
        _member->UnLoadBustUp();
    }
    _member = member;
    // The null picture switches the image off, so a reused entry does not show its former member
    // while the new picture loads.
    node->Ready(ability, nullptr);
    if (member) {
        const std::weak_ptr<Party::PartyMember> shown = member;
        const Ref<ExSkillLogView> self(this);
        member->LoadBustUp([self, node, shown](std::shared_ptr<Texture> texture) {
            // A picture that arrives after the next entry was issued belongs to a member no longer shown.
            if (self && node && self->_member == shown.lock()) {
                node->Icon(std::move(texture));
            }
        });
    }
    _count += 1;
    return node;
}

void ExSkillLogView::RefundNode(const Ref<ExSkillLogNode>& node) {
    if (!node) {
        return;
    }
    const Ref<Node> obj(&node->Owner());
    obj->SetActive(false);
    if (_pooler) {
        _pooler->Despawn(obj);
    } else {
        PrefabPoolNode::Despawn(obj);
    }
    // Each issued entry must be refunded exactly once: a missed refund keeps IsBusy true, and a
    // second one makes the count too low.
    _count -= 1;
}

void ExSkillLogView::WhenDisabled() {
    if (_pooler) {
        _pooler->Clear();
    }
    if (_member) {
        _member->UnLoadBustUp();
    }
    _member = nullptr;
}

} // namespace Tamsel::Battle::Presentation
