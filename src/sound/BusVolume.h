#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel {

ENUM(SoundBusCategory, int32_t, BGM, SE, VOICE);

/// One of the player's three volumes: heard as soon as it is set, and stored only when it is saved.
class BusVolume {
public:
    BusVolume(SoundBusCategory bus, const char* saveKey) : _bus(bus), _saveKey(saveKey) {}

    float Get() const { return _value; }
    void Set(float value);

    /// Leaves the bus as it is.
    void Load();
    void Save() const;

private:
    static constexpr float Full = 1;

    SoundBusCategory _bus;
    const char* _saveKey;
    float _value = Full;
};

} // namespace Tamsel
