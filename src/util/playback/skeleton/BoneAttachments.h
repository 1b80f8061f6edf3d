#pragma once

#include "Prelude.h"

namespace Engine {
class Bone;
class Skeleton;
} // namespace Engine

namespace Tamsel {

/// A copy of a template that belongs to a bone of a skeleton.
class BoneAttachment {
public:
    /// Destroys the copy.
    void Dispose() { Destroy(_entity); }

    std::string _bornName;
    Ref<Node> _template;

    /// Described, so that a copy of a live skeleton keeps its attachments rather than making them again.
    Ref<Node> _entity;

    RECORD(BoneAttachment, _bornName, _template, _entity);

protected:
    /// Makes the copy, once. Without a template or the bone there is none.
    void Attach(Skeleton& skeleton, bool active);
    bool IsShown() const { return _entity && _entity->ActiveInHierarchy(); }
    void MoveToBone() const;

private:
    Ref<const Bone> _bone;
};

/// A prop that follows its bone, and that motions show and hide by name.
class BoneAttachObject : public BoneAttachment {
public:
    const std::string& Name() const { return _name; }
    bool Active() const { return IsShown(); }
    void SetActive(bool active);

    void Init(Skeleton& skeleton) { Attach(skeleton, _autoActive); }
    void Sync() const;

    std::string _name;
    bool _autoActive = false;

    DERIVED_RECORD(BoneAttachObject, BoneAttachment, _name, _autoActive);
    static void Refine(Describer<BoneAttachObject>& type);
};

/// `AutoActive` shows from the start; `Shot` plays once when it is switched on, and then hides.
ENUM(EffType, int32_t, Normal, AutoActive, Shot);

/// An effect that motions switch on and off by number.
class BoneAttachEffect : public BoneAttachment {
public:
    int Key() const { return _key; }
    bool ON() const { return IsShown(); }
    void SetON(bool on);

    void Init(Skeleton& skeleton) { Attach(skeleton, _type == EffType::AutoActive); }
    void Sync() const;

    int _key = 0;

    /// Whether it follows the bone.
    bool _trail = false;
    EffType _type = EffType::Normal;

    DERIVED_RECORD(BoneAttachEffect, BoneAttachment, _key, _trail, _type);
    static void Refine(Describer<BoneAttachEffect>& type);
};

} // namespace Tamsel
