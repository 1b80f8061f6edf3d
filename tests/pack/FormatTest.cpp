/*
 * Checks how content written as YAML turns into nodes and components, and how mistakes in it are
 * reported. The sample types give the reader fields of many kinds to fill, from small integers and
 * flags to maps, records, typed lists and links. A test builds a document with Make and compares
 * the fields, or passes a broken one to RefusalOf and compares the message. The state lister lets
 * a sample bell answer for animator states, which one of the refusals needs.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/Layers.h"
#include "pack/core/Extensions.h"
#include "pack/nodes/NodeDraft.h"
#include "support/ContentTest.h"

namespace {

using namespace Engine;
using Pack::Doc;
using testing::ElementsAre;
using testing::HasSubstr;

// Its values are single bits, so names can be joined: top-left|TopRight reads as 1 | 2 = 3. As a
// map's key a value may also be written as its number, as 2 is for TopRight in Weights.
ENUM(Corner, uint8_t, None, TopLeft = 1, TopRight = 2);

// No component itself, so a link to it is met by a component that also derives from it, as
// SampleBell does.
struct IRings {
    virtual ~IRings() = default;
};

class SampleBell final : public Component, public IRings {
    DESCRIBED(SampleBell, Component);

public:
    std::vector<std::string> Tunes;
};

class SampleRule : public Object {
    DESCRIBED(SampleRule, Object);
};

class SampleCountRule final : public SampleRule {
    DESCRIBED(SampleCountRule, SampleRule);

public:
    int Count = 0;
    Ref<Node> Subject;
};

// A lone name stands for the whole record and goes to its first field: Holder: Rowb sets Target.
struct SampleHolder {
    Ref<Node> Target;
    bool Shown = true;
    RECORD(SampleHolder, Target, Shown);
};

class SampleValues final : public Component {
    DESCRIBED(SampleValues, Component);

public:
    // Written as small, without the underscore. It takes -128 to 127, and 128 is refused as not
    // fitting.
    int8_t _small = 7;
    Corner Corners = Corner::None;
    Color Tint;
    Vec3 Offset;
    // Starts out set, so that the test can tell that ~ empties it.
    std::optional<std::string> Note = "default";
    std::map<Corner, std::vector<float>> Weights;
    std::vector<std::shared_ptr<SampleRule>> Rules;
};

class SampleLinks final : public Component {
    DESCRIBED(SampleLinks, Component);

public:
    Ref<IRings> Bell;
    Ref<SampleBell> Tuned;
    std::vector<Ref<Node>> Nodes;
    SampleHolder Holder;
};

DESCRIBE(SampleBell) {
    FIELDS(Tunes);
}

DESCRIBE(SampleRule) {}

DESCRIBE(SampleCountRule) {
    FIELDS(Count, Subject);
}

DESCRIBE(SampleValues) {
    FIELDS(_small, Corners, Tint, Offset, Note, Weights, Rules);
}

DESCRIBE(SampleLinks) {
    FIELDS(Bell);
    OPTIONAL_FIELDS(Tuned, Nodes, Holder);
    type.States("Tuned", {"In", "Out"});
}

// Tells the packer which states a node with a SampleBell offers: the names in its Tunes. A node
// without one gets nullopt, which is not the same as an empty list.
const Pack::StateLister tunes([](const Pack::NodeDraft& node, Pack::Job& job) -> Pack::StateLister::States {
    if (!node.Has("SampleBell")) {
        return std::nullopt;
    }
    return job.Read<std::vector<std::string>>(node.Components()["SampleBell"]["Tunes"]);
});

class ContentFormatTest : public Testing::ContentTest {};

TEST_F(ContentFormatTest, ReadsValuesInTheirTerseForms) {
    const auto values = Make<SampleValues>(R"(
Root:
  SampleValues:
    small: -128
    corners: top-left|TopRight
    Tint: "#ff0000"
    Offset: [1, 2]
    Note: ~
    Weights: {TopLeft: 0.5, 2: [1, 2]}
    Rules: [{}, {type: SampleCountRule, Count: 0x10, Subject: Child}]
  children: {Child: {}})");

    EXPECT_EQ(values->_small, -128);
    EXPECT_EQ(static_cast<int>(values->Corners), 3);
    EXPECT_EQ(values->Tint, Color::Red);
    EXPECT_EQ(values->Offset, Vec3(1, 2, 0));
    EXPECT_FALSE(values->Note);
    EXPECT_THAT(values->Weights[Corner::TopLeft], ElementsAre(0.5f));
    EXPECT_THAT(values->Weights[Corner::TopRight], ElementsAre(1, 2));
    const auto& rule = dynamic_cast<SampleCountRule&>(*values->Rules.at(1));
    EXPECT_EQ(rule.Count, 16);
    EXPECT_EQ(rule.Subject, values->Owner().Find("Child"));
}

TEST_F(ContentFormatTest, PlacesNodesByAnchorAndInset) {
    // The parent spans -100 to 100 by -50 to 50. In the second case the left edge is -100 + 4 =
    // -96 and the lower one 50 - 4 - 20 = 26. Four insets count left, top, right, bottom: 200 - 1
    // - 3 = 196 wide and 100 - 2 - 4 = 94 high.
    const std::pair<const char*, Rect> cases[] = {
        {"{size: [20, 10], pos: [5, 0]}", {-5, -5, 20, 10}},
        {"{anchor: top-left, size: 20, inset: 4}", {-96, 26, 20, 20}},
        {"{inset: [1, 2, 3, 4]}", {-99, -46, 196, 94}},
        {"{anchor: bottom-stretch, height: 30, inset: [10, 5]}", {-90, -45, 180, 30}},
        {"{anchor: right, pivot: left, size: 10}", {100, -5, 10, 10}},
        {"{anchor: [0, 0, 0.5, 1], size: 99}", {-100, -50, 100, 100}},
    };
    for (const auto& [keys, expected] : cases) {
        const Ref<Node> child = Make(fmt::format("Root: {{size: [200, 100], children: {{A: {}}}}}", keys))->Child(0);
        const Vec2 corner = child->LocalToWorld(Vec3(child->LocalRect().Min(), 0));
        EXPECT_EQ(Rect::FromCorners(corner, corner + child->Size()), expected) << keys;
    }
}

TEST_F(ContentFormatTest, RepeatsNodesAndFindsThemByNameAndWildcard) {
    const auto links = Make<SampleLinks>(R"(
Root:
  layer: Board
  children:
    Panel: {SampleLinks: {Bell: Bell, Nodes: [., Row*/Cell2], Holder: Rowb}}
    Grid:
      children:
        Row$item: {repeat: [a, b], children: {Cell$n: {repeat: 2, pos: [5, 0], step: [10, 0]}}}
        Bell: {active: false, SampleBell: }
        Far: {children: {Bell: {}}})");

    const Ref<Node> grid = links->Owner().Find("../Grid");
    // Two nodes are called Bell, and the one fewer levels down is taken, not Far/Bell. That it is
    // inactive does not hide it from the link.
    EXPECT_EQ(links->Bell.As<SampleBell>()->Owner().Path(), "Root/Grid/Bell");
    // The star takes in both rows, in the order in which the repeat made them, and the dot is the
    // node that holds the links.
    EXPECT_THAT(links->Nodes, ElementsAre(&links->Owner(), grid->Find("Rowa/Cell2"), grid->Find("Rowb/Cell2")));
    // The second cell lies one step on: 5 + 10 = 15.
    EXPECT_EQ(links->Nodes[2]->AnchoredPosition(), Vec2(15, 0));
    EXPECT_EQ(links->Nodes[2]->Layer(), Layers::FromName("Board"));
    EXPECT_EQ(links->Holder.Target, grid->Find("Rowb"));
    EXPECT_FALSE(grid->Find("Bell")->ActiveSelf());
}

