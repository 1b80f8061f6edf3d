/*
 * Checks the life of nodes and components: the order of their hooks, copying, scene loading,
 * anchored rectangles and reparenting. Each Probe hook adds its node's name and its own to one
 * global string, which TakeHooks returns and empties, so a test sees just what ran since the last
 * call. Destroying and loading are completed by a step, so a test has to call Step before it looks
 * at their outcome.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

std::string hooks;

struct IMarker {
    virtual ~IMarker() = default;
};

struct Link {
    Ref<Node> target;
    RECORD(Link, target);
};

class Probe : public IMarker, public Component {
    DESCRIBED(Probe, Component);

public:
    void SetValue(int number) { value = number; }

    int value = 0;
    Ref<IMarker> peer;
    std::vector<Link> links;

private:
    void Note(const char* hook) const { hooks += Owner().Name() + "." + hook + " "; }
    void WhenCreated() override { Note("create"); }
    void WhenEnabled() override { Note("enable"); }
    void WhenStarted() override { Note("start"); }
    void EachFrame() override { Note("frame"); }
    void EachLateFrame() override { Note("late"); }
    void WhenDisabled() override { Note("disable"); }
    void WhenDestroyed() override { Note("destroy"); }
    void WhenQuitting() override { Note("quit"); }
};

DESCRIBE(Probe) {
    FIELDS(value, peer, links);
    METHODS(SetValue);
}

std::string TakeHooks() {
    return std::exchange(hooks, "");
}

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() {
        // The string outlives the fixture, so hooks left over from one test would otherwise show
        // up in the next.
        hooks.clear();
        Scenes::SetSource([](const std::string& name) {
            auto scene = std::make_shared<Template>();
            scene->AddRoot(name)->AddComponent<Probe>();
            return name == "Unknown" ? nullptr : scene;
        });
    }
};

TEST_F(SceneTest, HooksRunInOrderFromFirstActivationToTheEndOfTheLastFrame) {
    const Ref<Node> parent = Node::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    const Ref<Probe> child = parent->AddChild("c")->AddComponent<Probe>();
    EXPECT_EQ(TakeHooks(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeHooks(), "p.create p.enable c.create c.enable ");
    // Both nodes live through one more whole frame, start included. The second Destroy adds
    // nothing: disable and destroy come once for each node, after the last late hook.
    Destroy(parent);
    Destroy(parent);
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(TakeHooks(), "p.start c.start p.frame c.frame p.late c.late p.disable c.disable p.destroy c.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AReenabledComponentGetsOneFrameAndNoSecondStart) {
    const Ref<Probe> probe = Spawn<Probe>("p");
    Step();
    // With 0 the component goes off and on within one frame, with 2 it misses two frames. In both
    // cases the next step must run it once, not twice, and without another start.
    for (const int framesOff : {0, 2}) {
        probe->SetEnabled(false);
        Step(framesOff);
        probe->SetEnabled(true);
        TakeHooks();
        Step();
        EXPECT_EQ(TakeHooks(), "p.frame p.late ");
    }
}

TEST_F(SceneTest, QuittingComesBeforeDisableAndDestroy) {
    Spawn<Probe>("p");
    TakeHooks();
    Restart();
    EXPECT_EQ(TakeHooks(), "p.quit p.disable p.destroy ");
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Node> outside = Node::Create("outside");
    const Ref<Probe> original = Spawn<Probe>("root");
    const Ref<Node> child = original->Owner().AddChild("child");
    original->peer = child->AddComponent<Probe>();
    // The child lies inside the tree that is copied and the outside node does not, so the copy's
    // first link must lead to its own child and its second to the same outside node as before.
    original->links = {{child}, {outside}};
    TypeRegistry::Find("Probe")->FindMethod("SetValue")->call(*original, {.integer = 7});

    const Ref<Probe> copy = Instantiate(original, outside);
    EXPECT_EQ(copy->Owner().Path(), "outside/root(Clone)");
    EXPECT_EQ(copy->value, 7);
    EXPECT_TRUE(copy->peer == copy->Owner().Find("child")->GetComponent<IMarker>());
    EXPECT_TRUE(copy->links[0].target == copy->Owner().Child(0));
    EXPECT_TRUE(copy->links[1].target == outside);
}

TEST_F(SceneTest, ACopyKeepsItsTemplateAlive) {
    auto source = std::make_shared<Template>();
    const Ref<Node> root = source->AddRoot("t");
    const Ref<Node> copy = Instantiate(root);
    source.reset();
    // The test has given up its own hold, so the copy is what keeps the template and its root
    // alive.
    EXPECT_TRUE(root);
    Destroy(copy);
    Step();
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, LoadingAloneUnloadsAllButSurvivors) {
    EXPECT_FALSE(Scenes::Load("Unknown", Scenes::LoadMode::Alone));
    Scenes::Load("A", Scenes::LoadMode::Alone);
    Scenes::Load("B", Scenes::LoadMode::Additive);
    EXPECT_TRUE(Scenes::IsValid("B"));
    // Load makes a scene valid at once, but it counts as loaded only after a step.
    EXPECT_FALSE(Scenes::IsLoaded("B"));
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "A");

    Scenes::KeepAcrossLoads(Scenes::RootsOf("B").at(0));
    Scenes::Load("C", Scenes::LoadMode::Alone);
    Step();
    EXPECT_FALSE(Scenes::IsValid("A"));
    EXPECT_FALSE(Scenes::Find("A"));
    EXPECT_TRUE(Scenes::Find("/B"));

    Scenes::Unload("C");
    Step();
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 1u);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> bar = parent->AddChild("bar");
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetOffsets({10, -50}, {-10, 0});
    EXPECT_EQ(bar->Position(), Vec3(0));

    parent->SetSize({200, 100});
    // The parent's top edge runs from -100 to 100 at height 50. The offsets draw the ends in to
    // -90 and 90 and put the lower side at 0, which gives 180 by 50. Position is that of the
    // pivot, the middle of the upper side.
    EXPECT_EQ(bar->Size(), Vec2(180, 50));
    EXPECT_EQ(bar->Position(), Vec3(0, 50, 0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlace) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    const Ref<Node> node = Node::Create("node");
    node->SetLocalPosition({10, 4, 0});

    node->SetParent(parent, Keep::World);
    // The node lies (0, 4) from the parent; turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0). The z scale of 0 cannot be divided by, yet z must come out
    // as 0.
    EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
    node->SetParent(nullptr, Keep::Local);
    EXPECT_LT(glm::distance(node->Position(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_THROW(node->SetParent(node->AddChild("child")), std::logic_error);
}

} // namespace
} // namespace Engine
