#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetBundleFacade.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "framework/assets/PackedBundles.h"
#include "framework/assets/PrefabController.h"
#include "support/BundleTest.h"
#include "support/MainSceneTest.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives a PrefabController a place in a node tree. Describing the field lets the test fill it from
// the inline text.
class PrefabOwner final : public Component {
    DESCRIBED(PrefabOwner, Component);

public:
    PrefabController Holder;
};

DESCRIBE(PrefabOwner) {
    FIELDS(Holder);
}

class ResourceHoldersTest : public Testing::MainSceneTest {
protected:
    ResourceHoldersTest() {
        // Both templates are made in memory. "Things/Missing.prefab" is deliberately never
        // provided, so loading it fails.
        bundles->Provide("Things/One.prefab", MakeTemplate("One: {}"));
        bundles->Provide("Things/Two.prefab", MakeTemplate("Two: {}"));
    }

    AssetBundleResourceCtrl<Node> first;
    AssetBundleResourceCtrl<Node> second;
};

TEST_F(ResourceHoldersTest, ABundleGoesAtTheEndOfTheFrameInWhichItsLastHolderLetGo) {
    first.Load("Things/One.prefab");
    second.Load("Things/One.prefab");
    Step(2);
    EXPECT_EQ(first.Resource()->Name(), "One");

    first.Unload();
    Step();
    // For a moment nobody holds the bundle, but first takes it again within the same frame. As
    // holders are counted at the frame's end, nothing is unloaded and nothing has to be loaded
    // twice.
    second.Unload();
    first.Load("Things/One.prefab");
    Step();
    EXPECT_THAT(bundles->unloaded, IsEmpty());

    first.Dispose();
    // Even the last holder's release does not act at once, so code later in the frame can still
    // use the resource.
    EXPECT_THAT(bundles->unloaded, IsEmpty());
    Step();
    EXPECT_THAT(bundles->unloaded, ElementsAre("One"));
}

TEST_F(ResourceHoldersTest, OnlyTheAnswerForThePathThatIsHeldCounts) {
    std::vector<std::string> answers;
    const auto note = [&](Ref<Node> root) { answers.push_back(root ? root->Name() : "null"); };
    first.Load("Things/One.prefab", note);
    first.Load("Things/Two.prefab", note);
    first.Load("Things/Two.prefab", note);
    second.Load("Things/Missing.prefab", note);
    Step(2);
    // Three loads on first give one answer: the one for One is dropped because the path changed,
    // and asking for Two again adds none. The missing bundle answers with null.
    EXPECT_THAT(answers, ElementsAre("Two", "null"));
    // IsLoaded tells that a path is held, Ready that its resource is there. A failed load has the
    // first without the second.
    EXPECT_TRUE(second.IsLoaded() && !second.Ready());

    // An empty path is ignored: second goes on holding the missing one, note is not called, and
    // the requests stay at three, for One, Two and Missing.
    second.Load("", note);
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_EQ(bundles->requested.size(), 3u);

    const RoutineHandle waiting = StartDetached(second.LoadCoroutine("Things/One.prefab"));
    // The routine is waiting for an answer that no longer counts. It has to end all the same, or
    // whoever awaits it would hang.
    second.Unload();
    Step(2);
    EXPECT_FALSE(waiting.IsRunning() || second.Ready());
}

TEST_F(ResourceHoldersTest, TheManagerTakesItsBundlesWithItNewestFirst) {
    first.Load("Things/One.prefab");
    second.Load("Things/Two.prefab");
    Destroy(AssetBundleResourceMgr::Instance()->Owner());
    Step();
    // The manager has already unloaded everything, Two before One. A holder that lets go
    // afterwards must not unload One a second time.
    first.Unload();
    Step();
    EXPECT_THAT(bundles->unloaded, ElementsAre("Two", "One"));
}

TEST_F(ResourceHoldersTest, ATemplateIsCopiedOnceWhenItIsFirstNeeded) {
    const auto owner =
        Make<PrefabOwner>("A: {PrefabOwner: {Holder: {prefab: Common/Card, parent: ., isDefaultActive: false}}}");
    // The first call only makes the copy, inactive as isDefaultActive asks. The second finds that
    // copy and activates it, without making another.
    owner->Holder.InstantiateOrSetActive();
    const Ref<Node> copy = owner->Owner().Find("Card");
    EXPECT_FALSE(copy->ActiveSelf());
    owner->Holder.InstantiateOrSetActive();
    EXPECT_TRUE(copy->ActiveSelf());
    owner->Holder.Dispose();
    // The copy leaves the tree at the end of the frame, so the children are counted after a Step.
    Step();
    EXPECT_EQ(owner->Owner().ChildCount(), 0);
    EXPECT_EQ(PrefabController().GameObjectInstance(), nullptr);
}

using AssetFacadeTest = Testing::BundleTest;

TEST_F(AssetFacadeTest, WhatWasMeasuredIsPreloadedAndThenCountsNoMore) {
    LogOn();
    AssetBundleFacade facade;
    facade.GetAssetDownloadSize();
    StepUntil([&] { return facade.IsCheckedDownloadSize(); });

    int64_t announced = 0;
    const Flag done;
    facade.AssetBundle_defaultPreload([&](int64_t bytes) { announced = bytes; }, {}, done.Setter(), 0);
    StepUntil([&] { return static_cast<bool>(done); });
    EXPECT_GT(announced, 0);
    EXPECT_THAT(Fetched(), testing::IsSupersetOf({"One", "Ping", "Book"}));

    AssetBundleFacade next;
    // Without this reset the StepUntil below would return at once on the flag left by the first
    // preload.
    done.Set(false);
    next.AssetBundle_defaultPreload([&](int64_t bytes) { announced = bytes; }, {}, done.Setter(), 0);
    StepUntil([&] { return static_cast<bool>(done); });
    // announced still held the first size, so a zero shows that the callback was called again and
    // found nothing left to fetch.
    EXPECT_EQ(announced, 0);
}

} // namespace
} // namespace Tamsel
