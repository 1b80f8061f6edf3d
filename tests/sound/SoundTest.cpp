/*
 * Drives the sound managers on a loopback audio device, so a test can hear what it has started.
 * The fixture starts sound, puts the downloaded files in place and loads the resident sheets; each
 * test then plays cues through one or more managers. Results are judged in three ways: by what
 * Listen records, by the names that RequestedCues returns, and by which sheets CueSheetManager
 * reports as loaded. The managers are shared singletons, so a sheet, a volume or a control set
 * through one of them is seen by the calls that follow, and the order of the lines within a test
 * matters.
 */
#include "sound/Sound.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/audio/CueSheet.h"
#include "engine/codec/Json.h"
#include "engine/core/LogListener.h"
#include "engine/core/Random.h"
#include "engine/ui/controls/Button.h"
#include "framework/storage/LocalFileManager.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/BishamonSEManager.h"
#include "sound/EnemySEPlayer.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "sound/events/AnimationEventHandler.h"
#include "sound/events/AnimationPartyVoiceEventListenner.h"
#include "sound/events/SpineAnimationEventHandler.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/CueSheetPackage.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/HomeVoiceLottery.h"
#include "sound/voices/ScenarioVoiceController.h"
#include "sound/voices/VoiceManager.h"
#include "support/ContentTest.h"
#include "support/ExpectedErrors.h"
#include "support/Listening.h"
#include "ui/buttons/OnClickSoundPlayer.h"
#include "ui/buttons/UIButtonTitleSoundPlayer.h"

namespace {

using namespace Tamsel;
using SoundAssets::SE;
using testing::ElementsAre;
using Testing::Listen;
using Testing::RequestedCues;

// The id and the sheet name belong together: 10001 is the tail of VOICE_c10001. Change both or
// neither, since tests load by one and check by the other.
constexpr int Hero = 10001;
constexpr const char* HeroSheet = "VOICE_c10001";

// The order in the constructor counts: the loopback device is open before sound starts, and the
// instances are fetched after that. As the resident sheets are loaded here, a test that loads BGM
// again gets false.
class SoundTest : public Testing::ContentTest {
protected:
    SoundTest() {
        Audio::OpenLoopback();
        Testing::StartSound();
        Testing::InstallDownloadedSounds();
        sound = SoundManager::Instance();
        sheets = CueSheetManager::Instance();
        effects = SeManager::Instance();
        music = BgmManager::Instance();
        sound->LoadResidentSounds();
    }

    /// As after the voices' download.
    void LoadHeroVoice() {
        // The sheet is loaded first and the controller's count is raised second. With the count
        // alone, Play returns a player that is not in use, as the test of the counted sheets
        // shows.
        sheets->LoadCueSheet(VoiceLoadSetting(HeroSheet));
        CharacterVoiceController::Instance()->Load(Hero);
    }

    static bool FallsSilent() {
        // The first recording is thrown away, which gives a fading sound time to run out. Only the
        // second is judged, so a sound need not stop abruptly to pass.
        Listen(1);
        return Listen().IsSilent();
    }

