/*
 * Puts a clip together from smaller ones and writes the result out as fields. Merge moves another
 * draft's keys and events in time and hands its tracks to Add, which either continues an earlier
 * track or starts a new one. Exits and entries take no part in this: they stay with the draft that
 * they were read into, and ToFields does not write them.
 */
#include "pack/animation/ClipDraft.h"

#include "engine/reflect/Describe.h"

namespace Pack {

using namespace Engine;

void ClipDraft::Merge(const ClipDraft& other, float start, float stretch) {
    for (const ClipTrack& track : other.tracks) {
        ClipTrack moved{track.target, track.property, track.mode};
        for (const Curve::Key& key : track.curve.Keys()) {
            // With `start` 2 and `stretch` 0.5, a key at 1 lands at 2 + 1 * 0.5 = 2.5.
            moved.curve.Add({start + key.time * stretch, key.value, key.ease});
        }
        Add(std::move(moved));
    }
    for (ClipEvent event : other.events) {
        event.time = start + event.time * stretch;
        // The upper bound puts an event behind those of the same time, so the list stays sorted
        // and ties keep the order of merging.
        events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
    }
    length = std::max(length, start + other.length * stretch);
    loop = loop || other.loop;
    holds = holds || other.holds;
}

void ClipDraft::Add(ClipTrack track) {
    constexpr float Tolerance = 1e-4f;
    // The track must have at least one key.
    const Curve::Key first = track.curve.Keys().front();
    const auto before = std::ranges::find_if(tracks, [&](const ClipTrack& other) {
        return other.target == track.target && other.property == track.property && other.mode == track.mode &&
               other.curve.Length() <= first.time + Tolerance;
    });
    if (before == tracks.end()) {
        tracks.push_back(std::move(track));
        return;
    }
    // The joining key gets Step whatever its ease was. Times are held at or after the present end:
    // where that is 1.00005, a key at 1 moves to 1.00005, so the keys stay in order.
    for (bool isFirst = true; const Curve::Key& key : track.curve.Keys()) {
        const Ease ease = std::exchange(isFirst, false) ? Ease::Step : key.ease;
        before->curve.Add({std::max(key.time, before->curve.Length()), key.value, ease});
    }
}

Doc ClipDraft::ToFields() const {
    return Doc::Map({{"length", length},
                     {"loop", loop},
                     {"holdsPose", holds && tracks.empty()},
                     {"tracks", Doc::From(TypeOf<std::vector<ClipTrack>>(), &tracks)},
                     {"events", Doc::From(TypeOf<std::vector<ClipEvent>>(), &events)}});
}

} // namespace Pack
