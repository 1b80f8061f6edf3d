/*
 * Works on real files to pin down what the file helpers do when a write fails, a name is bad, or a
 * stored file is too large, broken or of another type. Files deals in plain content, while
 * SmallFile adds a key and a type and gives a value back only to a reader who names both.
 * StoredSettings keeps its values apart from the data directory.
 */
#include "platform/files/Files.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/Directories.h"
#include "platform/files/SmallFile.h"
#include "platform/files/StoredSettings.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Platform {
namespace {

TEST(PlatformFiles, AWriteIsWholeOrLeavesNoTrace) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "a/b/file";
    Files::Write(file, "old");
    // The AtomicFile is destroyed at the end of this statement with its text unfinished, and the
    // old content has to stay.
    AtomicFile(file).Append("abandoned");
    EXPECT_EQ(Files::Read(file), "old");

    EXPECT_THROW(Files::Write(file / "below", "x"), std::system_error);
    EXPECT_FALSE(Files::TryWrite(folder.Path() / "a/b", "a folder is in the way"));
    // The listing would show a temporary file left beside the target by the writes above. The next
    // one shows that folders are not listed.
    EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
    EXPECT_THAT(Files::List(folder.Path() / "a"), testing::IsEmpty());
    EXPECT_EQ(Files::Read(folder.Path()), std::nullopt);
    // Opening a FIFO to read it would wait for a writer.
    const auto fifo = folder.Path() / "fifo";
    // The test stops here if no FIFO was made, as the read below would then say nothing about one.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(fifo), std::nullopt);
}

TEST(PlatformFiles, AKeptBufferHoldsTheLastFileReadIntoIt) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "long", std::string(5000, 'x'));
    Files::Write(folder.Path() / "short", "abc");
    Files::Buffer buffer;
    EXPECT_EQ(Files::ReadStored(folder.Path() / "long", 10000, 64, buffer), std::string(5000, 'x'));
    const std::optional<std::string_view> text = Files::ReadStored(folder.Path() / "short", 10000, 64, buffer);
    EXPECT_EQ(text, "abc");
    // After the a come the other two bytes of abc and the 64 asked for as spare, 66 in all.
    EXPECT_GE(buffer.SpareAfter(text->substr(0, 1)), 66u);
    EXPECT_EQ(Files::ReadStored(folder.Path() / "missing", 10000, 64, buffer), std::nullopt);
    // A file longer than any before, though shorter than the room they left, still has its spare room after it.
    Files::Write(folder.Path() / "longer", std::string(5030, 'y'));
    // The first file needed room for 5000 + 64 = 5064 bytes. These 5030 fit in that, but with
    // their own spare they need 5094, so the old room is not enough.
    const std::optional<std::string_view> longer = Files::ReadStored(folder.Path() / "longer", 10000, 64, buffer);
    ASSERT_EQ(longer, std::string(5030, 'y'));
    EXPECT_GE(buffer.SpareAfter(*longer), 64u);

    SmallFile::SaveText(folder.Path() / "value", "key", "SortChoice", "{}");
    EXPECT_EQ(SmallFile::LoadText(folder.Path() / "value", "key", "SortChoice", 100, 64, buffer), "{}");
    EXPECT_EQ(SmallFile::LoadText(folder.Path() / "value", "other", "SortChoice", 100, 64, buffer), std::nullopt);
}

TEST(PlatformFiles, NamesFromOutsideCannotLeaveTheirFolder) {
    for (const char* path : {"a", "a/b.c", "..a/b..", ".hidden"}) {
        EXPECT_TRUE(Files::IsSafeRelativePath(path)) << path;
    }
    for (const char* path : {"", ".", "..", "/a", "a/", "a//b", "a/../b", "../a", "a\\b", "a\nb"}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
    }
    EXPECT_FALSE(Files::IsPlainName("a/b"));
    // The length of 4 keeps the zero byte and the x in the name; without it the text would end at
    // the zero and only ".." would be tested.
    EXPECT_FALSE(Files::IsPlainName(std::string_view("..\0x", 4)));
}

struct SortChoice {
    int order = 3;
    // Optional, so that a missing list can be told from an empty one.
    std::optional<std::vector<int>> filters;
    RECORD(SortChoice, order, filters);
};

TEST(PlatformFiles, ASmallFileGivesBackOnlyItsOwnKeyAndType) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "value";
    SmallFile::Save(file, "key", INT64_MAX);
    EXPECT_EQ(SmallFile::Load<int64_t>(file, "key"), INT64_MAX);
    EXPECT_EQ(SmallFile::Load<int64_t>(file, "other"), std::nullopt);
    EXPECT_EQ(SmallFile::Load<float>(file, "key"), std::nullopt);

    SmallFile::SaveText(file, "key", "SortChoice", R"({"filters":[]})");
    EXPECT_EQ(SmallFile::Load<SortChoice>(file, "key")->order, 3);
    EXPECT_EQ(SmallFile::Load<SortChoice>(file, "key")->filters, std::vector<int>());
    // Text that breaks off in the middle gives no value at all, not one filled with defaults.
    SmallFile::SaveText(file, "key", "SortChoice", R"({"filters":[)");
    EXPECT_FALSE(SmallFile::Load<SortChoice>(file, "key"));
}

TEST(PlatformFiles, AStoredFileLargerThanAnyOfItsKindIsDeletedUnread) {
    const TemporaryFolder folder;
    const auto huge = [&](const char* name) {
        const auto file = folder.Path() / name;
        Files::Write(file, "key: int64_t\n1");
        // The file begins with a key, a type and a value, so that its size is the reason it is
        // turned away. The uintmax_t matters because 3 << 30 is 3,221,225,472, more than a 32-bit
        // int holds.
        std::filesystem::resize_file(file, uintmax_t{3} << 30);
        return file;
    };
    const auto file = huge("file");
    EXPECT_EQ(Files::Read(file, 1024), std::nullopt);
    EXPECT_TRUE(Files::Exists(file)) << "only a stored file is deleted";
    EXPECT_EQ(Files::ReadStored(file, 1024), std::nullopt);
    EXPECT_FALSE(Files::Exists(file));
    Files::Buffer buffer;
    EXPECT_EQ(Files::ReadStored(huge("kept"), 1024, 0, buffer), std::nullopt);
    EXPECT_FALSE(Files::Exists(folder.Path() / "kept"));

    EXPECT_EQ(SmallFile::Load<int64_t>(huge("value"), "key"), std::nullopt);
    EXPECT_FALSE(Files::Exists(folder.Path() / "value"));
    SmallFile::Save(folder.Path() / "value", "key", int64_t{1});
    EXPECT_EQ(SmallFile::Load<int64_t>(folder.Path() / "value", "key"), 1);
}

TEST(PlatformFiles, StoredSettingsSurviveAnEmptiedDataDirectory) {
    StoredSettings::SetFloat("BGM_VOLUME", 0.1f);
    std::filesystem::remove_all(Directories::Data());
    EXPECT_EQ(StoredSettings::GetFloat("BGM_VOLUME", 1), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("BGM_VOLUME", "none"), "none");
    // The setting outlives the data directory, so it would remain after the test if it were not
    // deleted here.
    StoredSettings::Delete("BGM_VOLUME");
    EXPECT_FALSE(StoredSettings::Has("BGM_VOLUME"));
}

} // namespace
} // namespace Platform
