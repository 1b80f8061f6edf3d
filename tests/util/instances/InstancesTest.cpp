/*
 * Checks three ways to reach one shared object: a component that is looked up in the scene or
 * created on demand, one that registers itself when spawned, and values behind static handles that
 * end with an owner node. Destroy takes effect in a later Step, so each test steps before it looks
 * again.
 */
#include "support/EngineTest.h"
#include "util/instances/SingltonSafe.h"
#include "util/instances/StaticClassInScene.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Tamsel {
namespace {

class Manager : public SingltonSafe<Manager> {
    // The && asks for Instance() only during shutdown, when it must be empty; at other times the
    // lookup could create a new Manager.
    void WhenDestroyed() override { EXPECT_FALSE(Runtime::IsShuttingDown() && Instance()); }
};

class Unique : public UniqueInstanceObject<Unique> {};

struct Module {
    void Dispose() const { *disposed += name; }

    std::string name;
    Cell<std::string> disposed;
};

using InstancesTest = Testing::EngineTest;

TEST_F(InstancesTest, ASingletonIsFoundInTheSceneOrElseCreated) {
    const Ref<Manager> placed = Spawn<Manager>();
    EXPECT_TRUE(Manager::Instance() == placed);
    Destroy(placed);
    Step();
    EXPECT_THAT(Manager::Instance()->Owner().Name(), testing::StartsWith("(singleton) Tamsel::"));
    EXPECT_EQ(Scenes::FindComponents<Manager>().size(), 1u);
}

TEST_F(InstancesTest, OnlyTheFirstUniqueObjectIsRegistered) {
    const Ref<Unique> first = Spawn<Unique>();
    Destroy(Spawn<Unique>());
    Step();
    Spawn<Unique>();
    EXPECT_TRUE(Unique::Instance() == first);
    Destroy(first);
    Step();
    // The third object is still there, but it does not inherit the place.
    EXPECT_FALSE(Unique::Instance());
}

TEST_F(InstancesTest, SceneStaticsAreDisposedNewestFirstWithTheirOwner) {
    const Ref<Unique> owner = Spawn<Unique>();
    StaticClassInSceneMgr::Install(owner);
    const Cell<std::string> disposed;
    StaticClassInScene<Module> older;
    StaticClassInScene<Module> newer;
    older.Entity() = {"a", disposed};
    newer.Entity() = {"b", disposed};
    Destroy(owner);
    Step();
    EXPECT_EQ(*disposed, "ba");
    // Access after disposal gives a fresh default Module.
    EXPECT_EQ(older.Entity().name, "");
}

} // namespace
} // namespace Tamsel
