/*
 * Checks how local files are saved, read, replaced, cleared and extracted, mostly by laying out
 * real files and looking at the disk afterwards. Clearing works in two stages: the old content
 * disappears from its place within the call, and its files are removed on a background thread.
 * Tests therefore check the first stage at once and wait for BackgroundWork to be idle before they
 * check the second. FilePersistence is tried in a temporary folder of its own, the other classes
 * in the shared data folder.
 */
#include "engine/core/LogListener.h"
#include "engine/core/MainThread.h"
#include "framework/persistence/FilePersistence.h"
#include "framework/storage/LocalCache.h"
#include "framework/storage/LocalFileManager.h"
#include "framework/storage/StreamingAssetsExtracter.h"
#include "platform/bundles/BundleCache.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "sound/media/MovieManager.h"
#include "support/ContentTest.h"
#include "support/ExpectedErrors.h"

namespace {

using namespace Tamsel;
namespace Files = Platform::Files;
namespace fs = std::filesystem;

class LocalStorageTest : public Testing::ContentTest {
protected:
    fs::path data = Platform::Directories::Data();
};

TEST_F(LocalStorageTest, AValueThatCannotBeReadGivesTheDefault) {
    // The value needs more than 32 bits, so a narrower type on the way to the file or back would
    // lose it.
    EXPECT_TRUE(LocalFileManager::Save(DirectoryName::Masters, "Revision", int64_t{1} << 60));
    EXPECT_EQ(LocalFileManager::Load(DirectoryName::Masters, "Revision", int64_t{0}), int64_t{1} << 60);
    // The value was saved under Masters, and a name given without a folder does not find it there.
    EXPECT_FALSE(LocalFileManager::Exists("Revision"));

    LocalFileManager::Save("", "Name", std::string("1.5"));
    // The stored text looks like the number 1.5, but it was saved as a string. Reading it as a
    // float gives the default and does not convert it.
    EXPECT_EQ(LocalFileManager::Load("Name", 2.0f), 2);
    Testing::ExpectLoggedError("The local file Below cannot be saved");
    // "Name" is a file by now and cannot serve as a folder, so the save fails and logs the error
    // announced above.
    EXPECT_FALSE(LocalFileManager::Save("Name", "Below", 1.0f));
    LocalFileManager::Delete("Name");
    EXPECT_EQ(LocalFileManager::Load("Name", std::string("none")), "none");
}

TEST_F(LocalStorageTest, AStoredRecordLargerThanAnyOfItsDomainIsDeletedUnread) {
    const Platform::TemporaryFolder folder;
    const KestroFW::FilePersistence files(folder.Path());
    // Stores a small record in the regular way and then stretches the file on disk, since only its
    // size matters here.
    const auto enlarge = [&](std::string_view domain, const char* name, uintmax_t size) {
        EXPECT_TRUE(files.Update(domain, name, "text"));
        fs::resize_file(folder.Path() / domain / name, size);
    };
    // A list may be far larger than a manifest or a hash record.
    enlarge("assetbundles", "main.json", 2 << 20);
    enlarge("manifest", "runtime.json", 2 << 20);
    // 3 GiB does not fit in an int, so the shift has to be done in uintmax_t.
    enlarge("voices", "hash.txt", uintmax_t{3} << 30);
    // The same 2 MiB are accepted for a bundle list and refused for a manifest, so the limit
    // depends on the domain.
    EXPECT_EQ(files.Load("assetbundles", "main.json").size(), 2U << 20);
    EXPECT_EQ(files.Load("manifest", "runtime.json"), "");
    EXPECT_EQ(files.Load("voices", "hash.txt"), "");
    EXPECT_FALSE(Files::Exists(folder.Path() / "manifest/runtime.json"));
    EXPECT_FALSE(Files::Exists(folder.Path() / "voices/hash.txt"));
}

TEST_F(LocalStorageTest, AnUpdateThatChangesNothingLeavesTheFileAsItIs) {
    const Platform::TemporaryFolder folder;
    const KestroFW::FilePersistence files(folder.Path());
    const fs::path file = folder.Path() / "app/runtime.json";
    // A day back is far enough that any rewrite gives a clearly different time, however coarse the
    // clock of the file system is.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const struct {
        const char* stored;
        // In two of the rows one text is the other with a character more or less inside, so a
        // change of length alone must count as a change. A null means that no file is stored
        // beforehand.
        const char* update;
        bool isReplaced;
    } cases[] = {
        {"{\"v\":1}", "{\"v\":1}", false}, {"{\"v\":1}", "{\"v\":2}", true}, {"{\"v\":1}", "{\"v\":10}", true},
        {"{\"v\":10}", "{\"v\":1}", true}, {nullptr, "{\"v\":1}", true},
    };
    for (const auto& [stored, update, isReplaced] : cases) {
        SCOPED_TRACE(std::string(stored ? stored : "nothing") + " then " + update);
        fs::remove(file);
        if (stored) {
            ASSERT_TRUE(files.Update("app", "runtime.json", stored));
            fs::last_write_time(file, longAgo);
        }
        ASSERT_TRUE(files.Update("app", "runtime.json", update));
        EXPECT_EQ(files.Load("app", "runtime.json"), update);
        EXPECT_EQ(fs::last_write_time(file) != longAgo, isReplaced);
    }
    // The target is the only file in its folder, so replacing it leaves no temporary file behind.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(file.parent_path()), {}), testing::ElementsAre(file));
}

