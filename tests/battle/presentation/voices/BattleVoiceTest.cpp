/*
 * Tests which voice lines the party may say, when they are said, and how the battle bends the
 * music through two audio controls. The first tests need no sound: they check index arithmetic,
 * cue names and the rule table that Ready builds. PartyLines loads real cue sheets and reads back
 * the requested cues, and MusicTension reads the control values from the audio sources. The
 * controller for the music is used through static calls, so its tests begin by bringing it to a
 * known state.
 */
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/voices/BattleAisacController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/VoiceManager.h"
#include "support/ContentTest.h"
#include "support/Listening.h"
#include "support/SampleMember.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

using VoiceAssets::VOICE;

TEST(BattleVoices, AnotherMemberNeverPicksTheRotationMemberWhileThereIsAnother) {
    struct Case {
        int rotation, count, r, expected;
    };
    // The results fit (rotation + 1 + r mod (count - 1)) mod count. With rotation 2 of 4 and r = 5
    // that is 3 + 2 = 5, and 5 mod 4 = 1, which steps past the rotation member. A party of one has
    // to be handled apart, because count - 1 would be a division by zero; it gets 0.
    for (const Case& c :
         {Case{2, 4, 0, 3}, Case{2, 4, 1, 0}, Case{2, 4, 2, 1}, Case{2, 4, 5, 1}, Case{0, 2, 7, 1}, Case{0, 1, 3, 0}}) {
        EXPECT_EQ(BattleVoiceController::OtherIndex(c.rotation, c.count, c.r), c.expected)
            << c.rotation << " of " << c.count << ", r " << c.r;
    }
}

TEST(BattleVoices, CueNamesAreTheNamesOfTheVoices) {
    EXPECT_EQ(BattleVoiceController::ConvertName(VOICE::V023), "V023");
    EXPECT_EQ(BattleVoiceController::ConvertName(VOICE::V035_01), "V035_01");
    // Equal addresses mean that both calls refer to one stored string.
    EXPECT_EQ(&BattleVoiceController::ConvertName(VOICE::V023), &BattleVoiceController::ConvertName(VOICE::V023))
        << "made once";
}

class VoiceRules : public Testing::ContentTest {};

TEST_F(VoiceRules, AVoiceHasNoRuleBeforeReadyThenItsLastEntryOrItselfSaidByAnyone) {
    const auto voices = Make<BattleVoiceController>(R"(
Voices:
  BattleVoiceController:
    Voices:
      - {_voice: V022, _disableIfDead: false, _overrideIfDead: V001}
      - {_voice: V022, _disableIfDead: true, _overrideIfDead: NONE}
)");
    // Filling the list in the content is not enough; a lookup yields null until Ready has run.
    EXPECT_EQ((*voices)[VOICE::V022], nullptr);
    voices->Ready();
    const auto* rule = (*voices)[VOICE::V022];
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->_disableIfDead) << "the later entry";
    // V030 has no entry in the list. It still gets a rule, one that names the voice itself and
    // restricts nothing, so callers need no null check after Ready.
    const auto* plain = (*voices)[VOICE::V030];
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->_voice, VOICE::V030);
    EXPECT_FALSE(plain->_disableIfDead);
    EXPECT_EQ(plain->_overrideIfDead, VOICE::NONE);
}

/// A member of the party with the downloaded voices, and a staff line of the screen before the battle.
class PartyLines : public Testing::ContentTest {
protected:
    PartyLines() {
        Audio::OpenLoopback();
        ::Testing::StartSound();
        ::Testing::InstallDownloadedSounds();
        SoundManager::Instance()->LoadResidentSounds();
        // Both sheets have to be loaded before a line is played: one holds the party member's
        // voices, the other the staff line that is playing when the battle begins.
        for (const char* sheet : {"VOICE_c10001", "VOICE_LoginBonus"}) {
            CueSheetManager::Instance()->LoadCueSheet(VoiceLoadSetting(sheet));
        }
        CharacterVoiceController::Instance()->Load(10001);
        member->Info = ::Testing::SampleMember::InSlot(0);
        party = Make<BattleVoiceController>("Voices: {BattleVoiceController: {}}");
        // Without Ready the voices would have no rules, as the test above shows.
        party->Ready();
    }

    std::shared_ptr<Party::PartyMember> member = std::make_shared<Party::PartyMember>();
    Ref<BattleVoiceController> party;
};

