#include "pack/sound/MusicSheets.h"

#include "app/main/GameMainManager.h"
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

constexpr char SoundSystemFile[] = "templates/Sound/SoundSystem.yaml";
constexpr std::string_view SheetExtension = ".acb";

/// The first item of each row of a table written as lists: [key, value...].
Doc RowKeyed(const Doc& rows, std::string_view key) {
    for (const Doc& row : rows.Items()) {
        if (row.IsList() && !row.Items().empty() && row.Items().front().Text() == key) {
            return row;
        }
    }
    return {};
}

/// The sheet from which a manager of the sound system's template plays a category.
std::string SheetOf(Job& job, std::string_view manager, std::string_view category) {
    const Doc system = job.ReadDocument(SoundSystemFile)["SoundSystem"];
    const Doc setting = RowKeyed(
        system["children"][manager][manager == "Music" ? "BgmManager" : "AmbienceManager"]["settings"], category);
    if (setting.Items().size() < 2) {
        system.Refuse("the {} manager has no sheet for {}", manager == "Music" ? "music" : "ambience", category);
    }
    const Doc load = RowKeyed(system["CueSheetManager"]["cueSheetLoadSettings"], setting.Items()[1].Text());
    if (load.Items().size() < 2 || !load.Items()[1].Text().ends_with(SheetExtension)) {
        setting.Refuse("the cue sheet {} is not set up to load", setting.Items()[1].Text());
    }
    const std::string& file = load.Items()[1].Text();
    return file.substr(0, file.size() - SheetExtension.size());
}

/// A scene setting is [screen, scene, music] or a map of those fields. Its music is a cue of the common sheet unless
/// it is "home", the music and the ambience of the hour, which the game names for each part of the day, or empty or
/// "none", which keep what plays.
Doc RequireSceneMusic(const Doc& value, Job& job) {
    const Doc music = value.IsList() ? (value.Items().size() > 2 ? value.Items()[2] : Doc()) : value["_bgmCueName"];
    std::string name = music.TextOr("");
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "home") {
        const std::string tunes = CueRowsOf(MusicSheetOf(job, "COMMON"));
        const std::string ambiences = CueRowsOf(SheetOf(job, "Ambience", "COMMON"));
        for (const Tamsel::SoundData& hour : Tamsel::GameMainManager::DefaultHomeSounds()) {
            job.RequireRow(tunes, Doc(hour.Bgm).At(music.Where()));
            job.RequireRow(ambiences, Doc(hour.Ambience).At(music.Where()));
        }
    } else if (!name.empty() && name != "none") {
        job.RequireRow(CueRowsOf(MusicSheetOf(job, "COMMON")), music);
    }
    return value;
}

const Expander sceneMusic("SceneSetting", &RequireSceneMusic);

} // namespace

std::string CueRowsOf(std::string_view sheet) {
    return fmt::format("the cue sheet {}", sheet);
}

std::string MusicSheetOf(Job& job, std::string_view category) {
    return SheetOf(job, "Music", category);
}

} // namespace Pack
