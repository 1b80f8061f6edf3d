/*
 * Turns the ids in story rows into asset paths, and a balloon style into the sound of its line.
 * The functions keep no state and load nothing; they only build strings. Paths for a character all
 * pass through Icon, which joins the root, the folder from CharacterFolder and a file name. The
 * id's letter case matters for the folder, while file names are put in lower case first.
 */
#include "story/player/ScenarioAssetPaths.h"

#include <algorithm>

namespace Tamsel {

// Repeats the prefix that Root holds below, so the two have to change together.
const char ScenarioAssetPaths::ItemIconTemplate[] = "Assets/AssetBundles/Scenario/Icons/item/scenario_item.prefab";

namespace {

constexpr char Root[] = "Assets/AssetBundles/Scenario/";

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one matches everywhere and
// the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Icon(const ScenarioCharacterDto& character, const std::string& file) {
    return fmt::format("{}Icons/{}/{}", Root, ScenarioAssetPaths::CharacterFolder(character), file);
}

} // namespace

// An id without an underscore comes back whole, because find then gives npos and substr takes
// everything.
std::string ScenarioAssetPaths::ShortName(const std::string& id) {
    return id.substr(0, id.find('_'));
}

// The replacement is case-sensitive and runs on the id as written: Chara1001 becomes pc1001, but
// chara1001 would stay as it is.
std::string ScenarioAssetPaths::CharacterFolder(const ScenarioCharacterDto& character) {
    const std::string shortName = ShortName(character.Id);
    if (character.Type == ScenarioCharacterType::Pc || character.Type == ScenarioCharacterType::Npc) {
        return "pc/" + ReplaceAll(shortName, "Chara", "pc");
    }
    return "monster/" + ReplaceAll(shortName, "Monster", "mons");
}

// The file keeps the word that the folder replaces: Chara1001_0 gives
// Icons/pc/pc1001/chara1001.prefab under the root.
std::string ScenarioAssetPaths::IconTemplate(const ScenarioCharacterDto& character) {
    return Icon(character, Lower(ShortName(character.Id) + ".prefab"));
}

std::string ScenarioAssetPaths::CutInIconTemplate(const ScenarioCharacterDto& character) {
    return Icon(character, Lower(ShortName(character.Id) + "_l.prefab"));
}

std::string ScenarioAssetPaths::CutSceneCharacterTemplate(const ScenarioCharacterDto& character) {
    return Icon(character, Lower(ShortName(character.Id) + "_cutin.prefab"));
}

// Uses the full id, not the short name, so the part after the underscore stays in the file name.
// Lower has to run first, or the search for "chara" would miss "Chara". A monster's name has no
// such part and is only lowered.
std::string ScenarioAssetPaths::FacePicture(const ScenarioCharacterDto& character, const std::string& variant) {
    return Icon(character,
                ReplaceAll(Lower(fmt::format("{}_scenario_{}.png", character.Id, variant)), "chara", "pcres"));
}

std::string ScenarioAssetPaths::CutInFacePicture(const ScenarioCharacterDto& character, const std::string& variant) {
    return Icon(character,
                ReplaceAll(Lower(fmt::format("{}_scenario_{}_l.png", character.Id, variant)), "chara", "pcres"));
}

std::string ScenarioAssetPaths::Texture(const std::string& name) {
    return fmt::format("{}Textures/{}.png", Root, name);
}

std::string ScenarioAssetPaths::CutScene(const std::string& number) {
    return fmt::format("{}CutScenes/cut{}.prefab", Root, number);
}

std::string ScenarioAssetPaths::Effect(const std::string& name) {
    return fmt::format("{}Prefabs/{}.prefab", Root, name);
}

// Lowering first lets Item40001, item40001 and 40001 all end as si40001.png.
std::string ScenarioAssetPaths::ItemPicture(const std::string& itemId) {
    return fmt::format("{}Icons/item/si{}.png", Root, ReplaceAll(Lower(itemId), "item", ""));
}

std::optional<SoundAssets::SE> ScenarioAssetPaths::LineSound(std::string_view balloonType) {
    using enum LineBalloonType;
    using SoundAssets::SE;
    const std::optional<LineBalloonType> type = ParseEnum<LineBalloonType>(balloonType);
    if (!type) {
        return std::nullopt;
    }
    switch (*type) {
    case Normal:
    case MakinaNormal:
        return SE::SE120;
    case HighLight:
    case MakinaHighLight:
        return SE::SE121;
    case Mind:
    case MakinaMind:
        return SE::SE122;
    case HideNarration:
    case MakinaHideNarration:
        return SE::SE123;
    case HideNormal:
    case MakinaHideNormal:
        return SE::SE125;
    case HideHighLight:
    case MakinaHideHighLight:
        return SE::SE126;
    case Machine:
    case MakinaMachine:
        return SE::SE128;
    case HideMachine:
    case MakinaHideMachine:
        return SE::SE124;
    // These styles are known but silent, and give the same empty result as a name that ParseEnum
    // does not know.
    case HideSound:
    case MakinaHideSound:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Tamsel
