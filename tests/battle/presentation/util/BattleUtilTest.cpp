/*
 * Covers the battle's waits and the records they share, the camera fitting, and the handle through
 * which battle code loads assets. The wait tests count frames and look into the record pool
 * between them. The camera tests feed plain numbers to the static calculations first and then
 * check them on a small node tree. The asset tests put a recording loader into the battle manager,
 * so the order of loads and unloads can be compared and each answer given at a chosen moment.
 */
#include "battle/presentation/util/BattleUtil.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/camera/CameraViews.h"
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Camera.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

class BattleWaits : public Testing::EngineTest {
protected:
    /// Frames the routine takes to end, 0 when it ends at its start.
    int FramesOf(Routine routine) {
        const RoutineHandle handle = StartDetached(std::move(routine));
        int frames = 0;
        // The limit turns a routine that does not end into a wrong count of 1000 instead of a test
        // that hangs.
        while (handle.IsRunning() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(BattleWaits, AWaitWhoseEndHasComeTakesNoFrame) {
    EXPECT_EQ(FramesOf(BattleUtil::WaitForSeconds(0)), 0);
    EXPECT_EQ(FramesOf(BattleUtil::WaitForSeconds(-1)), 0);
    EXPECT_EQ(FramesOf(BattleUtil::WaitUntil([] { return true; })), 0);
    EXPECT_EQ(FramesOf(BattleUtil::WaitWhile([] { return false; })), 0);
}

TEST_F(BattleWaits, ATimeLastsUntilTheFrameTimesReachIt) {
    // 15 frames for half a second puts one frame at about 1/30 second.
    EXPECT_EQ(FramesOf(BattleUtil::WaitForSeconds(0.5f)), 15);
    EXPECT_EQ(FramesOf(BattleUtil::WaitForSeconds(FrameSeconds)), 1);
}

TEST_F(BattleWaits, AConditionIsLookedAtOncePerFrameUntilItTurns) {
    int asked = 0;
    // The condition is first asked at the start of the routine, so three looks take two frames:
    // asked is 1 after the start, 2 after the first Step and 3 after the second.
    const RoutineHandle until = StartDetached(BattleUtil::WaitUntil([&asked] { return ++asked >= 3; }));
    bool busy = true;
    const RoutineHandle whilst = StartDetached(BattleUtil::WaitWhile([&busy] { return busy; }));
    Step();
    EXPECT_TRUE(until.IsRunning());
    Step();
    EXPECT_FALSE(until.IsRunning());
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(whilst.IsRunning());
    busy = false;
    Step();
    EXPECT_FALSE(whilst.IsRunning());
}

TEST_F(BattleWaits, RecordsAreSharedOutAndComeBackInTheOrderTheirWaitsEnd) {
    WaitForYields& pool = BattleUtil::Yields();
    // The sizes checked below are absolute, so the pool must hold nothing at the start.
    ASSERT_TRUE(pool.StackWaitFor.empty());
    bool firstDone = false;
    bool secondDone = false;
    const RoutineHandle first = StartDetached(BattleUtil::WaitUntil([&] { return firstDone; }));
    const RoutineHandle second = StartDetached(BattleUtil::WaitUntil([&] { return secondDone; }));
    EXPECT_TRUE(pool.StackWaitFor.empty()) << "two waits at once take two records";
    // The later wait ends first, so that the order of return can be told from the order of
    // starting.
    secondDone = true;
    Step();
    ASSERT_EQ(pool.StackWaitFor.size(), 1u);
    const auto secondRecord = pool.StackWaitFor[0];
    firstDone = true;
    Step();
    ASSERT_EQ(pool.StackWaitFor.size(), 2u);
    EXPECT_EQ(pool.StackWaitFor[0], secondRecord) << "the one that ended first";
    // A returned record has to be blank, or the next wait to take it would begin with the
    // condition or time of the last one.
    for (const auto& record : pool.StackWaitFor) {
        EXPECT_FALSE(record->Func);
        EXPECT_FALSE(record->Res);
        EXPECT_EQ(record->Sec, 0);
    }

    // Both records are in the pool and the second wait's is at index 0, so taking from the front
    // yields that one and leaves one behind.
    const auto reused = pool.Pop({}, true, 2);
    EXPECT_EQ(reused, secondRecord) << "taken from the front";
    EXPECT_TRUE(reused->Res);
    EXPECT_EQ(reused->Sec, 2);
    EXPECT_EQ(pool.StackWaitFor.size(), 1u);
}

TEST_F(BattleWaits, AStoppedWaitKeepsItsRecordAndThePoolMakesAnother) {
    WaitForYields& pool = BattleUtil::Yields();
    // A stopped routine does not reach its end, where the record would go back. The pool therefore
    // stays empty, and after the next wait it holds one record and not two.
    RoutineHandle stopped = StartDetached(BattleUtil::WaitForSeconds(5));
    stopped.Stop();
    Step();
    EXPECT_TRUE(pool.StackWaitFor.empty());
    EXPECT_EQ(FramesOf(BattleUtil::WaitForSeconds(FrameSeconds)), 1);
    EXPECT_EQ(pool.StackWaitFor.size(), 1u);
}

TEST(CameraFit, TheFieldOfViewFollowsTheScreenDownToTheMinimumCriterion) {
    const FitAspectCamera::Criterion wide{{16, 9}, 40};
    const FitAspectCamera::Criterion narrow{{4, 3}, 50};
    struct Case {
        float aspect;
        float expected;
    };
    // From 4:3 to 16:9 the view falls from 50 to 40, or 22.5 for each unit of aspect. At aspect 1
    // that line gives 50 + 22.5 / 3 = 57.5, and the result must be 57. Aspect 2 is wider than 16:9
    // and stays at 40.
    for (const Case& c : {Case{4.0f / 3, 50}, Case{16.0f / 9, 40}, Case{2, 40}, Case{1, 57}}) {
        EXPECT_EQ(FitAspectCamera::CalcFieldOfView(wide, narrow, c.aspect), c.expected) << c.aspect;
    }
}

TEST(CameraFit, ThePositionShareFoldsBackAboveTheMaximumAndRunsOnBelowTheMinimum) {
    const RepositionCameraView::Position min{40, Vec3(0)};
    const RepositionCameraView::Position max{60, Vec3(10)};
    struct Case {
        float view;
        float share;
    };
    // The plain share is (view - 40) / 20. Below the minimum it is kept: 30 gives -0.5. Above the
    // maximum the results fit one minus the fraction: 65 gives 1.25 and so 0.75, and 80 gives
    // exactly 2 and so 1.
    for (const Case& c : {Case{40, 0}, Case{60, 1}, Case{50, 0.5f}, Case{65, 0.75f}, Case{80, 1}, Case{30, -0.5f}}) {
        EXPECT_FLOAT_EQ(RepositionCameraView::Share(min, max, c.view), c.share) << c.view;
    }
}

class CameraViews : public Testing::ContentTest {};

TEST_F(CameraViews, FittingSetsEveryCameraAndLeavesTheNodeAndRepositioningMovesByTheView) {
    const Ref<Node> root = Make(R"(
Stage:
  children:
    Eye: {Camera: {orthographic: false}}
    Upper: {Camera: {orthographic: false}}
    Fit: {FitAspectCamera: {cameras: [Eye, Upper], mini: {aspect: [16, 9], view: 40}, max: {aspect: [4, 3], view: 50}}}
    Scenery: {RepositionCameraView: {min: {view: 40, pos: [0, 1, 0]}, max: {view: 60, pos: [0, 5, 0]}}}
)");
    // A portrait screen is narrower than both criteria.
    const float expected = FitAspectCamera::CalcFieldOfView({{16, 9}, 40}, {{4, 3}, 50}, 750.0f / 1334);
    // Read before the test takes a Step, so the cameras must have been fitted by the time Make
    // returns.
    for (const char* name : {"Eye", "Upper"}) {
        EXPECT_EQ(root->Find(name)->GetComponent<Camera>()->FieldOfView(), expected) << name;
    }
    Step();
    // The component is gone a frame later, but its node can still be found.
    EXPECT_FALSE(root->Find("Fit")->GetComponent<FitAspectCamera>());

    const Ref<Camera> eye = root->Find("Eye")->GetComponent<Camera>();
    // A view of 50 lies halfway between 40 and 60, so y lands halfway between 1 and 5, at 3.
    eye->SetFieldOfView(50);
    const Ref<Node> scenery = root->Find("Scenery");
    scenery->GetComponent<RepositionCameraView>()->ReUpdate(eye);
    EXPECT_EQ(scenery->LocalPosition(), Vec3(0, 3, 0));
}

/// A loader that records what it is asked and answers when told.
class RecordingLoader final : public IBtlABResMgr {
public:
    using IBtlABResMgr::Load;
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override {
        calls.push_back("load " + path);
        // The path is kept in the holder, since Unload is given nothing else to name the asset by.
        holder->BundleName = path;
        pending.emplace_back(holder, std::move(result));
    }
    void Unload(const ABResHolder& holder) override { calls.push_back("unload " + holder->BundleName); }
    void Dispose() override {}

    // Answers the oldest request still pending; there has to be one. The asset and the Loaded flag
    // are set before the callback runs, so the callback sees a finished holder.
    void Answer(const std::shared_ptr<Asset>& asset) {
        // Copied out before the erase, which would otherwise destroy the callback about to be
        // called.
        auto [holder, result] = pending.front();
        pending.erase(pending.begin());
        holder->SetAsset(asset);
        holder->Loaded = true;
        result(asset);
    }

    std::vector<std::string> calls;
    std::vector<std::pair<ABResHolder, Action<const std::shared_ptr<Asset>&>>> pending;
};

class BattleResourceHandle : public Testing::EngineTest {
protected:
    BattleResourceHandle() {
        manager = Spawn<BattleManager>("Battle");
        // The handles in these tests are given no loader themselves; their requests arrive here
        // through the manager.
        manager->AssetBundleLoader = loader;
    }

    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    Ref<BattleManager> manager;
};

TEST_F(BattleResourceHandle, ANewLoadGivesBackTheOneBeforeAndReportsWhatArrives) {
    BtlAssetBundleResourceCtrl<TextAsset> handle;
    handle.Unload();
    EXPECT_TRUE(loader->calls.empty()) << "an empty handle has nothing to give back";
    EXPECT_FALSE(handle.IsLoaded());

    handle.Load("A.bytes");
    const auto first = handle.Data;
    int arrived = 0;
    handle.Load("B.bytes", [&arrived](AssetHandle<TextAsset> text) { arrived += text ? 1 : 0; });
    // A is given back although its answer has not come, and before B is asked for.
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"load A.bytes", "unload A.bytes", "load B.bytes"}));
    EXPECT_NE(handle.Data, first) << "a holder of its own for every load";
    EXPECT_FALSE(handle.IsLoaded());
    EXPECT_FALSE(handle.Ready());

