/*
 * Runs MasterManager against a fake server, frame by frame, and checks when a set is asked for,
 * stored and shown. Publish changes what the server holds, Load starts a reload and waits for its
 * end, and the name of one quest tells which set is in use. Between loads the tests damage files,
 * records or timing, then look at what is left in memory, on the device and in the revision, where
 * 0 means that no complete set is held.
 */
#include "masterdata/MasterManager.h"
#include "engine/assets/Resources.h"
#include "engine/codec/Json.h"
#include "engine/codec/MessagePack.h"
#include "engine/core/LogListener.h"
#include "engine/core/MainThread.h"
#include "engine/host/Device.h"
#include "framework/settings/Deployment.h"
#include "framework/storage/LocalFileManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/loading/IMasterSource.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/MasterReader.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/MasterNameAttribute.h"
#include "platform/files/Files.h"
#include "support/ContentTest.h"
#include "support/ExpectedErrors.h"
#include "support/Masters.h"

#include <random>

namespace Tamsel {
namespace {

using Testing::ExpectLoggedError;

/// A server that answers at once.
struct FakeServer : IMasterSource {
    bool IsUseLocalDb() const override { return useLocalDb; }
    bool IsLogined() const override { return isLogined; }
    void ReportFailure() override { ++failures; }
    // Counts in both totals, so a wait on failures alone ends for either kind.
    void ReportStoreFailure() override {
        ++failures;
        ++storeFailures;
    }

    // Notes the revision the client says it holds. Any difference from the record's makes the set
    // new, whether higher or lower.
    void GetMasterData_DownloadIfNeed(int64_t asked, Action<bool> answered) override {
        checks.push_back(asked);
        answered(asked != record.Revision && !claimsNoChange);
    }

    void GetMasterData(Action<std::string> received) override {
        ++downloads;
        received(body.value_or(record.Encode()));
    }

    MasterItem record;
    // When set, it is sent as it stands in place of the encoded record.
    std::optional<std::string> body;
    bool useLocalDb = false;
    bool isLogined = true;
    bool claimsNoChange = false;
    std::vector<int64_t> checks;
    int downloads = 0;
    int failures = 0;
    int storeFailures = 0;
};

class MasterManagerTest : public Testing::ContentTest {
protected:
    MasterManagerTest() {
        Publish(7, "First");
        Manager().SetSource(server);
    }

    static MasterManager& Manager() { return *MasterManager::Instance(); }
    static std::string FileOf(const char* name) { return LocalFileManager::GetFilePath(DirectoryName::Masters, name); }
    static std::string QuestName() { return Manager().QuestMasterItems()->Find(9, 9, 9)->Name; }

    void Publish(int64_t revision, const std::string& questName) {
        // The whole record is replaced, so the revision, and a test's own changes to the tables,
        // must come after.
        server->record =
            Testing::MasterRecordOf("QuestMaster: {GroupId: 9, StageId: 9, QuestId: 9, Name: " + questName + "}");
        server->record.Revision = revision;
    }

