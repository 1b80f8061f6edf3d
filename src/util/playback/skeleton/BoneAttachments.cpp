/*
 * Creates copies of templates for a skeleton's bones, shows or hides them, and moves them along.
 * Attach has to come first, as it finds the bone and makes the copy; Sync then places a copy only
 * while it is visible.
 */
#include "util/playback/skeleton/BoneAttachments.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel {

void BoneAttachment::Attach(Skeleton& skeleton, bool active) {
    _bone = skeleton.FindBone(_bornName);
    // A copy that came along with a duplicated skeleton is kept, while the bone is looked up anew
    // because it is not a described field.
    if (_bone && _template && !_entity) {
        _entity = ComponentEx::InstantiatePregfab(_template, skeleton.Owner());
        _entity->SetActive(active);
    }
}

void BoneAttachment::MoveToBone() const {
    // The callers have checked that the copy is shown, which also proves that it exists.
    if (_bone) {
        _entity->SetLocalPosition(Vec3(_bone->Position(), 0));
    }
}

void BoneAttachObject::Refine(Describer<BoneAttachObject>& type) {
    type["_entity"].optional = true;
}

void BoneAttachObject::SetActive(bool active) {
    ComponentEx::SetActiveSafe(_entity, active);
    // The layer is read from the parent at each showing, so a change made while the prop was
    // hidden is picked up.
    if (_entity && active) {
        ComponentEx::SyncLayer(_entity, _entity->Parent()->Layer());
    }
}

void BoneAttachObject::Sync() const {
    if (Active()) {
        MoveToBone();
    }
}

void BoneAttachEffect::Refine(Describer<BoneAttachEffect>& type) {
    type["_entity"].optional = true;
}

void BoneAttachEffect::SetON(bool on) {
    ComponentEx::SetActiveSafe(_entity, on);
    if (!on || _type != EffType::Shot) {
        return;
    }
    if (const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(_entity)) {
        module->Play();
        module->OnAnimationEnd().Add([entity = _entity] { ComponentEx::SetActiveSafe(entity, false); });
    }
}

void BoneAttachEffect::Sync() const {
    if (ON() && _trail) {
        MoveToBone();
    }
}

} // namespace Tamsel
