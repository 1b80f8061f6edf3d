/*
 * Runs the game's downloads of sounds, voices and movies against a local server with a published
 * folder of its own. Start takes the game through a restart and a log-on until all three lists are
 * checked; a test then downloads, damages files or edits lists, and starts again to see what is
 * due. What is due is settled at a start, so a change on the server or on the disk shows only
 * after the next one. The tests then compare the paths that the server was asked for with the
 * files left on disk.
 */
#include "api/records/MediaRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/codec/Json.h"
#include "engine/core/LogListener.h"
#include "engine/video/MoviePlayer.h"
#include "framework/storage/LocalCache.h"
#include "masterdata/EndPoint.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "sound/SoundManager.h"
#include "sound/download/MediaDownloader.h"
#include "sound/media/MediaManager.h"
#include "sound/media/MovieManager.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/VoiceManager.h"
#include "support/ExpectedErrors.h"
#include "support/Listening.h"
#include "support/ScriptedNetwork.h"
#include "support/ServerTest.h"

namespace {

using namespace Tamsel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
namespace Files = Platform::Files;
namespace fs = std::filesystem;

/// The media manager asks for nothing until the API has an address.
struct AddressedNetwork : Testing::ScriptedNetwork {
    // An address that is not empty is enough to let the media manager ask; the answers come from
    // the script.
    std::string ConstructUrl(std::string_view api) const override { return "scripted/" + std::string(api); }
};

class MediaDownloadTest : public Testing::ServerTest {
protected:
    MediaDownloadTest() {
        // Each test gets its own copy, so that EditList can change the published lists without
        // touching the resources.
        fs::copy(Resources::DefaultFolder() / "server", published.Path() / "server", fs::copy_options::recursive);
        _server.Publish(published.Path());
    }

    /// A start of the game as far as the three list checks.
    void Start() {
        Restart();
        LogOn();
        const auto network = std::make_shared<AddressedNetwork>();
        // A manifest set by the test takes the place of the server's own.
        network->answers[EndPoint::GetExternalResources] = manifest.value_or(Get(EndPoint::GetExternalResources).text);
        // Fetching the manifest is itself a request, and is left out of what the tests count.
        _server.ForgetRequests();

        Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Alone);
        Step();
        const Ref<GameMainManager> main = GameMainManager::Instance();
        main->SetNetworkManager(network);
        main->Init(true, true);
        main->ApplicationSettingManager()->SetEntryPoints(_application->apiDomain, _application->cdnDomain);
        // The lists are checked over several steps, and a test that asked sooner would find them
        // unfinished.
        StepUntil([&] {
            return main->IsInitializedFirst && Sounds().IsCheckedDownloadList() && Voices().IsCheckedDownloadList() &&
                   Movies().IsCheckedDownloadList();
        });
    }

    // The three accessors look their manager up at each call, so a test can use them on both sides
    // of a restart.
    static MediaDownloader& Sounds() { return *SoundManager::Instance()->Downloader(); }
    static MediaDownloader& Voices() { return *VoiceManager::Instance()->Downloader(); }
    static MediaDownloader& Movies() { return *MovieManager::Instance()->Downloader(); }

    // Rewrites a published list; the game learns of it at the next Start.
    void EditList(const char* name, const Action<std::vector<ExternalFileInfo>&>& edit) {
        const fs::path file = published.Path() / "server/ExternalFiles" / name;
        auto list = Json::Read<ExternalFileList>(*Files::Read(file));
        edit(list.ExternalFiles);
        Files::Write(file, Json::Write(list));
    }

    Platform::TemporaryFolder published;
    std::optional<std::string> manifest;
};