    // The count is taken before the load begins: a record decoded before its first wait has ended is reported
    // inside Reload itself.
    void Load() {
        const int failures = server->failures;
        Manager().Reload();
        // A load that fails does not end as loaded, so failures must end the wait too. Reload has
        // to clear the loaded state at once, or the previous set would end it.
        StepUntil([&] { return Manager().IsMasterLoaded() || server->failures > failures; });
    }

    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

TEST_F(MasterManagerTest, TheSetIsDownloadedOnlyWhenItsRevisionChanges) {
    Load();
    // One file for each of the 23 groups and one for the revision.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileOf("")), {}), 23 + 1);
    Load();
    EXPECT_EQ(server->downloads, 1);
    EXPECT_EQ(QuestName(), "First");
    EXPECT_TRUE(Manager().EnemyItem()->Skills);
    EXPECT_FALSE(Manager().ScenarioMasterItems());

    // Too large for 32 bits, so a revision narrowed anywhere on its way would show.
    Publish(5'000'000'000, "Second");
    Load();
    EXPECT_EQ(QuestName(), "Second");
    EXPECT_EQ(Manager().Revision(), 5'000'000'000);
    // The first load holds nothing and asks with 0; the other two ask with 7, and the last finds a
    // newer set.
    EXPECT_THAT(server->checks, testing::ElementsAre(0, 7, 7));
}

TEST_F(MasterManagerTest, TheGroupsAreReadTogetherAndIndexedInOneFrame) {
    Load();
    bool started = false;
    const Log::Listener listener(
        [&](const Log::Entry& entry) { started = started || entry.text == "Master Load Start"; });
    Manager().Reload();
    StepUntil([&] { return started; });
    // The reads are done before the next frame, so two frames must suffice to index the groups and
    // put the set in.
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    Step(2);
    EXPECT_TRUE(Manager().IsMasterLoaded());
    EXPECT_EQ(QuestName(), "First");
}

TEST_F(MasterManagerTest, EachGroupIsReadOnceHereOrOnAThreadAndIndexedThereUnlessItFeedsTheGame) {
    Load();
    std::vector<const MasterGroupType*> types;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        types.push_back(&type);
    }
    MasterReader reader(types);
    // This thread takes groups alongside the workers until it gets no more; some may still be in a
    // worker's hands, hence the wait.
    while (reader.ReadHere(*types.front())) {
    }
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_FALSE(reader.ReadHere(*types.front())) << "every group is taken";
    for (const MasterGroupType* type : types) {
        const auto reading = reader.Of(*type);
        ASSERT_TRUE(reading->isDone && reading->group) << type->Name();
        EXPECT_EQ(reading->isIndexed, type->Name() != "LanguageMasterItem") << type->Name();
    }
    const auto quests =
        std::static_pointer_cast<QuestMasterItem>(reader.Of(MasterGroupType::Of(typeid(QuestMasterItem)))->group);
    EXPECT_EQ(quests->Find(9, 9, 9)->Name, "First");

    MasterReader aborted(types);
    aborted.Abort();
    EXPECT_FALSE(aborted.ReadHere(*types.front()));
}

TEST_F(MasterManagerTest, NothingIsAskedBeforeTheLogoAndTheLogin) {
    Device::SetStartUpLogoFinished(false);
    // Init and not Load, which would wait for an end that cannot come yet. The logo and the login
    // are withheld in turn, and once both are there the load starts without another call.
    Manager().Init();
    Step(2);
    server->isLogined = false;
    Device::SetStartUpLogoFinished(true);
    Step(2);
    EXPECT_TRUE(server->checks.empty());
    server->isLogined = true;
    StepUntil([] { return Manager().IsMasterLoaded(); });
}

TEST_F(MasterManagerTest, RecordKeysAndFileMembersAreTheAgreedOnes) {
    // These keys are agreed with the server, so even clearRwardMaster must stay as it is spelled.
    // A table without rows is sent as an empty array and not left out.
    EXPECT_EQ(server->record.MasterByType.size(), 156u);
    for (const char* key : {"pCReachLevelMaster", "clearRwardMaster", "mSkillActMaster", "shopStaffMessageMaster"}) {
        EXPECT_EQ(server->record.MasterByType.at(key), "[]");
    }

    // helpMessageMaster becomes HelpMessage, with its text copied unchanged, spaces included. The
    // missing table is logged and left out, and the unknown key is ignored.
    const MasterItem record{1, {{"helpMessageMaster", "[ {\"id\":1} ]"}, {"unheardOf", "[]"}}};
    const auto help = std::ranges::find(MasterGroupType::All(), "HelpMasterItem", &MasterGroupType::Name);
    ExpectLoggedError("Not found helpTitleMaster.");
    EXPECT_EQ(MasterItemEx::CombineJson(*help, record), "{\"HelpMessage\":[ {\"id\":1} ]}");
}

TEST_F(MasterManagerTest, ADamagedFileIsDownloadedAgain) {
    Load();
    const std::string whole = *Platform::Files::Read(FileOf("QuestMasterItem"));
    std::string stillJson = whole;
    // Still valid JSON, so nothing but the checksum can tell that First became Wirst.
    stillJson[whole.find("First")] = 'W';

    for (const std::string& damaged : {stillJson, whole.substr(0, whole.size() / 2), std::string()}) {
        Platform::Files::Write(FileOf("QuestMasterItem"), damaged);
        server->downloads = 0;
        Load();
        EXPECT_EQ(QuestName(), "First");
        EXPECT_EQ(server->downloads, 1);
        EXPECT_EQ(Manager().Revision(), 7);
    }
}

// A group file that was damaged on the way to the disk, or that is valid JSON of the wrong shape, is refused or read
// into a group whose indexes can be built or refused; nothing else happens to it.
TEST_F(MasterManagerTest, DamagedGroupFilesAreRefusedOrReadWithoutHarm) {
    const auto sample =
        MasterItem::Decode(*Platform::Files::Read(Resources::DefaultFolder() / PackedMasters::ClientRecordFile));
    // A fixed seed damages the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(5);
    Json::Parser parser;
    int refused = 0;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        const std::string whole = MasterItemEx::CombineJson(type, *sample);
        for (int trial = 0; trial < 40; ++trial) {
            std::string damaged = whole;
            const size_t at = random() % damaged.size();
            if (trial % 3 == 0) {
                damaged.resize(at);
            } else if (trial % 3 == 1) {
                // Eleven characters, matching the modulo: JSON punctuation, parts of numbers, and
                // a byte that is not valid UTF-8 alone.
                damaged[at] = "{}[]\",:0-e\x80"[random() % 11];
            } else {
                damaged.insert(at, damaged.substr(random() % damaged.size(), 1 + random() % 40));
            }
            try {
                MasterItemEx::ParseGroup(type, damaged, parser)->OnLoaded();
            } catch (const std::exception&) {
                ++refused;
            }
        }
    }
    // More than 460 of the 920 trials. Cuts are 14 of each 40, 322 in all, so other damage must be
    // refused too.
    EXPECT_GT(refused, 23 * 40 / 2);
}

TEST_F(MasterManagerTest, AFileThatCannotBeHadAgainLeavesOnlyItsGroupOut) {
    Load();
    Platform::Files::Write(FileOf("EnemyMasterItem"), "");
    // With no new set to be had, the load goes on with the files that are whole, and revision 0
    // makes the next one ask as if it held nothing.
    server->claimsNoChange = true;
    Load();
    EXPECT_FALSE(Manager().EnemyItem());
    EXPECT_EQ(QuestName(), "First");
    EXPECT_EQ(Manager().Revision(), 0);
}

TEST_F(MasterManagerTest, AFaultyTableCostsItsGroupAndNeverPassesAsCurrent) {
    // Three faults that show at different steps: text that does not parse, a null row, and a key
    // that comes twice, which is found when the table is filled.
    server->record.MasterByType["itemMaster"] = "[{\"itemId\":";
    server->record.MasterByType["gachaMaster"] = "[null]";
    server->record.MasterByType["abilityMaster"] = R"([{"abilityId":4},{"abilityId":4}])";
    for (const char* error : {"malformed JSON", "\"ItemMaster\"", "is null", "\"GachaMaster\"",
                              "MasterTbl<RefAbilityMaster> key = 4 is Exist!"}) {
        ExpectLoggedError(error);
    }
    Load();
    EXPECT_FALSE(Manager().ItemsItem() || Manager().GachaItem() || Manager().AbilityItem());
    EXPECT_EQ(QuestName(), "First");
    EXPECT_EQ(Manager().Revision(), 0);
    EXPECT_EQ(server->downloads, 1);
}

TEST_F(MasterManagerTest, BytesThatAreNoRecordAreReportedAndTouchNothing) {
    Load();
    Publish(8, "Second");
    const std::string whole = server->record.Encode();
    // A record cut short, MessagePack's nil, nothing at all and a web page. Each counts as one
    // failure and is refused before anything is saved, so files and revision stay as they were.
    for (const std::string& body :
         {whole.substr(0, whole.size() - 9), std::string("\xC0"), std::string(), std::string("<html>")}) {
        server->body = body;
        Load();
        EXPECT_FALSE(Manager().IsMasterLoaded());
        EXPECT_EQ(Manager().Revision(), 7);
    }
    EXPECT_EQ(server->failures, 4);
    EXPECT_EQ(server->storeFailures, 0);
    EXPECT_THAT(*MasterFiles::ReadGroup("QuestMasterItem"), testing::HasSubstr("First"));
}

TEST_F(MasterManagerTest, ARecordThatWouldExpandPastTheDeploymentsLimitIsRefused) {
    Load();
    Publish(8, "Second");
    const size_t expanded = MessagePack::Write(server->record).size();
    // One byte below the expanded size refuses the record and exactly that size accepts it: the
    // limit is inclusive.
    KestroFW::Deployment::Current().largestMasterRecord = static_cast<int64_t>(expanded) - 1;
    Load();
    EXPECT_FALSE(Manager().IsMasterLoaded());
    EXPECT_EQ(server->failures, 1);

    KestroFW::Deployment::Current().largestMasterRecord = static_cast<int64_t>(expanded);
    Load();
    EXPECT_EQ(QuestName(), "Second");
}

TEST_F(MasterManagerTest, ASaveThatStopsHalfWayLeavesNoRevision) {
    Load();
    std::filesystem::remove(FileOf("ShopMasterItem"));
    // A file cannot take the place of a directory that is not empty, so saving fails at this
    // group.
    std::filesystem::create_directories(FileOf("ShopMasterItem") + "/in the way");
    Publish(8, "Second");
    Testing::ExpectLoggedError("The local file ShopMasterItem cannot be saved");
    Load();
    EXPECT_EQ(server->failures, 1);
    EXPECT_EQ(server->storeFailures, 1) << "told as the device's, not the server's";
    // The files may now belong to two sets, so no revision may vouch for them; memory still has
    // the old set.
    EXPECT_EQ(Manager().Revision(), 0);
    EXPECT_EQ(QuestName(), "First");

    std::filesystem::remove_all(FileOf("ShopMasterItem"));
    Load();
    EXPECT_EQ(QuestName(), "Second");
}

TEST_F(MasterManagerTest, StoppingAtAnyFrameKeepsTheOldSetAndRecovers) {
    Load();
    for (int frames = 0; frames < 8; ++frames) {
        const std::string before = QuestName();
        Publish(10 + frames, "Quest" + std::to_string(frames));
        Manager().Reload();
        // The condition holds at its call number frames + 1: the first for 0, the fourth for 3.
        // The count lives in a Cell because the lambda's own copy is constant.
        StepUntil([left = Cell<int>(frames)] { return --*left < 0; });
        // A load that has ended by then has put in its set; one that has not leaves the old one.
        const bool hasEnded = Manager().IsMasterLoaded();
        Manager().Dispose();
        Step();
        EXPECT_FALSE(Manager().IsMasterLoaded());
        EXPECT_EQ(QuestName(), hasEnded ? "Quest" + std::to_string(frames) : before);
        Load();
        EXPECT_EQ(QuestName(), "Quest" + std::to_string(frames));
    }
}

TEST_F(MasterManagerTest, DisposingWhenEveryGroupHasBeenReadIndexesNoneOfThem) {
    Load();
    Publish(8, "Second");
    bool started = false;
    const Log::Listener listener(
        [&](const Log::Entry& entry) { started = started || entry.text == "Master Load Start"; });
    Manager().Reload();
    StepUntil([&] { return started; });
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    // Seldom, the threads read everything before the frame that started them has ended, and it indexes it all.
    const bool hasEnded = Manager().IsMasterLoaded();
    // Being stopped is no failure to report, and the frames that follow must not finish the
    // indexing.
    Manager().Dispose();
    Step(3);
    EXPECT_FALSE(Manager().IsMasterLoaded());
    EXPECT_EQ(QuestName(), hasEnded ? "Second" : "First");
    EXPECT_EQ(server->failures, 0);
    Load();
    EXPECT_EQ(QuestName(), "Second");
}

TEST_F(MasterManagerTest, TheIntroductionsSetHidesTheLoadedOneUntilItEnds) {
    Load();
    Manager().LoadIntroduction();
    // The introduction's set stands in for the whole loaded one: what it lacks, such as this quest
    // and the items, is missing and not taken from the set beneath.
    EXPECT_FALSE(Manager().QuestMasterItems()->Find(9, 9, 9));
    EXPECT_TRUE(Manager().PCItem() && Manager().EnemyItem()->Skills);
    EXPECT_FALSE(Manager().ItemsItem());
    Manager().UnloadIntroduction();
    EXPECT_EQ(QuestName(), "First");

    Manager().LoadIntroduction();
    // Reload ends the introduction at once, so the old set shows before the new load has run a
    // frame.
    Manager().Reload();
    EXPECT_EQ(QuestName(), "First");
}

TEST_F(MasterManagerTest, DevelopmentModeLoadsEveryGroupOfTheSampleWithoutAServer) {
    server->useLocalDb = true;
    Load();
    EXPECT_TRUE(server->checks.empty());
    EXPECT_FALSE(Manager().QuestMasterItems()->Questes.empty());
    EXPECT_TRUE(Manager().VoiceMasterItems());
    // No revision is stored, so the sample cannot pass for a downloaded set on a later start.
    EXPECT_FALSE(std::filesystem::exists(FileOf(MasterFiles::ClientMasterRevision)));
}

} // namespace
} // namespace Tamsel
