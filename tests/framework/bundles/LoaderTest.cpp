/*
 * Drives the Orvane bundle calls against the fixture's server, one frame at a time, and checks
 * what their callbacks report. A load's result lands in an Outcome, a shared string that holds the
 * asset's text or the error, so one comparison covers both ends. Answers come in later frames, so
 * a test begins its loads and then waits with Await, StepUntil or a counted number of Step calls.
 * A server fault is armed before the request that is to meet it, and the server's record of
 * requests tells a download from a read of the cache.
 */
#include "devserver/http/Message.h"
#include "engine/core/Time.h"
#include "framework/Orvane.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "support/BundleTest.h"

namespace {

using namespace KestroFW;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class BundleLoaderTest : public Testing::BundleTest {
protected:
    /// What one preload reported.
    struct Preloaded {
        Names offered;
        std::vector<double> progress;
        Names failures;
        bool isDone = false;
    };

    // The requests are forgotten after the log on, not before, so that what signing in asked for
    // does not count in a test's Fetched().
    void SetUp() override {
        LogOn();
        _server.ForgetRequests();
    }

    // Runs a preload to its end and returns what its callbacks noted. They write to this
    // function's own variables by reference, which holds only because it does not return before
    // the last of them has come. A refused run is told by isDone staying false.
    Preloaded Preload(Names names, int maxParallelCount, bool proceeds = true) {
        Preloaded run;
        bool isRefused = false;
        Orvane::AssetBundle_PreloadByList(
            {"preload", "", std::move(names)},
            [&](const Names& offered, Action<> proceed, Action<> cancel) {
                run.offered = offered;
                (proceeds ? proceed : cancel)();
            },
            [&](double fraction) { run.progress.push_back(fraction); }, [&] { run.isDone = true; },
            [&](int, auto&, auto) { isRefused = true; },
            [&](const std::string& name, auto, auto&, auto) { run.failures.push_back(name); }, maxParallelCount);
        // A refused preload, such as one with a maxParallelCount of 0, never reports that it is
        // done, so waiting for isDone alone would not end.
        StepUntil([&] { return run.isDone || isRefused; });
        return run;
    }

    /// Asks for `first` in the middle of the next frame and, once that has come, for `second`.
    static Routine AskMidFrame(std::string first, std::string second, Outcome outcome, Outcome then,
                               Cell<int> answeredInCalls) {
        // Without this wait the first request would be made by whoever starts the routine, between
        // two frames and not within one.
        co_await NextFrame();
        const auto ask = [=](const std::string& name, const Outcome& into, Action<> after) {
            AssetLoad load = LoadOf(name, into);
            // The capture copies the old handler before the assignment replaces it, so the new
            // handler can still call it.
            load.succeeded = [=, succeeded = load.succeeded](const std::string& asset, std::shared_ptr<Asset> value) {
                succeeded(asset, std::move(value));
                if (after) {
                    after();
                }
            };
            // The outcome is looked at as soon as the call returns: text in it by then means that
            // the answer came inside the call, which counts 1.
            Orvane::AssetBundle_LoadAsset_v2(std::move(load));
            *answeredInCalls += into->empty() ? 0 : 1;
        };
        // The answer comes after this routine has ended, so the inner lambda holds its own copies
        // of `ask`, `second` and `then`. The second request passes an empty action, which ends the
        // chain.
        ask(first, outcome, [=] { ask(second, then, {}); });
    }

    static std::filesystem::path Cache() { return Platform::Directories::Data() / "BundleCache"; }
};

// Book takes its text from One, so One is wanted twice while neither load is done, and Ping brings
// Pong with it. Four names in the record, none of them twice, show that the loads shared their
// downloads.
TEST_F(BundleLoaderTest, FetchesEachBundleOnceWhoeverNeedsIt) {
    const Outcome book = BeginLoad("Map/Book.prefab"), one = BeginLoad("Story/One.bytes");
    EXPECT_EQ(Load("Map/Ping.prefab"), "Ping");
    EXPECT_EQ(Await(book), "Book");
    EXPECT_EQ(Await(one), "one");
    EXPECT_THAT(Fetched(), UnorderedElementsAre("Book", "One", "Ping", "Pong"));
    // The bundle's address is asked for without the session's authorization.
    EXPECT_EQ(_server.Requests("One").at(0).Header("Authorization"), "");
    EXPECT_THAT(Load("Story/Four.bytes"), StartsWith("NotContained"));
}

// Loading Book leaves One in memory too, as its dependency, which is why both requests can be
// answered within one step.
TEST_F(BundleLoaderTest, AnAssetOfABundleInMemoryComesInTheFrameThatAsksForIt) {
    EXPECT_EQ(Load("Map/Book.prefab"), "Book");
    const Outcome book, one;
    const Cell<int> answeredInCalls(0);
    const RoutineHandle asking =
        StartDetached(AskMidFrame("Map/Book.prefab", "Story/One.bytes", book, one, answeredInCalls));
    Step();
    EXPECT_EQ(*book, "Book");
    EXPECT_EQ(*one, "one") << "asked for from the answer before, in the same frame";
    EXPECT_EQ(*answeredInCalls, 0) << "never inside the call that asks";

    // A bundle that is not in memory takes its frames as before.
    const Outcome two = BeginLoad("Story/Two.bytes");
    // One step is too few for a bundle that must first be fetched, so the outcome is still empty
    // here.
    Step();
    EXPECT_EQ(*two, "");
    EXPECT_EQ(Await(two), "two");
}

// Takes its cells by value, as the routine outlives the call that makes it and a reference could
// dangle.
Routine NoteTheFrameOf(Cell<std::string> outcome, Cell<int> frame) {
    co_await Until([outcome] { return !outcome->empty(); });
    frame.Set(Engine::Time::FrameCount());
}

// The waiting routine has had its turn in the frame by the time the answer comes. It notes the
// same frame number only if its condition is looked at again after the answer; otherwise it would
// be one frame late.
TEST_F(BundleLoaderTest, ARoutineThatWaitsForABundleGoesOnInTheFrameInWhichItCame) {
    const Outcome book;
    // Frame counts are not negative, so -1 stands for not yet noted.
    const Cell<int> cameIn(-1), seenIn(-1);
    // Begun before the load, as a screen that asks for a picture is, and so stepped before it in every frame.
    const RoutineHandle waiting = StartDetached(NoteTheFrameOf(book, seenIn));
    AssetLoad load = LoadOf("Map/Book.prefab", book);
    load.succeeded = [cameIn, succeeded = load.succeeded](const std::string& asset, std::shared_ptr<Asset> value) {
        cameIn.Set(Engine::Time::FrameCount());
        succeeded(asset, std::move(value));
    };
    Orvane::AssetBundle_LoadAsset_v2(std::move(load));
    // Waiting for seenIn is enough: it is set only once the outcome has text, and cameIn is set
    // just before that.
    StepUntil([&] { return *seenIn >= 0; });
    EXPECT_EQ(*book, "Book");
    EXPECT_EQ(*seenIn, *cameIn);
}

// One asset is asked for as two types. The Node handle works until its bundle is unloaded and then
// reads as null, although the cell still holds it; the TextAsset request fails with the type's
// name in its reason.
TEST_F(BundleLoaderTest, UnloadingTurnsHandlesNullAndAWrongTypeFails) {
    const Cell<Ref<Node>> root;
    const Outcome wrongType;
    const std::string name = "Assets/AssetBundles/Map/Ping.prefab";
    Orvane::AssetBundle_LoadAsset_v2<Node>(name, [=](auto&, Ref<Node> loaded) { root.Set(loaded); }, {});
    Orvane::AssetBundle_LoadAsset_v2<TextAsset>(name, {},
                                                [=](auto&, auto, auto& reason, auto) { wrongType.Set(reason); });
    EXPECT_THAT(Await(wrongType), HasSubstr("type:Engine::TextAsset is null"));
    // The Node was asked for first, so it has come by the time the second request is answered.
    EXPECT_TRUE(*root);
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("Ping");
    EXPECT_FALSE(*root);
}

// A bundle that another in memory depends on stays while that one does: the dependent's assets are read from it
// whenever they are loaded, and a holder of the dependency alone may let go of it in between.
TEST_F(BundleLoaderTest, ABundleStaysWhileAnotherInMemoryDependsOnIt) {
    // An asset comes in the frame that asks for it only while its bundle is in memory.
    const auto inMemory = [&](const char* name) {
        // Answers whether a single step was enough.
        const Outcome outcome = BeginLoad(name);
        Step();
        const bool atOnce = !outcome->empty();
        // The load is finished either way, so none is left running. The probe therefore also asks
        // for the bundle again and leaves it in memory.
        Await(outcome);
        return atOnce;
    };
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    EXPECT_EQ(Load("Map/Book.prefab"), "Book");
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    EXPECT_TRUE(inMemory("Story/One.bytes")) << "Book reads its text from it";

    // The release put off is kept: once the dependent has gone, the dependency goes with it, as no holder is left
    // to let go of it again. Its text lives while the bundle does, and is looked at without asking for it again.
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("Book");
    // The probe above asked for One again and so took back its put-off release; it needs an unload
    // of its own here.
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    const auto text = [&] {
        // Only a weak pointer is kept, so the test does not itself keep the text alive, and expiry
        // shows that the bundle has gone.
        const Cell<std::weak_ptr<TextAsset>> loaded;
        Orvane::AssetBundle_LoadAsset_v2<TextAsset>("Assets/AssetBundles/Story/One.bytes",
                                                    [=](auto&, std::shared_ptr<TextAsset> asset) { loaded.Set(asset); },
                                                    {});
        // An empty weak pointer counts as expired too, so this waits for the asset to arrive.
        StepUntil([&] { return !loaded->expired(); });
        return *loaded;
    };
    EXPECT_EQ(Load("Map/Book.prefab"), "Book");
    std::weak_ptr<TextAsset> one = text();
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    EXPECT_FALSE(one.expired()) << "Book still depends on it";
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("Book");
    EXPECT_TRUE(one.expired()) << "its release was put off, not forgotten";
    EXPECT_FALSE(inMemory("Story/One.bytes"));

    // A holder that asks for it again meanwhile keeps it past the dependent.
    EXPECT_EQ(Load("Map/Book.prefab"), "Book");
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    // Asking for the text cancels the release put off a line earlier. Unloading Book then leaves
    // One in place, and the next unload of One, with no dependent left, takes effect at once.
    one = text();
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("Book");
    EXPECT_FALSE(one.expired());
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    EXPECT_TRUE(one.expired());
}

// The dependency was in memory as the load began, and its holder let go of it while the bundle itself came.
TEST_F(BundleLoaderTest, ADependencyLetGoOfWhileTheBundleComesIsBroughtBack) {
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    const Outcome book = BeginLoad("Map/Book.prefab");
    // After one step Book is still on its way, so nothing in memory depends on One yet and the
    // unload is not put off. The load must notice that One has gone before it reads Book's text.
    Step();
    Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2("One");
    EXPECT_EQ(Await(book), "Book");
}

// An armed fault is met by one request, so the next load is a clean try. Had a bad download been
// kept, in memory or on disk, the following case would load "one" and not fail.
TEST_F(BundleLoaderTest, ReportsBadDownloadsAndKeepsNoneOfThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"damaged", "CrcMismatched: failed to load assetBundle. downloaded bundle:One, requested crc was not matched."},
        {"empty", "CrcMismatched"},
        {"cut", "DownloadFailed: failed to download AssetBundle. code:200"},
        {"404", "DownloadFailed: failed to download AssetBundle. code:404 reason:failed to load assetBundle."},
    };
    for (const auto& [fault, expected] : cases) {
        _server.Arm("One", fault);
        EXPECT_THAT(Load("Story/One.bytes"), StartsWith(expected));
    }
    // One fails here as a dependency, so Book's error wraps One's name and error. The load after
    // it succeeds, so a failed dependency is not remembered either.
    _server.Arm("One", "500");
    EXPECT_THAT(Load("Map/Book.prefab"),
                testing::AllOf(StartsWith("FailedToLoadDependentBundles: failed to load/download dependent bundle:"
                                          "bundleName:One error:DownloadFailed"),
                               testing::EndsWith("orvaneStatus:  inMaintenance:False  isAuthFailed:False")));
    EXPECT_EQ(Load("Map/Book.prefab"), "Book");
    EXPECT_THAT(Platform::Files::List(Cache() / "downloads"), IsEmpty());
}