    // Drops the request for A, because Answer serves the front of the list and B is the one to be
    // answered.
    loader->pending.erase(loader->pending.begin());
    loader->Answer(std::make_shared<TextAsset>());
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(handle.IsLoaded());
    EXPECT_TRUE(handle.Ready());
    EXPECT_TRUE(handle.Resource());

    handle.Dispose();
    EXPECT_EQ(loader->calls.back(), "unload B.bytes");
    EXPECT_FALSE(handle.Data);
}

TEST_F(BattleResourceHandle, ALoadThatFindsNothingIsLoadedButNotReady) {
    BtlAssetBundleResourceCtrl<TextAsset> handle;
    handle.Load("Missing.bytes");
    // A null answer still ends the load: IsLoaded tells that an answer came, Ready that there is
    // an asset.
    loader->Answer(nullptr);
    EXPECT_TRUE(handle.IsLoaded());
    EXPECT_FALSE(handle.Ready());

    manager->AssetBundleLoader = nullptr;
    bool answered = false;
    // The flag is checked right after the call with no Step between, so the callback has to run
    // inside Load.
    handle.Load("Other.bytes", [&answered](AssetHandle<TextAsset>) { answered = true; });
    EXPECT_TRUE(answered) << "without a loader the load is over at once";
    EXPECT_TRUE(handle.IsLoaded());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
