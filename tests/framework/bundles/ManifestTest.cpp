/*
 * Takes the runtime manifest through first start, restart, change, damage and reset, and checks
 * after each what is still usable and what was fetched. The manifest names the lists and the lists
 * name the bundles, so a change to one text should travel down that chain and touch nothing beside
 * it. A test edits a source, publishes it and then asks for the manifest again, in that order. The
 * resource version, the feature state and the server's record of requests show how far each run
 * came.
 */
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/manifest/ManifestObjects.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "support/BundleTest.h"

namespace {

using namespace KestroFW;
using Tamsel::NetWorkErrorType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class RuntimeManifestTest : public Testing::BundleTest {
protected:
    // Reads "0.0.0" as long as no manifest has been stored: before the first download, and after a
    // failed one on empty data.
    static std::string ResourceVersion() { return Orvane::Manifest_GetAppManifest().at("resourceVersion"); }

    /// The result's name, or the error's and its message.
    std::string DownloadManifest() {
        const Outcome outcome;
        Orvane::Manifest_DownloadRuntimeManifest(
            [=](ManifestDownloadResult result) { outcome.Set(EnumToString(result)); },
            [=](ManifestDownloadError error, auto& message, auto) {
                outcome.Set(EnumToString(error) + ": " + message);
            });
        Await(outcome);
        // Frames go on after the outcome, so that work still under way is finished before the test
        // looks at files or requests.
        Settle();
        return *outcome;
    }
};

TEST_F(RuntimeManifestTest, EachStartFetchesOnlyWhatHasChanged) {
    StartFramework();
    EXPECT_EQ(ResourceVersion(), "0.0.0");
    EXPECT_THAT(Load("Story/One.bytes"), StartsWith("AssetBundleListIsNotReady: code:NeedToDownloadAssetBundleList"));
    // Once signed in, the manifest that names the lists, then the lists, are on their way until they are ready.
    StepUntil(&Orvane::AssetBundle_IsAssetBundleListComing);
    // Both waits are needed: before the download begins nothing is coming either, so this one
    // alone would pass at once.
    StepUntil([] { return !Orvane::AssetBundle_IsAssetBundleListComing(); });
    EXPECT_TRUE(Orvane::AssetBundle_IsAssetBundleFeatureReady());
    EXPECT_THAT(Fetched(), UnorderedElementsAre("main.json", "map.json", "story.json"));
    const AssetBundleListInfo story = *Orvane::Manifest_LoadRuntimeManifest().FindInfo("story");
    EXPECT_THAT(RequestedPaths("story.json"), ElementsAre("content/" + story.GetAssetBundleEndpoint("Android")));
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    EXPECT_EQ(Load("Story/Two.bytes"), "two");
    const std::string firstVersion = ResourceVersion();

    StartAgain();
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    // The manifest, the lists and the bundle all come from the disk.
    EXPECT_THAT(Fetched(), IsEmpty());

    Change("texts/Story/One.txt", "one again");
    Publish();
    EXPECT_EQ(DownloadManifest(), "ManifestDownloaded");
    EXPECT_EQ(Load("Story/One.bytes"), "one again");
    EXPECT_EQ(Load("Story/Two.bytes"), "two");
    // Two is in the replaced list as well, but its content is the same, so the cached bundle
    // serves again.
    EXPECT_THAT(Fetched(), ElementsAre("story.json", "One"));
    EXPECT_NE(ResourceVersion(), firstVersion);
    EXPECT_EQ(DownloadManifest(), "AlreadyDownloaded");
}

TEST_F(RuntimeManifestTest, ABootWithoutItsListsLogsOutAndCanBeRetried) {
    const std::pair<const char*, const char*> faults[] = {
        {"whole_resources", "500"}, {"whole_resources", "empty"}, {"whole_resources", "cut"},
        {"story.json", "404"},      {"story.json", "empty"},      {"story.json", "cut"},
    };
    for (const auto& [path, fault] : faults) {
        SCOPED_TRACE(std::string(path) + " " + fault);
        // Each case must be a first boot, so the data left by the one before is removed. The fault
        // is armed before the start, which sends its requests unprompted.
        Restart();
        std::filesystem::remove_all(Platform::Directories::Data());
        _server.Arm(path, fault);
        StartFramework();
        StepUntil([&] { return !_application->reports.empty(); });
        Settle();
        EXPECT_THAT(_application->reports, ElementsAre(NetWorkErrorType::NetWorkError));
        EXPECT_EQ(Orvane::Debug_AssetBundle_FeatureState(), AssetBundlesFeatureState_v2::None);
        EXPECT_FALSE(Orvane::AssetBundle_IsAssetBundleListComing()) << "nothing is on its way after the failure";
        EXPECT_EQ(ResourceVersion(), "0.0.0");

        _server.ForgetRequests();
        ASSERT_TRUE(Orvane::Auth_AttemptAuthentication());
        StepUntil(&Orvane::AssetBundle_IsAssetBundleFeatureReady);
        // With the manifest refused, the retry fetches all three files, main.json, map.json and
        // story.json. With only story.json refused the other two were kept, so it fetches one.
        EXPECT_EQ(Fetched().size(), std::string_view(path) == "story.json" ? 1 : 3);
    }
}

TEST_F(RuntimeManifestTest, RecoversFromDamagedMissingAndDroppedFiles) {
    LogOn();
    const std::filesystem::path data = Platform::Directories::Data();
    for (const char* file : {"app/app.runtimemanifest", "assetbundles/story"}) {
        // JSON that breaks off in the middle, as a write cut short would leave it, in the manifest
        // first and then in a list.
        Platform::Files::Write(data / file, R"({"resourceInfos": [{"li)");
        StartAgain();
        EXPECT_TRUE(Orvane::AssetBundle_IsAssetExist("Assets/AssetBundles/Story/One.bytes")) << file;
    }

    // With its template emptied, the map list drops out of what is published. Signing in again
    // takes up the new manifest, and Ping goes with the list while story's bundles stay.
    Change("templates/Map/All.yaml", "");
    Publish();
    Orvane::Auth_Logout();
    Settle();
    ASSERT_TRUE(Orvane::Auth_AttemptAuthentication());
    Settle();
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    EXPECT_FALSE(Orvane::AssetBundle_IsAssetBundleExist("Ping"));
    StartAgain();
    EXPECT_TRUE(Orvane::AssetBundle_IsAssetBundleFeatureReady());
}

TEST_F(RuntimeManifestTest, AListCannotNameAFileElsewhere) {
    LogOn();
    Change("texts/Story/One.txt", "one again");
    Publish();
    // Done after Publish, so that the published list is the one altered. Lists are stored under
    // their identity in the assetbundles folder, so "../escaped" would land one level up, which is
    // where the last check looks.
    Tamper("lists/story.json", R"("identity":"story")", R"("identity":"../escaped")");
    EXPECT_THAT(DownloadManifest(), StartsWith("FailedToDownload: error:FailedToStoreDownloadedAssetBundleList"));
    EXPECT_FALSE(std::filesystem::exists(Platform::Directories::Data() / "escaped"));
}

TEST_F(RuntimeManifestTest, AContentDomainThatIsNoAddressFailsTheDownload) {
    LogOn();
    // Without a change the manifest would be found already downloaded, and the empty domain would
    // not be used.
    Change("texts/Story/One.txt", "one again");
    Publish();
    _application->cdnDomain.clear();
    EXPECT_THAT(DownloadManifest(), StartsWith("FailedToDownload: error:FailedToDownload"));
    // The lists in use before the failure no longer count as ready.
    EXPECT_EQ(Orvane::Debug_AssetBundle_FeatureState(), AssetBundlesFeatureState_v2::None);
}

TEST_F(RuntimeManifestTest, ASilentServerEndsInATimeOut) {
    LogOn();
    _server.Arm("whole_resources", "delay:1");
    const Outcome outcome;
    // The last argument is the time allowed, shorter than the server's delay, so the 408 is
    // reported without the server having answered.
    Orvane::Manifest_DownloadRuntimeManifest({}, [=](auto, auto& message, auto) { outcome.Set(message); }, 0.001);
    EXPECT_THAT(Await(outcome), StartsWith("code:408 reason:timeout to download runtime manifest:"));
}

TEST_F(RuntimeManifestTest, AnAnnouncedListReplacesTheOneInUseOnlyWhenTheHookAgrees) {
    LogOn();
    Load("Story/One.bytes");
    Change("texts/Story/One.txt", "one again");
    Publish();
    std::vector<CurrentUsingBundleCondition> conditions;
    Orvane::Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(
        [&](auto condition, Action<> proceed, Action<> cancel) {
            // Noted before the choice, so the size is 1 on the first call, which cancels, and 2 on
            // the second, which proceeds.
            conditions.push_back(condition);
            (conditions.size() == 1 ? cancel : proceed)();
        });
    for (const char* expected : {"one", "one again"}) {
        // Any response can announce versions in this header. Of the three entries, "unused" names
        // no list in use and "broken" has no version, so only story:2 counts, and the other two
        // must not spoil it.
        _server.Arm("api/version/check", "header:resversion=unused:1,broken,story:2");
        Get("api/version/check");
        Settle();
        EXPECT_EQ(Load("Story/One.bytes"), expected);
    }
    // One is loaded and its content differs in the new list, hence this condition both times.
    EXPECT_THAT(conditions, testing::Each(CurrentUsingBundleCondition::UsingAssetsAreChanged));
    EXPECT_THAT(RequestedPaths("story.json"), testing::Each(HasSubstr("/Android/2/")));
}

TEST_F(RuntimeManifestTest, AFactoryResetForgetsListsAndBundles) {
    LogOn();
    Load("Story/One.bytes");
    const Flag isReset;
    Orvane::AssetBundle_FactoryReset(isReset.Setter(), {});
    // Checked without a step between, so the reset reports its end within the call.
    EXPECT_TRUE(isReset);
    EXPECT_THAT(Orvane::AssetBundle_AssetBundleLists(), IsEmpty());
    EXPECT_EQ(Orvane::Manifest_LoadRuntimeManifest().resourceVersion, "0.0.0");
    StartAgain();
    Load("Story/One.bytes");
    // One was cached before the reset; its place here shows that the bundles were cleared along
    // with the manifest and the lists.
    EXPECT_THAT(Fetched(), UnorderedElementsAre("main.json", "map.json", "story.json", "One"));
}

} // namespace
