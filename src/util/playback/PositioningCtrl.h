#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {

/// A named local placement.
struct PositionValue {
    std::string _key;
    Vec3 _position{0};
    Vec3 _rotate{0};

    RECORD(PositionValue, _key, _position, _rotate);
};

/// Swings its node between named placements. Its end handlers stay attached, and hear the end of every later move.
class PositioningCtrl : public PlayMotionModuleCtrlObject {
    DESCRIBED(PositioningCtrl, PlayMotionModuleCtrlObject);

public:
    float Seconds() const { return _seconds; }
    void SetSeconds(float seconds) { _seconds = seconds; }

    bool IsPlaying() const override { return _gole.has_value(); }

    using PlayMotionModuleCtrlObject::Play;

    /// Moves to the default placement, after `delay` seconds.
    void Play(float delay = 0) override;

    /// Moves at once, whatever the delay. An unknown name only stops the move under way.
    void Play(const std::string& name, float delay = 0) override;
    void Play(const std::optional<PositionValue>& value, float delay);

    /// Jumps there; without a name, to the default placement.
    void ResetPosition(const std::string& name = {});

    Event<> OnMotionUpdated;

private:
    std::optional<PositionValue> Find(const std::string& name) const;
    void Halt();
    void UpdatePosition(float share);
    void OnComplete();

    std::vector<PositionValue> _values;
    PositionValue _defValue;
    float _seconds = 0.1f;
    Vec3 _oldpos{0};
    Vec3 _oldrot{0};
    std::optional<PositionValue> _gole;
};

} // namespace Tamsel