TEST_F(MediaDownloadTest, TheFirstStartFetchesEverythingElevenAtATimeAndLaterOnesOnlyWhatChanged) {
    Start();
    ASSERT_TRUE(Sounds().NeedsDownloadResources());
    int queued = 0;
    int finished = 0;
    // Runs detached, so that the callbacks can compare progress with the server's count while
    // files are still under way.
    const RoutineHandle download =
        StartDetached(Sounds().DownloadResources([&](int count) { queued = count; },
                                                 [&](int count) {
                                                     EXPECT_EQ(count, ++finished);
                                                     if (count == 1) {
                                                         // When the first file finishes, the server can have
                                                         // seen no more requests than may run at once. A
                                                         // larger number would mean that the limit was not
                                                         // kept.
                                                         EXPECT_LE(_server.RequestCount("Sounds"),
                                                                   MediaDownloader::MostTransfersAtOnce);
                                                     }
                                                 }));
    StepUntil([&] { return !download.IsRunning(); });
    // With fewer files than the limit, the check in the callback above would prove nothing.
    EXPECT_GT(queued, MediaDownloader::MostTransfersAtOnce);
    EXPECT_EQ(finished, queued);
    EXPECT_EQ(Sounds().DownloadSize(), 0);
    RunToEnd(Movies().DownloadResources());
    EXPECT_TRUE(Files::Exists(MovieManager::Instance()->GetLocalFilePath("Opening.mkv")));

    Audio::OpenLoopback();
    SoundManager::Instance()->LoadResidentSounds();
    GameMainManager::Instance()->PlayHomeTimeZoneSounds();
    EXPECT_THAT(Testing::RequestedCues(), ElementsAre("BGM_home_com_daytime", "AMB002"));
    EXPECT_TRUE(Testing::Listen().IsAudible());

    // Nothing has changed since, so neither sounds nor movies are due.
    Start();
    EXPECT_TRUE(Sounds().IsDownloadedResources());
    EXPECT_TRUE(Movies().IsDownloadedResources());

    // The sheet SE is loaded from the start, so it is not replaced.
    EditList("SoundList.json", [](auto& files) {
        std::ranges::find(files, "BGM.awb", &ExternalFileInfo::FileName)->Hash = "another";
        files.push_back({"SE.acb", "new", 1});
    });
    // The list is unchanged for this file, but its size on disk no longer agrees.
    Files::Write(*SoundManager::Instance()->GetLocalFilePath("GACHA_SE.acb"), "cut short");
    Start();
    // Of the sheet BGM only the wave bank got another hash, so one file is due and BGM.acb is left
    // alone.
    EXPECT_EQ(Sounds().CreateDownloadList(std::vector<std::string>{"BGM"}).size(), 1);
    RunToEnd(Sounds().DownloadResources());
    EXPECT_THAT(RequestedPaths("Sounds"),
                testing::UnorderedElementsAre(EndsWith("/BGM.awb"), EndsWith("/GACHA_SE.acb")));

    // Without its caches the game wants as many files as at the first start.
    LocalCache::DeleteAllCaches();
    Start();
    EXPECT_EQ(std::ssize(Sounds().CreateDownloadList()), queued);
}

TEST_F(MediaDownloadTest, ASheetFoundDamagedIsDeletedWithItsRecordAndFetchedAtTheNextStart) {
    Start();
    RunToEnd(Sounds().DownloadResources());
    RunToEnd(Voices().DownloadResources());
    const std::string sheet = *SoundManager::Instance()->GetLocalFilePath("BGM.acb");
    const std::string voice = *VoiceManager::Instance()->GetLocalFilePath("VOICE_c10001.acb");
    const std::string sheetBytes = *Files::Read(sheet);
    std::string voiceBytes = *Files::Read(voice);
    // Random bytes of the same size, and one changed byte deep in a wave.
    Files::Write(sheet, Platform::Crypto::RandomBytes(sheetBytes.size()));
    // Flipping one bit keeps the size and leaves the sheet able to load, so that the fault is met
    // only when the wave is played.
    voiceBytes[voiceBytes.size() - 10] ^= 0x20;
    Files::Write(voice, voiceBytes);

    Start();
    Step();
    // Both files still have their listed sizes, so the check at the start finds nothing to do.
    EXPECT_FALSE(Sounds().NeedsDownloadResources()) << "the files are not hashed";
    // The random bytes already fail as the sheet is loaded, while the voice below fails only as it
    // plays. Either way the file is deleted.
    EXPECT_FALSE(CueSheetManager::Instance()->LoadCueSheet(CueSheetId::BGM));
    CharacterVoiceController::Instance()->Load(10001);
    EXPECT_FALSE(CharacterVoiceController::Instance()->Play(10001, "V001")->IsUse());
    EXPECT_FALSE(Files::Exists(sheet));
    EXPECT_FALSE(Files::Exists(voice));

    Start();
    // The sheet's wave bank goes with it.
    EXPECT_EQ(Sounds().CreateDownloadList(std::vector<std::string>{"BGM"}).size(), 2);
    EXPECT_EQ(Voices().CreateDownloadList(std::vector<std::string>{"VOICE_c10001"}).size(), 1);
    _server.ForgetRequests();
    RunToEnd(Sounds().DownloadResources());
    RunToEnd(Voices().DownloadResources());
    // Voice sheets are asked for under Sounds as well, so both downloads appear in this one list.
    EXPECT_THAT(RequestedPaths("Sounds"), testing::UnorderedElementsAre(EndsWith("/BGM.acb"), EndsWith("/BGM.awb"),
                                                                        EndsWith("/VOICE_c10001.acb")));
    EXPECT_EQ(Files::Read(sheet), sheetBytes);
    EXPECT_TRUE(CueSheetManager::Instance()->LoadCueSheet(CueSheetId::BGM));
}