TEST_F(LocalStorageTest, ACacheResetSparesTheFrameworkAndFollowsNoLink) {
    const Platform::TemporaryFolder outside;
    Files::Write(outside.Path() / "precious", "1");
    // The second path has a folder named framework further down. Only the one directly under the
    // data folder is spared.
    for (const char* file : {"framework/token", "Sounds/framework/BGM.acb", "loose"}) {
        Files::Write(data / file, "1");
    }
    // A file without write permission has to go as well.
    fs::permissions(data / "loose", fs::perms::owner_read);
    fs::create_directory_symlink(outside.Path(), data / "link");

    LocalCache::DeleteAllCaches();
    EXPECT_FALSE(Files::Exists(data / "Sounds/framework/BGM.acb")) << "what goes is gone at once";
    // symlink_status looks at the link itself. A plain exists would follow it to the outside
    // folder, which is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "link")));
    ASSERT_TRUE(Engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}), testing::ElementsAre(data / "framework"));
    EXPECT_TRUE(Files::Exists(data / "framework/token"));
    EXPECT_TRUE(Files::Exists(outside.Path() / "precious"));

    // A removal cut short by a closed game goes with the next reset.
    Files::Write(data / ".deleting-1234/Sounds/BGM.acb", "1");
    LocalCache::DeleteAllCaches();
    ASSERT_TRUE(Engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}), testing::ElementsAre(data / "framework"));
}

TEST_F(LocalStorageTest, TwoResetsInARowLeaveEachOthersFoldersAlone) {
    std::vector<std::string> warnings;
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.level == Engine::Log::Level::Warning) {
            warnings.push_back(entry.text);
        }
    });
    Files::Write(data / "framework/token", "1");
    // Enough that the first removal is still walking its folder when the second reset comes.
    for (int round = 0; round < 3; ++round) {
        // Spreads 400 files over 20 folders, so file 27 goes to folder 7.
        for (int i = 0; i < 400; ++i) {
            Files::Write(data / fmt::format("Bundles/{}/{}", i % 20, i), "1");
        }
        LocalCache::DeleteAllCaches();
        LocalCache::DeleteAllCaches();
    }
    ASSERT_TRUE(Engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(20)));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}), testing::ElementsAre(data / "framework"));
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(LocalStorageTest, AClearedBundleCacheIsEmptyAtOnceAndItsFilesGoOnAnotherThread) {
    // Called for its effect of starting the cache. The work this begins has to end first, or it
    // could mix with the removal checked below.
    Platform::BundleCache::IsReady();
    ASSERT_TRUE(Engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(10))) << "the cache's start is over";
    const fs::path cache = data / "BundleCache";
    Files::Write(cache / "bundles/a/b", "1");
    EXPECT_TRUE(Platform::BundleCache::ClearCache());
    // Checked before any wait: the folder must be gone when ClearCache returns, even if its files
    // are still being removed.
    EXPECT_FALSE(fs::exists(cache / "bundles"));
    EXPECT_TRUE(Platform::BundleCache::ClearCache()) << "an empty cache is cleared too";
    ASSERT_TRUE(Engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(fs::is_empty(cache / "downloads")) << "nothing is left of the bundles";
}

TEST_F(LocalStorageTest, ExtractionReplacesNothingAndGoesOnAfterAFailure) {
    Files::Write(data / "includes/Sounds/SE.acb", "older");
    // A folder that is not empty stands where a file should go, so this one entry cannot be
    // written.
    fs::create_directories(data / "includes/Sounds/Tamsel.acf/in-the-way");
    StreamingAssetsExtracter extracter;
    RunToEnd(extracter.Run());
    EXPECT_EQ(Files::Read(data / "includes/Sounds/SE.acb"), "older");
    // The movie arrives although another entry failed, so one failure does not end the run.
    EXPECT_TRUE(Files::Exists(MovieManager::Instance()->GetIncludesFilePath("Opening.mkv")));
    // The file exists, yet a name that climbs out of the local folder with ".." gives an empty
    // path.
    EXPECT_EQ(MovieManager::Instance()->GetLocalFilePath("../includes/Movies/Opening.mkv"), "");
}

} // namespace
