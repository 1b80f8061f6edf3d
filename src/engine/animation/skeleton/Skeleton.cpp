/*
 * Plays one motion at a time on a hierarchy of bones. Update moves the time on, PoseAt sets
 * everything to rest and lets the bound tracks change it, PlaceBones turns the values into
 * matrices, and FireEvents then reports what the step has passed. Prepare builds bones, pieces and
 * tracks when they are first needed; these hold pointers to one another and into the data, so they
 * have to be cleared together.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "engine/animation/PixelScale.h"
#include "engine/animation/PlaySpan.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float BlendSeconds = 0.12f;
// Serves as the length of a motion that the figure lacks, so that it still completes.
constexpr float MissingMotionSeconds = 0.3f;
constexpr std::string_view ShowPrefix = "show.";

const Attachment* FindAttachment(const SlotData& slot, std::string_view name) {
    const auto found = std::ranges::find(slot.attachments, name, &Attachment::name);
    return found == slot.attachments.end() ? nullptr : &*found;
}

} // namespace

Vec2 Bone::LocalPosition() const {
    return Vec2(_values[X], _values[Y]) * UnitsPerPixel(_skeleton->Owner());
}

Vec2 Bone::Position() const {
    // The fourth column of the matrix is its translation, which is where the bone's origin lies.
    return Vec2(_matrix[3]) * UnitsPerPixel(_skeleton->Owner());
}

DESCRIBE(Skeleton) {
    FIELDS(_data, _motion, _loop, _speed, _rest);
    METHODS(LoopMotion, Interject);
}

// The motion's name is kept, and Prepare binds it again to the new figure. Blending is off because
// fresh bones have only zeros to blend from, and raising the play count stops a FireEvents that is
// still under way.
void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    _bones.clear();
    _pieces.clear();
    _tracks.clear();
    _time = 0;
    _blends = false;
    ++_plays;
}

void Skeleton::SetMotion(std::string name, bool loop) {
    Prepare();
    // The first motion of a fresh figure shows at once; only after time has passed is there a pose
    // worth blending from. A motion replaced before its first step hands its own blend on.
    _blends = _time > 0 || _blends;
    for (Bone& bone : _bones) {
        // Has to happen before BindMotion, which overwrites the values with the new motion's first
        // pose.
        bone._blendFrom = bone._values;
    }
    _motion = std::move(name);
    _loop = loop;
    _resumes.clear();
    _time = 0;
    ++_plays;
    if (!_bones.empty()) {
        BindMotion();
    }
}

void Skeleton::Interject(const std::string& name) {
    // With "idle" looping, interjecting "wave" and then "nod" before the wave ends still leads
    // back to "idle", as the second call takes over the name that the first one stored. It is put
    // back after SetMotion, which clears it.
    std::string looped = _loop ? _motion : _resumes;
    SetMotion(name, false);
    _resumes = std::move(looped);
}

Ref<const Bone> Skeleton::FindBone(std::string_view name) {
    Prepare();
    const auto index = _data ? _data->FindBone(name) : std::nullopt;
    return index ? &_bones[*index] : nullptr;
}

const std::vector<Skeleton::Piece>& Skeleton::Pieces() {
    Prepare();
    return _pieces;
}

void Skeleton::Update(float seconds) {
    Prepare();
    if (_bones.empty() || _motion.empty()) {
        return;
    }
    const PlaySpan span = PlaySpan::Step(_time, seconds * _speed, _clip ? _clip->length : MissingMotionSeconds, _loop);
    _time = span.to;
    // Posed before the events go out, so listeners find the bones where this step leaves them.
    PoseAt(span.Place());
    FireEvents(span);
}

void Skeleton::Prepare() {
    if (!_data || !_bones.empty() || _data->bones.empty()) {
        return;
    }
    // Sized in one go, since parents, pieces and tracks keep the addresses of these bones.
    _bones.resize(_data->bones.size());
    for (size_t index = 0; index < _bones.size(); ++index) {
        const auto parent = _data->FindBone(_data->bones[index].parent);
        _bones[index]._skeleton = this;
        // Only an earlier bone is accepted as a parent, because PlaceBones goes through the list
        // once and needs the parent's matrix finished. With any other parent the bone hangs
        // directly on the skeleton.
        _bones[index]._parent = parent && *parent < index ? &_bones[*parent] : nullptr;
    }
    for (const SlotData& slot : _data->slots) {
        // A slot that names an unknown bone goes to the first one.
        _pieces.push_back({&_bones[_data->FindBone(slot.bone).value_or(0)], nullptr});
    }
    BindMotion();
}

void Skeleton::BindMotion() {
    _clip = HasMotion(_motion) ? _data->motions.at(_motion) : nullptr;
    _tracks.clear();
    if (_clip) {
        for (const ClipTrack& track : _clip->tracks) {
            if (const auto bound = BindTrack(track)) {
                _tracks.push_back(*bound);
            }
        }
    } else if (!_motion.empty()) {
        Log::Warning("the skeleton of {} has no motion {}", Owner().Path(), _motion);
    }
    // Poses at once, so that bones and pieces fit the new motion even before the next Update.
    PoseAt(0);
}

std::optional<Skeleton::BoundTrack> Skeleton::BindTrack(const ClipTrack& track) {
    if (track.property.starts_with(ShowPrefix)) {
        const auto slot = _data->FindSlot(track.target);
        // For "show.hat" this leaves "hat", the attachment to look for in the slot.
        const std::string_view name = std::string_view(track.property).substr(ShowPrefix.size());
        const Attachment* attachment = slot ? FindAttachment(_data->slots[*slot], name) : nullptr;
        return attachment ? std::optional(BoundTrack{&track, nullptr, &_pieces[*slot], attachment}) : std::nullopt;
    }
    // The order must match Bone::Channel, as the place found here is the index into the values:
    // "rotation.z" is at 2, which is Bone::Rotation.
    constexpr std::array<std::string_view, Bone::ChannelCount> Channels{"position.x", "position.y", "rotation.z",
                                                                        "scale.x",    "scale.y",    "alpha"};
    const auto bone = track.target.empty() ? 0 : _data->FindBone(track.target);
    const auto channel = std::ranges::find(Channels, track.property);
    if (!bone || channel == Channels.end()) {
        return std::nullopt;
    }
    return BoundTrack{&track, &_bones[*bone]._values[channel - Channels.begin()]};
}

void Skeleton::PoseAt(float time) {
    for (size_t index = 0; index < _bones.size(); ++index) {
        const BoneData& rest = _data->bones[index];
        // Every pose starts from rest, since Apply works on the value it is given and would
        // otherwise build on the previous frame's result.
        _bones[index]._values = {rest.position.x, rest.position.y, 0, 1, 1, 1};
    }
    for (size_t index = 0; index < _pieces.size(); ++index) {
        _pieces[index].attachment = FindAttachment(_data->slots[index], "");
    }
    // Tracks take effect in clip order, so if several attachments of one slot are on, the last one
    // shows.
    for (const BoundTrack& bound : _tracks) {
        if (bound.value) {
            *bound.value = bound.track->Apply(*bound.value, time);
        } else if (bound.track->Apply(0, time) >= ClipTrack::OnFrom) {
            bound.piece->attachment = bound.attachment;
        }
    }
    PlaceBones();
}

void Skeleton::PlaceBones() {
    // Without a blend the share is 1 and the values stay as posed. In a blend, 0.06 seconds is
    // half of the way before easing.
    const float share = _blends ? Eased(Ease::OutQuad, static_cast<float>(_time) / BlendSeconds) : 1;
    for (Bone& bone : _bones) {
        Bone::Values& values = bone._values;
        if (share < 1) {
            // The mixed values are written back, so a motion started in the middle of a blend sets
            // out from what is visible.
            std::ranges::transform(bone._blendFrom, values, values.begin(),
                                   [=](float from, float to) { return Math::Lerp(from, to, share); });
        }
        Mat4 matrix = bone._parent ? bone._parent->_matrix : Mat4(1);
        // Points are scaled first, then turned, then moved, and children inherit all three.
        matrix = glm::translate(matrix, Vec3(values[Bone::X], values[Bone::Y], 0));
        matrix = glm::rotate(matrix, values[Bone::Rotation] * Math::DegreesToRadians, Vec3(0, 0, 1));
        bone._matrix = glm::scale(matrix, Vec3(values[Bone::ScaleX], values[Bone::ScaleY], 1));
        bone._alpha = Math::Clamp01(values[Bone::Opacity]) * (bone._parent ? bone._parent->_alpha : 1);
    }
}

void Skeleton::FireEvents(const PlaySpan& span) {
    const int play = _plays;
    // Keeps the clip alive while its events are walked, even if a listener starts another motion
    // and _clip changes.
    const auto clip = _clip;
    // A long step may pass several cycles of a loop, and each reports its own events and
    // completion. Once the play count differs, the remaining rounds do nothing.
    for (long cycle = span.FirstCycle(); cycle <= span.LastCycle(); ++cycle) {
        for (const ClipEvent& event : clip ? std::span(clip->events) : std::span<const ClipEvent>()) {
            if (play == _plays && span.Passes(event.time, cycle)) {
                Signalled({event.method, Math::ToInt(event.number), event.number, event.text});
            }
        }
        if (play == _plays && span.Completes(cycle)) {
            const bool looped = _loop;
            Completed();
            // An interjection's return goes before the rest motion. Either call raises the play
            // count, which ends the reporting for this step.
            if (play == _plays && !_resumes.empty()) {
                SetMotion(_resumes, true);
            } else if (play == _plays && !looped && !_rest.empty() && _motion != _rest && HasMotion(_rest)) {
                SetMotion(_rest, true);
            }
        }
    }
}

} // namespace Engine