TEST_F(MediaDownloadTest, AWaveBankFoundDamagedAsItPlaysIsDeletedWithItsSheetAndFetchedAtTheNextStart) {
    Start();
    RunToEnd(Sounds().DownloadResources());
    const std::string bank = *SoundManager::Instance()->GetLocalFilePath("BGM.awb");
    const std::string bankBytes = *Files::Read(bank);
    // Only the bank is damaged; the sheet that goes with it stays whole.
    Files::Write(bank, Platform::Crypto::RandomBytes(bankBytes.size()));

    Start();
    Audio::OpenLoopback();
    ASSERT_TRUE(CueSheetManager::Instance()->LoadCueSheet(CueSheetId::BGM)) << "its table is whole";
    // Playing is what first reads the bank. The sheet is then unloaded and both files are deleted,
    // although BGM.acb itself was in order.
    GameMainManager::Instance()->PlayHomeTimeZoneSounds();
    EXPECT_FALSE(CueSheetManager::Instance()->IsLoadedCueCheet("BGM"));
    EXPECT_FALSE(Files::Exists(bank));
    EXPECT_FALSE(Files::Exists(*SoundManager::Instance()->GetLocalFilePath("BGM.acb")));

    Start();
    _server.ForgetRequests();
    RunToEnd(Sounds().DownloadResources());
    EXPECT_THAT(RequestedPaths("Sounds"), testing::UnorderedElementsAre(EndsWith("/BGM.acb"), EndsWith("/BGM.awb")));
    EXPECT_EQ(Files::Read(bank), bankBytes);
}

// Random bytes of a file's own size pass the lists' check, which reads no file; the sound configuration is read at
// every start, and a movie as it plays.
TEST_F(MediaDownloadTest, TheSoundConfigurationAndAMovieFoundDamagedAreFetchedAgain) {
    Start();
    RunToEnd(Sounds().DownloadResources());
    RunToEnd(Movies().DownloadResources());
    const std::string configuration = *SoundManager::Instance()->GetLocalFilePath(SoundManager::AcfFile);
    const std::string movie = MovieManager::Instance()->GetLocalFilePath("Opening.mkv");
    const std::string configurationBytes = *Files::Read(configuration);
    const std::string movieBytes = *Files::Read(movie);
    Files::Write(configuration, Platform::Crypto::RandomBytes(configurationBytes.size()));
    Files::Write(movie, Platform::Crypto::RandomBytes(movieBytes.size()));

    Start();
    // The start passes the file by its size, then reads it and finds it damaged, so it is due
    // within the same start.
    EXPECT_THAT(Sounds().CreateDownloadList(),
                testing::Contains(testing::Field(&DownloadFileInfo::FileName, SoundManager::AcfFile)))
        << "found damaged as the start read it";
    RunToEnd(Sounds().DownloadResources());
    EXPECT_EQ(Files::Read(configuration), configurationBytes);

    Engine::MoviePlayer player;
    player.SetFile(movie);
    player.Start();
    // A damaged movie ends as if it had been played through, so whoever waits for its end is not
    // held up, and the file is deleted.
    EXPECT_EQ(player.GetStatus(), Engine::MoviePlayer::Status::PlayEnd);
    EXPECT_FALSE(Files::Exists(movie));
    // The deleted movie becomes due through the list check of a new start.
    Start();
    _server.ForgetRequests();
    RunToEnd(Movies().DownloadResources());
    EXPECT_THAT(RequestedPaths("Movies"), ElementsAre(EndsWith("/Opening.mkv")));
    EXPECT_EQ(Files::Read(movie), movieBytes);
}

TEST_F(MediaDownloadTest, CharactersAreSilentUntilTheVoicesAreInAndAFailedFileStaysQueued) {
    Start();
    // Loads the character anew at each call, so that a sheet which has arrived since the last call
    // is found.
    const auto speaks = [](int character) {
        CharacterVoiceController::Instance()->Load(character);
        return CharacterVoiceController::Instance()->Play(character, "V001")->IsUse();
    };
    EXPECT_FALSE(speaks(10001));

    // Only this one file fails; the others of the same run arrive.
    _server.Arm("VOICE_c10002.acb", "500");
    Testing::ExpectLoggedError("File Download Error : Code=500");
    const Flag ended;
    RunToEnd(Voices().DownloadResources({}, {}, ended.Setter()));
    Step();
    // All three hold together: the run has ended and counts as downloaded, and yet something is
    // still needed, because the failed file stays in the queue.
    EXPECT_TRUE(ended && Voices().IsDownloadedResources() && Voices().NeedsDownloadResources());
    EXPECT_FALSE(speaks(10002));
    EXPECT_TRUE(speaks(10001));

    _server.ForgetRequests();
    RunToEnd(Voices().DownloadResources());
    // The second run needs no new start and asks for the failed file alone.
    EXPECT_THAT(RequestedPaths("Sounds"), ElementsAre(EndsWith("/VOICE_c10002.acb")));
    EXPECT_FALSE(Voices().NeedsDownloadResources());
    EXPECT_TRUE(speaks(10002));
}