TEST_F(PartyLines, TheLastScreensLineGivesWayToTheBattlesFirstAndThePartySpeaksOneAtATime) {
    const Ref<VoiceManager> voices = VoiceManager::Instance();
    const auto staff = voices->FindOrCreatePlayer();
    staff->Play("VOICE_LoginBonus", "V302_c20001", 0);
    ASSERT_TRUE(staff->IsUse());
    party->PlayDelay(VOICE::V001, member, 0, 0);
    EXPECT_THAT(::Testing::RequestedCues(), ::testing::ElementsAre("V302_c20001")) << "a line of its screen waits";

    // BeginScreen marks the staff's line as belonging to an earlier screen. The same request that
    // was turned away just before now goes through and ends that line.
    voices->BeginScreen();
    party->PlayDelay(VOICE::V001, member, 0, 0);
    EXPECT_THAT(::Testing::RequestedCues(), ::testing::ElementsAre("V001")) << "the staff's line ends under it";
    party->PlayDelay(VOICE::V022, member, 0, 0);
    // Both lines belong to the present screen, so V022 is dropped while V001 is still being said.
    EXPECT_THAT(::Testing::RequestedCues(), ::testing::ElementsAre("V001"));

    // Long enough for V001 to finish. The dropped line is not made up for later; it has to be
    // asked for again.
    StepSeconds(8);
    party->PlayDelay(VOICE::V022, member, 0, 0);
    EXPECT_THAT(::Testing::RequestedCues(), ::testing::Contains("V022")) << "once the line is over";
}

} // namespace
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Presentation {
namespace {

using ::testing::Contains;

class MusicTension : public Testing::ContentTest {
protected:
    MusicTension() { ::Testing::StartSound(); }
};

// Lowering acts as a flag and not as a counter: two lowerings in a row are undone by one raise,
// and a raise with nothing lowered changes nothing.
TEST_F(MusicTension, RaisesOnlyAfterALoweringAndOnceForTwoLowerings) {
    BattleAisacController::Initialize();
    BattleAisacController::SetTensionUpForLeave();
    EXPECT_FALSE(BattleAisacController::IsTensionDown());
    BattleAisacController::SetTensionDownForLeave();
    BattleAisacController::SetTensionDownForContinue();
    EXPECT_TRUE(BattleAisacController::IsTensionDown());
    BattleAisacController::SetTensionUpForLeave();
    EXPECT_FALSE(BattleAisacController::IsTensionDown());
}

TEST_F(MusicTension, ABattleStartsEachParameterAtItsOwnSettingsDefault) {
    // The last battle ended slowed down and with its tension lowered.
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE006);
    // Both changes last 5 seconds, far longer than the half second stepped below. If Initialize
    // left them running, they would write 0.1 and 0.2 over the new defaults.
    BattleAisacController::Slow({.Start = 0.1f, .End = 0.1f, .Duration = 5});
    BattleAisacController::SetTension({.Start = 0.2f, .End = 0.2f, .Duration = 5});
    Make<BattleSetting>(R"(
Settings:
  BattleSetting:
    displaySetting: Battle/PuzzleDisplay
    bonusSetting: Battle/LinkBonus
    elementSetting: Battle/Elements
    modeSetting: [Battle/Modes/Normal]
    hitStop: {DefaultAisacValue: 0.8}
    tensionSetting: {DefaultAisacValue: 0.3}
)");
    // Has to come after the settings are made, since the defaults of 0.8 and 0.3 are taken from
    // them.
    BattleAisacController::Initialize();
    StepSeconds(0.5f);
    // Optional, because a source on which a control was not set has no value for it, which differs
    // from a value of 0.
    std::vector<std::optional<float>> slow, tension;
    for (const Ref<AudioSource>& source : BgmManager::Instance()->Owner().GetComponents<AudioSource>()) {
        slow.push_back(source->Control(BattleAisacController::SlowControl));
        tension.push_back(source->Control(BattleAisacController::TensionControl));
    }
    EXPECT_THAT(slow, Contains(0.8f)) << "the music's slow-down starts at the hit stop's default";
    EXPECT_THAT(tension, Contains(0.3f)) << "and its tension at the tension's default";
    // The music needs the value on at least one source, but here each source of the sound effects
    // must have it.
    for (const Ref<AudioSource>& source : SeManager::Instance()->Owner().GetComponents<AudioSource>()) {
        EXPECT_EQ(source->Control(BattleAisacController::SlowControl), 0.8f) << "sounds follow the hit stop too";
        EXPECT_FALSE(source->Control(BattleAisacController::TensionControl)) << "the tension is the music's alone";
    }
}

TEST_F(MusicTension, ASlowDownCallsBackWhenItEndsOnRealTime) {
    BattleAisacController::Initialize();
    bool done = false;
    // OutBack runs past its end value before it settles, so reaching 0 does not yet mean the
    // slow-down is over. The half second stepped covers the 0.2 seconds.
    BattleAisacController::Slow({.Start = 1, .End = 0, .Duration = 0.2f, .EaseType = Ease::OutBack},
                                [&done] { done = true; });
    StepSeconds(0.5f);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace Tamsel::Battle::Presentation