TEST_F(BundleLoaderTest, ADiskThatCannotBeWrittenFailsTheLoad) {
    Load("Story/Two.bytes");
    std::filesystem::remove_all(Cache());
    // A plain file where a folder should be makes writing below it fail for every user, which
    // taking away permissions would not do for root.
    Platform::Files::Write(Cache() / "bundles", "a file in the folder's place");
    EXPECT_EQ(Load("Story/One.bytes"), "DownloadFailed: caching failed.");

    // Where the download itself cannot be written, the disk's own words follow.
    std::filesystem::remove_all(Cache());
    Platform::Files::Write(Cache() / "downloads", "a file in the folder's place");
    EXPECT_THAT(Load("Story/One.bytes"),
                testing::AllOf(testing::StartsWith("DownloadFailed: caching failed. "), HasSubstr("Not a directory")));
}

TEST_F(BundleLoaderTest, ABundleThatRotsInTheCacheIsFetchedAgain) {
    Load("Story/One.bytes");
    // Starting again empties the memory, so the next load has to read the shortened file from the
    // disk.
    StartAgain();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Cache())) {
        if (entry.is_regular_file()) {
            std::filesystem::resize_file(entry, entry.file_size() - 1);
        }
    }
    EXPECT_EQ(Load("Story/One.bytes"), "one");
    EXPECT_THAT(Fetched(), ElementsAre("One"));
}

