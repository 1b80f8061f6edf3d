/*
 * Turns short resource names into paths under the introduction's folders and loads what lies
 * there. It also owns the one IntroductionData that the steps share, which exists only between
 * Init and Dispose.
 */
#include "story/introduction/flow/SceneSettings.h"

#include "engine/assets/Resources.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Tamsel::Introduct {
namespace {

PerRun<std::unique_ptr<IntroductionData>> data;

// The folder "Introduction/Csv" and the name "a" give "Introduction/Csv/a".
std::string PathIn(std::string_view folder, std::string_view name) {
    return Format("{0}/{1}", folder, name);
}

} // namespace

DESCRIBE(SceneSettings) {
    FIELDS(CharacterSettings, CsvAssets, PanelAllSetting);
}

std::shared_ptr<const SceneSettings> IntroductionResources::LoadSettings(std::string_view name) {
    return Resources::Load<SceneSettings>(PathIn(SettingsDirectory, name));
}

std::string IntroductionResources::GetCsvAssetPath(std::string_view name) {
    return PathIn(CsvDirectory, name);
}

std::shared_ptr<const TextAsset> IntroductionResources::LoadCsvAsset(std::string_view name) {
    return Resources::Load<TextAsset>(GetCsvAssetPath(name));
}

std::vector<std::shared_ptr<const TextAsset>> IntroductionResources::LoadCsvAssetAll() {
    std::vector<std::shared_ptr<const TextAsset>> texts;
    for (const std::string& path : Resources::Paths(std::string(CsvDirectory) + "/")) {
        // A path that does not load as text is passed over, so the result can be shorter than the
        // list of paths.
        if (auto text = Resources::Load<TextAsset>(path)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::string IntroductionResources::GetCharacterPath(std::string_view name) {
    return PathIn(CharacterDirectory, name);
}

std::shared_ptr<const Sprite> IntroductionResources::LoadImageIcon(std::string_view name) {
    return Resources::Load<Sprite>(PathIn(IconDirectory, name));
}

std::shared_ptr<const Sprite> IntroductionResources::LoadImage(int32_t category, std::string_view name) {
    // The order is the category's meaning: 0 is the monitor, 1 landscape and 2 portrait. Moving an
    // entry sends existing category numbers to another folder.
    constexpr std::array folders = {MonitorImageDirectory, LandscapeImageDirectory, PortraitImageDirectory};
    // The range is checked while the number is still signed. Both -1 and 3 give null here and
    // never reach the index.
    if (category < 0 || category >= static_cast<int32_t>(folders.size())) {
        return nullptr;
    }
    return Resources::Load<Sprite>(PathIn(folders[static_cast<size_t>(category)], name));
}

void IntroductionDebug::Log(std::string_view text) {
    Engine::Log::Debug("{}", text);
}

// Replaces any earlier data, so NeedsDownloadVoices starts as false again.
void IntroductionData::Init() {
    *data = std::make_unique<IntroductionData>();
}

void IntroductionData::Dispose() {
    data->reset();
}

// Null before Init and after Dispose. The pointer is borrowed, so it must not be kept past either
// call.
IntroductionData* IntroductionData::Instance() {
    return data->get();
}

} // namespace Tamsel::Introduct
