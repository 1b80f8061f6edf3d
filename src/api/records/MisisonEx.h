#pragma once

#include <string>

namespace Tamsel {

struct MissionResponse;

/// Reads the server's record of a mission's progress. Every record may be null.
namespace MisisonEx {

/// What the mission asks for, with "(1/3)" after it if wanted. Empty for an unknown mission.
std::string GetMissionText(const MissionResponse* mission, bool withProgress);
float GetProgressRatio(const MissionResponse* mission);

/// Whether both speak of the same step of the same mission.
bool Identical(const MissionResponse* src, const MissionResponse* dst);

} // namespace MisisonEx

} // namespace Tamsel