// Of the five names, Three is cached and Unlisted is in no list, so three are offered. A count of
// 0 is refused, and a cancelled preload ends as done without fetching.
TEST_F(BundleLoaderTest, PreloadsWhatIsMissingAndGoesOnAfterAFailure) {
    Load("Story/Three.bytes");
    const Names wanted = {"Book", "Unlisted", "Two", "One", "Three"};
    EXPECT_FALSE(Preload(wanted, 0).isDone);
    EXPECT_TRUE(Preload(wanted, 1, false).isDone);
    EXPECT_THAT(Fetched(), ElementsAre("Three"));

    _server.Arm("One", "500");
    const Preloaded run = Preload(wanted, 1);
    EXPECT_THAT(run.offered, ElementsAre("Book", "One", "Two"));
    // With one download at a time the requests follow the offered order, and Two after One shows
    // that the failure did not stop the run.
    EXPECT_THAT(Fetched(), ElementsAre("Three", "Book", "One", "Two"));
    // Three bundles make steps of a third. One's failure adds none, so progress ends at two
    // thirds. The sums are written out in this form because the doubles are compared exactly.
    EXPECT_THAT(run.progress, ElementsAre(100.0 / 3 * 0.01, 200.0 / 3 * 0.01));
    EXPECT_THAT(run.failures, ElementsAre("One"));

    const Cell<Names> missing;
    Orvane::AssetBundle_NotCachedBundleNames([=](const Names& names) { missing.Set(names); }, {});
    StepUntil([&] { return !missing->empty(); });
    // Book, Two and Three are cached by now; Ping and Pong were not asked for, and One failed.
    EXPECT_THAT(*missing, UnorderedElementsAre("Ping", "Pong", "One"));
    EXPECT_EQ(Orvane::AssetBundle_GetAssetBundlesWeight_v2({"One"}), std::filesystem::file_size(Served("bundles/One")));
}