TEST_F(MediaDownloadTest, AReturnToTheTitleUnloadsEachVoiceSheetOnce) {
    Start();
    RunToEnd(Voices().DownloadResources());
    Step();
    CharacterVoiceController::Instance()->Load(10001);
    ASSERT_TRUE(CueSheetManager::Instance()->IsLoadedCueCheet("VOICE_c10001"));

    std::vector<std::string> warnings;
    {
        // The listener lives only for the call of Clear, so that warnings from the loading before
        // it are not counted.
        const Log::Listener listener([&warnings](const Log::Entry& entry) {
            if (entry.level == Log::Level::Warning) {
                warnings.push_back(entry.text);
            }
        });
        GameMainManager::Instance()->Clear();
    }
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_FALSE(CueSheetManager::Instance()->IsLoadedCueCheet("VOICE_c10001"));
    EXPECT_EQ(CharacterVoiceController::Instance()->GetCueSheetName(10001), std::nullopt);
}

TEST_F(MediaDownloadTest, WithoutAGoodListTheStoredOneOrNoneIsUsedAndNobodyWaits) {
    // At the very first start no earlier list is stored to fall back on, so the list is empty and
    // nothing counts as missing.
    _server.Arm("SoundList.json", "500");
    Start();
    EXPECT_THAT(Sounds().GetFileNameList(), IsEmpty());
    EXPECT_TRUE(Sounds().IsDownloadedResources());

    // This start gets a good list, which is the one that the faults below have to fall back on.
    Start();
    const std::vector<std::string> listed = Sounds().GetFileNameList();
    ASSERT_THAT(listed, testing::Not(IsEmpty()));
    // Whether the list comes damaged, empty, cut or not at all, the names are those of the stored
    // one.
    for (const char* fault : {"damaged", "empty", "cut", "404"}) {
        _server.Arm("SoundList.json", fault);
        Start();
        EXPECT_EQ(Sounds().GetFileNameList(), listed) << fault;
    }

    // A manifest that names nothing must not leave the start waiting: the movies still count as
    // downloaded.
    manifest = "{}";
    Start();
    EXPECT_TRUE(Movies().IsDownloadedResources());
}

TEST_F(MediaDownloadTest, AFileWhoseHashCannotBeRecordedIsUsedAndFetchedAgainNextTime) {
    Start();
    // The downloader's records belong in a folder of this name. With a file in its place they
    // cannot be written.
    Files::Write(Platform::Directories::Data() / MovieDownloaderSetting().Domain(), "a file in the folder's place");
    RunToEnd(Movies().DownloadResources());
    // Within this run the movies count as fetched, though no record of them was kept; the next
    // start finds none and wants them again.
    EXPECT_FALSE(Movies().NeedsDownloadResources());
    EXPECT_GT(_application->storeFailures, 0) << "the disk that refused the records is told";
    Start();
    EXPECT_TRUE(Movies().NeedsDownloadResources());
}

TEST_F(MediaDownloadTest, ANameThatLeavesItsFolderIsNeverFetched) {
    for (const char* list : {"SoundList.json", "VoiceList.json", "MovieList.json"}) {
        EditList(list, [](auto& files) {
            // A path that climbs out at once, one from the root of the disk, and one that enters a
            // folder before climbing out of it. None may add to the size due.
            files = {{"../Out.acb", "1", 1}, {"/tmp/Out.acb", "1", 1}, {"a/../../Out.acb", "1", 1}};
        });
    }
    Start();
    EXPECT_EQ(Sounds().DownloadSize() + Voices().DownloadSize() + Movies().DownloadSize(), 0);

    _server.ForgetRequests();
    std::string calls;
    FileDownloader downloader("Hashes", "test_");
    // The downloader refuses by itself too, without a list before it. The target path lies inside
    // the data folder, so it is the file name that is refused; the failure is told first, then the
    // end, and the server is not asked.
    RunToEnd(downloader.Downloading(
        {.FileName = "../Out.acb", .Url = _server.GateUrl(), .FilePath = Platform::Directories::Data() / "Out.acb"}, {},
        [&] { calls += "failed "; }, [&] { calls += "done"; }));
    EXPECT_EQ(calls, "failed done");
    EXPECT_THAT(RequestedPaths(), IsEmpty());
}

} // namespace
