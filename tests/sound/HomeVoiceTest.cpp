/*
 * Checks which line PlayHomeVoice picks for a character: none for one the player does not own, and
 * one of the opened lines for one they do. The sheet and the character are loaded before a line is
 * asked for.
 */
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"
#include "sound/voices/CharacterVoiceController.h"
#include "support/Listening.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Tamsel;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

using HomeVoiceTest = Testing::PlayerTest;

TEST_F(HomeVoiceTest, AnOwnedCharacterSpeaksAnUnlockedLineAndOthersNothing) {
    const auto voices = CharacterVoiceController::Instance();
    Testing::InstallDownloadedSounds();
    CueSheetManager::Instance()->LoadCueSheet(VoiceLoadSetting("VOICE_c10001"));
    voices->Load(Rowan);

    // Not owned, and so without lines.
    EXPECT_EQ(voices->PlayHomeVoice(10008), nullptr);
    // As nothing was requested here, the single cue found at the end comes from the second call.
    EXPECT_THAT(Testing::RequestedCues(), IsEmpty());

    // At proficiency 0 only the first three lines are open.
    const auto player = voices->PlayHomeVoice(Rowan);
    ASSERT_NE(player, nullptr);
    EXPECT_THAT(player->CueName(), AnyOf("V035_01", "V035_02", "V035_03"));
    EXPECT_THAT(Testing::RequestedCues(), ElementsAre(player->CueName()));
}

} // namespace
