#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class CueSheet;

/// The output, the configuration, the cue sheets and the buses. Cues are played through an AudioSource.
/// Until an output is opened everything runs silent and takes just as long.
namespace Audio {

/// For the host. False, with a warning, when the machine has no sound device.
bool OpenDevice();

/// The same in two halves, for a host that has other work meanwhile: opening a device may take as long as opening a
/// window, so it is opened on a thread of its own, and put in use by UseOpenedDevice, which waits for it if need be.
void StartOpeningDevice();
bool UseOpenedDevice();

/// For tests: an output that is heard through Listen.
void OpenLoopback();

/// The next `seconds` of the loopback output, left and right in turn. Game time does not move.
std::vector<float> Listen(float seconds);

/// A file that is missing or damaged leaves the earlier configuration in force, and gives false.
bool RegisterConfiguration(const std::filesystem::path& file);

/// Null, with a warning, for a file that is missing or damaged.
std::shared_ptr<const CueSheet> AddCueSheet(const std::string& name, const std::filesystem::path& file,
                                            std::optional<std::filesystem::path> waveBank = std::nullopt);
std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name);

/// Stops whatever plays from it.
void RemoveCueSheet(const std::string& name);

float BusVolume(const std::string& bus);
void SetBusVolume(const std::string& bus, float volume);

/// Fires on the main thread when a playing cue passes one of its markers. The text holds the marker's time in
/// milliseconds, its id and the cue's name, with tabs between them.
Event<const std::string&>& SequencerEvents();

/// Fires with a sheet's name when a cue of it cannot play because its wave is damaged.
Event<const std::string&>& DamagedSheetEvents();

} // namespace Audio
} // namespace Engine
