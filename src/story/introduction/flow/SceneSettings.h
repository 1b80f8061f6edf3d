#pragma once

#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/panels/PanelIcon.h"
#include "story/introduction/script/CommandData.h"

namespace Tamsel::Introduct {

/// What a stage plays: its characters, its scripts in play order and its signs.
class SceneSettings final : public Asset {
    DESCRIBED(SceneSettings, Asset);

public:
    std::vector<CharacterSetting> CharacterSettings;
    std::vector<CommandCsvAsset> CsvAssets;
    PanelAllSetting PanelAllSetting;
};

/// The introduction's folders of shipped resources, and their loaders.
namespace IntroductionResources {
inline constexpr const char* RootDirectory = "Introduction";
inline constexpr const char* SettingsDirectory = "Introduction/Settings";
inline constexpr const char* CsvDirectory = "Introduction/Csv";
inline constexpr const char* CharacterDirectory = "Introduction/Characters";
inline constexpr const char* IconDirectory = "Introduction/Textures/Icons";
inline constexpr const char* MonitorImageDirectory = "Introduction/Textures/Images/Monitor";
inline constexpr const char* LandscapeImageDirectory = "Introduction/Textures/Images/Landscape";
inline constexpr const char* PortraitImageDirectory = "Introduction/Textures/Images/Portrait";

std::shared_ptr<const SceneSettings> LoadSettings(std::string_view name);
std::string GetCsvAssetPath(std::string_view name);
std::shared_ptr<const TextAsset> LoadCsvAsset(std::string_view name);
std::vector<std::shared_ptr<const TextAsset>> LoadCsvAssetAll();
std::string GetCharacterPath(std::string_view name);
std::shared_ptr<const Sprite> LoadImageIcon(std::string_view name);
/// Null for a category without a folder, and for a picture that is missing.
std::shared_ptr<const Sprite> LoadImage(int32_t category, std::string_view name);
} // namespace IntroductionResources

/// The introduction's log.
namespace IntroductionDebug {
void Log(std::string_view text);
template <class... Args> void LogFormat(std::string_view format, const Args&... args) {
    Log(Format(format, args...));
}
} // namespace IntroductionDebug

/// What the introduction's steps share while its scene lives.
class IntroductionData {
public:
    static void Init();
    static void Dispose();
    static IntroductionData* Instance();

    /// The player's choice in the download's confirmation.
    bool NeedsDownloadVoices = false;
};

} // namespace Tamsel::Introduct
