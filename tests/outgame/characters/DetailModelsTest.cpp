#include "masterdata/home/HomeRows.h"
#include "outgame/characters/detail/models/ProfileModel.h"
#include "outgame/characters/detail/parts/ProficiencyCaptions.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::CharacterDetail {
namespace {

TEST(ProfileIdsTest, EachSetBitNamesItsIdInAscendingOrder) {
    const std::vector<std::pair<uint32_t, std::vector<int>>> cases = {
        {0, {}},
        {1, {1}},
        {6, {2, 3}},
        {0x80000001U, {1, 32}},
    };
    for (const auto& [flags, ids] : cases) {
        EXPECT_EQ(ProfileModel::GetIds(flags), ids) << flags;
    }
}

class ProfileModelTest : public Testing::EngineTest {
protected:
    ProfileModelTest() {
        Testing::UseMasters(R"(
PlayerCharacterProfileMaster:
  - {Id: 7, Sex: Female, Graduate: 2, Job: 1, Hairstyle: 1, Feature: 0x12, Personality: 0, Option: 0x01, CharacterVoice: Ada, Caption: "One\\nTwo"}
CharacterGraduateMaster: [{Id: 1, Name: First}, {Id: 2, Name: Second}]
CharacterJobMaster: {Id: 1, Name: Smith}
CharacterHairstyleMaster: {Id: 1, Name: Long}
CharacterFeatureMaster: [{Id: 5, Name: Five}, {Id: 3, Name: Three}, {Id: 2, Name: Two}]
CharacterOptionMaster: {Id: 1, Name: Early riser}
)");
    }
};

TEST_F(ProfileModelTest, NamesFollowTheIdsNotTheTableAndLineBreaksBecomeReal) {
    const ProfileModel profile(7);
    EXPECT_EQ(profile.Graduate, "Second");
    EXPECT_EQ(profile.Job, "Smith");
    EXPECT_EQ(profile.FeatureNames, (std::vector<std::string>{"Two", "Five"}));
    EXPECT_TRUE(profile.PersonalityNames.empty());
    EXPECT_EQ(profile.OptionNames, std::vector<std::string>{"Early riser"});
    EXPECT_EQ(profile.Caption(), "One\nTwo");
    EXPECT_EQ(profile.VoiceActorName(), "Ada");
    EXPECT_EQ(profile.Sex(), Sex::Female);
}

TEST_F(ProfileModelTest, ACharacterWithoutAProfileShowsAnEmptyOne) {
    const ProfileModel profile(8);
    EXPECT_TRUE(profile.Caption().empty());
    EXPECT_TRUE(profile.FeatureNames.empty());
}

TEST(VoiceCaptionTest, CharacterLevelConditionsAddTheirLevelsInOrder) {
    HomeVoiceMaster voice;
    voice.ConditionType1 = HomeVoiceUnlockCondition::CharacterLevel;
    voice.ConditionValue1 = "50";
    voice.ConditionType2 = HomeVoiceUnlockCondition::ProficiencyLevel;
    voice.ConditionValue2 = "3";
    EXPECT_EQ(VoiceCaption(voice).Caption(), "ボイス解放(Lv50時)");
    voice.ConditionType2 = HomeVoiceUnlockCondition::CharacterLevel;
    voice.ConditionValue2 = "60";
    EXPECT_EQ(VoiceCaption(voice).Caption(), "ボイス解放(Lv50時)(Lv60時)");
}

} // namespace
} // namespace Tamsel::CharacterDetail
