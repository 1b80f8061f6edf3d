/*
 * Checks a pool that hands out copies of a prefab and takes them back, and a spawner that draws
 * from it when it is switched on. A copy returns through the pool or through PrefabPoolNode, which
 * needs only the copy. The tests count the idle copies or all live nodes, after a Step where
 * destruction has to take effect.
 */
#include "util/pooling/PrefabPooler.h"

#include "support/ContentTest.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabSpawnObject.h"

namespace Tamsel {
namespace {

class PrefabPoolerTest : public Testing::ContentTest {
protected:
    // The folder "." keeps idle copies directly under the pool's node, where Idle counts them.
    void MakePool(std::string_view fields = "") {
        pool = Make<PrefabPooler>(
            fmt::format("Pool: {{PrefabPooler: {{accessName: Pops, objectFolder: ., {}}}}}", fields));
    }

    // Built inactive, because switching it on spawns at once and the template must be set by then.
    Ref<PrefabSpawnObject> MakeSpawner(std::string_view fields) {
        const auto spawner = Make<PrefabSpawnObject>(
            fmt::format("Spawner: {{active: false, pos: [7, 0], PrefabSpawnObject: {{poolerAccessName: Pops, {}}}, "
                        "PrefabSpawnPlayModule: {{}}}}",
                        fields));
        spawner->SetTemplate(prefab);
        spawner->Owner().SetActive(true);
        return spawner;
    }

    int Idle() const { return pool->Owner().ChildCount(); }

    // Declared before prefab, which is initialised from it.
    std::shared_ptr<Template> asset = MakeTemplate("Pop: {pos: [1, 2], scale: 3, Animator: {Action: wait 0.5}}");
    Ref<Node> prefab = asset->Root();
    Ref<PrefabPooler> pool;
};

TEST_F(PrefabPoolerTest, ReusesFirstInFirstOutAndSkipsWhatWasSpoiltWhileIdle) {
    MakePool();
    std::vector<Ref<Node>> spawned;
    for (int count = 0; count < 5; ++count) {
        spawned.push_back(pool->Spawn(prefab));
    }
    for (const Ref<Node>& each : spawned) {
        each->SetLocalScale(Vec3(9));
        EXPECT_TRUE(PrefabPoolNode::Despawn(each));
    }
    // Copy 2 is returned twice, 0 is destroyed and 1 is switched on while idle. That leaves 2, 3
    // and 4, in the order of their return.
    pool->Despawn(spawned[2]);
    Destroy(spawned[0]);
    spawned[1]->SetActive(true);
    Step();

    const Ref<Node> parent = Node::Create("Parent");
    for (const int index : {2, 3, 4}) {
        EXPECT_EQ(pool->Spawn(prefab, parent), spawned[index]);
    }
    // A reused copy comes out switched off, and its scale of 9 is back at the prefab's 3.
    EXPECT_TRUE(spawned[2]->Parent() == parent && !spawned[2]->ActiveSelf());
    EXPECT_EQ(spawned[2]->LocalScale().x, 3);
    EXPECT_NE(pool->Spawn(prefab), spawned[2]) << "handed back twice, it is still handed out once";
    Step();
    // The copy switched on while idle was destroyed, not handed out.
    EXPECT_EQ(spawned[1], nullptr);
}

TEST_F(PrefabPoolerTest, CopiesTheLiveFirstInstanceAndTakesOnlyThatBackBeyondTheLimit) {
    MakePool("limit: 1");
    const Ref<Node> first = pool->Spawn(prefab);
    first->AddChild("Mark");
    const Ref<Node> second = pool->Spawn(prefab);
    const Ref<Node> third = pool->Spawn(prefab);
    EXPECT_TRUE(second->Name() == "Pop" && second->Find("Mark"));
    // The second copy fills the single place and the third is destroyed. The first is kept beyond
    // the limit, as new copies are made from it.
    for (const Ref<Node>& each : {second, third, first}) {
        pool->Despawn(each);
    }
    Step();
    EXPECT_TRUE(first && second && !third);
}

TEST_F(PrefabPoolerTest, PreloadsAndClearsWithAMasterCopy) {
    MakePool("storageOriginal: true");
    const int before = Node::LiveCount();
    pool->Preload(prefab, 5);
    Step();
    EXPECT_EQ(Idle(), 5);
    // Five idle copies and the master. Clear later removes the master and the four still idle,
    // which leaves the one handed out.
    EXPECT_EQ(Node::LiveCount(), before + 6);
    const Ref<Node> handedOut = pool->Spawn(prefab);
    pool->Clear();
    Step();
    EXPECT_TRUE(handedOut);
    EXPECT_EQ(Node::LiveCount(), before + 1);
}

TEST_F(PrefabPoolerTest, WithoutAPoolObjectsAreDestroyedOrStayWhereTheyAre) {
    MakePool();
    const Ref<Node> orphan = PrefabPooler::FindOrSimpleGanarator("Pops")->Spawn(prefab);
    Destroy(pool->Owner());
    Step();
    const Ref<Node> plain = PrefabPooler::FindOrSimpleGanarator("Pops")->Spawn(prefab);
    // The result tells whether the node came from a pool. The orphan did, but its pool is gone and
    // it stays active; the plain one is destroyed.
    EXPECT_TRUE(PrefabPoolNode::Despawn(orphan));
    EXPECT_FALSE(PrefabPoolNode::Despawn(plain));
    Step();
    EXPECT_TRUE(orphan->ActiveSelf() && !plain);
}

TEST_F(PrefabPoolerTest, AOneShotReturnsOnceAndSwitchesItsSpawnerOff) {
    MakePool();
    for (const char* fields : {"oneshot: true", "autoDisable: true", "oneshot: true, bindChild: false"}) {
        const auto spawner = MakeSpawner(fields);
        // The new spawner has taken the copy that the previous row left idle.
        EXPECT_EQ(Idle(), 0);
        StepSeconds(0.7f);
        EXPECT_FALSE(spawner->Owner().ActiveSelf()) << fields;
        EXPECT_EQ(Idle(), 1) << fields;
    }
}

TEST_F(PrefabPoolerTest, ASpawnerOffersItsCopyAsAModuleAndNeverPoolsADyingOne) {
    MakePool();
    const auto spawner = MakeSpawner("");
    EXPECT_EQ(spawner->Entity()->Parent()->Name(), "Empty");
    const auto module = PlayModuleCtrlUtil::GetCtrlModule(spawner->Owner());
    const Flag ended;
    module->Play();
    module->OnAnimationEnd().Add(ended.Setter());
    StepSeconds(0.7f);
    EXPECT_TRUE(ended);

    PrefabSpawnObject::FindADisable(spawner->Owner());
    EXPECT_EQ(Idle(), 1);
    spawner->Owner().SetActive(true);
    // The copy taken on reactivation dies with its spawner, so the pool stays empty.
    Destroy(spawner->Owner());
    Step();
    EXPECT_EQ(Idle(), 0);
}

} // namespace
} // namespace Tamsel
