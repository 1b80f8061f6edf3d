#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Sound {

/// Whether what follows the last dot (or the whole name, without one) is "acb", "awb" or "acf".
bool IsSoundFile(std::string_view fileName);

namespace Utils {

std::string GetVoiceCueSheetName(int characterId);
std::string GetScenarioVoiceCueSheetName(int scenarioId);
std::string GetEnemySeCueName(int soundId, std::string_view cueName);

} // namespace Utils

} // namespace Tamsel::Sound