// The list of names is itself downloaded first, and each fault strikes there. Only the error
// callback is given something to note, so Await gets its text from a reported failure: -1 for an
// empty answer, 500 for a refusal, 404 with the network flag for one cut short.
TEST_F(BundleLoaderTest, APreloadByIdAlwaysEnds) {
    AssetBundlesSettings::BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST = _server.Origin() + "preload/";
    for (const auto& [fault, expected] :
         {std::pair{"empty", "-1"}, std::pair{"500", "500"}, std::pair{"cut", "404 hasNetworkError:True"}}) {
        _server.Arm("preload", fault);
        const Outcome outcome;
        Orvane::AssetBundle_Preload(
            "first", BeforePreloading(), {}, {},
            [=](int code, auto&, OrvaneStatus status) {
                outcome.Set(std::to_string(code) + (status.hasNetworkerror ? " hasNetworkError:True" : ""));
            },
            LoadFailed(), 1);
        EXPECT_EQ(Await(outcome), expected);
    }
}

// The first false means not decided yet, not no: the preload keeps asking until it gets true, and
// then goes on.
Sequence<bool> Hesitate(Names) {
    co_yield false;
    co_yield true;
}

TEST_F(BundleLoaderTest, TheSingleListInterfaceLoadsAndPreloads) {
    const auto load = [&](const char* name) {
        const Outcome outcome;
        Orvane::AssetBundle_LoadAsset(LoadOf(name, outcome));
        return Await(outcome);
    };
    // Being logged on is not enough, as this interface waits for a list of its own.
    EXPECT_THAT(load("Map/Ping.prefab"), StartsWith("AssetBundleListIsNotReady"));

    const std::string base = _application->cdnDomain + "assetbundles/map/Android/";
    AssetBundlesSettings::BaseUrls::Current() = {base, base, base};
    Tamper("lists/map.json", R"("identity":"map")", R"("identity":"assetbundleslist.txt")");
    const Outcome second;
    // No frame passes between the two calls, so the second finds the first still under way and is
    // turned away, while the first goes on to make the list ready.
    Orvane::AssetBundle_DownloadAssetBundleList("map.json", "1", {}, {});
    Orvane::AssetBundle_DownloadAssetBundleList("map.json", "1", {},
                                                [=](int, auto& reason, auto) { second.Set(reason); });
    StepUntil(&Orvane::AssetBundle_IsAssetBundleListReady);
    EXPECT_EQ(*second, "already downloading AssetBundleList.");
    EXPECT_EQ(load("Map/Ping.prefab"), "Ping");

    // A preload of this kind carries no content access, so this server refuses it.
    const Outcome refused;
    const Flag isDone;
    // Failed names are appended to one string, so a second failure would show in it. The preload
    // still reports that it is done although Book failed.
    Orvane::AssetBundle_Preload(
        PreloadList::Of("all", *Orvane::AssetBundle_AssetBundleList()), &Hesitate, {}, isDone.Setter(), {},
        [=](auto& name, int, auto&, auto) { *refused += name; }, 2);
    StepUntil([&] { return static_cast<bool>(isDone); });
    EXPECT_EQ(*refused, "Book");
    EXPECT_FALSE(Orvane::AssetBundle_DiscardAssetBundleList());
    EXPECT_FALSE(Orvane::AssetBundle_AssetBundleList());
}

} // namespace
