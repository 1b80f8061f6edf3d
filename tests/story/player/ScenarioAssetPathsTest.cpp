/*
 * Pins the asset paths built from a scenario character or a row's value, and the sound cue chosen
 * for a line style. The tests call free functions with literal input and compare whole results, so
 * they need no scene, player or loaded bundle. A changed folder, prefix or suffix fails here as a
 * plain string difference.
 */
#include "story/player/ScenarioAssetPaths.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using namespace ScenarioAssetPaths;

// The digits of the id choose the folder and the icon, while the part after the underscore
// survives only in face pictures: Chara2001_3 gives pc2001 for the folder but pcres2001_3 for the
// face. An npc shares the pc folder.
TEST(ScenarioAssetPathsTest, SpeakersFindTheirFolderIconsAndFaces) {
    const ScenarioCharacterDto rowan("Chara1001_0", "Rowan", "Pc", "");
    const ScenarioCharacterDto keeper("Monster8030", "Keeper", "Monster", "");
    const ScenarioCharacterDto miller("Chara2001_3", "Hobb", "npc", "");
    EXPECT_EQ(CharacterFolder(rowan), "pc/pc1001");
    EXPECT_EQ(CharacterFolder(miller), "pc/pc2001");
    EXPECT_EQ(CharacterFolder(keeper), "monster/mons8030");
    EXPECT_EQ(IconTemplate(rowan), "Assets/AssetBundles/Scenario/Icons/pc/pc1001/chara1001.prefab");
    EXPECT_EQ(CutInIconTemplate(keeper), "Assets/AssetBundles/Scenario/Icons/monster/mons8030/monster8030_l.prefab");
    EXPECT_EQ(CutSceneCharacterTemplate(rowan), "Assets/AssetBundles/Scenario/Icons/pc/pc1001/chara1001_cutin.prefab");
    EXPECT_EQ(FacePicture(rowan, "2"), "Assets/AssetBundles/Scenario/Icons/pc/pc1001/pcres1001_0_scenario_2.png");
    EXPECT_EQ(CutInFacePicture(miller, "1"),
              "Assets/AssetBundles/Scenario/Icons/pc/pc2001/pcres2001_3_scenario_1_l.png");
}

TEST(ScenarioAssetPathsTest, RowsNameTheirPicturesAndTemplates) {
    EXPECT_EQ(ItemPicture("40001"), "Assets/AssetBundles/Scenario/Icons/item/si40001.png");
    // A bare number and one already prefixed with Item must lead to the same picture, si40001.
    EXPECT_EQ(ItemPicture("Item40001"), "Assets/AssetBundles/Scenario/Icons/item/si40001.png");
    EXPECT_EQ(Texture("bg02_cherry_01"), "Assets/AssetBundles/Scenario/Textures/bg02_cherry_01.png");
    EXPECT_EQ(CutScene("3"), "Assets/AssetBundles/Scenario/CutScenes/cut3.prefab");
    EXPECT_EQ(Effect("Sparkle"), "Assets/AssetBundles/Scenario/Prefabs/Sparkle.prefab");
}

TEST(ScenarioAssetPathsTest, EachLineStyleHasItsSound) {
    using SoundAssets::SE;
    // The match is exact and case-sensitive, so "normal" has no cue although "Normal" has one. An
    // unknown or empty style yields nullopt, as the two HideSound styles do.
    const std::vector<std::pair<std::string, std::optional<SE>>> cases = {
        {"Normal", SE::SE120},
        {"MakinaNormal", SE::SE120},
        {"HighLight", SE::SE121},
        {"MakinaMind", SE::SE122},
        {"HideNarration", SE::SE123},
        {"HideNormal", SE::SE125},
        {"HideHighLight", SE::SE126},
        {"Machine", SE::SE128},
        {"MakinaHideMachine", SE::SE124},
        {"HideSound", std::nullopt},
        {"MakinaHideSound", std::nullopt},
        {"normal", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [type, cue] : cases) {
        EXPECT_EQ(LineSound(type), cue) << type;
    }
}

} // namespace
} // namespace Tamsel
