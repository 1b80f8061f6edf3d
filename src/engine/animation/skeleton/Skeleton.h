#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/skeleton/SkeletonData.h"

namespace Engine {

class Skeleton;
struct PlaySpan;

/// A named moment of a motion, with what its author attached.
struct SkeletonEvent {
    std::string name;
    int integer = 0;
    float number = 0;
    std::string text;
};

/// One bone of a live skeleton, as it is posed just now.
class Bone : public Trackable {
public:
    /// From its parent bone, in units of the skeleton's node.
    Vec2 LocalPosition() const;

    /// From the skeleton's node, in its units.
    Vec2 Position() const;

    /// From the bone's pixels to the skeleton's.
    const Mat4& Matrix() const { return _matrix; }

    /// Its own times its parents'.
    float Alpha() const { return _alpha; }

private:
    friend class Skeleton;

    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, ChannelCount };
    using Values = std::array<float, ChannelCount>;

    const Skeleton* _skeleton = nullptr;
    const Bone* _parent = nullptr;
    Values _values{};
    Values _blendFrom{};
    Mat4 _matrix{1};
    float _alpha = 1;
};

/// Plays the motions of a cut-out figure, one at a time. A SkeletonRenderer beside it shows it.
class Skeleton final : public Animated {
    DESCRIBED(Skeleton, Animated);

public:
    /// What one slot shows.
    struct Piece {
        const Bone* bone;
        const Attachment* attachment;
    };

    /// Whether it has a figure, and so can play.
    bool IsReady() const { return _data != nullptr; }
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    void SetData(std::shared_ptr<const SkeletonData> data);

    /// Starts a motion from its beginning, blending over from the pose before. For one that the figure lacks it
    /// warns and rests for a moment, so that whoever waits for the completion goes on.
    void SetMotion(std::string name, bool loop);

    /// Plays a motion once, and then goes back to the one that last looped.
    void Interject(const std::string& name);
    void LoopMotion(const std::string& name) { SetMotion(name, true); }
    const std::string& Motion() const { return _motion; }
    bool HasMotion(const std::string& name) const { return _data && _data->motions.contains(name); }

    /// The motion looped once one that does not loop has ended, unless something else was asked for; none keeps the
    /// last pose.
    const std::string& Rest() const { return _rest; }
    void SetRest(std::string rest) { _rest = std::move(rest); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Null for an unknown name.
    Ref<const Bone> FindBone(std::string_view name);

    /// One for each slot, back to front; an empty slot has no attachment.
    const std::vector<Piece>& Pieces();

    /// Moves on at once, as each frame does.
    void Update(float seconds);

    /// The motion has reached its end; a looping one does so in every cycle.
    Event<> Completed;
    Event<const SkeletonEvent&> Signalled;

private:
    /// A track of the current motion and what it drives: a bone's value, or a slot's attachment.
    struct BoundTrack {
        const ClipTrack* track;
        float* value = nullptr;
        Piece* piece = nullptr;
        const Attachment* attachment = nullptr;
    };

    void Animate(float seconds) override { Update(seconds); }
    void Prepare();
    void BindMotion();
    std::optional<BoundTrack> BindTrack(const ClipTrack& track);
    void PoseAt(float time);
    void PlaceBones();
    void FireEvents(const PlaySpan& span);

    std::shared_ptr<const SkeletonData> _data;
    std::string _motion;
    bool _loop = true;
    float _speed = 1;
    std::string _rest;

    std::vector<Bone> _bones;
    std::vector<Piece> _pieces;
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<BoundTrack> _tracks;
    std::string _resumes;
    double _time = 0;
    bool _blends = false;

    /// Rises with each motion, so that a step notices when a listener has started another.
    int _plays = 0;
};

} // namespace Engine