    Ref<SoundManager> sound;
    Ref<CueSheetManager> sheets;
    Ref<SeManager> effects;
    Ref<BgmManager> music;
};

TEST(SoundNamesTest, FilesSheetsAndCues) {
    // The extension is what follows the last dot, and a bare "acf" passes as well.
    for (const char* name : {"a.b.acb", "BGM.awb", "acf"}) {
        EXPECT_TRUE(Sound::IsSoundFile(name)) << name;
    }
    // The case has to match, the extension has to come last, and "BGMacb" fails for want of a dot.
    for (const char* name : {"BGM.ACB", "BGM.acb.txt", "BGMacb", ""}) {
        EXPECT_FALSE(Sound::IsSoundFile(name)) << name;
    }
    // Six digits is a minimum width: 42 is padded to 000042, while the seven digits of 1234567 are
    // kept whole.
    EXPECT_EQ(Sound::Utils::GetScenarioVoiceCueSheetName(42), "000042");
    EXPECT_EQ(Sound::Utils::GetScenarioVoiceCueSheetName(1234567), "1234567");
    // The value of an SE is not the number in its name: 84 is SE085 and 4019 is SE120. A number
    // must therefore not be turned into a cue name by formatting it.
    EXPECT_EQ(EnumName(SE{84}), "SE085");
    EXPECT_EQ(EnumName(SE{4019}), "SE120");
}

TEST_F(SoundTest, TheSampleHasEveryCueThatCodeCanName) {
    // The second parameter has no name because it only lets the compiler deduce the enum to walk
    // through. The result of the load is ignored, since a resident sheet answers false.
    const auto expectAllIn = [&]<class Cue>(CueSheetId id, Cue) {
        sheets->LoadCueSheet(id);
        for (const Cue cue : EnumValues<Cue>()) {
            const bool isTitles = Audio::FindCueSheet("PRELOAD")->Find(EnumName(cue));
            // The enum's zero value is exempt, and a cue found in PRELOAD need not be in its own
            // sheet. The sheet of the id is looked up last, when neither of these holds.
            EXPECT_TRUE(cue == Cue{} || isTitles || Audio::FindCueSheet(EnumToString(id))->Find(EnumName(cue)))
                << EnumName(cue);
        }
    };
    expectAllIn(CueSheetId::SE, SE{});
    expectAllIn(CueSheetId::PRELOAD, SoundAssets::TITLE{});
    expectAllIn(CueSheetId::BGM, SoundAssets::BGM{});
    expectAllIn(CueSheetId::AMBIENCE, SoundAssets::AMBIENCE{});
    expectAllIn(CueSheetId::ANIMATION_SE, ANIMATION_SE{});
    LoadHeroVoice();
    for (const auto voice : EnumValues<VoiceAssets::VOICE>()) {
        EXPECT_TRUE(voice == VoiceAssets::VOICE::NONE || Audio::FindCueSheet(HeroSheet)->Find(EnumName(voice)))
            << EnumName(voice);
    }
    for (const CueSheetId id : EnumValues<CueSheetId>()) {
        sheets->LoadCueSheet(id);
        EXPECT_TRUE(sheets->IsLoadedCueCheet(EnumToString(id))) << EnumName(id);
    }
    // The motions of an enemy's display that have a sound; its idle is silent.
    for (const int kind : {1, 2, 3, 4}) {
        // Four kinds with four motions make sixteen cues. Each enemy is disposed before the next
        // kind is made, so no kind can lean on a sheet that an earlier one left loaded.
        EnemySEPlayer enemy(kind);
        enemy.Init();
        for (const char* motion : {"Start", "Attack", "Damage", "Death"}) {
            EXPECT_TRUE(enemy.Play(motion)->IsUse()) << kind << " " << motion;
        }
        enemy.Dispose();
    }
}

TEST_F(SoundTest, EachSettingFindsItsFilesInItsOwnFolder) {
    const auto in = [](const char* folder, const char* file) {
        return std::optional((Platform::Directories::Data() / folder / file).string());
    };
    const auto row = [](std::string_view json) { return Json::Read<CueSheetPackage::CueSheetSetting>(json); };
    // The two types pick the folder: Download with Voice leads to Voices, and Includes, two rows
    // on, to includes/Sounds. This row does not set _useAwb, so it has no awb path at all.
    const auto voice = row(R"({"_cueSheetName": "VOICE_c7", "ResourceType": "Download", "SoundType": "Voice"})");
    EXPECT_EQ(voice.GetAcbFilePath(), in("Voices", "VOICE_c7.acb"));
    EXPECT_EQ(voice.GetAwbFilePath(), std::nullopt);
    const auto shipped = row(R"({"_cueSheetName": "PRIBGM", "_useAwb": true, "ResourceType": "Includes"})");
    EXPECT_EQ(shipped.GetAwbFilePath(), in("includes/Sounds", "PRIBGM.awb"));
    EXPECT_TRUE(shipped.IsIncludesFile());
    // The helpers must lead to the same place as a row of a package: this path equals the one that
    // the JSON row for VOICE_c7 gave.
    EXPECT_EQ(VoiceLoadSetting("VOICE_c7").GetAcbFilePath(), in("Voices", "VOICE_c7.acb"));
    EXPECT_EQ(DownloadedSheetSetting("EF_Burst").GetAcbFilePath(), in("Sounds", "EF_Burst.acb"));
}

TEST_F(SoundTest, ALoadTellsWhetherItAddedTheSheet) {
    // False has several causes here: BGM is resident and already loaded, while the next two names
    // add no sheet.
    EXPECT_FALSE(sheets->LoadCueSheet(CueSheetId::BGM));
    EXPECT_FALSE(sheets->LoadCueSheet(DownloadedSheetSetting("Missing")));
    EXPECT_FALSE(sheets->LoadCueSheet(DownloadedSheetSetting("../Sounds/GACHA_SE")));
    EXPECT_FALSE(sheets->UnloadCueSheet("Missing"));
    // This goes past the manager and straight to Audio. The manager still answers true on the next
    // line, so its answer does not depend on what Audio already holds.
    Audio::AddCueSheet("Foreign", *sound->GetLocalFilePath("GACHA_SE.acb"));
    EXPECT_TRUE(sheets->LoadCueSheet(DownloadedSheetSetting("Foreign")));

    const auto package = Resources::Load<CueSheetPackage>("Settings/IntroBattleCueSheets");
    // Loading one sheet ahead leaves the package only partly new. Its load then reports false, so
    // that result must not be read as "the sheets are absent".
    sheets->LoadCueSheet(package->CueSheetSettings().front());
    EXPECT_FALSE(sheets->LoadCueSheetPackage(*package));
    EXPECT_TRUE(sheets->IsLoadedCueCheet("EM_Ani_1")) << "the introduction's slimes are heard before any download";
    EXPECT_TRUE(sheets->UnloadCueSheetPackage(*package));

    // The error has to be announced before the call that logs it.
    Testing::ExpectLoggedError("acb/awb/acfファイルを指定してください.BGM.wav");
    EXPECT_EQ(sound->GetLocalFilePath("BGM.wav"), std::nullopt);
}

TEST_F(SoundTest, ADamagedSheetOrAMissingCueIsSilentAndHoldsNothingUp) {
    // BGM is resident, so it has to go first. Otherwise the load below would return false merely
    // because the sheet was there already, and the damage would not be tested.
    sheets->UnloadCueSheet(CueSheetId::BGM);
    const std::string file = *sound->GetLocalFilePath("BGM.acb");
    // Only the first 200 bytes are kept, so the file exists and begins as it should but breaks
    // off.
    Platform::Files::Write(file, Platform::Files::Read(file)->substr(0, 200));
    EXPECT_FALSE(sheets->LoadCueSheet(CueSheetId::BGM));
    music->PlayCommon(SoundAssets::BGM::BGM_02_map);
    EXPECT_TRUE(FallsSilent());

    effects->PlayCommon("NoSuchCue");
    EXPECT_TRUE(Listen().IsSilent());
    // A good cue after the missing one shows that the failure left the manager able to play.
    effects->PlayCommon(SE::SE047);
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(SoundTest, DisposeSilencesAndTheNextStartUpBeginsAgain) {
    music->PlayTitle(SoundAssets::TITLE::BGM_01_title);
    EXPECT_TRUE(Listen().IsAudible());
    sound->Dispose();
    EXPECT_TRUE(FallsSilent());

    // Initialize does not bring the resident sheets back; LoadResidentSounds would have to be
    // called again. The title music sounds all the same, because the title cues are in PRELOAD and
    // not in BGM.
    sound->Initialize();
    EXPECT_FALSE(sound->IsReloadedResident());
    EXPECT_FALSE(sheets->IsLoadedCueCheet("BGM"));
    music->PlayTitle(SoundAssets::TITLE::BGM_01_title);
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(SoundTest, EachStartUpPlaysOnTheSourcesOfTheFirstRenewed) {
    const auto sources = [] { return Scenes::FindComponents<AudioSource>(); };
    // A frame passes before this count and before each later one, so that all the counts are taken
    // at the same point.
    Step();
    const size_t first = sources().size();
    std::vector<std::shared_ptr<SePlayer>> players;
    // Twelve different cues, SE050 to SE061, sound at once and push the pool past its starting
    // size.
    for (int i = 0; i < 12; ++i) {
        players.push_back(effects->Play(SeCategory::COMMON, fmt::format("SE{:03}", 50 + i), 30));
    }
    // Each player gets settings that differ from the defaults. The loop near the end of the test
    // looks for traces of them.
    for (const auto& player : players) {
        player->SetAisacControl("FINISH_SLOW", 0.5f);
        player->SetVolume(0.5f);
        player->Pause();
    }
    music->PlayTitle(SoundAssets::TITLE::BGM_01_title);
    // If the pool had not grown, equal counts after a restart would prove nothing, so the test
    // stops here.
    ASSERT_GT(sources().size(), first);

    // Three rounds make a slow leak visible: one source left behind per start would give first + 1
    // in the first round and first + 3 in the last.
    for (int start = 0; start < 3; ++start) {
        sound->Dispose();
        sound->Initialize();
        Step();
        EXPECT_EQ(sources().size(), first);
    }
    for (const Ref<AudioSource>& source : sources()) {
        EXPECT_EQ(source->CueSheetName(), "");
        EXPECT_EQ(source->CueName(), "");
        EXPECT_EQ(source->Volume(), 1);
        EXPECT_EQ(source->Pan(), 0);
        EXPECT_FALSE(source->IsPaused());
        // The control must be unset, which is not the same as set to 0.
        EXPECT_EQ(source->Control("FINISH_SLOW"), std::nullopt);
        EXPECT_NE(source->Playback().GetStatus(), AudioPlayback::Status::Playing);
    }
    EXPECT_TRUE(FallsSilent());
    effects->PlayCommon(SE::SE047);
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(SoundTest, VolumesAreHeardAtOnceAndOnlySavedOnesSurvive) {
    music->PlayCommon(SoundAssets::BGM::BGM_02_map);
    music->SetVolume(0);
    EXPECT_TRUE(FallsSilent());
    // An audible effect shows that the music's volume of 0 touches the music alone.
    effects->PlayCommon(SE::SE047);
    EXPECT_TRUE(Listen().IsAudible());

    // 0.25 is saved and 0.5 is not, so the restart returns the SE bus to 0.25. The music's 0 was
    // not saved either, and its bus returns to 1.
    effects->SetVolume(0.25f);
    effects->SaveVolume();
    effects->SetVolume(0.5f);
    sound->Dispose();
    sound->Initialize();
    EXPECT_EQ(Audio::BusVolume("SE"), 0.25f);
    EXPECT_EQ(Audio::BusVolume("BGM"), 1);
    // The 1.0f is the answer for an absent key, so reading 0.25 shows that the value was really
    // stored.
    EXPECT_EQ(LocalFileManager::Load("VOLUME_SE", 1.0f), 0.25f);
}

TEST_F(SoundTest, TheEffectPoolGrowsAndReusesItsPlayers) {
    // Each a cue of its own: one cue started again in the same moment is not heard twice.
    std::set<std::shared_ptr<SePlayer>> players = {effects->Play(SeCategory::COMMON, "SE048")};
    for (int i = 0; i < 10; ++i) {
        players.insert(effects->Play(SeCategory::COMMON, fmt::format("SE05{}", i)));
    }
    EXPECT_EQ(players.size(), 11);
    for (int i = 0; i < 10; ++i) {
        effects->Stop(SeCategory::COMMON, fmt::format("SE05{}", i));
    }
    // SE048 plays as COMMON, so stopping STORY must leave it alone.
    effects->Stop(SeCategory::STORY);
    EXPECT_THAT(RequestedCues(), ElementsAre("SE048"));
    // After two seconds SE048 has ended and all eleven players are idle. The one handed out still
    // carries the name SE048, so the search returns the oldest player instead of making a twelfth.
    StepSeconds(2);
    EXPECT_EQ(effects->FindOrCreatePlayer()->CueName(), "SE048");
    EXPECT_THROW(effects->Play(SeCategory{99}, "SE047"), std::out_of_range);
}

TEST_F(SoundTest, ATitleButtonPlaysItsTitleCueOrNothingAndRefusesAnyOther) {
    using enum SoundAssets::TITLE;
    const auto button = Make<UIButtonTitleSoundPlayer>("Button: {Button: , UIButtonTitleSoundPlayer: {CueId: NONE}}");
    button->button()->Click();
    EXPECT_THAT(RequestedCues(), testing::IsEmpty());
    button->CueId = SE049;
    button->button()->Click();
    EXPECT_THAT(RequestedCues(), ElementsAre("SE049"));
    // This is a valid TITLE value but no button sound. PlaySE throws for it, whereas NONE is
    // accepted and plays nothing.
    button->CueId = BGM_01_title;
    EXPECT_THROW(button->PlaySE(), std::out_of_range);
}

TEST_F(SoundTest, LaterEffectsStartAtAControlsFirstValue) {
    // The control is set to 0.5 and then to 0 before any effect plays. Afterwards the first source
    // reads 0.5 and the second 0, so the order of the two values matters to an effect that starts
    // later.
    effects->SetAisacControlAllPlayer("FINISH_SLOW", 0.5f);
    effects->SetAisacControlAllPlayer("FINISH_SLOW", 0);
    effects->PlayCommon(SE::SE006);
    const auto sources = effects->Owner().GetComponents<AudioSource>();
    EXPECT_EQ(sources[0]->Control("FINISH_SLOW"), 0.5f);
    EXPECT_EQ(sources[1]->Control("FINISH_SLOW"), 0);
}

TEST_F(SoundTest, MusicThatIsAlreadySetIsNotRestarted) {
    music->PlayStory("BGM_02_map");
    // The cue is the same in another category, so it counts as already set and is not started.
    // Once Stop has been called, the same request is heard.
    music->PlayCommon("BGM_02_map");
    EXPECT_TRUE(Listen().IsSilent());
    music->Stop();
    music->PlayCommon("BGM_02_map");
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(SoundTest, ABattleFromItsFirstWaveToItsUnloading) {
    sound->LoadBattleCueSheets();
    music->PlayBattle("BGM_battle_01");
    music->PlayBattleFever(SoundDefine::BattleBgmFerverCueName);
    // The boss music takes the place of the battle music and leaves the fever cue running. The
    // PlayBattle after it replaces both, which is why one name remains.
    music->Play(BgmCategory::BATTLE, "BGM_battle_boss", false);
    EXPECT_THAT(RequestedCues(), ElementsAre("BGM_battle_boss", "BGM_fever"));
    music->PlayBattle("BGM_battle_01");
    EXPECT_THAT(RequestedCues(), ElementsAre("BGM_battle_01"));

    // Both levels are taken over windows of the same length, so they can be compared. The second
    // has to be under 80 percent of the first: a level of 0.5 would have to fall below 0.4.
    const float tense = Listen(4).Level();
    music->SetAisacControl(BgmCategory::BATTLE, SoundDefine::AISAC_BGM_BATTLE_TENSION, 0.3f);
    Step();
    EXPECT_LT(Listen(4).Level(), 0.8f * tense);

    // The test loads EF_Sparkle itself, so the sheet survives the unloading of the battle.
    // EF_Burst, which the test never loads by name, does not.
    sheets->LoadCueSheet(DownloadedSheetSetting("EF_Sparkle"));
    EXPECT_TRUE(BishamonSEManager::Instance()->Play("EF_Sparkle")->IsUse());
    EXPECT_TRUE(BishamonSEManager::Instance()->Play("EF_Burst")->IsUse());
    EXPECT_EQ(BishamonSEManager::Instance()->Play("EF_Missing"), nullptr);
    sound->UnloadBattleCueSheets();
    EXPECT_TRUE(sheets->IsLoadedCueCheet("EF_Sparkle"));
    EXPECT_FALSE(sheets->IsLoadedCueCheet("EF_Burst"));
    // This stops the effects. Nothing in the test stops the music by name, so the silence also
    // shows that the battle music ended with the unloading.
    effects->StopAll();
    EXPECT_TRUE(FallsSilent());
}

TEST_F(SoundTest, AnEnemysSheetStaysUntilTheLastOfItsKindIsGone) {
    EnemySEPlayer first(1);
    // Both are of kind 1 and share EM_Ani_1; the second also brings EM_Ani_2.
    EnemySEPlayer second(1, {"EM_Ani_2"});
    std::vector<std::string> warnings;
    {
        // The listener lives as long as the inner block, so it gathers the warnings of the two
        // Init calls and nothing later.
        const Log::Listener listener([&warnings](const Log::Entry& entry) {
            if (entry.level == Log::Level::Warning) {
                warnings.push_back(entry.text);
            }
        });
        first.Init();
        second.Init();
    }
    EXPECT_THAT(warnings, testing::IsEmpty()) << "the second of a kind shares the sheet that the first loaded";
    first.Dispose();
    // A second Dispose must not count again. Two enemies hold EM_Ani_1: counting this call would
    // bring 2 down to 0 and take the sheet from the second enemy, which still plays from it.
    first.Dispose();
    EXPECT_EQ(second.Play("Attack")->CueName(), "1_Attack");
    EXPECT_TRUE(Listen().IsAudible());
    second.Dispose();
    EXPECT_FALSE(sheets->IsLoadedCueCheet("EM_Ani_1"));
    EXPECT_FALSE(sheets->IsLoadedCueCheet("EM_Ani_2"));
}

TEST_F(SoundTest, EnemiesGiveBackOnlyTheSheetsThatTheyLoaded) {
    const auto row = [](std::string_view json) { return Json::Read<CueSheetPackage::CueSheetSetting>(json); };
    // This load stands for a screen that uses the sheet itself. The enemy of kind 2 finds it there
    // and must leave it there.
    ASSERT_TRUE(sheets->LoadCueSheet(row(R"({"_cueSheetName": "EM_Ani_2"})")));
    // EM_Ani_9 cannot be loaded, so Dispose has to remember which sheets really came in and give
    // back no others.
    EnemySEPlayer missing(1, {"EM_Ani_9"});
    EnemySEPlayer another(2);
    std::vector<std::string> warnings;
    {
        const Log::Listener listener([&warnings](const Log::Entry& entry) {
            if (entry.level == Log::Level::Warning) {
                warnings.push_back(entry.text);
            }
        });
        missing.Init();
        another.Init();
        missing.Dispose();
        another.Dispose();
    }
    EXPECT_THAT(warnings, testing::IsEmpty()) << "a sheet that could not be loaded is not unloaded";
    EXPECT_FALSE(sheets->IsLoadedCueCheet("EM_Ani_1"));
    EXPECT_TRUE(sheets->IsLoadedCueCheet("EM_Ani_2")) << "the screen that loaded it still uses it";

    // A new enemy of kind 1 loads the sheet afresh, plays and removes it, so the earlier ones left
    // no stale count behind.
    EnemySEPlayer later(1);
    later.Init();
    EXPECT_EQ(later.Play("Attack")->CueName(), "1_Attack");
    EXPECT_TRUE(Listen().IsAudible());
    later.Dispose();
    EXPECT_FALSE(sheets->IsLoadedCueCheet("EM_Ani_1"));
}

TEST_F(SoundTest, VoiceSheetsAreCountedAndTheCountStopsAtZero) {
    const auto voices = CharacterVoiceController::Instance();
    // Before Load there is no player at all. After Load without a sheet there is one, but it is
    // not in use, so callers have to tell null from idle.
    EXPECT_EQ(voices->Play(Hero, "V001"), nullptr);
    voices->Load(Hero);
    EXPECT_FALSE(voices->Play(Hero, "V001")->IsUse()) << "the voices have not been downloaded";
    voices->Unload(Hero);
    // One Load and two Unloads would give -1 if the count did not stop at 0. The loads below then
    // bring it to 1 and 2, and one Unload to 1, so the sheet stays. Starting from -1 it would
    // reach 0 there and the sheet would go too early.
    voices->Unload(Hero);

    LoadHeroVoice();
    voices->Load(Hero);
    voices->Unload(Hero);
    EXPECT_TRUE(sheets->IsLoadedCueCheet(HeroSheet));
    voices->Unload(Hero);
    EXPECT_FALSE(sheets->IsLoadedCueCheet(HeroSheet));
}

TEST_F(SoundTest, VoicesPlayLateWhenAskedAndOutlastStopAll) {
    LoadHeroVoice();
    AmbienceManager::Instance()->PlayCommon(SoundAssets::AMBIENCE::AMB001);
    // The last argument is a delay in milliseconds: after 0.1 seconds nothing plays, and after
    // 0.25 the 200 have passed.
    CharacterVoiceController::Instance()->DelayPlay(Hero, "V001", 0, 200);
    StepSeconds(0.1f);
    EXPECT_FALSE(VoiceManager::Instance()->IsPlaying());
    StepSeconds(0.15f);
    sound->StopAll();
    // The ambience is gone from the list and the voice is still there, so StopAll spares voices.
    EXPECT_THAT(RequestedCues(), ElementsAre("V001"));
    EXPECT_TRUE(VoiceManager::Instance()->IsPlaying(HeroSheet));
    StepSeconds(3);
    EXPECT_FALSE(VoiceManager::Instance()->IsPlaying(HeroSheet));
    EXPECT_EQ(CharacterVoiceController::Instance()->PlayPartyVoice(Hero, PartyVoiceId::お気に入り設定)->CueName(),
              "V058");
}

TEST_F(SoundTest, AStoryLineStopsTheLastButNotAnEffectThatTookItsPlayer) {
    const auto story = ScenarioVoiceController::Instance();
    story->Init(1);
    story->Play("say");
    story->Play("ask");
    EXPECT_THAT(RequestedCues(), ElementsAre("ask"));
    // The line ends in these three seconds and its player becomes free for the click. Stop must
    // then notice that the player no longer carries a story line.
    StepSeconds(3);
    const auto click = effects->Play(SeCategory::COMMON, "SE047");
    story->Stop();
    EXPECT_TRUE(click->IsUse());
}

TEST_F(SoundTest, HomeLinesAreDrawnByWeightAndNeverWhenLocked) {
    // The two helpers take their numbers in different orders: a line is id and group, a ratio is
    // group, id and weight.
    const auto line = [](int id, int group) {
        return std::make_shared<HomeVoiceMaster>(HomeVoiceMaster{.VoiceId = id, .RatioGroupId = group});
    };
    const auto ratio = [](int group, int id, int weight) {
        return std::make_shared<HomeVoiceRatioMaster>(HomeVoiceRatioMaster{group, id, weight});
    };
    const Rows<HomeVoiceMaster> unlocked = {line(1, 1), line(2, 2), line(3, 1)};
    // A fixed seed makes the 400 draws the same in each run.
    Random::Seed(1);
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) {
        ++drawn[HomeVoiceLottery::Draw(unlocked, {ratio(1, 2, 99), ratio(2, 1, 10), ratio(2, 2, 0), ratio(2, 3, 30)})
                    ->VoiceId];
    }
    EXPECT_EQ(drawn[2], 0);
    EXPECT_NEAR(drawn[3], 300, 40);
    EXPECT_EQ(HomeVoiceLottery::Draw(unlocked, {ratio(2, 1, 0), ratio(2, 3, 0)})->VoiceId, 3);
    // No line comes back when the row names a line that is not unlocked, when the rows are of
    // group 1 alone, or when nothing is unlocked.
    EXPECT_EQ(HomeVoiceLottery::Draw(unlocked, {ratio(2, 4, 1)}), nullptr);
    EXPECT_EQ(HomeVoiceLottery::Draw(unlocked, {ratio(1, 1, 1)}), nullptr);
    EXPECT_EQ(HomeVoiceLottery::Draw({}, {ratio(1, 1, 1)}), nullptr);
}

TEST_F(SoundTest, ButtonsAndMarksPlayWhatContentChose) {
    const auto click = Make<OnClickSoundPlayer>("Ok: {Button: , OnClickSoundPlayer: }");
    // Switching the component off and on again must leave one click handler. With a second one,
    // the two clicks below would ask for more than two cues.
    click->SetEnabled(false);
    click->SetEnabled(true);
    for (const char* name : {"SE049", ""}) {
        click->SetSEOverride(name);
        click->button()->Click();
    }
    EXPECT_THAT(RequestedCues(), ElementsAre("SE049", "SE047"));

    effects->StopAll();
    // This recording is dropped, so the next one holds the mark's sound without remains of the
    // clicks.
    Listen();
    Make("Mark: {Tamsel::Emotion: {soundSetPlayer: {se: SE181}, direction: Left}}");
    const Testing::Heard heard = Listen();
    EXPECT_GT(heard.left, 2 * heard.right);
}

TEST_F(SoundTest, ClipKeysPlayTheFirstMatchAndSkeletonEventsEveryMatch) {
    // Each component has two rows for one key. The clip handlers stop at the first, while the
    // Spine handler plays both of its Hit rows in their order and passes over Miss between them.
    const auto node = Make(R"(
Actor:
  AnimationEventHandler: {sounds: [[Step, [SE001]], [Step, [SE002]]]}
  AnimationSoundEventListenner: {sounds: [[Hit, [SE_ANI_EM_01]], [Hit, [SE_ANI_EM_02]]]}
  SpineAnimationEventHandler: {sounds: [[Hit, [SE_ANI_EM_03]], [Miss, [SE_ANI_EM_05]], [Hit, [SE_ANI_EM_04]]]})");
    sound->LoadBattleCueSheets();
    node->GetComponent<AnimationEventHandler>()->OnKeyEventListener("Step");
    node->GetComponent<AnimationEventHandler>()->OnKeyEventListener("Other");
    // The id is the enum's value, not the number in the name, so 84 asks for SE085.
    node->GetComponent<AnimationEventHandler>()->PlaySeCueId(84);
    node->GetComponent<AnimationSoundEventListenner>()->OnKeyEventListener("Hit");
    node->GetComponent<SpineAnimationEventHandler>()->HandleEvent({.name = "Hit"});
    EXPECT_THAT(RequestedCues(), ElementsAre("SE001", "SE085", "SE_ANI_EM_01", "SE_ANI_EM_03", "SE_ANI_EM_04"));
}

// A clip's line for the member whose turn it is goes to the character that the running battle names; without a
// battle it goes to the home screen's speaker, whose sheet is not loaded here.
TEST_F(SoundTest, TheRotationMembersLineIsSaidByTheCharacterWhoseTurnItIs) {
    constexpr int Other = 10003;
    constexpr const char* OtherSheet = "VOICE_c10003";
    LoadHeroVoice();
    sheets->LoadCueSheet(VoiceLoadSetting(OtherSheet));
    CharacterVoiceController::Instance()->Load(Other);
    const auto cutIn = Make<AnimationPartyVoiceEventListenner>(
        "CutIn: {AnimationPartyVoiceEventListenner: {voices: [[Cry, V010, 0, 0]]}}");
    // It is static so that the lambda below can read it without a capture.
    static std::optional<int> turn;
    using Speaker = AnimationPartyVoiceEventListenner::RotationSpeaker;
    // Setting a speaker returns the one before it, which is kept here. The destructor puts it back
    // even when an ASSERT leaves the test early, so later tests find the battle's own speaker.
    struct Restore {
        Speaker battles;
        ~Restore() { AnimationPartyVoiceEventListenner::SetRotationSpeaker(battles); }
    } const restore{AnimationPartyVoiceEventListenner::SetRotationSpeaker([] { return turn; })};
    ASSERT_NE(restore.battles, nullptr) << "the battle gives its speaker";
    const Ref<VoiceManager> voices = VoiceManager::Instance();
    for (const auto& [speaker, sheet] : {std::pair{Hero, HeroSheet}, std::pair{Other, OtherSheet}}) {
        turn = speaker;
        cutIn->OnRotationMemberVoice("Cry");
        Step();
        EXPECT_TRUE(voices->IsPlaying(sheet)) << speaker;
        // The line is stopped and a frame passes, so the next round cannot mistake the first
        // character's voice for the second's.
        voices->StopAll();
        Step();
    }
    // There are two ways to have no speaker: a battle that names nobody, and no battle function at
    // all. The single check at the end covers both.
    turn.reset();
    cutIn->OnRotationMemberVoice("Cry");
    AnimationPartyVoiceEventListenner::SetRotationSpeaker(nullptr);
    cutIn->OnRotationMemberVoice("Cry");
    Step();
    EXPECT_FALSE(voices->IsPlaying());
}

TEST_F(SoundTest, AddedVoicesReplaceALineButKeepItsPan) {
    LoadHeroVoice();
    const auto cutIn = Make<AnimationPartyVoiceEventListenner>(
        "CutIn: {AnimationPartyVoiceEventListenner: {voices: [[Cry, V001, 7, 40]]}}");
    // The added row matches by the key Cry. Its voice and character take over, which is why V010
    // is found in the hero's sheet, but the old pan of 40 stays and the new -40 is ignored, so the
    // right side is louder.
    cutIn->AddVoices({{"Cry", VoiceAssets::VOICE::V010, Hero, -40}});
    cutIn->OnVoiceEventListener("Cry");
    EXPECT_THAT(RequestedCues(), ElementsAre("V010"));
    const Testing::Heard heard = Listen();
    EXPECT_GT(heard.right, 2 * heard.left);
}

} // namespace
