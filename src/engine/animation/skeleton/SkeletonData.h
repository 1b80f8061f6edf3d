#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace Engine {

class Sprite;

struct BoneData {
    std::string name;

    /// An earlier bone, or empty.
    std::string parent;

    /// From the parent, in pixels. At rest no bone is turned or scaled.
    Vec2 position{0};

    RECORD(BoneData, name, parent, position);
};

/// A picture that a slot can show.
struct Attachment {
    std::string name;
    std::shared_ptr<const Sprite> sprite;

    /// Where it lies, in pixels from its bone.
    Rect area;

    RECORD(Attachment, name, sprite, area);
};

/// A place in the drawing order that shows one attachment on one bone.
struct SlotData {
    std::string name;
    std::string bone;

    /// At rest it shows the one without a name, if there is one.
    std::vector<Attachment> attachments;

    RECORD(SlotData, name, bone, attachments);
};

/// A cut-out figure: bones, the pictures on them and their motions.
///
/// A motion's tracks target bones ("position.x", "position.y", "rotation.z", "scale.x", "scale.y", "alpha"; no target
/// is the first bone) or slots ("show.NAME" picks that attachment while it is on). Tracks for what a figure lacks are
/// passed over, so figures can share motions. An event's `method` is its name.
class SkeletonData final : public Asset {
    DESCRIBED(SkeletonData, Asset);

public:
    std::vector<BoneData> bones;

    /// Back to front.
    std::vector<SlotData> slots;
    std::map<std::string, std::shared_ptr<const AnimationClip>> motions;

    // Indices; nothing for an unknown name.
    std::optional<size_t> FindBone(std::string_view name) const;
    std::optional<size_t> FindSlot(std::string_view name) const;
};

} // namespace Engine