TEST_F(ContentFormatTest, RefusesMistakesWithTheirLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"NoSuchThing: {}", "unknown type 'NoSuchThing'"},
        {"SampleRule: {}", "is no component"},
        {"colour: red", "no key of a node"},
        {"anchor: middle", "unknown anchor"},
        {"use: No/Such", "unknown template"},
        {"SampleBell: {}", "given twice"},
        {"size: [1, 2}", "illegal flow end"},
        {"size: " + std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
        {"size: &a [*a]", "has no end"},
        {"children: {Gone/Child: {}}", "has no child 'Gone'"},
        {"SampleValues: {Tnit: red}", "has no field 'Tnit'"},
        {"SampleValues: {small: 128}", "does not fit"},
        {"SampleValues: {small: 1.5}", "not a whole number"},
        {"SampleValues: {small: 99999999999999999999}", "too large a whole number"},
        {"SampleValues: {Corners: Middle}", "has no member 'Middle'"},
        {"SampleValues: {Rules: [{type: SampleBell}]}", "is no SampleRule"},
        {"SampleValues: {Rules: [SampleCountRule]}", "leaves 'Subject' unset"},
        {"SampleLinks:", "leaves 'Bell' unset"},
        {"SampleLinks: {Bell: ~}", "'Bell' is left unset"},
        {"SampleLinks: {Bell: ../Other}", "leads nowhere"},
        {"SampleLinks: {Bell: ., Nodes: Star*}", "leads nowhere"},
        {"SampleLinks: {Bell: ., Tuned: .}", "no animator with the state 'Out'"},
        {"children: {A: {SampleLinks: .}}", "which has no"},
        {"children: {A: {SampleLinks: X}, B: {repeat: 2, children: {X: {}}}}", "may be Root/B1/X or Root/B2/X"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string refusal = RefusalOf("Root:\n  SampleBell: {Tunes: [In]}\n  " + line);
        EXPECT_THAT(refusal, testing::AllOf(testing::StartsWith("inline:3: "), HasSubstr(reason))) << line;
    }
}

} // namespace
